#pragma once

#include "level/Level.h"

// Words that burst over the middle of the board.
namespace qv::effects {

// Nothing for fewer than three rounds of matches.
void praise(Level& level, int combo);

Action bonusBanner(Level& level);

} // namespace qv::effects
