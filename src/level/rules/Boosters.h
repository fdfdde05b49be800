#pragma once

#include "level/Level.h"

namespace qv {

// Pays for each booster that the player still owns. The result shows and applies them, one after another.
Action payBoosters(Level& level, const std::vector<PropsType>& boosters);

} // namespace qv
