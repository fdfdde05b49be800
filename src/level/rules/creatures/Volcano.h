#pragma once

#include "level/Level.h"

namespace qv {

// Knocks off one of a volcano's four plates. The broken one stays in its cell, hidden, until the last has gone;
// then the volcano erupts, and sends a fireball to every electrified fish and all the ice.
void breakPlate(Level& level, int cell);

} // namespace qv
