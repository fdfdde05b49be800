/*
 * Follows a touch from start to end, shows it by zooming, and calls the handler if the touch ends
 * inside while the button is enabled. Each touch event goes through setHighlighted, which starts a
 * zoom only when the state really changes.
 */
#include "engine/ui/Button.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace qv {
namespace {

constexpr int zoomTag = 1;
constexpr float zoomSeconds = 0.05f;
constexpr float zoomScale = 1.1f;

} // namespace

Button::Button(Size size, Callback handler) : touchUpInside(std::move(handler)) {
    setSize(size);
}

Button::Button(Ref<Node> picture, Callback handler) : Button(picture->size(), std::move(handler)) {
    background = addCentred(std::move(picture));
}

Button::Button(std::string_view picture, Callback handler) : Button(sprite(picture), std::move(handler)) {}

void Button::setDisabledPicture(std::string_view picture) {
    disabledBackground = background->addCentred(sprite(picture));
    // Sets the same value again to give the new picture its visibility.
    setEnabled(enabled());
}

void Button::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    setHighlighted(false);
    if (disabledBackground) disabledBackground->setVisible(!enabled);
}

void Button::press() const {
    if (const auto handler = touchUpInside) handler(); // a copy: it may set another
}

void Button::touchBegan(const Touch&) {
    setHighlighted(true);
}

void Button::touchMoved(const Touch& touch) {
    setHighlighted(enabled() && contains(touch.location));
}

void Button::touchEnded(const Touch& touch) {
    setHighlighted(false);
    if (enabled() && contains(touch.location)) press();
}

void Button::touchCancelled(const Touch&) {
    setHighlighted(false);
}

void Button::setHighlighted(bool on) {
    // The new state is recorded even where zooming is off.
    if (std::exchange(highlighted_, on) == on || !zoomsOnTouch) return;
    // A zoom still under way must stop first, or both would set the scale.
    stopAction(zoomTag);
    run(scaleTo(zoomSeconds, on ? zoomScale : 1), zoomTag);
}

} // namespace qv
