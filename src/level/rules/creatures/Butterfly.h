#pragma once

#include "level/Level.h"

namespace qv {

// A butterfly that was swapped or fell during the move rests at its turn end.

// One that begins its turn in the top row, where the keeper gets it; or none.
Piece findCaughtButterfly(const Level& level, const Cells& butterflies);

// Each changes places with the loose piece above it. True when any did.
bool climbButterflies(Level& level, const Cells& butterflies);

} // namespace qv
