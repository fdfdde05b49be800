#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "screens/common/MenuDialog.h"

namespace qv {

class TableView;

// The friends who have entered the player's code, from the game server.
class InviteeListLayer final : public MenuDialog {
public:
    InviteeListLayer();

private:
    struct InviteePlayer {
        std::string gcid;
        std::string name;
        int coin = 0;
        int pass = 0;
    };

    void showInvitees(bool success, const std::string& reply);
    void buildRow(Node& row, int index) const;
    void say(std::string_view key);

    std::vector<InviteePlayer> invitees;
    Ref<TableView> tableView;
};

} // namespace qv
