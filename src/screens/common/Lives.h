#pragma once

#include <functional>

#include "data/props/PropsType.h"
#include "engine/nodes/Node.h"

namespace qv {

// Keeps a display of the lives up to date for as long as its node lives. `wait` is the time to the next life, and
// empty while they are full.
void watchLives(Node& owner, std::function<void(int lives, const std::string& wait)> show);

// Turns one of the player's life packs into lives.
void useLifePack(PropsType pack);

} // namespace qv
