#pragma once

#include "level/Level.h"

namespace qv::playtest {

// What is wrong, if anything, with a board that waits for the player: what is shown must be what the cells hold,
// no run may be left standing, and the hinted move must be one that the rules accept.
std::optional<std::string> findFaultAtRest(const Level& level);

} // namespace qv::playtest
