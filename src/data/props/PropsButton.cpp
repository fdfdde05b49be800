/*
 * Builds the pictures and buttons that show a prop, in layers: propsButton() puts the icon on a
 * plate and adds a count bubble, which is a plain bubble with a label that follows the stored
 * count.
 */
#include "data/props/PropsButton.h"

#include "data/props/PropsInfo.h"
#include "foundation/ui/Labels.h"

namespace qv {
namespace {

std::string countText(int count) {
    if (count < 1) return "＋";
    return count < 100 ? std::to_string(count) : "···";
}

} // namespace

Ref<Sprite> propsIcon(PropsType type, PropsSize size) {
    return sprite(PropsInfo::getSpriteName(type, size));
}

Ref<Sprite> addBubble(Node& plate) {
    return plate.addAtFraction(sprite("common-amount-bg.png"), {0.8f, 0.2f});
}

Ref<Sprite> addCountBubble(Node& plate, PropsType type) {
    auto bubble = addBubble(plate);
    Label* count = bubble->addCentred(bodyLabel("", FontSize::small)).get();
    // The prop's key is also the event that changeNumOfProps() dispatches, so the label rereads
    // the count after each change.
    count->watch(PropsInfo::getTheKey(type), [count, type] { count->setText(countText(PropsInfo::numOfProps(type))); });
    return bubble;
}

Ref<Button> propsButton(PropsType type, Callback handler) {
    auto button = make<Button>("common-props-bg.png", std::move(handler));
    button->setTag(static_cast<int>(type));
    button->addCentred(propsIcon(type, PropsSize::Medium));
    addCountBubble(*button, type);
    return button;
}

} // namespace qv
