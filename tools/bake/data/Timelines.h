#pragma once

#include "bake/pictures/Gallery.h"
#include "engine/formats/TimelineData.h"

namespace qv::bake {

struct BakedTimeline {
    std::string json;
    TimelineData data;
};

// The timelines of one source file by name: one for each variant, or else one named after the file.
Result<std::map<std::string, BakedTimeline>> expandTimelines(const Source& source, const Gallery& gallery);

} // namespace qv::bake
