#pragma once

#include <cstdint>
#include <string>

// Five lives that come back by the device's clock, and any number of extra ones from life packs. What is stored is
// the moment when the five will be full again, so they refill while the game is not running.
namespace qv::LifeUtils {

inline constexpr int secondsPerLife = 900;

constexpr int getMaxLives() {
    return 5;
}

int getLives();
int getExtraLives();
std::int64_t getRenewFullLivesTime(); // seconds until full; 0 or less when full

bool useOneLife();
void addLife(int count);
void renewOneLife();
void renewFullLives();

// The time to the next life, "15:00" down to "00:01".
std::string renewLifeTimeFormat(std::int64_t secondsUntilFull);

} // namespace qv::LifeUtils
