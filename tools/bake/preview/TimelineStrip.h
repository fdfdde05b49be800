#pragma once

#include "bake/pictures/Canvas.h"
#include "engine/formats/TimelineData.h"

namespace qv::bake {

struct Still {
    int frame;
    Canvas canvas;
};

// Evenly spaced frames from first to last, all cut to the same bounds.
Result<std::vector<Still>> drawStills(const TimelineData& timeline, const Gallery& gallery, double scale, int count);

// The colour of the water, on which every preview is drawn.
void paintWater(const Canvas& canvas);

} // namespace qv::bake
