#include "monkey/Sight.h"

#include <algorithm>
#include <ranges>

#include "foundation/text/LocalLanguage.h"
#include "level/GameScene.h"
#include "screens/map/MenuScene.h"
#include "support/Screen.h"

namespace qv::monkey {
namespace {

bool swallowsEverything(const Node& node) {
    const auto listener = node.touchListener();
    return listener && listener->swallows && !listener->began;
}

std::vector<const Node*> listenersInReach() {
    std::vector<const Node*> listeners;
    const auto nodes = test::visibleNodes();
    for (const Node* node : nodes | std::views::reverse) {
        if (node->touchListener()) listeners.push_back(node);
        if (swallowsEverything(*node)) break;
    }
    return listeners;
}

bool isUncovered() {
    const auto listeners = listenersInReach();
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
    if (const Node* quit = test::findText(localized("Quit"))) return quit;
    if (const Node* close = test::findPicture("common-close.png")) return close;
    if (!runningLevel()) return nullptr;
    const Node* confirm = test::findText(localized("Confirm"));
    return confirm ? confirm : test::findPicture("play-pause.png");
}

GameScene* runningLevel() {
    return dynamic_cast<GameScene*>(engine().runningScene());
}

bool isBoardInReach(const GameScene& scene) {
    return std::ranges::count(listenersInReach(), scene.level.boardLayer.get()) > 0;
}

bool isAtHome() {
    return dynamic_cast<MenuScene*>(engine().runningScene()) && isUncovered();
}

} // namespace qv::monkey
