#pragma once

#include <functional>

#include "bake/kitchen/Source.h"

namespace qv::bake {

// The map's text with its external tilesets written into it, without their pictures.
using TilesetFinder = std::function<Result<Source>(const fs::path&)>;
Result<std::string> inlineTilesets(const Source& level, const TilesetFinder& findTileset);

// The map as the game reads it: its tilesets inlined, without their pictures, and encrypted.
Result<std::string> bakeLevel(const Source& level, const std::vector<Source>& tilesets);

} // namespace qv::bake
