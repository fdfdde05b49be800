#pragma once

#include "screens/common/MenuDialog.h"

namespace qv {

// The sound switches, and buttons to share the game, rate it and read its rules.
class SettingLayer final : public MenuDialog {
public:
    SettingLayer();

private:
    static void shareBtnTouchUpInside();
    static void rateBtnTouchUpInside();
    void helpBtnTouchUpInside();
};

} // namespace qv
