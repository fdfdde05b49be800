#pragma once

#include "engine/nodes/Sprite.h"

namespace qv {

// A still picture of a node, drawn once off screen. It fades as a whole, where the node's parts would fade one by one.
class RenderTexture final : public Sprite {
public:
    explicit RenderTexture(Ref<Node> subject);

private:
    void draw(DrawList& list, const Paint& paint) override;

    Ref<Node> subject; // until it has been drawn
};

} // namespace qv
