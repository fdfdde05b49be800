#pragma once

#include "level/Level.h"

// What the board does by itself between the player's moves.
namespace qv {

struct TurnEnd {
    bool moved = false;    // the board has to settle again
    Piece caughtButterfly; // one that has reached the top row: the level is lost
};

// Once a move: doors swing, colourful fish change, and the creatures act.
TurnEnd endTurn(Level& level);

// After every settle: snow freezes its fish, coral cures and multiplies its own, and old multiples wear off.
void applySnowAndCoral(Level& level);

// After every settle: pearls leave from the bottom row, collected or lost. True when any did.
bool dropPearls(Level& level);

} // namespace qv
