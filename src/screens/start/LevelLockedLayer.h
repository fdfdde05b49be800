#pragma once

#include "data/MaskedInt.h"
#include "screens/common/MenuDialog.h"

namespace qv {

// Stands before a group of levels for which the player lacks the stars, and opens it for diamonds.
class LevelLockedLayer final : public MenuDialog {
public:
    explicit LevelLockedLayer(int level);

    Callback unlockedCallback;

private:
    void unlockBtnTouchUpInside();

    int group;
    MaskedInt unlockCost;
};

} // namespace qv
