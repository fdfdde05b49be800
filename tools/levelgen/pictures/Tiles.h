#pragma once

#include "levelgen/design/LevelFolder.h"

namespace qv::levelgen {

// Draws the picture of every tile into a folder, from the game's own pieces.
Flaw drawTiles(const LevelFolder& levels, const std::filesystem::path& output);

} // namespace qv::levelgen
