/*
 * Turns the data folders of the assets into recipes for the plan. Planning reads the sources and
 * sums up in digests what each output depends on; the make functions run later, and only for
 * recipes that are stale. Timelines and particles are checked against the gallery's pictures,
 * levels against their tilesets, and string tables against each other.
 */
#include "bake/data/DataRecipes.h"

#include <memory>

#include <fmt/core.h>

#include "bake/data/Levels.h"
#include "bake/data/StringTables.h"
#include "bake/data/Timelines.h"
#include "engine/formats/ParticleConfig.h"

namespace qv::bake {
namespace {

Result<Outputs> makeTimelines(const Source& source, const Gallery& gallery) {
    const auto timelines = expandTimelines(source, gallery);
    if (!timelines) return timelines.failure();
    Outputs outputs;
    // Whatever the extension suggests, the bytes are compact JSON text.
    for (const auto& [name, timeline] : *timelines) outputs["data/" + name + ".csb"] = timeline.json;
    return outputs;
}

Result<Outputs> makeParticles(const Source& source, const Gallery& gallery) {
    // Parsing only checks the file. What is baked is the source text, unchanged.
    const auto config = parseParticles(source.text);
    if (!config) return source.failure(config.failure());
    if (!gallery.pictures().contains(config->picture)) {
        return source.failureNear(config->picture, fmt::format("there is no picture \"{}\"", config->picture));
    }
    // Only the file name is kept, so equal names in different subfolders make the same output,
    // which carryOut reports as a clash.
    return Outputs{{"particles/" + source.path.filename().string(), source.text}};
}

Result<Outputs> makeLevel(const Source& source, const std::vector<Source>& tilesets) {
    const auto bytes = bakeLevel(source, tilesets);
    if (!bytes) return bytes.failure();
    return Outputs{{"data/" + source.path.filename().string() + ".bin", *bytes}};
}

void planLevels(const fs::path& assets, Plan& plan) {
    // The recipes run after this function has returned, so they share ownership of the tilesets.
    const auto tilesets = std::make_shared<std::vector<Source>>(readSources(assets / "levels", ".tsx", plan.failures));
    Digest digest;
    // All tilesets go into the digest of every level, so changing or renaming one bakes all the
    // levels again.
    for (const auto& tileset : *tilesets) digest.add(tileset.path.filename().native()).add(tileset.text);
    planEach(plan, assets / "levels", ".tmx", digest,
             [=](const Source& source) { return makeLevel(source, *tilesets); });
}

// Tables that disagree are baked all the same: the failure is reported, and the game stays playable meanwhile.
void planStringTables(const fs::path& assets, Plan& plan) {
    const auto folder = assets / "localized";
    for (auto& failure : checkStringTables(readSources(folder, ".plist", plan.failures)))
        plan.failures.push_back(failure);
    // The comparison above runs at every planning, while a table's output depends on its own text
    // alone, hence the empty digest.
    planEach(plan, folder, ".plist", {}, [](const Source& table) {
        return Outputs{{"localized" / table.path.parent_path().filename() / table.path.filename(), table.text}};
    });
}

} // namespace

void planData(const fs::path& assets, const Gallery& gallery, Plan& plan) {
    // Adding or removing a picture can change whether a name is known, so the names count towards
    // both digests.
    const auto names = gallery.digestOfNames();
    planEach(plan, assets / "timelines", ".json", names,
             [&](const Source& source) { return makeTimelines(source, gallery); });
    planEach(plan, assets / "particles", ".plist", names,
             [&](const Source& source) { return makeParticles(source, gallery); });
    planLevels(assets, plan);
    planStringTables(assets, plan);
}

} // namespace qv::bake
