#include "screens/common/Lists.h"

#include "data/online/PhotoFrames.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Labels.h"
#include "foundation/ui/Panels.h"

namespace qv {

Ref<TableView> addTable(Node& panel, float bottomMargin, float topMargin, float rowHeight,
                        TableView::RowBuilder buildRow) {
    const Size size{panel.width() - 2 * Panel::sideMargin, panel.height() - bottomMargin - topMargin};
    return panel.addAt(make<TableView>(size, rowHeight, std::move(buildRow)), {Panel::sideMargin, bottomMargin});
}

void addListMessage(const TableView& table, std::string_view key, float fontSize) {
    const auto message = table.parent()->addAt(bodyLabel(localized(key), fontSize), table.boundingBox().centre());
    message->setAlignment(Align::Centre);
    message->setWidth(table.width());
}

Ref<Label> addBottomBarLabel(Node& bottomBar, std::string text) {
    return bottomBar.addAt(label(std::move(text), 28, Palette::highlight), {bottomBar.width() / 2, 46});
}

void addPlayerCard(Node& row, float left, std::string_view gameCenterId, const Ref<Label>& name, float nameGap,
                   float nameWidth, const Ref<Label>& detail) {
    const auto photo = photoFrame(gameCenterId);
    const Rect frame = row.addAt(photo, {left + photo->width() / 2, row.height() / 2})->boundingBox();
    const float x = frame.right() + nameGap;
    name->setWidth(nameWidth, Wrap::Anywhere);
    row.addAt(name, {x, frame.top() - 5})->setAnchor(Anchor::topLeft);
    row.addAt(detail, {x, frame.y + 5})->setAnchor(Anchor::bottomLeft);
    row.addAtFraction(divider(), Anchor::bottom)->setAnchor(Anchor::bottom);
}

} // namespace qv
