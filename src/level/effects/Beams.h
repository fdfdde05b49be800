#pragma once

#include "level/Level.h"

// The beams of bonus time. Each action ends when its beam leaves the step counter; the beam then flies on by itself.
namespace qv::effects {

Action beamToScore(Level& level, Callback onArrival);
Action beamToFish(Level& level, int cell, Callback onArrival);

} // namespace qv::effects
