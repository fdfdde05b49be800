#pragma once

#include "level/Level.h"

namespace qv {

// Each snail crawls along its way as far as that is lit, and a super snail all the way, collecting what it passes.
// One that reaches the end is collected, and another appears at the beginning. True when any set out.
bool moveSnails(Level& level);

void putOutSnailWays(Board& board);

} // namespace qv
