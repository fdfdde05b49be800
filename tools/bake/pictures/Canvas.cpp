/*
 * Renders a picture's composed SVG with librsvg onto a cairo surface and converts the result to
 * plain RGBA bytes.
 */
#include "bake/pictures/Canvas.h"

#include <cmath>
#include <span>

#include <librsvg/rsvg.h>

namespace qv::bake {

Canvas::Canvas(int width, int height) {
    auto* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    context.reset(cairo_create(pixels), cairo_destroy);
    // The context holds its own reference to the surface, so after this the pixels live exactly as
    // long as the last copy of the context.
    cairo_surface_destroy(pixels);
}

Image Canvas::toImage() const {
    // Cairo may still hold back drawing, so it must finish before the memory is read directly.
    cairo_surface_flush(surface());
    const std::span words(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface())),
                          static_cast<std::size_t>(width()) * height());
    Image image{width(), height(), std::vector<std::uint8_t>(words.size_bytes())};
    auto byte = image.pixels.begin();
    for (const auto argb : words) {
        // Each word holds alpha in its top byte: 0x80402010 comes out as the bytes 40 20 10 80.
        for (int shift : {16, 8, 0, 24}) *byte++ = static_cast<std::uint8_t>(argb >> shift);
    }
    return image;
}

Result<Canvas> rasterise(const Picture& picture, double scale) {
    const auto svg = compose(*picture.drawing, picture.placeholders);
    if (!svg) return svg.failure();

    const RsvgRectangle viewport{0, 0, double(svg->size.width), double(svg->size.height)};
    // Rounded up so that no edge is cut off: 10 points at a scale of 1.25 need 13 pixels.
    Canvas canvas(int(std::ceil(viewport.width * scale)), int(std::ceil(viewport.height * scale)));
    cairo_scale(canvas.pen(), scale, scale);
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg->text.data()), svg->text.size(), &error),
        g_object_unref);
    if (handle && rsvg_handle_render_document(handle.get(), canvas.pen(), &viewport, &error)) return canvas;
    return picture.drawing->failure(picture.drawing->root, picture.name + ": " + error->message);
}

} // namespace qv::bake
