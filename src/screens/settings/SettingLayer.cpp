/*
 * Fills the settings panel with the sound switches and a row of three buttons. Sharing and rating
 * go to CommonUtils, while help replaces this dialog with HelpLayer.
 */
#include "screens/settings/SettingLayer.h"

#include "foundation/dialogs/SoundSwitches.h"
#include "foundation/host/Device.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Buttons.h"
#include "screens/settings/HelpLayer.h"

namespace qv {

SettingLayer::SettingLayer() : MenuDialog(localized("Setting"), 520) {
    addSoundSwitches(*panel);

    const auto addButton = [this](std::string_view icon, int side, Callback handler) {
        const auto button = pictureButton(icon, std::move(handler), {0.5f, 0.53f});
        // The distance that sets an outer button against the side margin. For a panel 600 wide, a
        // button of 120 and a margin of 40 it is 200, giving centres at 100, 300 and 500.
        const float reach = (Panel::width - button->width()) / 2 - Panel::sideMargin;
        panel->addAt(button, {Panel::width / 2 + side * reach, 177});
    };
    addButton("window-set-share.png", -1, shareBtnTouchUpInside);
    addButton("window-set-comment.png", 0, rateBtnTouchUpInside);
    addButton("window-set-help.png", 1, [this] { helpBtnTouchUpInside(); });
}

void SettingLayer::shareBtnTouchUpInside() {
    CommonUtils::share(localized("GameShareWord", localized("AppName")));
}

void SettingLayer::rateBtnTouchUpInside() {
    CommonUtils::rateUs();
}

void SettingLayer::helpBtnTouchUpInside() {
    CommonUtils::playClickSound();
    replaceWith(make<HelpLayer>());
}

} // namespace qv
