/*
 * Lays out the side buttons from one table and runs their badges, dialogs and tutorial hands. Each
 * table entry names its icon and handler and, where it has them, the tests behind its badge and
 * hand. addSideButtons records where the buttons stand, and showCourse later uses those positions
 * to place a hand. Opening a dialog through openAndTeachOn takes the hand away, and closing it
 * looks for the next one, so the hands come one after another.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "data/Events.h"
#include "data/progress/AchievementInfo.h"
#include "data/progress/PassInfo.h"
#include "data/progress/TaskInfo.h"
#include "data/props/PropsPackage.h"
#include "data/rewards/InviteInfo.h"
#include "engine/core/Engine.h"
#include "foundation/course/CourseUtils.h"
#include "foundation/host/Ads.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Design.h"
#include "screens/daily/Days.h"
#include "screens/daily/LotteryLayer.h"
#include "screens/daily/SignInLayer.h"
#include "screens/goals/AchievementLayer.h"
#include "screens/goals/TaskLayer.h"
#include "screens/invite/Invitations.h"
#include "screens/invite/InviteLayer.h"
#include "screens/map/MenuScene.h"
#include "screens/settings/SettingLayer.h"
#include "screens/shop/PackageLayer.h"
#include "screens/shop/ShopLayer.h"

namespace qv {
namespace {

constexpr float gap = 18;
// With fewer passed levels than this, showCourse points at nothing.
constexpr int levelsBeforeHands = 3;

bool hasClaimableTask() {
    return std::ranges::any_of(TaskInfo::getInstance().getDailyTasks(), TaskLayer::isClaimable);
}

// The badge also lights for a new task, while the hand waits for hasClaimableTask, since it
// teaches how to collect a reward.
bool hasTaskNews() {
    return TaskInfo::getInstance().haveNewDailyTask() || hasClaimableTask();
}

bool hasClaimableAchievement() {
    return std::ranges::any_of(AchievementInfo::getInstance().getAchievementRealizeds(), AchievementInfo::isClaimable);
}

bool hasClaimableInvitation() {
    // Relies on the reward types being numbered from 0 without gaps.
    for (int type = 0; type < InviteInfo::kinds; ++type) {
        if (InviteInfo::isClaimable(InviteRewardType{type})) return true;
    }
    return false;
}

// The event says when to look again, and isDue decides whether the mark shows. Plain function
// pointers keep the table constexpr.
struct Badge {
    std::string_view event;
    bool (*isDue)();
};

// Shown only while the course is still needed and isDue holds, so the player is never pointed at a
// button with nothing to do.
struct Hand {
    CourseIdx course;
    bool (*isDue)();
};

// An entry without a badge or hand, such as the shop, is a plain button.
struct SideButton {
    std::string_view icon;
    void (MenuScene::*touchUpInside)();
    std::optional<Badge> badge;
    std::optional<Hand> hand;
};

// In pairs, left and right, from the top. The last pair stands at the bottom of the screen.
constexpr SideButton sideButtons[] = {
    {"map-lable-sign.png", &MenuScene::signInBtnTouchUpInside, Badge{events::signIn, isSignInDue},
     Hand{CourseIdx::SignIn, isSignInDue}},
    {"map-lable-turntable.png", &MenuScene::lotteryBtnTouchUpInside, Badge{events::lottery, isFreeSpinDue},
     Hand{CourseIdx::Lottery, isFreeSpinDue}},
    {"map-lable-task.png", &MenuScene::taskBtnTouchUpInside, Badge{events::task, hasTaskNews},
     Hand{CourseIdx::TaskReward, hasClaimableTask}},
    {"map-lable-ah.png", &MenuScene::ahBtnTouchUpInside, Badge{events::achievement, hasClaimableAchievement},
     Hand{CourseIdx::AchievementReward, hasClaimableAchievement}},
    {"map-lable-awards.png", &MenuScene::inviteAwardsBtnTouchUpInside,
     Badge{events::inviteReward, hasClaimableInvitation}, Hand{CourseIdx::InviteCode, canInvite}},
    {"map-lable-shop.png", &MenuScene::shopBtnTouchUpInside},
    {"map-lable-setting.png", &MenuScene::settingBtnTouchUpInside},
    {"map-lable-bag.png", &MenuScene::bagBtnTouchUpInside},
};
constexpr int buttonCount = std::size(sideButtons);

// Even indexes go left, odd ones right, and index / 2 is the row, rounded down. With top 900 and a
// button 100 high, indexes 4 and 5 are in row 2, at 900 - 36 - 50 - 2 * 118 = 578. Indexes 6 and 7
// ignore top and stand above the banner.
Vec2 placeOf(int index, Size button, float top) {
    const float inset = button.width / 2 + gap;
    const float x = index % 2 == 0 ? inset : engine().windowSize().width - inset;
    const float overBanner = CommonUtils::designMarginBottom() + AdUtils::bannerHeight() + gap + 50;
    if (index >= buttonCount - 2) return {x, overBanner + button.height / 2};
    return {x, top - 2 * gap - button.height / 2 - index / 2 * (button.height + gap)};
}

void addBadge(Node& button, const Badge& badge) {
    Node& mark = *button.addAtFraction(sprite("map-lable-mark.png"), {0.85f, 0.85f});
    mark.setName("TipsMark");
    // The mark is both the watcher and the node it shows or hides, so the reference lasts as long
    // as the handler needs it.
    mark.watch(badge.event, [&mark, isDue = badge.isDue] { mark.setVisible(isDue()); });
}

} // namespace

void MenuScene::addSideButtons(float top) {
    for (int index = 0; index < buttonCount; ++index) {
        // The click handler may keep this reference, as the table lives as long as the program.
        const SideButton& entry = sideButtons[index];
        const auto button =
            pictureButton(entry.icon, [this, &entry] { (this->*entry.touchUpInside)(); }, {0.5f, 0.53f});
        if (entry.badge) addBadge(*button, *entry.badge);
        // World positions, because the hands are added to the scene and not to controls. They are
        // pushed in table order, so an index means the same button in both lists.
        sideButtonPositions.push_back(controls->addAt(button, placeOf(index, button->size(), top))->worldPosition());
    }
    // The bag has to remain the last entry of the table for this to be its position.
    PropsPackage::getInstance().bagButtonPosition = sideButtonPositions.back();
}

template <class Dialog>
void MenuScene::openDialog() {
    CommonUtils::playClickSound();
    add(make<Dialog>());
}

// The hand has served once its dialog opens. The next comes when the dialog is gone: a titled one takes a moment to
// shrink away.
template <class Dialog>
void MenuScene::openAndTeachOn() {
    CommonUtils::playClickSound();
    const float seconds = std::derived_from<Dialog, LayerWithTitle> ? 1.f / 6 : 0;
    add(make<Dialog>())->closeCallback = [this, seconds] { after("ShowCourse", seconds, [this] { showCourse(); }); };
    // courseTap must be null before the dialog closes, or showCourse would return early and no
    // further hand would come.
    if (courseTap) std::exchange(courseTap, nullptr)->remove();
}

void MenuScene::signInBtnTouchUpInside() {
    openAndTeachOn<SignInLayer>();
}

void MenuScene::lotteryBtnTouchUpInside() {
    openAndTeachOn<LotteryLayer>();
}

void MenuScene::taskBtnTouchUpInside() {
    openAndTeachOn<TaskLayer>();
}

void MenuScene::ahBtnTouchUpInside() {
    openAndTeachOn<AchievementLayer>();
}

void MenuScene::inviteAwardsBtnTouchUpInside() {
    openAndTeachOn<InviteLayer>();
}

void MenuScene::shopBtnTouchUpInside() {
    openDialog<ShopLayer>();
}

void MenuScene::settingBtnTouchUpInside() {
    openDialog<SettingLayer>();
}

void MenuScene::bagBtnTouchUpInside() {
    openDialog<PackageLayer>();
}

void MenuScene::showCourse() {
    if (PassInfo::getInstance().getPassedNum() < levelsBeforeHands || courseTap) return;
    // Table order is priority: if sign-in and lottery are both due, the hand goes to sign-in, and
    // lottery waits for a later call.
    for (int index = 0; index < buttonCount; ++index) {
        const auto& hand = sideButtons[index].hand;
        if (!hand || !CourseUtils::isNeedCourse(hand->course) || !hand->isDue()) continue;
        courseTap = addAt(CourseUtils::createCourseTap(), sideButtonPositions[index]); // over any dialog
        return;
    }
}

} // namespace qv
