#pragma once

#include "level/Level.h"

namespace qv {

// Moves every belt's pieces, ice and sea grass on by one cell, and those of its last cell to its first.
// The cells change at once; the actions show it, and there are none when nothing moved.
Actions shiftConveyors(Level& level);

} // namespace qv
