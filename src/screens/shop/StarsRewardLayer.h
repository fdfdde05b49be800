#pragma once

#include "data/props/PropsType.h"
#include "screens/common/MenuDialog.h"

namespace qv {

// The next reward for the stars collected in the levels.
class StarsRewardLayer final : public MenuDialog {
public:
    StarsRewardLayer();

private:
    void getBtnTouchUpInside();

    RewardBundle reward;
    Ref<Node> rewardBox;
};

} // namespace qv
