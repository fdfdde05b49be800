/*
 * Shows the player's own code with a button to copy it, and another that shares it with a friend.
 * The code is read again at each use. The first time the dialog opens, a tapping hand points at
 * the share button until it is pressed.
 */
#include "screens/invite/InviteCodeLayer.h"

#include "data/online/Player.h"
#include "data/progress/TaskInfo.h"
#include "foundation/course/CourseUtils.h"
#include "foundation/host/Device.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Labels.h"
#include "foundation/ui/Toast.h"
#include "screens/invite/Invitations.h"

namespace qv {
namespace {

void inviteCodeCopyBtnTouchUpInside() {
    CommonUtils::playClickSound();
    CommonUtils::copyToPasteboard(Player::getIDCode());
    CommonUtils::showMsg(localized("InviteCodeCopyToPasteboard"));
}

} // namespace

InviteCodeLayer::InviteCodeLayer() : MenuDialog(localized("YourInviteCode"), 520) {
    const auto box = addCodeBox(*panel);
    box->addCentred(bodyLabel(Player::getIDCode(), FontSize::title));
    const auto copy = textButton("window-invite-copy.png", "Copy", FontSize::medium, inviteCodeCopyBtnTouchUpInside);
    copy->setZoomOnTouch(false);
    // The gap above and below the button is used on its right as well: in the 82.5 high box, a
    // button 60 high keeps 11.25 on all three sides.
    const float margin = (box->height() - copy->height()) / 2;
    box->addAt(copy, {box->width() - margin - copy->width() / 2, box->height() / 2});
    putUnder(*box, label(localized("InviteCodeTips"), FontSize::small, Palette::note), 25);

    const auto invite =
        panel->addAt(greenButton("InviteFriend", [this] { inviteConfirmBtnTouchUpInside(); }), buttonRowCentre());
    if (!CourseUtils::isNeedCourse(CourseIdx::InviteCode)) return;
    // Marked as over when shown, so the hand does not return even if the dialog is closed without
    // a press.
    CourseUtils::setOver(CourseIdx::InviteCode);
    courseTap = invite->addCentred(CourseUtils::createCourseTap(), 1);
}

void InviteCodeLayer::inviteConfirmBtnTouchUpInside() {
    CommonUtils::playClickSound();
    if (courseTap) courseTap->remove();
    // The invite task advances in the callback handed to `share`, not by the press itself.
    CommonUtils::share(localized("InviteFriendContent", localized("AppName"), Player::getIDCode()),
                       [] { TaskInfo::getInstance().realizeDailyTask(DailyTaskType::Invite, 1); });
}

} // namespace qv
