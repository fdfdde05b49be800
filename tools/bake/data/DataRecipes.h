#pragma once

#include "bake/kitchen/Recipe.h"
#include "bake/pictures/Gallery.h"

namespace qv::bake {

// Timelines, particles, levels and string tables. The gallery must outlive the plan.
void planData(const fs::path& assets, const Gallery& gallery, Plan& plan);

} // namespace qv::bake
