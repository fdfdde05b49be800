#pragma once

#include "level/GameScene.h"

namespace qv::probe {

// A full board of nine by nine, with specials, ice and creatures among the fish, that cannot be won or lost.
Ref<GameScene> busyLevel();

// One frame's worth of playing through touches: taps a page away, or makes a move if the board is at rest.
// True when it has made a move.
bool playOn(GameScene& scene);

} // namespace qv::probe
