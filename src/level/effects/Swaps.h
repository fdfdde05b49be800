#pragma once

#include "level/Level.h"

// Pieces changing places.
namespace qv::effects {

// Moves the pieces of these cells from wherever they stand onto their cells.
Action slideHome(const Level& level, const Cells& cells);

// The two pieces bump into the wall between them and come back.
Action bumpWall(const Level& level, int from, int to);

// The pieces of these cells meet in the middle of the board and spread out again.
void shuffle(Level& level, const Cells& cells);

void blinkHint(Level& level, const Cells& cells);

} // namespace qv::effects
