/*
 * Turns a level in memory into the text of a tile map, with the gids that the folder's tileset
 * gives to the pieces. Opening the folder parses the tileset once; from then on the conversion
 * looks up a tile by type and group for each object. Writing converts the whole level first and
 * replaces the numbered file only when that worked, so a tile missing from the tileset leaves the
 * old file alone. Reading goes through the playtest's reader.
 */
#include "levelgen/design/LevelFolder.h"

#include <fmt/format.h>

#include "engine/formats/Xml.h"
#include "level/board/LevelNames.h"
#include "levelgen/design/Survey.h"
#include "playtest/play/LevelSource.h"

namespace qv::levelgen {
namespace {

constexpr std::string_view tilesetName = "pieces.tsx";
// The factor from cells to map coordinates: column 3 starts at x 255.
constexpr int tileSide = 85;

// An object, by the cell of its bottom-left corner.
struct Object {
    std::string_view type;
    int group;
    int column;
    int row;
    int side = 1;
};

// Requires that pieceNames() holds this type with this status, since the entry found is used
// without a test.
std::string_view nameOf(ElementType type, int status = 0) {
    const auto isIt = [&](const PieceName& piece) { return piece.type == type && piece.status == status; };
    return std::ranges::find_if(pieceNames(), isIt)->name;
}

std::vector<Object> objectsOf(const LevelFile& file) {
    std::vector<Object> objects;
    // Creators are stored as bare columns. Row file.rows is one above the top row, so toTmx puts
    // them at y (rows - rows - 1) * 85 = -85, just off the board.
    for (const int column : file.blackPearlCreatorColumns) objects.push_back({pearlCreatorName, 0, column, file.rows});
    for (const auto& [type, status, group, column, row] : file.placements)
        objects.push_back({nameOf(type, status), group, column, row, type == ElementType::FireStack ? 2 : 1});
    return objects;
}

std::string propertiesOf(const LevelProperties& properties) {
    std::vector<std::string> spawned;
    // Only a weight above zero is written out; otherwise the bare name stands, so the entry reads
    // "name" and not "name:0".
    for (const auto& [type, weight] : properties.weights)
        spawned.push_back(weight > 0 ? fmt::format("{}:{}", nameOf(type), weight) : std::string(nameOf(type)));
    std::vector<std::string> targets;
    for (const auto& [type, count] : properties.targets)
        targets.push_back(fmt::format("{}:{}", std::ranges::find(targetNames(), type, &TargetName::type)->name, count));

    std::string text;
    const auto add = [&](std::string_view name, const auto& value) {
        text += fmt::format(" <property name=\"{}\" value=\"{}\"/>\n", name, value);
    };
    add("Element", fmt::format("{}", fmt::join(spawned, ",")));
    if (properties.recommended)
        add("Props", std::ranges::find(boosterNames(), *properties.recommended, &BoosterName::type)->name);
    add("Score", fmt::format("{}", fmt::join(properties.starScores, ",")));
    add("Step", properties.steps);
    add("Target", fmt::format("{}", fmt::join(targets, ",")));
    return text;
}

// Gives the gid to cells of the outline and 0, the map format's empty tile, to holes. The outline
// already runs from the top row down, as the layer's data must.
std::string backingOf(const LevelFile& file, int gid) {
    std::vector<int> gids;
    for (const bool exists : outlineOf(file).cells) gids.push_back(exists ? gid : 0);
    return fmt::format("{}", fmt::join(gids, ","));
}

} // namespace

Result<LevelFolder> LevelFolder::open(const std::filesystem::path& path) {
    const auto source = bake::readSource(path / tilesetName);
    if (!source) return source.failure();
    const XmlSource xml(source->text);
    const auto tileset = xml.root("tileset");
    if (!tileset) return source->failure(tileset.failure());

    LevelFolder folder;
    folder.path = path;
    for (const auto tile : tileset->children("tile")) {
        const auto property = [&](const char* name) {
            return tile.child("properties").find_child_by_attribute("name", name).attribute("value");
        };
        const std::filesystem::path picture = tile.child("image").attribute("source").value();
        // Ids in a tileset count from 0 and toTmx writes firstgid 1, so the tile with id 4 has gid
        // 5. A tile without a Group property gets group 0, and one without a Type an empty type.
        folder.tiles_.push_back({tile.attribute("id").as_int() + 1, property("Type").value(),
                                 property("Group").as_int(), picture.filename()});
    }
    return folder;
}

std::filesystem::path LevelFolder::pathOf(int number) const {
    return path / fmt::format("level_{}.tmx", number);
}

// Null when there is no such tile. The pointer leads into tiles_, so it must not outlive the
// folder.
const LevelFolder::Tile* LevelFolder::tileOf(std::string_view type, int group) const {
    const auto found =
        std::ranges::find_if(tiles_, [&](const Tile& tile) { return tile.type == type && tile.group == group; });
    return found == tiles_.end() ? nullptr : &*found;
}

Result<LevelFile> LevelFolder::read(int number) const {
    return playtest::readLevelSource(pathOf(number));
}

Flaw LevelFolder::write(int number, const LevelFile& file) const {
    const auto text = toTmx(file);
    return text ? bake::replaceFile(pathOf(number), *text) : text.failure();
}

// One line for each row of the board, and no attribute that the editor fills in by itself.
Result<std::string> LevelFolder::toTmx(const LevelFile& file) const {
    const Tile* backing = tileOf(backingTile, 0);
    if (!backing) return Failure{fmt::format("{} has no tile {}", tilesetName, backingTile)};
    std::string objects;
    std::optional<int> lastRow;
    for (const auto& [type, group, column, row, side] : objectsOf(file)) {
        const Tile* tile = tileOf(type, group);
        if (!tile) return Failure{fmt::format("{} has no tile {} of group {}", tilesetName, type, group)};
        // A line break goes in whenever the row differs from the last object's. As lastRow starts
        // empty, the first object gets one too, which ends the line of the objectgroup tag.
        // Objects are not sorted here, so one line for each row depends on the order of the
        // placements.
        if (std::exchange(lastRow, row) != row) objects += '\n';
        // Rows count from the bottom and y from the top, to the object's upper edge. With 9 rows,
        // a single cell in row 0 gets y (9 - 0 - 1) * 85 = 680, and an object of side 2 there gets
        // 595.
        objects += fmt::format(R"(<object gid="{}" x="{}" y="{}" height="{}"/>)", tile->gid, column * tileSide,
                               (file.rows - row - side) * tileSide, side * tileSide);
    }
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" width="{0}" height="{1}" tilewidth="{2}" tileheight="{2}" backgroundcolor="#2b8fc4">
<properties>
{3}</properties>
<tileset firstgid="1" source="{4}"/>
<layer name="Backing" width="{0}" height="{1}" locked="1"><data encoding="csv">{5}</data></layer>
<objectgroup name="Elements" draworder="index">{6}
</objectgroup>
</map>
)",
                       file.columns, file.rows, tileSide, propertiesOf(file.properties), tilesetName,
                       backingOf(file, backing->gid), objects);
}

} // namespace qv::levelgen
