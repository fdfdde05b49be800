#pragma once

#include "level/Level.h"

namespace qv {

// Whether a deal could leave a run one swap away: three cells in a line, and three movable pieces that can line up,
// fish of one colour or pufferfish of one size. A reshuffle plants pufferfish of any sizes, which may never line up.
bool canDealARun(const Board& board);

// Deals the movable pieces anew, with three of a kind planted one swap short of a run.
// False, and nothing moves, when the board cannot be reshuffled.
bool reshuffle(Level& level);

} // namespace qv
