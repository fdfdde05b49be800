#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Result.h"

namespace qv {

// Where the level buttons stand: one page of places, fitted to the window's width and repeated upwards.
struct MapPlan {
    static constexpr std::string_view fileName = "levels.tmx.bin";
    static constexpr float firstPageY = 320;

    static Result<MapPlan> read(float width);

    Vec2 placeOf(int level) const;

    float scale = 1;
    float pageHeight = 0;
    std::vector<Vec2> places; // button centres on a page; never empty
};

} // namespace qv
