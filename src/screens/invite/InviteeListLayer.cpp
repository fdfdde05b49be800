/*
 * Asks the server who has entered the player's code and shows them in a table. The constructor
 * builds the table, then sends the request; showInvitees() fills invitees from the reply and
 * reloads the table, which has buildRow() draw the rows. When inviting is unavailable, loading
 * fails or the reply has no list, say() puts a message in the table instead.
 */
#include "screens/invite/InviteeListLayer.h"

#include "data/online/Player.h"
#include "data/online/ReplyReader.h"
#include "data/online/ServerChannel.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Labels.h"
#include "screens/common/Lists.h"
#include "screens/invite/Invitations.h"

namespace qv {

InviteeListLayer::InviteeListLayer() : MenuDialog(localized("InviteeList"), 888) {
    tableView = addTable(*panel, Panel::bottomMargin, Panel::topMargin, 125,
                         [this](Node& row, int index) { buildRow(row, index); });
    if (!canInvite()) {
        say("NeedServer");
        return;
    }
    // whileAlive() guards the captured this, since the dialog may be closed before the reply
    // comes.
    Player::connect("loadInvitee", {{"me", Player::getIDCode()}},
                    whileAlive([this](bool success, const std::string& reply) { showInvitees(success, reply); }),
                    {.showWaiting = true});
}

void InviteeListLayer::showInvitees(bool success, const std::string& reply) {
    if (!success) return say("LoadInviteeFailed");
    const auto list = ReplyReader(reply)["list"];
    if (!list.exists()) return say("NoInvitee");

    for (const auto& item : list.objects()) {
        // A missing id, coin or pass falls back to an empty text or 0, so an incomplete entry
        // still gets its row.
        invitees.push_back({item["gcid"].text().value_or(""), item["name"].name(),
                            item["coin"].shownNumberText().value_or(0), item["pass"].shownNumberText().value_or(0)});
    }
    // Comes after the loop, because buildRow() looks up invitees by row number.
    tableView->reload(static_cast<int>(invitees.size()));
}

void InviteeListLayer::buildRow(Node& row, int index) const {
    const InviteePlayer& invitee = invitees[index];
    const auto name = bodyLabel(invitee.name, FontSize::medium);
    addPlayerCard(row, 50, invitee.gcid, name, 15, row.width() / 3, bodyLabel(localized("Level", invitee.pass), 18));

    const auto spent =
        rowOf({{bodyLabel(std::to_string(invitee.coin), FontSize::medium)}, {sprite("common-diamond-m.png"), 15}});
    row.addAt(spent, {row.width() - 50, row.height() / 2})->setAnchor(Anchor::right);
}

void InviteeListLayer::say(std::string_view key) {
    addListMessage(*tableView, key, FontSize::medium);
}

} // namespace qv
