#pragma once

#include "level/Level.h"
#include "level/dialogs/ResultLayer.h"

namespace qv {

// Shows how far each target got, and offers another try.
class GameFailedLayer final : public ResultLayer {
public:
    GameFailedLayer(const Level& level, Menus& menus);

    void closeBtnTouchUpInside() override;

private:
    void addTargets(const Targets& targets);
    void retryBtnTouchUpInside();
};

} // namespace qv
