#pragma once

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

namespace qv::test {

// How often each test kills its process.
inline int killRounds() {
    const char* asked = std::getenv("QV_KILL_ROUNDS");
    return asked ? std::atoi(asked) : 8;
}

// Long enough for a few writes, so that the kill may fall on any step of one.
inline void sleepAMoment() {
    std::random_device random;
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 30'000));
}

} // namespace qv::test
