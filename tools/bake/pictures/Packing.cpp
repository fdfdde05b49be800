/*
 * Packs many pictures into one texture and records where each ended up. Identical pictures are
 * merged into one tile, transparent margins are trimmed, and a range of widths is tried for the
 * smallest area. The tiles are then copied in, each with a border of repeated edge pixels. Tiles
 * and their places are matched by index throughout, so both lists must keep the same order.
 */
#include "bake/pictures/Packing.h"

#include <algorithm>
#include <cstring>

#include <stb_rect_pack.h>

namespace qv::bake {
namespace {

constexpr int channels = 4;
constexpr int widthStep = 32;

// The edge pixels are repeated this far out, so that filtering never picks up a neighbour.
constexpr int extrusion = 1;

// Right and bottom lie one past the last pixel.
struct Bounds {
    int left, top, right, bottom;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// A distinct picture, and the names that share it.
struct Tile {
    // Points into the map given to packSheet(), which must stay unchanged until the tiles are
    // pasted.
    const Image* image;
    Bounds bounds;
    std::vector<std::string> names;
};

struct Layout {
    int width = 0;
    int height = 0;
    std::vector<stbrp_rect> places; // one for each tile
};

std::size_t offsetOf(const Image& image, int x, int y) {
    return (static_cast<std::size_t>(y) * image.width + x) * channels;
}

// One transparent pixel stays all round, which keeps the edge smooth when the sprite turns.
Bounds trim(const Image& image) {
    // Starts inside out, so that the first visible pixel sets all four sides and a picture without
    // any keeps a width of zero or less.
    Bounds ink{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixels[offsetOf(image, x, y) + 3] == 0) continue;
            // Rows come in rising order, so the latest one is always the lowest.
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
        }
    }
    // A fully transparent picture keeps one pixel, so its name still gets a frame.
    if (ink.width() <= 0) return {0, 0, 1, 1};
    // Ink in columns 3 to 7 of a picture 10 wide has the bounds 3 and 8, which widen to 2 and 9.
    return {std::max(ink.left - 1, 0), std::max(ink.top - 1, 0), std::min(ink.right + 1, image.width),
            std::min(ink.bottom + 1, image.height)};
}

std::vector<Tile> distinctTiles(const std::map<std::string, Image>& pictures) {
    std::vector<Tile> tiles;
    for (const auto& entry : pictures) {
        const Image& image = entry.second;
        const auto twin = std::ranges::find_if(tiles, [&](const Tile& tile) {
            // With equal widths, equal pixel data means equal heights as well.
            return tile.image->width == image.width && tile.image->pixels == image.pixels;
        });
        (twin != tiles.end() ? *twin : tiles.emplace_back(Tile{&image, trim(image)})).names.push_back(entry.first);
    }
    return tiles;
}

std::optional<Layout> layOut(const std::vector<Tile>& tiles, int width, int heuristic) {
    Layout layout;
    for (const auto& tile : tiles) {
        // The packer sees the border as part of the tile: 10 pixels of width take up 12.
        layout.places.push_back({.w = tile.bounds.width() + 2 * extrusion, .h = tile.bounds.height() + 2 * extrusion});
    }
    stbrp_context packer;
    // With one node for each pixel of width, stb_rect_pack cannot run out of them and need not
    // round widths.
    std::vector<stbrp_node> skyline(width);
    stbrp_init_target(&packer, width, maxImageSide, skyline.data(), width);
    stbrp_setup_heuristic(&packer, heuristic);
    // stb_rect_pack sorts the rectangles while it works but puts them back in order, so places[i]
    // still belongs to tiles[i].
    if (!stbrp_pack_rects(&packer, layout.places.data(), static_cast<int>(tiles.size()))) return std::nullopt;
    for (const auto& place : layout.places) {
        // The texture shrinks to what is really used, which may be less than the width tried.
        layout.width = std::max(layout.width, place.x + place.w);
        layout.height = std::max(layout.height, place.y + place.h);
    }
    return layout;
}

std::optional<Layout> smallestLayout(const std::vector<Tile>& tiles) {
    std::optional<Layout> best;
    for (int width = widthStep; width <= maxImageSide; width += widthStep) {
        for (int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
            auto layout = layOut(tiles, width, heuristic);
            // On equal areas the earlier attempt stays, so the result is the same on each run.
            if (layout && (!best || layout->width * layout->height < best->width * best->height))
                best = std::move(layout);
        }
    }
    return best;
}

void paste(const Tile& tile, const stbrp_rect& place, Image& texture) {
    const auto& bounds = tile.bounds;
    for (int y = 0; y < place.h; ++y) {
        // With a top of 5, the rows 0, 1, 2 of the place read the rows 5, 5, 6 of the picture: the
        // first one is doubled, and the last one likewise.
        const int fromY = std::clamp(bounds.top + y - extrusion, bounds.top, bounds.bottom - 1);
        for (int x = 0; x < place.w; ++x) {
            const int fromX = std::clamp(bounds.left + x - extrusion, bounds.left, bounds.right - 1);
            std::memcpy(&texture.pixels[offsetOf(texture, place.x + x, place.y + y)],
                        &tile.image->pixels[offsetOf(*tile.image, fromX, fromY)], channels);
        }
    }
}

SpriteSheet::Frame frameOf(const Tile& tile, const stbrp_rect& place) {
    const auto& bounds = tile.bounds;
    // The frame leaves out the border, and it keeps the trimmed offset and the full size so that
    // the picture can be put back where it was.
    return {{float(place.x + extrusion), float(place.y + extrusion), float(bounds.width()), float(bounds.height())},
            {bounds.left, bounds.top},
            {float(tile.image->width), float(tile.image->height)}};
}

} // namespace

std::optional<PackedSheet> packSheet(const std::map<std::string, Image>& pictures) {
    const auto tiles = distinctTiles(pictures);
    const auto layout = smallestLayout(tiles);
    if (!layout) return std::nullopt;

    PackedSheet sheet{.texture = {layout->width, layout->height}};
    // The offset of the row below the last is the size of the whole texture in bytes. The new
    // bytes are zero, so gaps between tiles are transparent.
    sheet.texture.pixels.resize(offsetOf(sheet.texture, 0, layout->height));
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        paste(tiles[i], layout->places[i], sheet.texture);
        for (const auto& name : tiles[i].names) sheet.layout.frames[name] = frameOf(tiles[i], layout->places[i]);
    }
    return sheet;
}

} // namespace qv::bake
