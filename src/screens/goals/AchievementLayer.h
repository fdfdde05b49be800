#pragma once

#include <vector>

#include "engine/nodes/Label.h"
#include "screens/goals/GoalListLayer.h"

namespace qv {

// The player's lifetime feats, each with its three stars.
class AchievementLayer final : public GoalListLayer {
public:
    AchievementLayer();

private:
    std::vector<Goal> loadData() override;
    void getRewardTouchUpInside(int row) override;
    void rewardLanded() override;
    void countStars();
    void showCourse();

    Ref<Label> starCounter;
};

} // namespace qv
