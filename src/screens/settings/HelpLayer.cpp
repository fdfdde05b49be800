/*
 * Shows the rules as one long text in a scroll view; closing it puts a new SettingLayer in its
 * place.
 */
#include "screens/settings/HelpLayer.h"

#include "engine/ui/ScrollView.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Labels.h"
#include "screens/settings/SettingLayer.h"

namespace qv {

HelpLayer::HelpLayer() : MenuDialog(localized("Help"), 888) {
    const Size view{Panel::width - 2 * Panel::sideMargin, panel->height() - Panel::topMargin - Panel::bottomMargin};
    const auto text = bodyLabel(localized("HelpContent"), FontSize::medium);
    // Wrapped to the width of the view, so the text overflows only in height and scrolls up and
    // down.
    text->setWidth(view.width);
    panel->addAt(make<ScrollView>(view, text), {Panel::sideMargin, Panel::bottomMargin});
}

void HelpLayer::closeBtnTouchUpInside() {
    CommonUtils::playClickSound();
    replaceWith(make<SettingLayer>());
}

} // namespace qv
