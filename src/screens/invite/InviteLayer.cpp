/*
 * Lists the invitation rewards and offers three buttons that open the code, input and invitee
 * dialogs. loadData() settles the order of the rows and keeps it in rewardInfos, by which
 * getRewardTouchUpInside() later finds the reward for a tapped row. showCourse() may add a hint to
 * the invite button, and open() takes the tapping hand away once a dialog is reached.
 */
#include "screens/invite/InviteLayer.h"

#include <algorithm>

#include "data/online/Player.h"
#include "data/rewards/Rewards.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Buttons.h"
#include "screens/invite/Invitations.h"
#include "screens/invite/InviteCodeLayer.h"
#include "screens/invite/InviteInputLayer.h"
#include "screens/invite/InviteeListLayer.h"

namespace qv {
namespace {

constexpr float buttonsBottom = 46;
constexpr std::string_view handName = "CourseTap";

float buttonSide() {
    return pictureSize("map-lable-bg.png").height;
}

} // namespace

InviteLayer::InviteLayer() : GoalListLayer("InviteAwards", false, buttonsBottom + buttonSide() + 10) {
    const float y = buttonsBottom + buttonSide() / 2;
    const auto invite = panel->addAt(
        pictureButton("window-invite-add.png", [this] { inviteBtnTouchUpInside(); }, {0.52f, 0.535f}), {128, y});
    panel->addAt(pictureButton("window-invite-input.png", [this] { inputBtnTouchUpInside(); }, {0.5f, 0.54f}),
                 {278, y});
    const auto invitees = blueButton("InviteeList", [this] { invitedBtnTouchUpInside(); });
    panel->addAt(invitees, {528, buttonsBottom + invitees->height() / 2 + 5});

    reload();
    if (canInvite()) showCourse(*invite);
}

// What can be claimed comes first, and what has been taken last, in the order taken.
std::vector<InviteLayer::Goal> InviteLayer::loadData() {
    rewardInfos.clear();
    const auto taken = InviteInfo::getRewardeds();
    for (const bool claimable : {true, false}) {
        for (int number = 0; number < InviteInfo::kinds; ++number) {
            const InviteRewardType type{number};
            // Taken kinds are left out of both passes, as they are appended afterwards. With kinds
            // 0 to 3, of which 2 is taken and 3 claimable, the rows run 3, 0, 1, 2.
            if (std::ranges::count(taken, type) > 0 || InviteInfo::isClaimable(type) != claimable) continue;
            rewardInfos.push_back({type, claimable ? Goal::State::Claimable : Goal::State::Unreached});
        }
    }
    for (const auto type : taken) rewardInfos.push_back({type, Goal::State::Taken});

    std::vector<Goal> list;
    // Built from rewardInfos in the same order, so a row number indexes both.
    for (const auto& [type, state] : rewardInfos) {
        list.push_back(
            {InviteInfo::getSpriteName(type), InviteInfo::getIntro(type), Rewards::inviteRewards(type), state, "0/1"});
    }
    return list;
}

void InviteLayer::inviteBtnTouchUpInside() {
    open<InviteCodeLayer>();
}

void InviteLayer::inputBtnTouchUpInside() {
    open<InviteInputLayer>();
}

void InviteLayer::invitedBtnTouchUpInside() {
    open<InviteeListLayer>();
}

template <class Dialog>
void InviteLayer::open() {
    CommonUtils::playClickSound();
    if (!canInviteOrSaysWhy()) return;
    // The hand goes when a dialog really opens; if inviting is unavailable, it stays.
    panel->removeChild(handName);
    add(make<Dialog>());
}

void InviteLayer::getRewardTouchUpInside(int row) {
    const auto type = rewardInfos[row].type;
    // Settled before reward() books the claim. With 5 invited players of whom 3 are recorded, a
    // new-invitee reward pays twice over; the other kinds pay once.
    const int times =
        type == InviteRewardType::NewInvitee ? Player::getInvitePlayers() - Player::getRecordInvitePlayers() : 1;
    if (!InviteInfo::reward(type)) return;

    auto reward = Rewards::inviteRewards(type);
    for (auto& [prop, amount] : reward) amount *= times;
    payOut(row, reward);
}

void InviteLayer::showCourse(const Node& inviteButton) {
    if (CourseUtils::isNeedCourse(CourseIdx::InviteAwards)) {
        // Marked as over as soon as it is shown; the else leaves the tapping hand for a later
        // opening.
        CourseUtils::setOver(CourseIdx::InviteAwards);
        pointAt(inviteButton)->addCentred(CourseUtils::createCourseMsgNode(localized("Course_22"), false, false));
    } else if (CourseUtils::isNeedCourse(CourseIdx::InviteCode)) {
        panel->addAt(CourseUtils::createCourseTap(), inviteButton.position())->setName(handName);
    }
}

} // namespace qv
