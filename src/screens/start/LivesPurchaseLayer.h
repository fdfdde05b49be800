#pragma once

#include "data/props/PropsType.h"
#include "screens/common/MenuDialog.h"

namespace qv {

// The player's lives, and the two ways to have more at once: life packs and diamonds.
class LivesPurchaseLayer final : public MenuDialog {
public:
    LivesPurchaseLayer();

    void closeBtnTouchUpInside() override;

private:
    void addPacks(float top);
    void propsBtnTouchUpInside(PropsType pack);
    void fullBtnTouchUpInside();
};

} // namespace qv
