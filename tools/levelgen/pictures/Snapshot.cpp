/*
 * Draws a node into an image with cairo instead of a graphics driver. The node records a draw
 * list, whose batches are painted in order, quad by quad. Each texture keeps a canvas of its own
 * between calls, so one Snapshots object can serve many nodes.
 */
#include "levelgen/pictures/Snapshot.h"

#include <cstring>

#include "engine/render/Texture.h"

namespace qv::levelgen {
namespace {

// The map from the unit square onto a parallelogram.
cairo_matrix_t spanning(Vec2 origin, Vec2 across, Vec2 up) {
    // The fields are xx, yx, xy, yy, x0, y0, so (0, 0) goes to origin, (1, 0) to across and (0, 1)
    // to up.
    return {across.x - origin.x, across.y - origin.y, up.x - origin.x, up.y - origin.y, origin.x, origin.y};
}

// Corners 0, 1 and 3 fix both parallelograms, and corner 0's colour counts for the whole quad. The
// transform must come before the source, because cairo ties a pattern to the user space in force
// when it is set: here the unit square.
void paintQuad(cairo_t* pen, const DrawList::Quad& quad, cairo_surface_t* pixels, Vec2 extent) {
    const cairo_matrix_t onScreen = spanning(quad[0].position, quad[1].position, quad[3].position);
    const cairo_matrix_t inTexture = spanning(quad[0].uv * extent, quad[1].uv * extent, quad[3].uv * extent);
    const Color colour = quad[0].color;
    // With alpha 0 the quad adds light, and green gives the strength: 51 adds a fifth.
    const bool additive = colour.a == 0;

    cairo_save(pen);
    cairo_transform(pen, &onScreen);
    cairo_rectangle(pen, 0, 0, 1, 1);
    cairo_clip(pen);
    cairo_set_source_surface(pen, pixels, 0, 0);
    cairo_pattern_set_matrix(cairo_get_source(pen), &inTexture);
    cairo_set_operator(pen, additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_paint_with_alpha(pen, (additive ? colour.g : colour.a) / 255.0);
    cairo_restore(pen);
}

} // namespace

// The canvas is made when a texture is first seen. handOver runs on each call, and what it passes
// overwrites the kept pixels. Cairo needs the flush before such direct writing and mark_dirty
// after it.
cairo_surface_t* Snapshots::pixelsOf(const Ref<Texture>& texture) {
    cairo_surface_t* surface =
        textures.try_emplace(texture, texture->size().width, texture->size().height).first->second.surface();
    cairo_surface_flush(surface);
    texture->handOver([&](int left, int top, const Image& image) {
        for (int pixel = 0; pixel < image.width * image.height; ++pixel) {
            const std::uint8_t* rgba = &image.pixels[4 * pixel];
            // A native 32-bit word with alpha on top: bytes 255, 128, 0, 255 become 0xFFFF8000.
            // Colours are copied as they are, so they must arrive already multiplied by alpha.
            const std::uint32_t argb = std::uint32_t{rgba[3]} << 24 | rgba[0] << 16 | rgba[1] << 8 | rgba[2];
            const int offset = (top + pixel / image.width) * cairo_image_surface_get_stride(surface) +
                               4 * (left + pixel % image.width);
            std::memcpy(cairo_image_surface_get_data(surface) + offset, &argb, sizeof argb);
        }
    });
    cairo_surface_mark_dirty(surface);
    return surface;
}

Image Snapshots::take(Node& node) {
    DrawList list;
    list.reset(node.size(), 1);
    node.render(list, {});

    const bake::Canvas canvas(static_cast<int>(node.width()), static_cast<int>(node.height()));
    cairo_t* pen = canvas.pen();
    // Nodes count y upwards, cairo downwards.
    cairo_translate(pen, 0, node.height());
    cairo_scale(pen, 1, -1);
    for (const auto& batch : list.windowPass().batches) {
        const auto operation = batch.state.operation;
        if (operation == DrawList::Operation::RaiseStencil) {
            cairo_rectangle(pen, batch.bounds.x, batch.bounds.y, batch.bounds.width, batch.bounds.height);
            // The clip holds for the batches that follow, until a LowerStencil. paintQuad saves
            // and restores the pen, so it leaves this clip in place.
            cairo_clip(pen);
        } else if (operation == DrawList::Operation::LowerStencil) {
            cairo_reset_clip(pen);
        } else if (batch.pages[0]) {
            for (const auto& quad : batch.quads) {
                const auto& texture = batch.pages[static_cast<std::size_t>(quad[0].page)];
                paintQuad(pen, quad, pixelsOf(texture), texture->pixelSize().extent());
            }
        }
    }
    return canvas.toImage();
}

} // namespace qv::levelgen
