/*
 * Shows and drives an on/off switch in two layers. The inner node turns the thumb's x into what is
 * visible, while the control holds the logical state and handles touches. A drag moves only the
 * thumb; the state changes on release through setOn, which slides the thumb to its end and sends
 * value-changed. A drag or a new slide first stops the running one, so that they do not pull the
 * thumb in two directions.
 */
#include "foundation/ui/QVControlSwitch.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Engine.h"

namespace qv {
namespace {

constexpr float slideSeconds = 0.2f;
constexpr float disabledOpacity = 128;

bool hasItsParts(const SwitchParts& parts) {
    return parts.onNode && parts.offNode && parts.thumb;
}

} // namespace

Ref<QVControlSwitchNode> QVControlSwitchNode::create(SwitchParts parts) {
    auto node = make<QVControlSwitchNode>();
    return node->initWithMaskNode(std::move(parts)) ? node : nullptr;
}

bool QVControlSwitchNode::initWithMaskNode(SwitchParts given) {
    if (!hasItsParts(given)) return false;
    parts = std::move(given);
    // These names must refer to the stored parts, since the argument has been moved from.
    const auto& [onNode, offNode, thumb, onLabel, offLabel] = parts;
    setSize({std::max(onNode->width(), offNode->width()), std::max(onNode->height(), offNode->height())});
    setCascadeOpacity(true);

    const float margin = (height() - thumb->height()) / 2;
    const auto againstEnd = [&](const Node& part) { return (width() - part.width()) / 2 - margin; };
    // Positions count from the centre. A switch of 100 by 40 with a thumb of 30 by 30 has a margin
    // of 5, so the thumb rests at 30 for on and -30 for off.
    onPosition = againstEnd(*thumb);
    offPosition = -onPosition;
    add(onNode);
    add(offNode);
    // Each label sits at the end that the thumb leaves free in that state.
    if (onLabel) addAt(onLabel, {-againstEnd(*onLabel), 0});
    if (offLabel) addAt(offLabel, {againstEnd(*offLabel), 0});
    add(thumb);
    setSliderXPosition(offPosition);
    return true;
}

void QVControlSwitchNode::setSliderXPosition(float x) {
    const bool atOff = x <= offPosition;
    const bool atOn = !atOff && x >= onPosition;
    if (atOff || atOn) settledPosition = atOn ? onPosition : offPosition;

    // On its way the switch already shows the state that it is heading for.
    const bool settledOn = settledPosition == onPosition;
    // With ends at -30 and 30, a thumb dragged from -30 to -10 last rested at off, so the on
    // background shows. Back at -30 the off background returns.
    const bool looksOn = atOff || atOn ? settledOn : !settledOn;
    parts.onNode->setVisible(looksOn);
    parts.offNode->setVisible(!looksOn);
    if (parts.onLabel) parts.onLabel->setVisible(atOn);
    if (parts.offLabel) parts.offLabel->setVisible(atOff);
    // A thumb dragged past an end is held there: 45 becomes 30.
    parts.thumb->setPosition({atOff || atOn ? restingPosition(atOn) : x, 0});
}

Ref<QVControlSwitch> QVControlSwitch::create(SwitchParts parts) {
    auto control = make<QVControlSwitch>();
    return control->initWithMaskNode(std::move(parts)) ? control : nullptr;
}

bool QVControlSwitch::initWithMaskNode(SwitchParts parts) {
    switchNode = QVControlSwitchNode::create(std::move(parts));
    if (!switchNode) return false;
    on = true;
    setSize(switchNode->size());
    // The node comes up with its thumb at the off end, so it is moved here to agree with the
    // control's state.
    addAt(switchNode, centre())->setSliderXPosition(switchNode->restingPosition(on));
    return true;
}

void QVControlSwitch::setOn(bool state, bool animated) {
    on = state;
    const auto slide = [this](float x) { switchNode->setSliderXPosition(x); };
    switchNode->stopActions();
    if (animated) {
        switchNode->run(tween(slideSeconds, switchNode->sliderXPosition(), switchNode->restingPosition(on), slide));
    } else {
        slide(switchNode->restingPosition(on));
    }
    // Sent at once, while an animated thumb may still be on its way; listeners already read the
    // new state.
    sendValueChanged();
}

void QVControlSwitch::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    switchNode->setOpacity(enabled ? 255 : disabledOpacity);
}

void QVControlSwitch::touchBegan(const Touch& touch) {
    moved = false;
    touchedInFrame = engine().frame();
    // Keeping the distance between finger and thumb stops the thumb from jumping to the finger as
    // a drag begins.
    initialTouchXPosition = locationFromTouch(touch).x - switchNode->sliderXPosition();
}

void QVControlSwitch::touchMoved(const Touch& touch) {
    moved = true;
    switchNode->stopActions();
    switchNode->setSliderXPosition(locationFromTouch(touch).x - initialTouchXPosition);
}

void QVControlSwitch::touchEnded(const Touch& touch) {
    // After a drag the half in which the finger lifts decides, whatever the state was before; a
    // tap flips the state.
    setOn(moved ? locationFromTouch(touch).x >= width() / 2 : !on, true);
}

// The touch that a toast passes on is cancelled as it begins, and is no tap.
void QVControlSwitch::touchCancelled(const Touch& touch) {
    // Any other cancelled touch settles like a release, or a dragged thumb would stay between the
    // ends.
    if (moved || engine().frame() != touchedInFrame) touchEnded(touch);
}

} // namespace qv
