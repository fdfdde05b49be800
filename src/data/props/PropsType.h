#pragma once

#include <map>

namespace qv {

// Everything that the player can own.
enum class PropsType {
    Diamonds = 0,
    // Life packs.
    LifePrimary = 1,
    LifeIntermediate = 2,
    LifeAdvanced = 3,
    // Used on the board.
    Anchor = 4,
    Net = 5,
    Magic = 6,
    Force = 7,
    Shuffle = 8,
    // Boosters for any level.
    AddStep = 9,
    Double = 10,
    // Boosters that a level may recommend.
    Defibrillator = 51,
    Sonar = 52,
    Depressant = 53,
    Torch = 54,
    Hammer = 55,
    Incubator = 56,
    Shovel = 57,
    Somnifacient = 58,
    Spongia = 59,
    Psychedelic = 60,
    Sucker = 61,
    Weeder = 62,
};

enum class PropsSize { Large = 0, Medium = 1, Small = 2 };

using RewardBundle = std::map<PropsType, int>;

} // namespace qv
