#pragma once

#include <vector>

#include "data/online/RankInfo.h"
#include "engine/ui/ScrollView.h"
#include "foundation/dialogs/LayerFullScreen.h"

namespace qv {

class Label;
class TableView;

// The best scores of one level, from the game server.
class RankListLayer final : public LayerFullScreen {
public:
    explicit RankListLayer(int level);

private:
    void showRanking(bool loaded);
    void buildRow(Node& row, int index) const;

    int level;
    std::vector<RankPlayer> rankRows;
    Ref<TableView> tableView;
    Ref<Label> myRank;
};

} // namespace qv
