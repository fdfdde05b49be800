#pragma once

#include "level/rules/Hits.h"

namespace qv {

// Each eats a loose fish beside it, or else drifts into an empty cell; the colourful kind reaches diagonally too.
// True when any moved.
bool moveJellyfish(Level& level, const Cells& jellyfish);

// The last hit on a pink jellyfish leaves up to two plain ones beside it.
void splitJellyfish(Level& level, int cell, Volley& volley);

} // namespace qv
