#pragma once

#include "level/Level.h"

namespace qv {

// A shark that is awake eats a loose fish beside it, or else wanders into an empty cell. True when any moved.
bool moveSharks(Level& level, const Cells& sharks);

} // namespace qv
