#pragma once

#include "bake/pictures/Canvas.h"
#include "engine/nodes/Node.h"
#include "engine/render/DrawList.h"

namespace qv::levelgen {

// Paints nodes without a graphics driver, so that the build can. It leaves out tints, and clips only to boxes.
class Snapshots final {
public:
    // At a pixel to a point. The node must stand at the origin.
    Image take(Node& node);

private:
    cairo_surface_t* pixelsOf(const Ref<Texture>& texture);

    std::map<Ref<Texture>, bake::Canvas> textures;
};

} // namespace qv::levelgen
