#pragma once

#include "level/Level.h"

namespace qv {

// Deals the movable pieces anew, with three of a kind planted one swap short of a run.
// False, and nothing moves, when the board has no room or no pieces for that.
bool reshuffle(Level& level);

} // namespace qv
