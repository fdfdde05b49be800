#pragma once

#include "level/Level.h"

namespace qv {

// Whether the board has the room and the pieces to plant a run: three cells in a line, and three movable pieces of
// one kind.
bool canReshuffle(const Board& board);

// Deals the movable pieces anew, with three of a kind planted one swap short of a run.
// False, and nothing moves, when the board cannot be reshuffled.
bool reshuffle(Level& level);

} // namespace qv
