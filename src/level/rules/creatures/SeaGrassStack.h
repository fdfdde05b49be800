#pragma once

#include "level/Level.h"

namespace qv {

// At every second turn end a stack shoots grass onto the nearest two free fish in front of it, or with none left takes
// all of it back. True when any took grass back, which frees fish to fall.
bool runSeaGrassStacks(Level& level, const Cells& stacks);

} // namespace qv
