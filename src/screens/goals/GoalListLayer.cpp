/*
 * Shows a subclass's goals as table rows, and handles what their claims have in common. `reload`
 * asks the subclass for its goals and has the table build rows from them, noting where the reward
 * icons stand. A press on a row's button goes to the subclass, which calls `payOut` if the claim
 * holds. The icons then fly from the noted places while closing is locked, and the list reloads
 * when they land. The lesson helpers find a row's button by its name and light it up.
 */
#include "screens/goals/GoalListLayer.h"

#include <fmt/format.h>

#include "data/props/PropsButton.h"
#include "data/props/PropsPackage.h"
#include "foundation/course/Shades.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Labels.h"
#include "foundation/ui/Panels.h"

namespace qv {
namespace {

constexpr float rowHeight = 200;
constexpr float rewardFontSize = 22;
constexpr float stateFontSize = 32;
constexpr std::string_view buttonName = "Claim";

void addStars(Node& frame, int lit) {
    for (int index = 0; index < 3; ++index) {
        const auto star = frame.add(sprite(index < lit ? "common-star-2.png" : "common-star-1.png"));
        // `side` is -1, 0 or 1. The outer stars stand a third of a star higher than the middle
        // one, so the three form an arc.
        const int side = index - 1;
        star->setPosition({frame.width() / 2 + side * 0.9f * star->width(),
                           star->height() / 4 + (side == 0 ? 0 : star->height() / 3)});
    }
}

// Returns the places of the reward's icons.
std::vector<Vec2> addRewardLine(Node& row, Vec2 pen, const RewardBundle& reward) {
    // `pen` marks the left edge of the next item. Nodes are placed by their centre, hence the half
    // width, and that centre is what is returned.
    const auto write = [&](const Ref<Node>& node, float gapAfter) {
        row.addAt(node, pen + Vec2(node->width() / 2, 0));
        pen.x += node->width() + gapAfter;
        return node->position();
    };
    write(bodyLabel(localized("Reward"), rewardFontSize), 5);
    // A surprise shows a question mark, and still returns one place for its reward to fly from.
    if (reward.empty()) return {write(bodyLabel("?", rewardFontSize), 0)};

    std::vector<Vec2> places;
    for (const auto& [type, amount] : reward) {
        const auto icon = propsIcon(type, PropsSize::Small);
        const auto count =
            icon->addAtFraction(bodyLabel(fmt::format("x{}", amount), rewardFontSize), Anchor::bottomRight);
        count->setAnchor(Anchor::bottomLeft);
        // The count hangs outside the icon's right edge, so its width is added to the gap;
        // otherwise the next icon would cover it.
        places.push_back(write(icon, count->width() + 10));
    }
    return places;
}

} // namespace

// The goals are not loaded here: `loadData` is pure virtual, and the subclass that defines it is
// not yet constructed. The table starts without goals until `reload` is called.
GoalListLayer::GoalListLayer(std::string_view titleKey, bool showBottomBar, float listBottom)
    : LayerFullScreen(localized(titleKey), showBottomBar),
      tableView(addTable(*panel, listBottom, pageListMargin, rowHeight,
                         [this](Node& row, int index) { buildRow(row, index); })) {}

void GoalListLayer::reload() {
    // The goals must be replaced before the table reloads, because `buildRow` reads them by index.
    goals = loadData();
    tableView->reload(static_cast<int>(goals.size()));
}

void GoalListLayer::buildRow(Node& row, int index) {
    const Goal& goal = goals[index];
    const auto frame = row.add(sprite("window-task-bg.png"));
    frame->setPosition({frame->width() / 2 + (goal.stars ? 10 : 0), rowHeight / 2});
    frame->addCentred(sprite(goal.icon));
    if (goal.stars) addStars(*frame, *goal.stars);

    const Vec2 textStart{frame->boundingBox().right() + (goal.stars ? 30 : 15), frame->y()};
    const Vec2 lineOffset{0, frame->height() / 5};
    const auto intro = row.add(bodyLabel(goal.intro, FontSize::small));
    intro->setAnchor(Anchor::left);
    intro->setWidth(goal.stars ? 280 : 300);
    intro->setPosition(textStart + lineOffset);
    // Rebuilding a row overwrites its places, so they match the reward now shown.
    rewardIconPositions[index] = addRewardLine(row, textStart - lineOffset, goal.reward);

    addState(row, index);
    row.addAtFraction(divider(), Anchor::bottom);
}

void GoalListLayer::addState(Node& row, int index) {
    using enum Goal::State;
    const Goal& goal = goals[index];
    // Both states call the same handler; the subclass must tell a claim from a way to start.
    if (goal.state == Claimable || goal.state == Startable) {
        const auto button =
            textButton("window-lable-bg.png", goal.state == Claimable ? "Get" : "Go", stateFontSize, [this, index] {
                CommonUtils::playClickSound();
                getRewardTouchUpInside(index);
            });
        // `teachClaim` looks the button up by this name.
        button->setName(buttonName);
        row.addAt(button, {row.width() - button->width() / 2, rowHeight / 2});
        return;
    }
    const auto text = goal.state == Taken ? label(localized("Completed"), stateFontSize, Palette::highlight)
                                          : label(goal.progress, stateFontSize, Palette::note);
    row.addAt(text, {row.width() - 10, rowHeight / 2})->setAnchor(Anchor::right);
    shrinkToFit(*text, 135);
}

void GoalListLayer::payOut(int row, const RewardBundle& reward) {
    // The list may have glided on under the finger, and taken the row out of view.
    const Node* shown = tableView->row(row);
    // `shown` is null for a row out of view; its icons then fly from the centre of the page.
    std::vector<Vec2> origins;
    for (const Vec2& place : rewardIconPositions[row]) origins.push_back(shown ? shown->toWorld(place) : centre());

    // Closing stays locked until the callback has run to its end, so the list has been reloaded
    // before the player can leave. `whileAlive` ties the callback to this layer.
    closeLocked = true;
    PropsPackage::getInstance().give(reward, PropsSize::Small, origins, whileAlive([this] {
                                         rewardLanded();
                                         reload();
                                         closeLocked = false;
                                     }));
}

Ref<Node> GoalListLayer::pointAt(const Node& button, Callback onPress) {
    const auto spot = Shades::Spot::on(button);
    auto page = add(Shades::withSpotlights({spot}), overlayZ);
    page->addAt(CourseUtils::createCourseTap(), spot.centre);
    // The dimming page goes before `onPress` runs, so whatever that opens is not covered by it.
    Shades::letThrough(*page, {spot.square()}, [&page = *page, onPress = std::move(onPress)] {
        page.remove();
        onPress();
    });
    return page;
}

void GoalListLayer::teachClaim(int row, CourseIdx course, std::string_view messageKey) {
    // The table must scroll first, since a row out of view has no node. The row must also be one
    // with a button: a taken or unreached goal has none to point at.
    tableView->centreOn(row);
    pointAt(*tableView->row(row)->child(buttonName), [this, course, messageKey] {
        // The lesson counts as learnt at the touch, not when shown, so one left unfinished can
        // appear again.
        CourseUtils::setOver(course);
        // The message belongs to the parent, so it stays if this list is closed or replaced.
        const auto page = parent()->add(Shades::full(), overlayZ);
        page->addCentred(CourseUtils::createCourseMsgNode(localized(messageKey), false, true));
        Shades::closeOnTap(*page);
    });
}

void GoalListLayer::closeBtnTouchUpInside() {
    // A locked page ignores the press entirely: neither the callback nor the base class hears of
    // it.
    if (closeLocked) return;
    if (closeCallback) closeCallback();
    LayerFullScreen::closeBtnTouchUpInside();
}

} // namespace qv
