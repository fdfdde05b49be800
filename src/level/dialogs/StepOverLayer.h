#pragma once

#include "foundation/dialogs/LayerWithTitle.h"

namespace qv {

class GameScene;

// Offers five more steps for diamonds; closing it gives the level up. Either way it is the scene that removes it.
class StepOverLayer final : public LayerWithTitle {
public:
    explicit StepOverLayer(GameScene& scene);

    void closeBtnTouchUpInside() override;

private:
    void onEnter() override;
    void continueBtnTouchUpInside();

    GameScene& scene;
};

} // namespace qv
