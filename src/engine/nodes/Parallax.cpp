/*
 * Shifts each layer against the node's own movement just before the branch is drawn.
 */
#include "engine/nodes/Parallax.h"

namespace qv {

void Parallax::addLayer(Ref<Node> layer, int z, Vec2 ratio, Vec2 offset) {
    planes.push_back({addAt(std::move(layer), offset, z), ratio, offset});
}

void Parallax::placeLayers() {
    const Vec2 moved = toWorld({0, 0});
    // If the node has moved 100 and the ratio is 0.25, the layer shifts by -75 inside it and so
    // advances 25.
    for (const auto& [layer, ratio, offset] : planes) layer->setPosition(offset + moved * (ratio - 1.f));
}

void Parallax::drawBranch(DrawList& list, const Paint& paint) {
    placeLayers();
    Node::drawBranch(list, paint);
}

} // namespace qv
