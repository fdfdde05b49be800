/*
 * Sells the unlocking of a level's group for diamonds, showing how many stars are still missing.
 * unlockedCallback tells the opener of a success.
 */
#include "screens/start/LevelLockedLayer.h"

#include "data/progress/LevelGroup.h"
#include "data/progress/PassInfo.h"
#include "data/props/PropsInfo.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Labels.h"
#include "screens/shop/StarsToGo.h"

namespace qv {

// The title counts levels from 1. The price grows by group: group 3 costs 30 + 30 = 60. group must
// be initialised before unlockCost, which reads it.
LevelLockedLayer::LevelLockedLayer(int level)
    : MenuDialog(localized("LevelUnlock", level + 1), 680),
      group(LevelGroup::getGroupIndex(level)),
      unlockCost(30 + 10 * group) {
    const int missing = LevelGroup::getGroupUnlockStars(group) - PassInfo::getInstance().getStars();
    const auto lock = putAtTop(sprite("window-lock.png"), 25);
    const auto stars = putUnder(*lock, starsToGo(missing, Palette::body, 2), 35);
    putUnder(*stars, label(localized("UnlockTips"), FontSize::small, Palette::note), 15);
    panel->addAt(pricedButton(unlockCost, "Unlock", [this] { unlockBtnTouchUpInside(); }), buttonRowCentre());
}

void LevelLockedLayer::unlockBtnTouchUpInside() {
    CommonUtils::playClickSound();
    if (!affordsOrOpensStore(unlockCost) || !PropsInfo::changeNumOfProps(PropsType::Diamonds, -unlockCost)) return;
    // The diamonds are already taken, so a failed unlock pays them back and leaves the dialog
    // open.
    if (!LevelGroup::getInstance().unlock(group)) {
        PropsInfo::changeNumOfProps(PropsType::Diamonds, unlockCost);
        return;
    }
    // Called before remove, which may end this object's life.
    if (unlockedCallback) unlockedCallback();
    remove();
}

} // namespace qv
