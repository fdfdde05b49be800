#pragma once

#include <memory>

#include <cairo.h>

#include "bake/pictures/Gallery.h"

namespace qv::bake {

// Pixels to paint on with cairo, transparent at first. Copies share them.
class Canvas final {
public:
    Canvas(int width, int height);

    cairo_t* pen() const { return context.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(pen()); }
    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    Image toImage() const;

private:
    std::shared_ptr<cairo_t> context;
};

// At `scale` pixels to a point.
Result<Canvas> rasterise(const Picture& picture, double scale);

} // namespace qv::bake
