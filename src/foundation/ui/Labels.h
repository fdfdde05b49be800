#pragma once

#include <initializer_list>

#include "engine/nodes/Label.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Palette.h"

namespace qv {

namespace CommonUtils {

std::string_view getSystemFont(); // the family for the device's language

} // namespace CommonUtils

// Text in the system font: white, or in the colour of a panel's text.
Ref<Label> label(std::string text, float fontSize = FontSize::normal, Color color = Palette::white);
Ref<Label> bodyLabel(std::string text, float fontSize = FontSize::normal);

// Scales down what is wider than its room, as a translation may be.
void shrinkToFit(Node& node, float width);

struct RowItem {
    Ref<Node> node;
    float gapBefore = 0;
};

// Icons and labels side by side on one centre line. The row is placed by its centre.
Ref<Node> rowOf(std::initializer_list<RowItem> items);

} // namespace qv
