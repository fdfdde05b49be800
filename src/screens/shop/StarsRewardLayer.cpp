/*
 * Shows the next star reward and lets the player claim it once enough stars are collected. The
 * constructor reads all progress once, so after a claim the dialog is replaced by a new one that
 * shows the reward after it.
 */
#include "screens/shop/StarsRewardLayer.h"

#include <fmt/format.h>

#include "data/progress/PassInfo.h"
#include "data/props/PropsButton.h"
#include "data/props/PropsPackage.h"
#include "data/rewards/Rewards.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Labels.h"
#include "screens/shop/StarsToGo.h"

namespace qv {

StarsRewardLayer::StarsRewardLayer() : MenuDialog(localized("StarsReward"), 680) {
    const auto& results = PassInfo::getInstance();
    const int needed = Rewards::starsOfReward(results.getStarRewarded());
    const int missing = needed - results.getStars();
    reward = Rewards::starRewards(results.getStarRewarded());

    const auto line = putAtTop(bodyLabel(localized("StarsCollection", needed)), 15);
    // The smaller drop leaves room below the box for the line of missing stars.
    rewardBox = putUnder(*line, sprite("buy-props-bg.png"), missing > 0 ? 30 : 60);
    if (!reward.empty()) {
        const auto [type, amount] = *reward.begin();
        rewardBox->addCentred(propsIcon(type, PropsSize::Large));
        rewardBox->addAtFraction(bodyLabel(fmt::format("x{}", amount), 40), Anchor::bottomRight)
            ->setAnchor(Anchor::bottomLeft);
    }

    const auto claim = panel->addAt(greenButton("GetReward", [this] { getBtnTouchUpInside(); }), buttonRowCentre());
    if (missing <= 0) return;
    claim->setEnabled(false);
    // Midway between box and button: a box ending at 300 over a button reaching 180 puts it at
    // 240.
    panel->addAt(starsToGo(missing, Palette::note, 1),
                 {Panel::width / 2, (rewardBox->boundingBox().y + claim->boundingBox().top()) / 2});
}

void StarsRewardLayer::getBtnTouchUpInside() {
    CommonUtils::playClickSound();
    // The claim is recorded first, and if that fails nothing is given.
    if (!PassInfo::getInstance().starReward()) return;
    closeLocked = true;
    // The swap is skipped if the dialog has gone by the time the reward has been handed over.
    PropsPackage::getInstance().give(reward, PropsSize::Large, {rewardBox->worldPosition()},
                                     whileAlive([this] { replaceWith(make<StarsRewardLayer>()); }));
}

} // namespace qv
