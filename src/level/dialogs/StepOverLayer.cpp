/*
 * Offers to continue a level that has run out of steps, in exchange for diamonds. The dialog
 * handles only the payment; continuing and losing are both left to the scene.
 */
#include "level/dialogs/StepOverLayer.h"

#include "data/props/PropsButton.h"
#include "data/props/PropsInfo.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Labels.h"
#include "level/GameScene.h"
#include "level/Sounds.h"

namespace qv {
namespace {

int price() {
    // Half as much again as the normal price, rounded down: 7 becomes 10. Multiplying first
    // matters, since 3 / 2 alone would be 1 in whole numbers.
    return PropsInfo::priceOfCoins(PropsType::AddStep) * 3 / 2;
}

} // namespace

StepOverLayer::StepOverLayer(GameScene& scene) : LayerWithTitle(localized("StepOver"), 600), scene(scene) {
    const auto plate = sprite("buy-props-bg.png");
    plate->addCentred(propsIcon(PropsType::AddStep, PropsSize::Large));
    panel->addAt(plate, {Panel::width / 2, panel->height() - Panel::topMargin - plate->height() / 2 - 15});

    const auto cheer = label(localized("Encouragement"), 24, Palette::note);
    panel->addAt(cheer, plate->position() - Vec2(0, (plate->height() + cheer->height()) / 2 + 30));
    panel->addAt(pricedButton(price(), [this] { continueBtnTouchUpInside(); }, {"common-diamond-m.png", 44, 20}),
                 buttonRowCentre());
}

void StepOverLayer::onEnter() {
    LayerWithTitle::onEnter();
    // Played on entering, so the sound comes when the dialog appears and not when it is made.
    AudioEngine::playEffect(Sound::noSteps, 0.6f);
}

void StepOverLayer::continueBtnTouchUpInside() {
    CommonUtils::playClickSound();
    if (PropsInfo::numOfProps(PropsType::Diamonds) < price()) {
        add(scene.menus.store());
    } else if (PropsInfo::changeNumOfProps(PropsType::Diamonds, -price())) {
        // Reached only after a successful charge. With too few diamonds the store opens above, and
        // this offer stays.
        scene.continueWithExtraSteps();
    }
}

void StepOverLayer::closeBtnTouchUpInside() {
    CommonUtils::playClickSound();
    scene.lose(false);
}

} // namespace qv
