#pragma once

#include "playtest/play/Bots.h"
#include "playtest/play/Session.h"

namespace qv::playtest {

// One level played once.
struct Run {
    std::uint64_t seed = 0;
    bool won = false;
    int score = 0;
    int stars = 0;
    long frames = 0;
    std::vector<Swap> moves;
    std::optional<std::string> fault;
};

// The bot plays until the level is decided or a fault shows. Where a tutorial shows a swipe, it makes that one.
Run play(Session& session, const Trial& trial, Bot bot, std::uint64_t seed);

// The same on a new device, so that nothing but the seed bears on the run.
Run play(const Trial& trial, Bot bot, std::uint64_t seed);

// The sum of many runs of one level.
struct Tally {
    void add(const Run& run);

    int runs = 0;
    int wins = 0;
    int winsBeforeAMove = 0;    // as a start booster can give them
    std::array<int, 4> stars{}; // wins by their stars
    long moves = 0;
    long frames = 0;
    int faults = 0;
};

} // namespace qv::playtest
