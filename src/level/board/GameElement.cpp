#include "level/board/GameElement.h"

#include "foundation/ui/FrameAnimation.h"
#include "level/board/Digits.h"

namespace qv {
namespace {

constexpr std::string_view multipleMark = "MultipleMark";

} // namespace

GameElement::GameElement(ElementType kind, int firstStatus) {
    setCascadeOpacity(true);
    setElement(kind, firstStatus);
}

void GameElement::setElement(ElementType kind, int newStatus) {
    type = kind;
    setElementStatus(newStatus);
}

void GameElement::setElementStatus(int newStatus, bool animate) {
    // The status must be set before lookOf runs, since lookOf reads it back through the sitter.
    const int fromStatus = std::exchange(status, newStatus);
    removeChildren();
    standIn = nullptr;

    const Sitter sitter{*this, randomEngine, frameAnimationNames};
    look = lookOf(sitter);
    setSize({});
    if (!look.picture) return;

    // Timelines are drawn around their origin, and have no size of their own.
    setSize(look.picture->size() == Size{} ? Size{cellSize, cellSize} : look.picture->size());
    look.picture->setAnchor(Anchor::centre);
    look.picture->setCascadeOpacity(true);
    addCentred(look.picture);
    if (animate) showChange(sitter, *look.picture, fromStatus);
}

void GameElement::changeColour(ElementType fish) {
    type = fish;
    setMultiple(multiple);
    starAnimation(true);
}

void GameElement::toggleDoor() {
    status = status == DoorStatus::Open ? DoorStatus::Closed : DoorStatus::Open;
    starAnimation(true);
}

void GameElement::setMultiple(int value) {
    if (!isFish() || (value < 1 && multiple == 0)) return;
    // Any other status resets the multiple to 0. A multiple of 2 is drawn as 3.
    multiple = isOneOf(status, FishStatus::Plain, FishStatus::Colourful) ? std::max(value, 0) : 0;
    removeChild(multipleMark);
    if (multiple > 0) addCountDigits(*this, type, multiple + 1)->setName(multipleMark);
}

void GameElement::starAnimation(bool atTurnEnd) {
    if (!look.idleAction || look.autoAnimate != atTurnEnd) return;
    // A tap is ignored while an action still runs; a turn end cuts the running one short.
    if (!atTurnEnd && (actionCount() > 0 || look.picture->actionCount() > 0)) return;
    look.picture->stopActions();
    look.picture->run(look.idleAction());
}

void GameElement::showStandIn(Ref<Node> node) {
    dropStandIn();
    standIn = addCentred(std::move(node), -1);
    look.picture->setVisible(false);
}

void GameElement::dropStandIn() {
    if (!standIn) return;
    std::exchange(standIn, nullptr)->remove();
    look.picture->setVisible(true);
}

void GameElement::onExit() {
    // Emptying the list as it is read keeps a second exit from removing the same keys again.
    for (const auto& key : std::exchange(frameAnimationNames, {})) CommonUtils::removeFSAnimate(key);
}

} // namespace qv
