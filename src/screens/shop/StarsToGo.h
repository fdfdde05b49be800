#pragma once

#include "engine/nodes/Sprite.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Labels.h"

namespace qv {

// A star, and how many more of them are needed.
inline Ref<Node> starsToGo(int missing, Color color) {
    return rowOf(
        {{sprite("window-star-star.png")}, {label(localized("StarsFar", missing), FontSize::medium, color), 10}});
}

} // namespace qv
