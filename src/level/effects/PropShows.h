#pragma once

#include "level/Level.h"

// The props that are used on a cell. Each action ends when the prop takes effect.
namespace qv::effects {

Action dropAnchor(Level& level, int cell);
Action throwNet(Level& level, int cell);
Action waveWand(Level& level, int cell);

} // namespace qv::effects
