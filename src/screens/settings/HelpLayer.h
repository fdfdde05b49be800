#pragma once

#include "screens/common/MenuDialog.h"

namespace qv {

// The rules of the game. It stands in for the settings, and brings them back.
class HelpLayer final : public MenuDialog {
public:
    HelpLayer();

    void closeBtnTouchUpInside() override;
};

} // namespace qv
