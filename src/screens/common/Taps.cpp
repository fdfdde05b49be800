/*
 * Builds taps and a self-closing bubble from the beginnings and ends of touches.
 */
#include "screens/common/Taps.h"

#include "engine/ui/ScrollView.h"
#include "foundation/ui/Panels.h"

namespace qv {

void onTap(Node& node, Callback handler, const ScrollView* within) {
    // The handlers hold plain references, so `within` must last as long as the node can be
    // touched.
    node.onTouch({.began = [&node](const Touch& touch) { return node.contains(touch.location); },
                  .ended =
                      [&node, within, handler = std::move(handler)](const Touch& touch) {
                          if (node.contains(touch.location) && !(within && within->dragged())) handler();
                      },
                  .swallows = false});
}

Node& showInfoBubble(Node& panel, Vec2 place, Size size) {
    Node& bubble = *panel.addAt(CommonUtils::createDialogSprite(size), place + Vec2(0, 26), 3);
    bubble.setAnchor(Anchor::bottom);
    bubble.onTouch({.began = [&bubble](const Touch& touch) {
        // Worked out before `remove`, after which the bubble may no longer exist to be asked.
        const bool inside = bubble.contains(touch.location);
        if (!inside) bubble.remove();
        return inside;
    }});
    return bubble;
}

} // namespace qv
