/*
 * Makes labels, scales nodes down to a given width and sets nodes side by side in a row. A row
 * takes two passes: the greatest height first, since the centre line depends on it, then the
 * widths from left to right.
 */
#include "foundation/ui/Labels.h"

#include <algorithm>

namespace qv {

std::string_view CommonUtils::getSystemFont() {
    return LocalLanguage::isChinese() ? "HelveticaNeue-Medium" : "HelveticaNeue";
}

Ref<Label> label(std::string text, float fontSize, Color color) {
    return make<Label>(std::move(text), fontSize, color);
}

Ref<Label> bodyLabel(std::string text, float fontSize) {
    return label(std::move(text), fontSize, Palette::body);
}

void shrinkToFit(Node& node, float width) {
    // A node of 300 in a room of 240 gets 0.8. One that fits gets 1, which also undoes an earlier
    // shrink.
    node.setScale(node.width() > width ? width / node.width() : 1);
}

Ref<Node> rowOf(std::initializer_list<RowItem> items) {
    Size size;
    for (const auto& item : items) size.height = std::max(size.height, item.node->height());

    auto row = make<Node>();
    for (const auto& [node, gapBefore] : items) {
        // Items 40 and 60 wide, the second with a gap of 5, get x 20 and 75, and the row becomes
        // 105 wide.
        row->addAt(node, {size.width + gapBefore + node->width() / 2, size.height / 2});
        size.width += gapBefore + node->width();
    }
    row->setSize(size);
    row->setAnchor(Anchor::centre);
    row->setCascadeOpacity(true);
    return row;
}

} // namespace qv
