/*
 * Sets up layers that are placed by their corner but turn and scale about their centre, and fills
 * a ColorLayer's whole area.
 */
#include "engine/nodes/Layer.h"

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"

namespace qv {

// Takes the window's size once, at construction.
Layer::Layer() : Layer(engine().windowSize()) {}

Layer::Layer(Size size) : Node(size) {
    setAnchor(Anchor::centre);
    placeByCorner();
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(DrawList& list, const Paint& paint) {
    list.fill({0, 0, width(), height()}, paint);
}

} // namespace qv
