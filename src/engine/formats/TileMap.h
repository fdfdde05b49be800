#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Result.h"

namespace qv {

// What the game needs of a TMX document: properties and object groups. Tilesets must be inline.
struct TileMap {
    using Properties = std::map<std::string, std::string, std::less<>>;

    static constexpr int maxSide = 4096; // in tiles

    struct Object {
        int gid = 0;   // 0 when the object is no tile
        Vec2 position; // its bottom-left corner in the file's pixels, from the map's bottom-left corner
    };

    int columns = 0;
    int rows = 0;
    Size tileSize; // in the file's pixels
    Properties properties;
    std::map<int, Properties> tileProperties; // by gid
    std::map<std::string, std::vector<Object>, std::less<>> objectGroups;

    // These answer with an empty text or list when there is no such thing.
    std::string_view property(std::string_view name) const;
    std::string_view tileProperty(int gid, std::string_view name) const;
    const std::vector<Object>& objects(std::string_view group) const;
};

Result<TileMap> parseTileMap(std::string_view xml);

} // namespace qv
