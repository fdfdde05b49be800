/*
 * Steps a number between two bounds in answer to touches on a minus and a plus sprite. A touch
 * inside the control marks the button under it and starts a timer, whose ticks step the value
 * while the mark lasts; lifting the finger adds a last step. Value changes pass through one
 * function that clamps, refreshes the label and sends the event if asked. Sliding off, lifting and
 * cancelling end in the same release, which clears the mark and stops the timer.
 */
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
constexpr int behindTheRest = -1;

} // namespace

Ref<QVControlStepper> QVControlStepper::create(Ref<Sprite> minus, Ref<Sprite> plus, Ref<Label> label,
                                               Ref<Node> background, int decimals) {
    auto stepper = make<QVControlStepper>();
    const bool made = stepper->initWithMinusSpriteAndPlusSprite(std::move(minus), std::move(plus), std::move(label),
                                                                std::move(background), decimals);
    return made ? stepper : nullptr;
}

bool QVControlStepper::initWithMinusSpriteAndPlusSprite(Ref<Sprite> minus, Ref<Sprite> plus, Ref<Label> label,
                                                        Ref<Node> background, int decimals) {
    if (!minus || !plus || !label || !background) return false;
    // Doubled braces come out single, so 2 decimals give "{:.2f}", and a negative count is taken
    // as 0. This comes before the label is set, because setting it already formats the value.
    valueFormat = fmt::format("{{:.{}f}}", std::max(decimals, 0));
    setBackgroundNode(std::move(background));
    setValueLabel(std::move(label));
    setMinusSprite(std::move(minus));
    setPlusSprite(std::move(plus));

    const Size bed = backgroundNode->size();
    // A button keeps as far from its end as from the top and the bottom.
    const auto inset = [&](const Node& button) { return (button.width() + bed.height - button.height()) / 2; };
    backgroundNode->setPosition(bed.centre());
    valueLabel->setPosition(bed.centre());
    // A button 60 wide and 50 high on a bed 70 high has its centre 40 from the end, which leaves
    // 10 beside, above and below it.
    minusSprite->setPosition({inset(*minusSprite), bed.height / 2});
    plusSprite->setPosition({bed.width - inset(*plusSprite), bed.height / 2});
    setSize({std::max(bed.width, minusSprite->width() + plusSprite->width()),
             std::max({bed.height, minusSprite->height(), plusSprite->height()})});
    setValueWithSendingEvent(value, false);
    return true;
}

template <class Kind>
void QVControlStepper::replacePart(Ref<Kind>& part, Ref<Kind> given, int z) {
    // Without this check, setting the part already in place would remove it and add it again.
    if (part == given) return;
    const Vec2 place = part ? part->position() : Vec2{};
    if (part) part->remove();
    part = std::move(given);
    if (part) addAt(part, place, z);
}

void QVControlStepper::setMinusSprite(Ref<Sprite> sprite) {
    replacePart(minusSprite, std::move(sprite));
}

void QVControlStepper::setPlusSprite(Ref<Sprite> sprite) {
    replacePart(plusSprite, std::move(sprite));
}

void QVControlStepper::setValueLabel(Ref<Label> label) {
    replacePart(valueLabel, std::move(label));
    if (valueLabel) setValueWithSendingEvent(value, false);
}

void QVControlStepper::setBackgroundNode(Ref<Node> node) {
    replacePart(backgroundNode, std::move(node), behindTheRest);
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
    // The minimum is applied last and so wins when the bounds cross: 5 with a maximum of 3 and a
    // minimum of 8 becomes 8.
    value = std::max(std::min(newValue, maximumValue), minimumValue); // the bounds may cross while they are being set
    if (valueLabel) valueLabel->setText(fmt::format(fmt::runtime(valueFormat), value));
    if (send) sendValueChanged();
}

void QVControlStepper::touchBegan(const Touch& touch) {
    touchMoved(touch);
}

void QVControlStepper::touchMoved(const Touch& touch) {
    if (!contains(touch.location)) return letGo();
    updateLayoutUsingTouchLocation(touch.location);
    // The flag lets the timer start once for each stay inside. A finger that slides off and comes
    // back starts again with the slow ticks.
    if (!std::exchange(touchInsideFlag, true)) startAutorepeat();
}

void QVControlStepper::touchEnded(const Touch& touch) {
    // The step must come before the release, which clears the marked button. It is also what makes
    // a tap shorter than the first tick's delay count.
    if (contains(touch.location)) step();
    letGo();
}

void QVControlStepper::touchCancelled(const Touch&) {
    letGo();
}

void QVControlStepper::updateLayoutUsingTouchLocation(Vec2 world) {
    // At its bound a button is not marked, so it neither tints nor steps.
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
    // Steps fall on ticks 0, 3 and 6, then on each tick from 9 on: about 11 a second, then 33.
    // With autorepeat off the ticks are still counted but change nothing.
    if (autorepeat && (tick >= slowTicks || tick % ticksPerSlowStep == 0)) step();
}

void QVControlStepper::stopAutorepeat() {
    cancelTimer(repeatTimer);
}

} // namespace qv
