/*
 * Shows the ranking of one level in a table, with the player's own place in the bottom bar. The
 * constructor sets up the table and asks RankInfo for the level; the answer arrives in
 * showRanking(), which copies the rows and reloads the table, and buildRow() then draws them by
 * index.
 */
#include "screens/start/RankListLayer.h"

#include <fmt/format.h>

#include "data/online/Player.h"
#include "engine/nodes/Sprite.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Labels.h"
#include "screens/common/Lists.h"

namespace qv {
namespace {

constexpr float rowHeight = 138;
constexpr int medals = 3;

Ref<Node> placeMark(int place) {
    if (place <= medals) return sprite(fmt::format("window-rank-{}.png", place));
    return bodyLabel(std::to_string(place), 56);
}

} // namespace

RankListLayer::RankListLayer(int level) : LayerFullScreen(localized("Level", level + 1), true), level(level) {
    myRank = addBottomBarLabel(*bottomBar, localized("UserNoRank"));
    tableView = addTable(*panel, pageListMargin, pageListMargin, rowHeight,
                         [this](Node& row, int index) { buildRow(row, index); });
    // The answer may come after the player has closed the list, hence whileAlive() around a
    // callback that uses `this`.
    RankInfo::getInstance().loadRank(level, whileAlive([this](bool loaded) { showRanking(loaded); }), true);
}

void RankListLayer::showRanking(bool loaded) {
    if (!loaded)
        return addListMessage(*tableView, Player::hasServerTime() ? "LoadRankFailed" : "NeedServer", FontSize::normal);

    const auto& rankings = RankInfo::getInstance();
    // Either entry may be missing, and at() would throw then; without one for the player, the bar
    // keeps its "UserNoRank" text.
    if (rankings.ranks.contains(level)) rankRows = rankings.ranks.at(level);
    if (rankings.myRanks.contains(level)) myRank->setText(localized("UserRank", rankings.myRanks.at(level)));
    if (rankRows.empty()) addListMessage(*tableView, "LevelNoRank", FontSize::normal);
    tableView->reload(static_cast<int>(rankRows.size()));
}

void RankListLayer::buildRow(Node& row, int index) const {
    const RankPlayer& player = rankRows[index];
    const auto mark = row.addAt(placeMark(index + 1), {90, rowHeight / 2});
    addPlayerCard(row, mark->x() + 110, player.gcid, bodyLabel(player.name), 20, row.width() / 2,
                  bodyLabel(localized("Score", player.score), 24));
}

} // namespace qv
