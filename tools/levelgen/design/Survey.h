#pragma once

#include "level/board/LevelFile.h"

// What can be read off a level file at a glance.
namespace qv::levelgen {

int countPlaced(const LevelFile& file, ElementType type);

struct Outline {
    int columns;
    std::vector<bool> cells; // false for a hole; top row first

    bool operator==(const Outline&) const = default;
};

Outline outlineOf(const LevelFile& file);

// A text that two levels share when their boards differ at most in the colours of their fish.
std::string layoutOf(const LevelFile& file);

} // namespace qv::levelgen
