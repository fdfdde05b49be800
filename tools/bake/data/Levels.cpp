/*
 * Makes each map self-contained: external tilesets are looked up by path and copied into the map's
 * XML, the result is parsed once as a check, and the text is then encrypted. Line positions are
 * kept through the rewriting, so that a fault found in the new text still points into the source.
 */
#include "bake/data/Levels.h"

#include <algorithm>

#include "engine/formats/TileMap.h"
#include "engine/formats/Xml.h"
#include "foundation/cipher/Cipher.h"

namespace qv::bake {
namespace {

std::optional<Failure> inlineTileset(pugi::xml_node target, const Source& source) {
    const XmlSource xml(source.text);
    const auto tileset = xml.root("tileset");
    if (!tileset) return source.failure(tileset.failure());
    // Only the reference goes; the map's other attributes on this element stay and are joined by
    // the tileset's own. Of its children, only the tiles are copied.
    target.remove_attribute("source");
    for (const auto attribute : tileset->attributes()) target.append_copy(attribute);
    for (const auto tile : tileset->children("tile")) target.append_copy(tile).remove_child("image");
    return std::nullopt;
}

} // namespace

Result<std::string> inlineTilesets(const Source& level, const TilesetFinder& findTileset) {
    // Kept on the lines that they came from, the map's own faults are reported where they are.
    pugi::xml_document document;
    const auto parsed = document.load_string(level.text.c_str(), pugi::parse_full | pugi::parse_ws_pcdata);
    if (!parsed) return level.failureAt(parsed.offset, parsed.description());

    const auto map = document.document_element();
    for (const auto tileset : map.children("tileset")) {
        if (!tileset.attribute("source")) continue;
        // The finder compares whole paths, so they must be normalised: "levels/caves/../rock.tsx"
        // becomes "levels/rock.tsx", as readSource spells it.
        const auto path = (level.path.parent_path() / tileset.attribute("source").value()).lexically_normal();
        const auto source = findTileset(path);
        if (!source) return level.failureAt(tileset.offset_debug(), path.string() + " is missing");
        if (auto failure = inlineTileset(tileset, *source)) return *failure;
    }

    const auto linesBefore = std::count(level.text.begin(), level.text.begin() + map.offset_debug(), '\n');
    return std::string(linesBefore, '\n') + writeXml(map);
}

Result<std::string> bakeLevel(const Source& level, const std::vector<Source>& tilesets) {
    const auto text = inlineTilesets(level, [&](const fs::path& path) -> Result<Source> {
        const auto found = std::ranges::find(tilesets, path, &Source::path);
        // The failure can stay blank, because inlineTilesets reports the missing path in its own
        // words.
        if (found == tilesets.end()) return Failure{};
        return *found;
    });
    if (!text) return text.failure();
    if (const auto check = parseTileMap(*text); !check) return level.failure(check.failure());
    return CommonUtils::encryptBytes(*text);
}

} // namespace qv::bake
