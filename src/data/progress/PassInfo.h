#pragma once

#include <vector>

#include "data/MaskedInt.h"

namespace qv {

struct Passed {
    MaskedInt level;
    MaskedInt stars;
    MaskedInt score;
};

// The best result of every level won, which of them the server has yet to confirm, and the star rewards taken.
class PassInfo final {
public:
    PassInfo();
    static PassInfo& getInstance();

    const std::vector<Passed>& getPassed() const { return passed; } // by level
    int getPassedNum() const { return static_cast<int>(passed.size()); }
    int getStars() const;

    // Records a win. Returns the best score before it, 0 for a first win.
    int pass(int level, int stars, int score);

    int getStarRewarded() const;
    // Takes the next star reward if the stars suffice. The caller credits it.
    bool starReward();

    std::vector<Passed> getUnsyncs() const;
    void sync(const std::vector<int>& confirmedLevels);

    void savePassed() const;
    bool saveUnsyncs() const;

private:
    bool keepIfBest(int level, int stars, int score);

    std::vector<Passed> passed;
    // A level is queued once per change, so that confirming an older result leaves the newer one waiting.
    std::vector<int> unsyncs;
};

} // namespace qv
