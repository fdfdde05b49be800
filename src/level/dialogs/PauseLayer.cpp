/*
 * Lets the player change the sound settings of a paused level, or quit or retry it after a
 * warning. Both buttons go through warn, which swaps the pause dialog for a WarningLayer; its
 * isQuit flag carries the choice until it is confirmed. Cancelling only removes the warning, so
 * the player is back in the level and not in the pause dialog.
 */
#include "level/dialogs/PauseLayer.h"

#include "foundation/dialogs/SoundSwitches.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Labels.h"

namespace qv {

PauseLayer::PauseLayer(int level, Menus& menus) : LayerWithTitle(localized("Pause"), 520), level(level), menus(menus) {
    addSoundSwitches(*panel);
    panel->addAt(divider(), {Panel::width / 2, 232});
    panel->addAt(blueButton("Quit", [this] { quitBtnTouchUpInside(); }), buttonRowLeft());
    panel->addAt(greenButton("Retry", [this] { retryBtnTouchUpInside(); }), buttonRowRight());
}

void PauseLayer::warn(bool isQuit) {
    CommonUtils::playClickSound();
    // The warning goes to the parent, since a child of this layer would vanish with it. It is
    // added before remove, while the parent is still at hand.
    parent()->add(make<WarningLayer>(level, menus, isQuit));
    remove();
}

WarningLayer::WarningLayer(int level, Menus& menus, bool isQuit)
    : ColorLayer(Palette::shade), level(level), menus(menus), isQuit(isQuit) {
    swallowTouches();
    const auto box = addCentred(messageStrip(380));
    const auto message = bodyLabel(localized("LostALife"));
    box->addAt(message, {box->width() / 2, box->height() - message->height() / 2 - 100});
    box->addAt(blueButton("Cancel", [this] { cancelBtnTouchUpInside(); }), buttonRowLeft(box->width()));
    box->addAt(greenButton("Confirm", [this] { confirmBtnTouchUpInside(); }), buttonRowRight(box->width()));
}

void WarningLayer::cancelBtnTouchUpInside() {
    CommonUtils::playClickSound();
    remove();
}

void WarningLayer::confirmBtnTouchUpInside() {
    CommonUtils::playClickSound();
    if (isQuit) return menus.showMap(level);
    // No close action is passed here, unlike in ResultLayer::offerLevel, which passes one that
    // shows the map.
    parent()->add(menus.levelStartDialog(level, {}));
    remove();
}

} // namespace qv
