#pragma once

#include "engine/nodes/Node.h"

namespace qv {

// As large as the window until told otherwise. It is placed by its bottom-left corner and scales about its centre.
class Layer : public Node {
public:
    Layer();
    explicit Layer(Size size);
};

// The colour's alpha becomes the layer's opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);

protected:
    void draw(DrawList& list, const Paint& paint) override;
};

// The root of a tree; see Engine::replaceScene.
class Scene : public Layer {};

} // namespace qv
