/*
 * Spreads the prop buttons along the bottom and marks the armed one. A press only calls onPress;
 * the mark moves when propsSelect is called. buttonsY and topEdge measure the first button on
 * behalf of the whole row.
 */
#include "level/hud/PropsBar.h"

#include "data/props/PropsButton.h"
#include "engine/nodes/Timeline.h"
#include "foundation/host/Ads.h"
#include "foundation/ui/Design.h"

namespace qv {
namespace {

constexpr std::string_view armedMark = "PropsUseMark";
constexpr float margin = 30;

} // namespace

PropsBar::PropsBar(std::function<void(PropsType)> onPress) {
    const float bottom = CommonUtils::designMarginBottom() + AdUtils::bannerHeight() + 50 + margin;
    float left = 0;
    for (const PropsType prop : props) {
        const auto button = propsButton(prop, [onPress, prop] { onPress(prop); });
        // The space left over is shared out between and beside the buttons. Five buttons of 100 on
        // a width of 680 leave gaps of 30, so they begin at 30, 160, 290 and so on.
        left += (width() - std::size(props) * button->width()) / (std::size(props) + 1);
        propButtons[prop] = addAt(button, Vec2(left, bottom) + button->centre());
        left += button->width();
    }
}

void PropsBar::propsSelect(std::optional<PropsType> prop) {
    // The old mark has to go before armed changes, since armed tells which button carries it.
    if (armed) button(*armed)->removeChild(armedMark);
    armed = prop;
    if (!armed) return;
    const auto mark = button(*armed)->addCentred(make<Timeline>("prop_use.csb"), -1);
    mark->setName(armedMark);
    mark->loop();
}

Button* PropsBar::button(PropsType prop) const {
    const auto found = propButtons.find(prop);
    return found == propButtons.end() ? nullptr : found->second.get();
}

float PropsBar::buttonsY() const {
    return button(props[0])->y();
}

float PropsBar::topEdge() const {
    return buttonsY() + button(props[0])->height() / 2 + margin;
}

} // namespace qv
