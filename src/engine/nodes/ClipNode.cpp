/*
 * Hands the draw list two callbacks: one for the stencil, which gets this node's transform but not
 * its opacity, and one for the node's usual drawing.
 */
#include "engine/nodes/ClipNode.h"

#include "engine/render/DrawList.h"

namespace qv {

void ClipNode::drawBranch(DrawList& list, const Paint& paint) {
    list.masked([&] { stencil->render(list, {paint.transform}); }, keep == Keep::Outside, alphaThreshold,
                [&] { Node::drawBranch(list, paint); });
}

} // namespace qv
