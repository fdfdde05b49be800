/*
 * Tests whether the player can invite, and draws the strip for a code. Both `OrSaysWhy` functions
 * go through one helper, which shows the same message whichever condition failed and hands the
 * result back.
 */
#include "screens/invite/Invitations.h"

#include "data/online/Player.h"
#include "engine/nodes/Sprite.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Toast.h"

namespace qv {

bool canInvite() {
    return Player::hasServerTime() && !Player::getIDCode().empty();
}

namespace {

bool orSaysWhy(bool can) {
    if (!can) CommonUtils::showMsg(localized("NeedServer"));
    return can;
}

} // namespace

bool canInviteOrSaysWhy() {
    return orSaysWhy(canInvite());
}

bool hasOwnCodeOrSaysWhy() {
    return orSaysWhy(!Player::getIDCode().empty());
}

Ref<Node> addCodeBox(Node& panel) {
    return panel.addAt(nineSlice("window-invite-bg.png", {45, 40, 2, 2.5f}, {0.8f * panel.width(), 82.5f}),
                       panel.centre() + Vec2(0, 50));
}

} // namespace qv
