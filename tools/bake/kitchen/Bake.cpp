/*
 * Plans every kind of asset and then carries the plan out, while the gallery that the recipes
 * refer to is still alive.
 */
#include "bake/kitchen/Bake.h"

#include "bake/data/DataRecipes.h"
#include "bake/pictures/PictureRecipes.h"
#include "bake/sound/SoundRecipes.h"

namespace qv::bake {

Report bakeAssets(const fs::path& assets, const fs::path& output, Digest version) {
    Plan plan;
    const Gallery gallery(assets / "art", plan.failures);
    planSounds(assets, plan); // first, because music takes longest
    planPictures(gallery, plan);
    planData(assets, gallery, plan);
    return carryOut(plan, output, version);
}

} // namespace qv::bake
