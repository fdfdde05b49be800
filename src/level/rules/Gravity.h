#pragma once

#include "level/Level.h"

namespace qv {

// Collects the pufferfish, eggs and crabs that have reached their last stage.
void collectGrownPieces(Level& level);

// Lets every piece fall and refills the top row, all at once on the cells. The result shows it happening.
Action fallAndRefill(Level& level);

} // namespace qv
