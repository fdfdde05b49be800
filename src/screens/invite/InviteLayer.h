#pragma once

#include <vector>

#include "data/rewards/InviteInfo.h"
#include "screens/goals/GoalListLayer.h"

namespace qv {

// What invited friends earn the player, and the way to the invite codes and the list of those friends.
class InviteLayer final : public GoalListLayer {
public:
    InviteLayer();

private:
    struct InviteRewardInfo {
        InviteRewardType type;
        Goal::State state;
    };

    std::vector<Goal> loadData() override;
    void getRewardTouchUpInside(int row) override;
    void showCourse(const Node& inviteButton);

    void inviteBtnTouchUpInside();
    void inputBtnTouchUpInside();
    void invitedBtnTouchUpInside();
    template <class Dialog>
    void open();

    std::vector<InviteRewardInfo> rewardInfos; // by row
};

} // namespace qv
