#pragma once

#include "engine/nodes/Node.h"

namespace qv {

class ScrollView;

// Calls back for a touch that begins and ends on the node. The touch goes on to what lies behind, and is no tap if it
// drags the scroll view.
void onTap(Node& node, Callback handler, const ScrollView* within = nullptr);

// An empty speech bubble that points at a place in the panel. A touch anywhere else closes it.
Node& showInfoBubble(Node& panel, Vec2 place, Size size);

} // namespace qv
