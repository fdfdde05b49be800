#pragma once

#include <cstdint>

#include "data/online/Player.h"

namespace qv {

// The sign-in and the prize wheel count their days by the server's clock. Without it nothing is due.
inline constexpr std::int64_t secondsPerDay = 86400;

inline bool isSignInDue() {
    return Player::getSignInLatestTime() + secondsPerDay < Player::getServerTime();
}

inline bool isFreeSpinDue() {
    return Player::getLotteryLatestTime() + secondsPerDay < Player::getServerTime();
}

} // namespace qv
