#pragma once

#include <random>

#include "engine/core/Engine.h"

namespace qv {

using RandomEngine = std::minstd_rand;

// A fresh generator, seeded from the platform's entropy.
inline RandomEngine seededRandomEngine() {
    return RandomEngine(engine().platform().entropy.draw());
}

// From `low` to `high`, both included.
inline int randomInt(RandomEngine& random, int low, int high) {
    return std::uniform_int_distribution(low, high)(random);
}

inline float randomReal(RandomEngine& random, float low, float high) {
    return std::uniform_real_distribution(low, high)(random);
}

// The list must not be empty.
const auto& randomOneOf(RandomEngine& random, const auto& list) {
    return list[randomInt(random, 0, static_cast<int>(std::size(list)) - 1)];
}

} // namespace qv
