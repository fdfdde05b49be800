#pragma once

#include "engine/core/Random.h"

namespace qv::monkey {

// Every choice of a run comes from here, so that its seed replays it.
class Dice final {
public:
    explicit Dice(unsigned seed) {
        std::seed_seq scrambled{seed};
        random.seed(scrambled);
    }

    int between(int low, int high) { return randomInt(random, low, high); }
    float between(float low, float high) { return randomReal(random, low, high); }
    bool oneIn(int odds) { return between(1, odds) == 1; }

    const auto& oneOf(const auto& list) { return randomOneOf(random, list); }
    template <class T>
    T oneOf(std::initializer_list<T> list) {
        return list.begin()[between(0, static_cast<int>(list.size()) - 1)];
    }

    RandomEngine random;
};

} // namespace qv::monkey
