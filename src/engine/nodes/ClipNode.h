#pragma once

#include "engine/nodes/Node.h"

namespace qv {

// Shows its children only where the stencil draws, or only where it does not.
class ClipNode final : public Node {
public:
    enum class Keep { Inside, Outside };

    // The stencil stands in this node's coordinates but is no child: to animate it, aim an action at it.
    // Its pixels count where their alpha is above the threshold.
    explicit ClipNode(Ref<Node> stencil, Keep keep = Keep::Inside, float alphaThreshold = 0)
        : stencil(std::move(stencil)), keep(keep), alphaThreshold(alphaThreshold) {}

private:
    void drawBranch(DrawList& list, const Paint& paint) override;

    Ref<Node> stencil;
    Keep keep;
    float alphaThreshold;
};

} // namespace qv
