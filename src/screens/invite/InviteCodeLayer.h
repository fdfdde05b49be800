#pragma once

#include "screens/common/MenuDialog.h"

namespace qv {

// The player's own invite code, to copy or to share.
class InviteCodeLayer final : public MenuDialog {
public:
    InviteCodeLayer();

private:
    void inviteConfirmBtnTouchUpInside();

    Ref<Node> courseTap;
};

} // namespace qv
