#include "foundation/ui/QVControlStepper.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/ui/Palette.h"

namespace qv {
namespace {

constexpr std::string_view repeatTimer = "Autorepeat";
constexpr float firstTickDelay = 0.09f;
constexpr float tickSeconds = 0.03f;
// A held button starts slowly, stepping on every third tick.
constexpr int slowTicks = 9;
constexpr int ticksPerSlowStep = 3;

} // namespace

QVControlStepper::QVControlStepper(Ref<Sprite> minus, Ref<Sprite> plus, Ref<Label> label, Ref<Node> background,
                                   int decimals)
    : minusSprite(std::move(minus)),
      plusSprite(std::move(plus)),
      valueLabel(std::move(label)),
      backgroundNode(std::move(background)),
      decimals(decimals) {
    const Size bed = backgroundNode->size();
    // A button keeps as far from its end as from the top and the bottom.
    const auto inset = [&](const Node& button) { return (button.width() + bed.height - button.height()) / 2; };
    addAt(backgroundNode, bed.centre());
    addAt(valueLabel, bed.centre());
    addAt(minusSprite, {inset(*minusSprite), bed.height / 2});
    addAt(plusSprite, {bed.width - inset(*plusSprite), bed.height / 2});
    setSize({std::max(bed.width, minusSprite->width() + plusSprite->width()),
             std::max({bed.height, minusSprite->height(), plusSprite->height()})});
    setValueWithSendingEvent(value, false);
}

void QVControlStepper::setMinimumValue(double minimum) {
    minimumValue = minimum;
    setValue(value);
}

void QVControlStepper::setMaximumValue(double maximum) {
    maximumValue = maximum;
    setValue(value);
}

void QVControlStepper::setValueWithSendingEvent(double newValue, bool send) {
    value = std::max(std::min(newValue, maximumValue), minimumValue); // the bounds may cross while they are being set
    valueLabel->setText(fmt::format("{:.{}f}", value, decimals));
    if (send) sendValueChanged();
}

void QVControlStepper::touchBegan(const Touch& touch) {
    touchMoved(touch);
}

void QVControlStepper::touchMoved(const Touch& touch) {
    if (!contains(touch.location)) return letGo();
    updateLayoutUsingTouchLocation(touch.location);
    if (!std::exchange(touchInsideFlag, true)) startAutorepeat();
}

void QVControlStepper::touchEnded(const Touch& touch) {
    if (contains(touch.location)) step();
    letGo();
}

void QVControlStepper::touchCancelled(const Touch&) {
    letGo();
}

void QVControlStepper::updateLayoutUsingTouchLocation(Vec2 world) {
    if (minusSprite->contains(world) && value > minimumValue) return press(Part::Minus);
    if (plusSprite->contains(world) && value < maximumValue) return press(Part::Plus);
    press(Part::None);
}

void QVControlStepper::press(Part part) {
    touchedPart = part;
    minusSprite->setColor(part == Part::Minus ? Palette::grey : Palette::white);
    plusSprite->setColor(part == Part::Plus ? Palette::grey : Palette::white);
}

void QVControlStepper::letGo() {
    touchInsideFlag = false;
    press(Part::None);
    stopAutorepeat();
}

void QVControlStepper::step() {
    if (touchedPart != Part::None) setValue(touchedPart == Part::Plus ? value + stepValue : value - stepValue);
}

void QVControlStepper::startAutorepeat() {
    autorepeatCount = 0;
    every(repeatTimer, tickSeconds, firstTickDelay, [this] { autorepeatTick(); });
}

void QVControlStepper::autorepeatTick() {
    const int tick = autorepeatCount++;
    if (autorepeat && (tick >= slowTicks || tick % ticksPerSlowStep == 0)) step();
}

void QVControlStepper::stopAutorepeat() {
    cancelTimer(repeatTimer);
}

} // namespace qv
