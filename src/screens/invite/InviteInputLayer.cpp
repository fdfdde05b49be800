/*
 * Takes an invite code from the player and asks the server to accept it. The edit box drives
 * setEditing(), which lifts the panel and hides the prompt while the player types. Confirming
 * stops at what can be judged here, an empty code, inviting being unavailable or the player's own
 * code, and sends the rest; tellOutcome() turns the reply into a message.
 */
#include "screens/invite/InviteInputLayer.h"

#include <algorithm>
#include <cctype>

#include "data/online/Player.h"
#include "data/online/ReplyReader.h"
#include "data/online/ServerChannel.h"
#include "engine/actions/Actions.h"
#include "engine/ui/EditBox.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Labels.h"
#include "foundation/ui/Toast.h"
#include "screens/invite/Invitations.h"

namespace qv {
namespace {

// Compares without regard to case, so "ab12" matches "AB12" but not "AB123". The lambda takes
// unsigned char because std::tolower is undefined for negative char values.
bool isOwnCode(std::string_view code) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(code, Player::getIDCode(), {}, lower, lower);
}

// A free function that touches nothing of the dialog, so a reply may arrive after the dialog is
// closed.
void tellOutcome(bool success, const std::string& text) {
    const ReplyReader reply(text);
    const auto result = reply["result"].text();
    if (!success || !result) return CommonUtils::showMsg(localized("AcceptInvitationFailed"));

    std::string inviter = reply["inviter"].name();
    if (inviter.empty()) inviter = localized("OtherPlayer");
    if (result == "ok") CommonUtils::showMsg(localized("AcceptInvitationOk", inviter));
    if (result == "did") CommonUtils::showMsg(localized("AcceptInvitationDid", inviter));
    if (result == "no") CommonUtils::showMsg(localized("AcceptInvitationNo"));
    if (result == "self") CommonUtils::showMsg(localized("AcceptInvitationSelf"));
}

} // namespace

InviteInputLayer::InviteInputLayer() : MenuDialog(localized("InputInviteCode"), 520) {
    const auto box = addCodeBox(*panel);
    editBox = box->addCentred(make<EditBox>(Size{box->width() - 60, box->height()}, FontSize::title));
    editBox->onEditingBegan([this] { setEditing(true); });
    editBox->onEditingEnded([this] { setEditing(false); });
    placeholder = box->addCentred(bodyLabel(localized("InputInviteCodePlaceHolder"), FontSize::medium));
    panel->addAt(greenButton("Confirm", [this] { inputConfirmBtnTouchUpInside(); }), buttonRowCentre());
}

// The panel moves up, out of the way of a phone's keyboard.
void InviteInputLayer::setEditing(bool editing) {
    // Text already typed keeps the prompt hidden after editing ends, or the two would overlap.
    placeholder->setVisible(!editing && editBox->text().empty());
    panel->run(moveTo(0.1f, {width() / 2, editing ? height() * 2 / 3 : height() / 2}));
}

void InviteInputLayer::inputConfirmBtnTouchUpInside() {
    const std::string& code = editBox->text();
    if (code.empty()) return;
    CommonUtils::playClickSound();
    editBox->endEditing();
    if (!canInviteOrSaysWhy()) return;
    // Answered here with the same message as the server's "self" reply, which saves a request.
    if (isOwnCode(code)) return CommonUtils::showMsg(localized("AcceptInvitationSelf"));
    Player::connect("acceptInvitation", {{"me", Player::getIDCode()}, {"code", code}}, tellOutcome,
                    {.showWaiting = true});
}

} // namespace qv
