#include "screens/common/Lists.h"

#include <algorithm>

#include "data/online/PhotoFrames.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Labels.h"
#include "foundation/ui/Panels.h"

namespace qv {
namespace {

constexpr float inRowMargin = 5; // over the divider at the row's foot

} // namespace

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
    const float nameTop = frame.top() - 5;
    name->setWidth(nameWidth, Wrap::Anywhere);
    row.addAt(name, {x, nameTop})->setAnchor(Anchor::topLeft);
    // Beside the photo there is room for one line of name. The detail makes way for more, and a name that would
    // still run out of its row becomes smaller.
    const float room = nameTop - detail->height() - inRowMargin;
    if (name->height() > room) name->setScale(room / name->height());
    const float nameBottom = nameTop - name->height() * name->scale().y;
    row.addAt(detail, {x, std::min(frame.y + 5, nameBottom - detail->height())})->setAnchor(Anchor::bottomLeft);
    row.addAtFraction(divider(), Anchor::bottom)->setAnchor(Anchor::bottom);
}

} // namespace qv
