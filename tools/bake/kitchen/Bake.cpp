#include "bake/kitchen/Bake.h"

#include "bake/data/DataRecipes.h"
#include "bake/pictures/PictureRecipes.h"

namespace qv::bake {

Report bakeAssets(const fs::path& assets, const fs::path& output, Digest version) {
    Plan plan;
    const Gallery gallery(assets / "art", plan.failures);
    planPictures(gallery, plan);
    planData(assets, gallery, plan);
    return carryOut(plan, output, version);
}

} // namespace qv::bake
