#include "bake/pictures/PictureRecipes.h"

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
        if (!images[i]) return images[i].failure();
        named[pictures[i]->name] = std::move(*images[i]);
    }

    const auto& name = pictures.front()->folder;
    auto sheet = packSheet(named);
    if (!sheet) {
        return Failure{fmt::format("art/{}: the pictures do not fit in {} points squared; make the largest ones loose",
                                   name, maxImageSide / resolution.scale)};
    }
    sheet->layout.textureFile = name + ".pvr.ccz";
    return Outputs{
        {resolution.path(name + ".plist"), writeSpriteSheet(sheet->layout)},
        {resolution.path(sheet->layout.textureFile), encodeTextureContainer(sheet->texture, settings::textureKey)}};
}

Result<Outputs> makeFile(const Picture& picture, Resolution resolution) {
    const auto image = render(picture, resolution);
    if (!image) return image.failure();
    return Outputs{{resolution.path(picture.name), picture.folder == looseFolder
                                                       ? encodePng(*image)
                                                       : encodeTextureContainer(*image, settings::textureKey)}};
}

} // namespace

void planPictures(const Gallery& gallery, Plan& plan) {
    std::map<std::string, Pictures> sheets;
    Pictures files;
    for (const auto& [name, picture] : gallery.pictures()) {
        const bool standsAlone = picture.folder == looseFolder || picture.folder == containerFolder;
        (standsAlone ? files : sheets[picture.folder]).push_back(&picture);
    }
    for (const auto resolution : resolutions) {
        for (const auto& sheet : sheets) {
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
