#pragma once

#include "level/Level.h"

// The short scene with which each start booster announces itself.
namespace qv::effects {

// Darkens the screen, plays the booster's scene over the middle of the board, and clears the screen again.
Action showBooster(Level& level, PropsType booster);

} // namespace qv::effects
