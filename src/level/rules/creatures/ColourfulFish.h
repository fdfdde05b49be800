#pragma once

#include "level/Level.h"

namespace qv {

// Each draws a new colour among those that the level spawns. True when there was any.
bool recolourFish(Level& level, const Cells& colourfulFish);

} // namespace qv
