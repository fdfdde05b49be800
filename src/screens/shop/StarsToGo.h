#pragma once

#include "engine/nodes/Sprite.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Labels.h"

namespace qv {

// A star, and how many more of them are needed, in a label `labelDrop` points lower than the star.
inline Ref<Node> starsToGo(int missing, Color color, float labelDrop) {
    const auto words = label(localized("StarsFar", missing), FontSize::medium, color);
    auto row = rowOf({{sprite("window-star-star.png")}, {words, 10}});
    words->setPosition(words->position() - Vec2(0, labelDrop));
    return row;
}

} // namespace qv
