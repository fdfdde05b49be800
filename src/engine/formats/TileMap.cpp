/*
 * Reads a TMX document into a TileMap and answers look-ups in it. parseTileMap checks the map's
 * size first, as the object groups need its height to turn their y coordinates upwards. It then
 * gathers properties by tile gid and objects by group name. A failure on the way drops the whole
 * map and names the line of the node at fault.
 */
#include "engine/formats/TileMap.h"

#include <cstdint>

#include "engine/formats/Reading.h"
#include "engine/formats/Xml.h"

namespace qv {
namespace {

constexpr std::uint32_t gidMask = 0x0fffffff; // the top bits tell how the tile is flipped

// 0 when the attribute is absent, and nothing when it is no sane number.
std::optional<float> number(pugi::xml_node node, const char* name) {
    float value = 0;
    // The span has room for one number, so "3 4" fails as a word does, and so does an attribute
    // that is there but empty.
    if (!parseNumbers(node.attribute(name).as_string("0"), {&value, 1})) return std::nullopt;
    return value;
}

// Cuts off the fraction. A malformed attribute gives 0 just as an absent one does, which is why
// parseTileMap tests the map's sizes against 0.
int whole(pugi::xml_node node, const char* name) {
    return static_cast<int>(number(node, name).value_or(0));
}

TileMap::Properties readProperties(pugi::xml_node owner) {
    TileMap::Properties properties;
    for (const auto property : owner.child("properties").children("property")) {
        // Without a value attribute, the text inside the element is the value. Of two properties
        // with one name the later wins.
        properties[property.attribute("name").value()] = property.attribute("value").as_string(property.child_value());
    }
    return properties;
}

Result<std::vector<TileMap::Object>> readObjects(const XmlSource& source, pugi::xml_node group, float mapHeight) {
    const auto offsetX = number(group, "offsetx");
    const auto offsetY = number(group, "offsety");
    if (!offsetX || !offsetY) return source.failure(group, "malformed offset");

    std::vector<TileMap::Object> objects;
    for (const auto object : group.children("object")) {
        const auto x = number(object, "x");
        const auto y = number(object, "y");
        const auto height = number(object, "height");
        // Read as unsigned, since a flip flag in the top bit does not fit an int and a float would
        // lose the low digits: 2147483653 is 0x80000005, which the mask turns into gid 5.
        const auto gid = parseNumber<std::uint32_t>(object.attribute("gid").as_string("0"));
        if (!x || !y || !height || !gid) return source.failure(object, "malformed object");
        // The file counts y downwards and position counts it upwards: in a map 320 high, y 100 and
        // height 32 give bottom 132 and position 188, or 178 with a group offset of 10. Both terms
        // are cut before they are added, so 10.6 and 5.6 make 15, not 16. The group's offset keeps
        // its fraction.
        const float bottom = std::trunc(*y) + std::trunc(*height);
        objects.push_back(
            {static_cast<int>(*gid & gidMask), {std::trunc(*x) + *offsetX, mapHeight - bottom - *offsetY}});
    }
    return objects;
}

std::string_view valueOf(const TileMap::Properties& properties, std::string_view name) {
    const auto found = properties.find(name);
    // Both branches must be views: with a bare "" the expression would make a temporary
    // std::string, and the answer would point into it after its end. The view holds only as long
    // as the property stays unchanged.
    return found == properties.end() ? std::string_view("") : found->second;
}

} // namespace

std::string_view TileMap::property(std::string_view name) const {
    return valueOf(properties, name);
}

std::string_view TileMap::tileProperty(int gid, std::string_view name) const {
    const auto found = tileProperties.find(gid);
    return found == tileProperties.end() ? "" : valueOf(found->second, name);
}

const std::vector<TileMap::Object>& TileMap::objects(std::string_view group) const {
    // Static, so that the reference stays valid after the call.
    static const std::vector<Object> none;
    const auto found = objectGroups.find(group);
    return found == objectGroups.end() ? none : found->second;
}

Result<TileMap> parseTileMap(std::string_view xml) {
    const XmlSource source(xml);
    const auto root = source.root("map");
    if (!root) return root.failure();

    TileMap map;
    map.columns = whole(*root, "width");
    map.rows = whole(*root, "height");
    map.tileSize = {static_cast<float>(whole(*root, "tilewidth")), static_cast<float>(whole(*root, "tileheight"))};
    const auto sane = [](int tiles) { return tiles > 0 && tiles <= TileMap::maxSide; };
    if (!sane(map.columns) || !sane(map.rows) || map.tileSize.width <= 0 || map.tileSize.height <= 0) {
        return source.failure(*root, "the map's size or tile size is missing or out of range");
    }
    map.properties = readProperties(*root);

    for (const auto tileset : root->children("tileset")) {
        if (tileset.attribute("source")) return source.failure(tileset, "the tileset is not inline");
        for (const auto tile : tileset.children("tile")) {
            // A tile's id counts from its tileset's firstgid: 101 and id 4 make key 105, the
            // number that an object's gid has once its flip bits are masked.
            map.tileProperties[whole(tileset, "firstgid") + whole(tile, "id")] = readProperties(tile);
        }
    }
    for (const auto group : root->children("objectgroup")) {
        auto objects = readObjects(source, group, static_cast<float>(map.rows) * map.tileSize.height);
        if (!objects) return objects.failure();
        // Of two groups with one name the first is kept, though a malformed object in the second
        // still fails the map.
        map.objectGroups.try_emplace(group.attribute("name").value(), std::move(*objects));
    }
    return map;
}

} // namespace qv
