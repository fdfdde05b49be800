#pragma once

#include "screens/common/MenuDialog.h"

namespace qv {

class EditBox;

// Where the player types the code of the friend who invited them.
class InviteInputLayer final : public MenuDialog {
public:
    InviteInputLayer();

private:
    void setEditing(bool editing);
    void inputConfirmBtnTouchUpInside();

    Ref<EditBox> editBox;
    Ref<Node> placeholder;
};

} // namespace qv
