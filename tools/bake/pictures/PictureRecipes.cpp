/*
 * Plans the work for all pictures: one recipe for each sheet folder and one for each picture that
 * stands alone, at both resolutions. A recipe pairs a path and a digest of its sources with a
 * function that does the drawing only when called. Those functions render through Canvas, pack
 * sheets through packSheet() and return the finished files as bytes under their output paths.
 */
#include "bake/pictures/PictureRecipes.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "BuildSettings.h"
#include "bake/kitchen/Parallel.h"
#include "bake/pictures/Canvas.h"
#include "bake/pictures/Packing.h"

namespace qv::bake {
namespace {

struct Resolution {
    std::string_view folder;
    int scale;

    std::string path(std::string_view file) const { return fmt::format("{}/{}", folder, file); }
};

constexpr Resolution resolutions[] = {{"fhd", 2}, {"hd", 1}};

using Pictures = std::vector<const Picture*>;

// Covers the names and the text of each file involved, imports included. The map counts a shared
// import once and puts the texts in path order. Frame counts and placeholder values need no entry
// of their own, since they are part of those texts.
Digest digestOf(const Pictures& pictures) {
    std::map<std::string_view, std::string_view> texts;
    Digest digest;
    for (const auto* picture : pictures) {
        digest.add(picture->name);
        for (const auto* file : withImports(*picture->drawing)) texts[file->source.path.native()] = file->source.text;
    }
    for (const auto& [path, text] : texts) digest.add(text);
    return digest;
}

Result<Image> render(const Picture& picture, Resolution resolution) {
    const auto canvas = rasterise(picture, resolution.scale);
    if (!canvas) return canvas.failure();
    return canvas->toImage();
}

Result<Outputs> makeSheet(const Pictures& pictures, Resolution resolution) {
    auto images = inParallel(pictures, [=](const Picture* picture) { return render(*picture, resolution); });
    std::map<std::string, Image> named;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Checked in the order of the pictures, so the same failure is reported whichever drawing
        // finished first.
        if (!images[i]) return images[i].failure();
        named[pictures[i]->name] = std::move(*images[i]);
    }

    // planPictures() creates a sheet only by adding a picture to it, so there is a first one, and
    // all share its folder.
    const auto& name = pictures.front()->folder;
    auto sheet = packSheet(named);
    if (!sheet) {
        // The limit is given in points, the unit of the drawings, so at scale 2 it is half the
        // limit in pixels.
        return Failure{fmt::format("art/{}: the pictures do not fit in {} points squared; make the largest ones loose",
                                   name, maxImageSide / resolution.scale)};
    }
    // A bare file name is enough, as the texture is written beside its .plist.
    sheet->layout.textureFile = name + ".pvr.ccz";
    return Outputs{
        {resolution.path(name + ".plist"), writeSpriteSheet(sheet->layout)},
        {resolution.path(sheet->layout.textureFile), encodeTextureContainer(sheet->texture, settings::textureKey)}};
}

// An ordered dither, so that a gradient kept at 16 bits shows no bands and still packs well.
void ditherToRgb565(Image& image) {
    constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    constexpr int bitsOf[] = {5, 6, 5};
    auto pixel = image.pixels.begin();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x, pixel += 4) {
            // Runs from -0.47 to 0.47 over the 16 cells, so rounding goes up in some pixels and
            // down in others.
            const double nudge = (bayer[y % 4][x % 4] + 0.5) / 16 - 0.5;
            for (int channel = 0; channel < 3; ++channel) {
                const int bits = bitsOf[channel];
                const long top = (1 << bits) - 1;
                // A red of 100 lies at 12.16 of 31 levels: 3 pixels out of 16 are nudged up to 13
                // and the rest become 12, which comes close to the true shade on average.
                const auto level =
                    static_cast<unsigned>(std::clamp(std::lround(pixel[channel] * top / 255.0 + nudge), 0L, top));
                // Eight bits as the reader makes them, by repeating the top ones.
                pixel[channel] = static_cast<std::uint8_t>(level << (8 - bits) | level >> (2 * bits - 8));
            }
        }
    }
}

// A picture that hides all behind it, such as a backdrop, is kept at 16 bits a pixel.
std::string containerOf(Image image) {
    // The 16-bit format has no room for alpha, so one pixel that lets something through keeps the
    // whole picture at full depth.
    if (!isOpaque(image)) return encodeTextureContainer(image, settings::textureKey);
    ditherToRgb565(image);
    return encodeTextureContainer(image, settings::textureKey, PixelFormat::rgb565);
}

Result<Outputs> makeFile(const Picture& picture, Resolution resolution) {
    auto image = render(picture, resolution);
    if (!image) return image.failure();
    return Outputs{{resolution.path(picture.name),
                    picture.folder == looseFolder ? encodePng(*image) : containerOf(std::move(*image))}};
}

} // namespace

// The order of the gallery's map decides the order within each sheet, so the digests do not vary
// between runs.
void planPictures(const Gallery& gallery, Plan& plan) {
    std::map<std::string, Pictures> sheets;
    Pictures files;
    for (const auto& [name, picture] : gallery.pictures()) {
        const bool standsAlone = picture.folder == looseFolder || picture.folder == containerFolder;
        (standsAlone ? files : sheets[picture.folder]).push_back(&picture);
    }
    for (const auto resolution : resolutions) {
        for (const auto& sheet : sheets) {
            // The function captures a copy of the folder name and its list, because `sheets` is
            // gone by the time it runs. The pointers in the list still lead into the gallery.
            plan.recipes.push_back({resolution.path(sheet.first), digestOf(sheet.second),
                                    [=] { return makeSheet(sheet.second, resolution); }});
        }
        for (const auto* picture : files) {
            plan.recipes.push_back(
                {resolution.path(picture->name), digestOf({picture}), [=] { return makeFile(*picture, resolution); }});
        }
    }
}

} // namespace qv::bake
