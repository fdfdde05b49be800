#pragma once

#include "levelgen/design/Composer.h"
#include "playtest/play/Run.h"

namespace qv::levelgen {

// Fits a level's numbers to how the greedy bot fares in it, on seeds from a million up.
class Tuner final {
public:
    explicit Tuner(const Recipe& recipe);

    // Sets the counts of the paced targets for a level of about so many steps.
    Flaw setCounts(Draft& draft, int steps);
    // Sets the steps so that the bot wins as often as the plan asks. A composed level is refused when it is over too
    // soon, drags on, or too often cannot be finished at all.
    Flaw setSteps(LevelFile& file, bool choosy);
    Flaw setStarScores(LevelFile& file);

    // The rules' fault that spoilt a run, with its seed.
    const std::optional<std::string>& fault() const { return fault_; }

private:
    playtest::Run play(const LevelFile& file, bool withBonusTime);
    std::vector<int> movesNeeded(LevelFile file, int runs);

    const Recipe& recipe;
    playtest::Session session;
    std::uint64_t seed = 1'000'000;
    std::optional<std::string> fault_;
};

} // namespace qv::levelgen
