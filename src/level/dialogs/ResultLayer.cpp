/*
 * Prepares the frame, sound and advertisements of a finished level, and carries out the ways out
 * that its subclasses choose. Both ways remove the native advertisement that the constructor
 * loads.
 */
#include "level/dialogs/ResultLayer.h"

#include <algorithm>

#include "data/progress/LevelGroup.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Design.h"
#include "foundation/ui/Panels.h"
#include "level/dialogs/Interstitial.h"

namespace qv {

ResultLayer::ResultLayer(int level, Menus& menus, const Style& style)
    : LayerWithTitle(localized("Level", level + 1), 825),
      levelIndex(level),
      box(panel->addAt(titledBox(style.boxTitleKey), {Panel::width / 2, 325})),
      menus(menus) {
    panel->setPosition(panel->position() + Vec2(0, CommonUtils::designiPhoneX() ? 300 : style.lift));
    AudioEngine::playEffect(style.sound, 0.6f);
    showInterstitialSoon(*this);
    NativeAds::load(style.adSlot);
}

void ResultLayer::goMenuScene(int toLevel, Menus::Arrival arrival) {
    // Callers may pass one past the last level: with 30 levels, 30 becomes 29.
    menus.showMap(std::clamp(toLevel, 0, LevelGroup::getMaxLevel() - 1), arrival);
    NativeAds::remove();
}

void ResultLayer::offerLevel(int toLevel) {
    // The callback captures menus itself and not this layer, which is removed right after and may
    // be gone when it runs.
    parent()->add(menus.levelStartDialog(toLevel, [&menus = menus, toLevel] { menus.showMap(toLevel); }));
    remove();
    NativeAds::remove();
}

} // namespace qv
