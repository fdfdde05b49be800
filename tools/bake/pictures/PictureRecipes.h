#pragma once

#include "bake/kitchen/Recipe.h"
#include "bake/pictures/Gallery.h"

namespace qv::bake {

// Sheets, loose pictures and containers, each at both resolutions. The gallery must outlive the plan.
void planPictures(const Gallery& gallery, Plan& plan);

} // namespace qv::bake
