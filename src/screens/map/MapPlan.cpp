/*
 * Reads the level places from a tile map and scales them to the window's width. read() fails on a
 * page without size or places, so placeOf() can divide by the number of places.
 */
#include "screens/map/MapPlan.h"

#include "engine/formats/TileMap.h"
#include "foundation/store/BinFile.h"

namespace qv {

Result<MapPlan> MapPlan::read(float width) {
    const std::string text = CommonUtils::getBinFileContents(fileName);
    if (text.empty()) return Failure{"the file is missing or empty"};
    const auto map = parseTileMap(text);
    if (!map) return map.failure();

    const Size page{map->columns * map->tileSize.width, map->rows * map->tileSize.height};
    if (page.width <= 0 || page.height <= 0) return Failure{"the page has no size"};

    const Vec2 cornerToCentre{45.75f, 49.5f};
    MapPlan plan{.scale = width / page.width};
    plan.pageHeight = plan.scale * page.height;
    for (const auto& object : map->objects("map"))
        plan.places.push_back(plan.scale * (object.position + cornerToCentre));
    if (plan.places.empty()) return Failure{R"(the object group "map" has no places for level buttons)"};
    return plan;
}

Vec2 MapPlan::placeOf(int level) const {
    const int perPage = static_cast<int>(places.size());
    // With 20 places a page, level 45 takes place 5 on page 2, two page heights above the first.
    return places[level % perPage] + Vec2(0, firstPageY + level / perPage * pageHeight);
}

} // namespace qv
