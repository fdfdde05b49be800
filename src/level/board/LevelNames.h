#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "data/props/PropsType.h"
#include "level/board/ElementType.h"

// What things are called in level files.
namespace qv {

// A tile's "Type".
struct PieceName {
    std::string_view name;
    ElementType type;
    int status = 0;
};

// An item of the map's "Target".
struct TargetName {
    std::string_view name;
    ElementType type;
    std::string_view icon;
};

// The map's "Props".
struct BoosterName {
    std::string_view name;
    PropsType type;
};

inline constexpr std::string_view pearlCreatorName = "BlackPearlCreator"; // marks a column, and is no piece

std::span<const PieceName> pieceNames();
std::span<const TargetName> targetNames();
std::span<const BoosterName> boosterNames();

// The entry of one of these tables, or null.
template <class Entry>
const Entry* named(std::span<const Entry> table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &Entry::name);
    return found == table.end() ? nullptr : &*found;
}

// Whether the map's "Element" may name the piece.
bool canSpawn(const PieceName& piece);

namespace GameUtils {
// Empty for a kind that cannot be a target.
std::string_view targetSpriteFrameName(ElementType type);
} // namespace GameUtils

} // namespace qv
