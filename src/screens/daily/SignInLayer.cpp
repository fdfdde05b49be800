/*
 * Lays out the board of days from the cycle loaded at construction, then offers the buttons that
 * suit it: sign today, start over or pay for missed days, or a disabled countdown. Building the
 * board also queues the cells that a press will sign. A press first stores the sign-in, then
 * `collect` credits today's gift and walks the photo through the queue, repainting cells on the
 * way. The loaded cycle is constant, so starting over and refreshing both replace the whole layer.
 */
#include "screens/daily/SignInLayer.h"

#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "data/online/PhotoFrames.h"
#include "data/online/Player.h"
#include "data/props/PropsButton.h"
#include "data/props/PropsInfo.h"
#include "data/props/PropsPackage.h"
#include "data/rewards/Rewards.h"
#include "engine/actions/Actions.h"
#include "foundation/course/CourseUtils.h"
#include "foundation/course/Shades.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Labels.h"
#include "screens/common/Taps.h"
#include "screens/daily/Days.h"

namespace qv {
namespace {

constexpr int daysPerRow = 6;
constexpr float pitch = 110;
constexpr float titleMargin = 10; // that the words on a button keep from its ends

std::int64_t signInRemainSeconds = 0; // to the next day, shared by every sign-in board

// The rows run left to right and right to left in turn.
Vec2 placeOf(int day, const Node& panel) {
    const int row = day / daysPerRow;
    // Day 7 is in row 1, where its remainder of 1 is counted from the right: column 5 - 1 = 4,
    // directly below day 4.
    const int column = row % 2 == 0 ? day % daysPerRow : daysPerRow - 1 - day % daysPerRow;
    const Vec2 first{(Panel::width - (daysPerRow - 1) * pitch) / 2, panel.height() - Panel::topMargin - pitch / 2};
    return first + pitch * Vec2(column, -row);
}

// The line's right end sits on the day's own place, and the line reaches back to the day before.
// Day 6, 12, 18 or 24 begins a row, so its line is turned upright to meet the row above. Elsewhere
// it is stretched to one pitch, and turned by 180 degrees in the rows that run leftwards.
Ref<Sprite> connectorTo(int day) {
    auto line = sprite("window-sign-line.png");
    line->setAnchor(Anchor::right);
    if (day % daysPerRow == 0) {
        line->setRotation(90);
    } else {
        line->setRotation(day / daysPerRow % 2 * 180);
        line->setScale({pitch / line->width(), 1});
    }
    return line;
}

// Which of the chests stands on the day, from 1; 0 on a plain day.
int specialNo(int day) {
    if (!Rewards::signInRewardSpecial(day)) return 0;
    int count = 0;
    for (int each = 1; each <= day; ++each) count += Rewards::signInRewardSpecial(each);
    return count;
}

} // namespace

SignInLayer::SignInLayer() : DailyDialog("DailySignIn") {
    for (int day = 0; day <= SignInCycle::lastDay; ++day) addDay(day);
    // Placed after the cells and at a higher order, so that the photo is drawn over the days it
    // walks across.
    playerPhoto = panel->addAt(CommonUtils::getPlayerImageSprite(Player::getGameCenterId()),
                               placeOf(cycle.lastSigned, *panel), 2);
    addButtons();
}

void SignInLayer::addDay(int day) {
    const Vec2 place = placeOf(day, *panel);
    PendingSignInCell cell{panel->addAt(make<Sprite>(), place, 1), nullptr, specialNo(day)};
    if (day > 0) {
        cell.connector = panel->addAt(connectorTo(day), place);
        onTap(*cell.cell, [this, day] { showGift(day); });
    }
    paint(cell, day <= cycle.lastSigned ? DayState::Signed : day <= cycle.today ? DayState::Pending : DayState::Future);
    // With day 3 signed and today day 5, days 4 and 5 are queued. With day 5 signed as well, day 6
    // alone is queued, though it is painted as a future day. Days are added in rising order, which
    // is also the order of the walk.
    if (day > cycle.lastSigned && (day == cycle.lastSigned + 1 || day <= cycle.today)) pendingCells.push_back(cell);
}

void SignInLayer::paint(const PendingSignInCell& day, DayState state) {
    struct Look {
        std::string_view plainMark;
        std::string_view chestSuffix;
        Color connector;
    };
    static constexpr Look looks[] = {{"window-sign-mark2.png", "p", {48, 133, 112}},
                                     {"window-sign-mark3.png", "", {152, 203, 72}},
                                     {"window-sign-mark1.png", "", {154, 109, 75}}};
    // The state's number is the index, so the rows of `looks` must keep the order of `DayState`.
    const Look& look = looks[static_cast<int>(state)];
    // The second chest uses "window-sign-box2p.png" once signed, and "window-sign-box2.png" before
    // that.
    if (day.specialNo > 0) {
        day.cell->setPicture(fmt::format("window-sign-box{}{}.png", day.specialNo, look.chestSuffix));
    } else {
        day.cell->setPicture(look.plainMark);
    }
    // Day 0 has no connector, as no day comes before it.
    if (day.connector) day.connector->setColor(look.connector);
}

void SignInLayer::showGift(int day) {
    CommonUtils::playClickSound();
    Node& bubble = showInfoBubble(*panel, placeOf(day, *panel), {180, 156});
    // A chest day shows a picture in place of the amount, so its contents stay a surprise.
    if (Rewards::signInRewardSpecial(day)) {
        bubble.addAt(sprite("window-x-box.png"), bubble.centre() + Vec2(0, 5));
        return;
    }
    const auto icon = propsIcon(PropsType::Diamonds, PropsSize::Medium);
    const auto amount = bodyLabel(std::to_string(Rewards::signInRewards(day)[PropsType::Diamonds]), FontSize::medium);
    // Raising the icon by half the label's height, and lowering the label by half the icon's,
    // makes the two touch and centres them as a pair.
    bubble.addAt(icon, bubble.centre() + Vec2(0, amount->height() / 2));
    bubble.addAt(amount, bubble.centre() - Vec2(0, icon->height() / 2));
}

void SignInLayer::addButtons() {
    const auto signIn = [this] { signInBtnTouchUpInside(); };
    // With days missed there are two ways on: the left button gives up the old cycle, and the
    // right one pays to keep it.
    if (cycle.hasMissedDays()) {
        fullSignInCost = cycle.priceOfMissedDays();
        signInBtn = panel->addAt(blueButton("ReSignIn", signIn), buttonRowLeft());
        fullSignInBtn = panel->addAt(
            pricedButton(fullSignInCost, "FullSignIn", [this] { fullSignInBtnTouchUpInside(); }), buttonRowRight());
    } else if (serverTimeKnown && cycle.pendingDays() == 0) {
        addCountdown();
    } else {
        // This also serves when the server's time is unknown; the press then checks for the server
        // before anything is stored.
        signInBtn = panel->addAt(greenButton("SignIn", signIn), buttonRowCentre());
        if (CourseUtils::isNeedCourse(CourseIdx::SignIn))
            courseTap = signInBtn->addCentred(CourseUtils::createCourseTap(), 1);
    }
}

// Today is signed: the button stays, disabled, and its title counts down to the next day.
void SignInLayer::addCountdown() {
    signInBtn = panel->addAt(greenButton("SignIn", [this] { signInBtnTouchUpInside(); }), buttonRowCentre());
    signInBtn->setEnabled(false);
    Label& time = setTitle(*signInBtn, "SignInTimeRefresh", FontSize::title);
    // Sign-ins after the first move the stored time by whole days, so one day after it is the
    // start of the next cycle day, not 24 hours after the press.
    countDown(time, "SignInTimeRefresh", Player::getSignInLatestTime() + secondsPerDay, signInRemainSeconds);
    shrinkToFit(time, signInBtn->width() - 2 * titleMargin);
}

void SignInLayer::signInBtnTouchUpInside() {
    CommonUtils::playClickSound();
    if (!hasServerOrSaysSo()) return;
    // The same handler serves both titles of the button. Missed days must be tested before
    // signing, or `signPendingDays` would sign them without payment.
    if (cycle.hasMissedDays()) return startOver();
    if (!cycle.signPendingDays()) return;
    collect(0.3f);
    if (courseTap) finishCourse();
}

void SignInLayer::fullSignInBtnTouchUpInside() {
    CommonUtils::playClickSound();
    if (!hasServerOrSaysSo() || !affordsOrOpensStore(fullSignInCost)) return;
    // The diamonds are taken before the days are stored. If storing fails, the last line gives the
    // same amount back, and no gift is credited.
    if (!PropsInfo::changeNumOfProps(PropsType::Diamonds, -fullSignInCost)) return;
    if (cycle.signPendingDays()) return collect(0.2f);
    PropsInfo::changeNumOfProps(PropsType::Diamonds, fullSignInCost);
}

// The new cycle's first day is signed without another press.
void SignInLayer::startOver() {
    // The store must be cleared before the new layer is made, because its constructor loads the
    // cycle from there.
    if (!SignInCycle::clear()) return;
    const auto fresh = make<SignInLayer>();
    // The press is scheduled, not made here, as the fresh layer takes this one's place only below.
    // It is skipped if the button has been disabled by then.
    fresh->after("SignIn", 0, [&button = *fresh->signInBtn] {
        if (button.enabled()) button.press();
    });
    replaceWith(fresh);
}

// Only today brings a gift. It is the player's at once, and flies when the photo has arrived.
void SignInLayer::collect(float secondsPerStep) {
    // `cycle` still holds the numbers from before the press, so a second press would sign and
    // credit again.
    signInBtn->setEnabled(false);
    if (fullSignInBtn) fullSignInBtn->setEnabled(false);

    const auto gift = Rewards::signInRewards(cycle.today);
    PropsInfo::credit(gift);

    Actions walk;
    // Two missed days and today make three steps, 0.6 seconds at 0.2 each. The lambda copies the
    // cell, and so does not depend on the loop variable.
    for (const auto& day : pendingCells) {
        walk.push_back(sequence(moveTo(secondsPerStep, day.cell->position()), [day] { paint(day, DayState::Signed); }));
    }
    walk.emplace_back([this, gift] {
        std::vector<PutIntoPackageInfo> items;
        for (const auto& [type, amount] : gift)
            items.push_back({type, PropsSize::Medium, playerPhoto->worldPosition()});
        PropsPackage::getInstance().putIntoPackage(items);
    });
    playerPhoto->run(sequence(walk));
}

void SignInLayer::finishCourse() {
    // The member is emptied as the hand is removed, so later tests of `courseTap` find nothing.
    std::exchange(courseTap, nullptr)->remove();
    CourseUtils::setOver(CourseIdx::SignIn);
    const auto page = add(Shades::full(), overlayZ);
    page->addCentred(CourseUtils::createCourseMsgNode(localized("Course_19"), true, true));
    Shades::closeOnTap(*page);
}

void SignInLayer::refresh() {
    replaceWith(make<SignInLayer>());
}

void SignInLayer::closeBtnTouchUpInside() {
    // Closing is ignored while the photo is still walking, since the gift takes flight from it at
    // the end of the walk.
    if (playerPhoto->actionCount() == 0) DailyDialog::closeBtnTouchUpInside();
}

} // namespace qv
