#pragma once

#include "bake/kitchen/Source.h"

namespace qv::bake {

// The map as the game reads it: its tilesets inlined, without their pictures, and encrypted.
Result<std::string> bakeLevel(const Source& level, const std::vector<Source>& tilesets);

} // namespace qv::bake
