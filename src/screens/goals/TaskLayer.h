#pragma once

#include <vector>

#include "data/progress/TaskInfo.h"
#include "screens/goals/GoalListLayer.h"

namespace qv {

// Today's tasks, and the time until the next set.
class TaskLayer final : public GoalListLayer {
public:
    TaskLayer();

    static bool isClaimable(const DailyTask& task);

private:
    std::vector<Goal> loadData() override;
    void getRewardTouchUpInside(int row) override;
    void addCountdown();
    void showCourse();
};

} // namespace qv
