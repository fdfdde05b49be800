#pragma once

#include "bake/kitchen/Recipe.h"

namespace qv::bake {

// Every effect and piece of music as MP3, evenly loud and short of clipping.
void planSounds(const fs::path& assets, Plan& plan);

} // namespace qv::bake
