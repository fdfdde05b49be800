#pragma once

#include <cstdint>
#include <functional>

#include "data/props/PropsType.h"
#include "engine/nodes/Node.h"

namespace qv {

// Keeps a display of the lives up to date for as long as its node lives. `wait` is the time to the next life, and
// empty while they are full. `lifeRenewSeconds` counts down the time until they are.
void watchLives(Node& owner, std::int64_t& lifeRenewSeconds,
                std::function<void(int lives, const std::string& wait)> show);

// Turns one of the player's life packs into lives.
void useLifePack(PropsType pack);

} // namespace qv
