#pragma once

#include "engine/ui/ScrollView.h"

namespace qv {

class Label;

// Where the list of a full-screen page begins and ends, from the edges of its panel.
inline constexpr float pageListMargin = 105;

// An empty table between the side margins of a panel.
Ref<TableView> addTable(Node& panel, float bottomMargin, float topMargin, float rowHeight,
                        TableView::RowBuilder buildRow);
// Says, in the table's place, why it has no rows.
void addListMessage(const TableView& table, std::string_view key, float fontSize);
Ref<Label> addBottomBarLabel(Node& bottomBar, std::string text);

// Fills the row of a list of players from `left` on: the photo, and `nameGap` beside it the name over a line of
// detail. A long name wraps to `nameWidth`, inside a word where it must, and stays inside its row.
void addPlayerCard(Node& row, float left, std::string_view gameCenterId, const Ref<Label>& name, float nameGap,
                   float nameWidth, const Ref<Label>& detail);

} // namespace qv
