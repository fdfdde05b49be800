#pragma once

#include <filesystem>

#include "level/board/LevelFile.h"

namespace qv::playtest {

// A level as the editor saves it, whose tileset may be a file of its own.
Result<LevelFile> readLevelSource(const std::filesystem::path& path);

// Level numbers from 1, both included.
struct LevelRange {
    int first;
    int last;
};

// "12" or "12-40".
Result<LevelRange> parseLevelRange(std::string_view text);

} // namespace qv::playtest
