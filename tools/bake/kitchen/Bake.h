#pragma once

#include "bake/kitchen/Recipe.h"

namespace qv::bake {

// Bakes whatever has changed under `assets` since the last run with this version.
Report bakeAssets(const fs::path& assets, const fs::path& output, Digest version = {});

} // namespace qv::bake
