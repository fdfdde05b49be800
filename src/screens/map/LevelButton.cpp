/*
 * Builds the button of one level from the stored results. The constructor compares the level,
 * counted from 0, with the number passed, which decides the picture, the stars and the player's
 * photo, and has a say in the lock. Friends are added later, on a stack made for the first of
 * them.
 */
#include "screens/map/LevelButton.h"

#include <utility>

#include "data/online/PhotoFrames.h"
#include "data/progress/LevelGroup.h"
#include "data/progress/PassInfo.h"
#include "engine/actions/Actions.h"
#include "foundation/ui/Labels.h"
#include "screens/map/FriendStack.h"

namespace qv {
namespace {

constexpr Color openOutline{224, 9, 14};
constexpr Color closedOutline{63, 74, 131};
constexpr float reach = 200; // from the centre to the top of the player's photo, and a little more

// Level 0 is left out: it has no level before it, and so never carries a lock.
bool beginsGroup(int level) {
    return level > 0 && LevelGroup::getGroupIndex(level) != LevelGroup::getGroupIndex(level - 1);
}

} // namespace

LevelButton::LevelButton(int level, float scale) {
    const auto& results = PassInfo::getInstance();
    // With 5 levels passed, 0 to 4 are won, 5 is open and next, and 6 onwards is closed.
    open = level <= results.getPassedNum();
    next = level == results.getPassedNum();
    setPicture(open ? "map-level1.png" : "map-level2.png");
    setTag(level);
    setScale(scale);
    setDrawRadius(reach * scale);

    if (next) {
        markAsNext();
    } else if (open) {
        addStars(results.getPassed()[level].stars);
    }

    number = addAtFraction(label(std::to_string(level + 1)), {0.52f, 0.35f});
    number->setOutline(open ? openOutline : closedOutline, 2);
    if (beginsGroup(level) && (!open || LevelGroup::getInstance().isLocked(LevelGroup::getGroupIndex(level)))) {
        lock = addCentred(sprite("map-level-lock.png"), 1);
        number->setVisible(false);
    }
}

void LevelButton::markAsNext() {
    constexpr float beat = 1.f / 3;
    addCentred(sprite("map-levelbg.png"), -1)
        ->run(forever(
            sequence(together(scaleTo(beat, 1.05f), fadeTo(beat, 102)), together(scaleTo(beat, 1), fadeIn(beat)))));
    addAtFraction(CommonUtils::getPlayerImageSprite(Player::getGameCenterId()), Anchor::top, 2);
}

void LevelButton::addStars(int earned) {
    for (int index = 0; index < 3; ++index) {
        const auto star = add(sprite(index < earned ? "common-star-2.png" : "common-star-1.png"));
        star->setScale(0.8f);
        const Vec2 size = star->size().extent() * star->scale();
        const int side = index - 1;
        // Stars of 30 by 30 stand 27 apart, the middle one at y = -18 and the outer two at -8.
        star->setPosition({width() / 2 + side * 0.9f * size.x, -size.y / 2 - 3 + (side == 0 ? 0 : size.y / 3)});
    }
}

void LevelButton::removeLock() {
    // Needs isLocked() to be true; clearing the field makes it false from here on.
    std::exchange(lock, nullptr)->remove();
    number->setVisible(true);
}

void LevelButton::addFriend(const GameCenterFriend& person) {
    if (!friends) friends = addAtFraction(make<FriendStack>(next), Anchor::top, 1);
    friends->addFriend(person);
    setDrawRadius(0); // fanned out, they reach any height
}

} // namespace qv
