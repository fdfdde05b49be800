#pragma once

#include "engine/nodes/Node.h"

namespace qv {

// Adds the music switch on the left of a dialog's panel and the sound switch on its right, each with its label.
// They store and apply every change at once.
void addSoundSwitches(Node& panel, float y = 312);

} // namespace qv
