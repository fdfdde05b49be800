#pragma once

#include "level/Level.h"

namespace qv {

// Fills an empty board as the file says, and traces its snail ways and belts.
void setUpBoard(Level& level, const LevelFile& file);

} // namespace qv
