#pragma once

#include "level/Level.h"

namespace qv {

// The turn of the venom and the octopuses. Nothing spreads after a move that has cleared any venom.
void spreadVenom(Level& level, Cells sources);

} // namespace qv
