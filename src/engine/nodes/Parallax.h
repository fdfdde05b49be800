#pragma once

#include "engine/nodes/Node.h"

namespace qv {

// Lets its children follow only a share of its own movement: a ratio of 1 moves with it, 0 stays on the screen.
class Parallax final : public Node {
public:
    void addLayer(Ref<Node> layer, int z, Vec2 ratio, Vec2 offset);
    // Happens before every drawing; call it to read the layers' positions right after a move.
    void placeLayers();

private:
    struct Plane {
        Ref<Node> layer;
        Vec2 ratio;
        Vec2 offset;
    };

    void drawBranch(DrawList& list, const Paint& paint) override;

    std::vector<Plane> planes;
};

} // namespace qv
