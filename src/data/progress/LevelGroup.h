#pragma once

#include <vector>

namespace qv {

// The levels come in 33 groups, each opened by collecting enough stars or by paying diamonds.
class LevelGroup final {
public:
    LevelGroup();
    static LevelGroup& getInstance();

    static constexpr int getMaxLevel() { return 616; } // how many levels there are
    static int getGroupIndex(int level);
    static int getGroupUnlockStars(int group);

    bool isLocked(int group) const;
    // Opens the group whatever the stars. False when that was done before, or cannot be saved; the group then stays
    // as it was.
    bool unlock(int group);

private:
    bool wasPaidFor(int group) const;

    std::vector<int> unlockedGroups;
};

} // namespace qv
