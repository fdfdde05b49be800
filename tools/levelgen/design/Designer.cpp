/*
 * Searches for a level that suits a recipe: drafts are composed on one outline after another,
 * audited, and tuned if they are sound, and the first without a flaw is returned. Refusals are
 * counted by reason, so that a search that fails can say why. An existing level can also be
 * audited and tuned again without being composed anew.
 */
#include "levelgen/design/Designer.h"

#include <fmt/format.h>

#include "levelgen/design/Audit.h"
#include "levelgen/design/Tuner.h"

namespace qv::levelgen {
namespace {

constexpr int outlinesTried = 60;
constexpr int draftsAnOutline = 40;
constexpr int tuningsAnOutline = 3; // so that the awkward outlines are not all passed over

// Levels grow longer over the first hundred, and differ in length all along.
int intendedSteps(const Recipe& recipe, RandomEngine& random) {
    if (recipe.isHandMade()) return 16;
    // Level 50 gets 18 to 26 steps, and from level 90 on it is 21 to 29.
    return 15 + std::min(recipe.number, 100) / 15 + randomInt(random, 0, 8);
}

Flaw tune(Tuner& tuner, LevelFile& file, bool choosy) {
    if (auto flaw = tuner.setSteps(file, choosy)) return flaw;
    return tuner.setStarScores(file);
}

Failure faultOfTheRules(const Tuner& tuner) {
    return {"a fault of the rules: " + *tuner.fault()};
}

Failure summarise(const std::map<std::string, int>& refusals) {
    std::vector<std::string> reasons;
    for (const auto& [reason, times] : refusals) reasons.push_back(fmt::format("{} ({} times)", reason, times));
    return {fmt::format("no board would do: {}", fmt::join(reasons, "; "))};
}

} // namespace

Result<LevelFile> designLevel(const Pantry& pantry, const Recipe& recipe) {
    // The same number and take give the same seed, and another take gives the level another one.
    std::seed_seq seed{recipe.number, recipe.take};
    RandomEngine random(seed);
    Auditor auditor;
    Tuner tuner(recipe);
    std::map<std::string, int> refusals;

    const auto outlines = outlinesFor(pantry, recipe, random);
    // A short list is gone through again: ten outlines get six tries each.
    for (std::size_t tried = 0; tried < outlinesTried && !outlines.empty(); ++tried) {
        for (int drafts = 0, tunings = 0; drafts < draftsAnOutline && tunings < tuningsAnOutline; ++drafts) {
            auto draft = compose(pantry, recipe, *outlines[tried % outlines.size()], random);
            // A draft refused here uses up one of draftsAnOutline but none of tuningsAnOutline.
            if (const auto unsound = draft ? auditor.findFlaw(draft->file) : "there is no room") {
                ++refusals[*unsound];
                continue;
            }
            ++tunings;
            Flaw flaw = tuner.setCounts(*draft, intendedSteps(recipe, random));
            if (!flaw) flaw = tune(tuner, draft->file, !recipe.isHandMade());
            // Asked before the flaw is looked at, since a fault ends the whole search and not just
            // this draft.
            if (tuner.fault()) return faultOfTheRules(tuner);
            if (!flaw) return draft->file;
            ++refusals[flaw->reason];
        }
    }
    return summarise(refusals);
}

Result<LevelFile> retuneLevel(LevelFile file, const Recipe& recipe) {
    if (auto unsound = Auditor().findFlaw(file)) return Failure{*unsound};
    Tuner tuner(recipe);
    const Flaw flaw = tune(tuner, file, false);
    if (tuner.fault()) return faultOfTheRules(tuner);
    if (flaw) return *flaw;
    return file;
}

} // namespace qv::levelgen
