/*
 * Works out what a player could touch on the current screen. Visible nodes are walked from back to
 * front of their list, so the foremost come first, and the walk ends at a node that swallows
 * touches without handling them. The choice of places, the exits and the tests for the board and
 * for home build on that walk or on the similar one in isInReach.
 */
#include "monkey/Sight.h"

#include <algorithm>
#include <ranges>

#include "foundation/text/LocalLanguage.h"
#include "level/GameScene.h"
#include "screens/map/MenuScene.h"
#include "support/Screen.h"

namespace qv::monkey {
namespace {

// Such a listener has no began handler to decline a touch, so nothing behind it gets one.
bool swallowsEverything(const Node& node) {
    const auto listener = node.touchListener();
    return listener && listener->swallows && !listener->began;
}

std::vector<const Node*> listenersInReach() {
    std::vector<const Node*> listeners;
    const auto nodes = test::visibleNodes();
    for (const Node* node : nodes | std::views::reverse) {
        // The shade itself is listed before the walk stops, and isUncovered relies on finding it
        // last.
        if (node->touchListener()) listeners.push_back(node);
        if (swallowsEverything(*node)) break;
    }
    return listeners;
}

Rect worldRect(const Node& node) {
    const Vec2 corner = node.toWorld({0, 0});
    const Vec2 far = node.toWorld({node.width(), node.height()});
    // A flipped node may swap its corners: (100, 50) and (20, 90) give x 20, y 50, width 80 and
    // height 40.
    return {std::min(corner.x, far.x), std::min(corner.y, far.y), std::abs(far.x - corner.x),
            std::abs(far.y - corner.y)};
}

// Whether a tap on the node's centre would reach it. Whatever swallows in front of it is taken to claim the touch
// wherever it covers the node, so a shade with a hole hides all behind it.
bool isInReach(const Node& target) {
    const Vec2 place = test::worldCentre(target);
    for (const Node* node : test::visibleNodes() | std::views::reverse) {
        if (node == &target) return true;
        const auto listener = node->touchListener();
        if (listener && listener->swallows && (!listener->began || worldRect(*node).contains(place))) return false;
    }
    // Reached when the target is not among the visible nodes.
    return false;
}

const Node* inReach(const Node* exit) {
    return exit && isInReach(*exit) ? exit : nullptr;
}

bool isUncovered() {
    const auto listeners = listenersInReach();
    // A screen without any listener counts as covered, for instance while it is not ready for
    // touches.
    return !listeners.empty() && !swallowsEverything(*listeners.back());
}

} // namespace

std::vector<Vec2> placesWorthTouching() {
    const Rect window{0, 0, engine().windowSize().width, engine().windowSize().height};
    std::vector<Vec2> places;
    for (const Node* node : listenersInReach()) {
        if (const Vec2 place = test::worldCentre(*node); window.contains(place)) places.push_back(place);
    }
    return places;
}

const Node* obviousExit() {
    if (const Node* quit = inReach(test::findText(localized("Quit")))) return quit;
    if (const Node* close = inReach(test::findPicture("common-close.png"))) return close;
    // Outside a level, a confirm button is not taken for an exit.
    if (!runningLevel()) return nullptr;
    const Node* confirm = inReach(test::findText(localized("Confirm")));
    // The pause button comes last, so an open dialogue is answered first.
    return confirm ? confirm : inReach(test::findPicture("play-pause.png"));
}

std::optional<Vec2> lessonHand() {
    const Node* finger = test::findPicture("course-finger.png");
    if (!finger || !finger->parent()) return std::nullopt;
    return finger->parent()->worldPosition();
}

GameScene* runningLevel() {
    // Null on any other scene. The pointer should not be kept across a frame, which may replace
    // the scene.
    return dynamic_cast<GameScene*>(engine().runningScene());
}

bool isBoardInReach(const GameScene& scene) {
    // False when a shade lies in front of the board, or when its layer has no touch listener.
    return std::ranges::count(listenersInReach(), scene.level.boardLayer.get()) > 0;
}

bool isAtHome() {
    // The map under an open dialogue is not home yet, so findWayHome goes on until the dialogue is
    // gone.
    return dynamic_cast<MenuScene*>(engine().runningScene()) && isUncovered();
}

} // namespace qv::monkey
