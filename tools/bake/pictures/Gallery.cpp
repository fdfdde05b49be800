/*
 * Loads the SVG files under the art folder, connects their imports and registers the pictures that
 * they declare under unique names. All files are in the map before any is linked, as an import may
 * name a file that sorts later. A failure ends the work on its own file only and is added to the
 * caller's list.
 */
#include "bake/pictures/Gallery.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/formats/Reading.h"

namespace qv::bake {
namespace {

constexpr std::string_view partsFolder = "parts";
constexpr int maxFrames = 999;

bool holdsPictures(std::string_view folder) {
    return folder == looseFolder || folder == containerFolder || std::ranges::count(sheetFolders, folder) > 0;
}

} // namespace

Gallery::Gallery(const fs::path& art, Failures& failures) {
    for (auto& source : readSources(art, ".svg", failures))
        drawings.try_emplace(source.path.string(), std::move(source));
    for (auto& [path, drawing] : drawings) {
        // The first folder below art decides the kind: art/texture/a/b.svg gives "texture". A file
        // directly in art gives its own file name, which addFamily() refuses.
        const auto folder = drawing.source.path.lexically_relative(art.lexically_normal()).begin()->string();
        auto failure = link(drawing);
        // Parts are linked like the rest, so that they can import too, but they declare no
        // pictures.
        if (!failure && folder != partsFolder) failure = addFamily(drawing, folder);
        if (failure) failures.push_back(*failure);
    }
}

// Changes when a picture is added, removed or renamed, but not when its drawing is edited.
Digest Gallery::digestOfNames() const {
    Digest digest;
    for (const auto& [name, picture] : pictures_) digest.add(name);
    return digest;
}

std::optional<Failure> Gallery::link(Drawing& drawing) {
    const auto root = drawing.xml.root("svg");
    if (!root) return drawing.source.failure(root.failure());
    drawing.root = *root;
    for (const auto element : drawing.root.children("qv:import")) {
        // Relative to the importing file, and normalised to match the map's keys: "../parts/a.svg"
        // in art/texture/b.svg becomes art/parts/a.svg.
        const auto path = (drawing.source.path.parent_path() / element.attribute("href").value()).lexically_normal();
        const auto found = drawings.find(path.string());
        if (found == drawings.end()) return drawing.failure(element, path.string() + " is not a file under art/");
        // A std::map never moves its elements, so this pointer stays valid as long as the
        // gallery's map.
        drawing.imports.push_back(&found->second);
    }
    return std::nullopt;
}

std::optional<Failure> Gallery::addFamily(const Drawing& drawing, const std::string& folder) {
    if (!holdsPictures(folder)) return drawing.failure(drawing.root, "the file is in no folder that is baked");
    if (!drawing.root.child("qv:picture")) return add({drawing.source.path.stem(), folder, &drawing}, drawing.root);

    for (const auto element : drawing.root.children("qv:picture")) {
        // A missing count means one frame, and a malformed one becomes 0, which the next line
        // refuses.
        Placeholders member{.frames = parseNumber<int>(element.attribute("frames").as_string("1")).value_or(0)};
        if (member.frames < 1 || member.frames > maxFrames) return drawing.failure(element, "malformed frame count");
        // Each attribute becomes a placeholder value, which is how "{name}" below finds the name.
        for (const auto attribute : element.attributes()) member.values[attribute.name()] = attribute.value();
        // With frames="3", the name "walk{n}" gives walk1, walk2 and walk3. A name that stays the
        // same would clash in add() at the second frame.
        for (; member.frame <= member.frames; ++member.frame) {
            const auto name = member.expand("{name}");
            if (!name) return drawing.failure(element, name.failure().reason);
            if (auto failure = add({*name, folder, &drawing, member}, element)) return failure;
        }
    }
    return std::nullopt;
}

std::optional<Failure> Gallery::add(Picture picture, pugi::xml_node declaration) {
    const auto& drawing = *picture.drawing;
    if (picture.name.empty() || picture.name.ends_with(".png") || picture.name.find('/') != picture.name.npos) {
        return drawing.failure(declaration, "a picture needs a plain name, without folder or extension");
    }
    picture.name += picture.folder == containerFolder ? ".pvr.ccz" : ".png";
    // Names are unique across all folders, and the earlier picture keeps its place.
    const auto [earlier, isFirst] = pictures_.try_emplace(picture.name, picture);
    if (isFirst) return std::nullopt;
    return drawing.failure(declaration, fmt::format("\"{}\" is already drawn in {}", picture.name,
                                                    earlier->second.drawing->source.path.string()));
}

} // namespace qv::bake
