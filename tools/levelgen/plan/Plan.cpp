/*
 * Reads plan.txt against the pantry into one recipe for each level. Lines that start with a curve
 * keyword fill the curve; the others append recipes, and their level ranges must follow on from
 * each other without a gap. The win rates are worked out after the last line, so curve lines may
 * stand anywhere in the file.
 */
#include "levelgen/plan/Plan.h"

#include <cctype>
#include <cmath>

#include <fmt/core.h>

#include "engine/formats/Reading.h"
#include "playtest/play/LevelSource.h"

namespace qv::levelgen {
namespace {

constexpr int levelsWithoutRhythm = 10;

// The lines "wins", "rhythm" and "gentle", in per cent.
struct Curve {
    // Keyed by level. lineAt needs at least one entry, which readPlan makes sure of.
    std::map<int, double> wins;
    std::vector<double> rhythm;
    double gentle = 0;

    // The line is straight between two points and flat outside them: with 1:90 and 21:50, level 11
    // gets 90 - 40 * 10 / 20 = 70.
    double lineAt(int number) const {
        const auto after = wins.upper_bound(number);
        if (after == wins.begin()) return after->second;
        const auto [level, share] = *std::prev(after);
        if (after == wins.end()) return share;
        return std::lerp(share, after->second, static_cast<double>(number - level) / (after->first - level));
    }

    // The rhythm adds percentage points. Its cycle is counted from level 1 although it applies
    // only from 11 on: with five entries, level 12 takes index 11 % 5 = 1. For hand-made boards
    // gentle is a lower bound, so a share of 40 with a gentle of 60 gives 0.6.
    double winRate(const Recipe& recipe) const {
        const bool swings = recipe.number > levelsWithoutRhythm && !rhythm.empty();
        const double share = lineAt(recipe.number) + (swings ? rhythm[(recipe.number - 1) % rhythm.size()] : 0);
        return std::clamp(std::max(share, recipe.isHandMade() ? gentle : 0) / 100, 0.0, 1.0);
    }
};

// "name:12" gives the name and 12, and a plain number gives no name.
std::pair<std::string, std::optional<int>> splitNumber(const std::string& word) {
    const auto colon = word.find(':');
    // Without a colon, npos + 1 is 0 and the whole word is the number. A leading plus is skipped
    // before parsing.
    return {colon == word.npos ? "" : word.substr(0, colon),
            parseNumber<int>(word.substr(word.starts_with('+') ? 1 : colon + 1))};
}

Flaw readCurve(const TextLine& line, Curve& curve) {
    const std::string& key = line.words.front();
    for (const auto& word : std::span(line.words).subspan(1)) {
        const auto [name, share] = splitNumber(word);
        const auto level = parseNumber<int>(name);
        // Only "wins" takes levels, so "wins 1:90" passes and "rhythm 3:5" does not.
        if (!share || level.has_value() != (key == "wins")) return line.unknown(word);
        if (key == "wins") curve.wins[*level] = *share;
        if (key == "rhythm") curve.rhythm.push_back(*share);
        if (key == "gentle") curve.gentle = *share;
    }
    return std::nullopt;
}

// "booster:Torch" names the recommended booster, and "booster:none" leaves it out.
bool setBooster(std::string_view name, Recipe& recipe) {
    if (name == "none") {
        // This fills the outer optional and leaves the inner one empty: the plan asks for no
        // booster, which differs from a plan that says nothing about it.
        recipe.booster.emplace();
        return true;
    }
    const BoosterName* booster = named(boosterNames(), name);
    if (booster) recipe.booster = booster->type;
    return booster;
}

// Prefixes are tried first, then words with a number, then ingredients. A capital marks a target:
// "Stone" is looked up as "stone", and is refused if that ingredient has no target of its own.
bool addWord(const Pantry& pantry, std::string word, Recipe& recipe) {
    constexpr std::string_view boosterWord = "booster:";
    if (word.starts_with('@')) return pantry.boards.contains(recipe.board = word.substr(1));
    if (word.starts_with(boosterWord)) return setBooster(std::string_view(word).substr(boosterWord.size()), recipe);
    if (const auto [name, number] = splitNumber(word); number) {
        const TargetName* target = named(targetNames(), name);
        if (target) recipe.setTargets[target->type] = *number;
        if (name == "take") recipe.take = *number;
        return target || name == "take";
    }
    const bool isTarget = std::isupper(static_cast<unsigned char>(word[0]));
    if (isTarget) word[0] += 'a' - 'A';
    const auto found = pantry.ingredients.find(word);
    if (found == pantry.ingredients.end() || (isTarget && !found->second.target)) return false;
    recipe.parts.push_back({found->second, isTarget});
    return true;
}

Flaw readRecipes(const TextLine& line, Plan& plan) {
    const auto range = playtest::parseLevelRange(line.words.front());
    if (!range) return line.failure(range.failure().reason);
    if (range->first != std::ssize(plan.recipes) + 1)
        return line.failure(fmt::format("the next level is {}", plan.recipes.size() + 1));

    // Commas part recipes that take turns: "11-14 A, B" gives A to levels 11 and 13 and B to 12
    // and 14. A comma at the end leaves an empty recipe, which the target check below refuses.
    std::vector<Recipe> turns(1);
    for (std::string word : std::span(line.words).subspan(1)) {
        const bool endsRecipe = word.ends_with(',');
        if (endsRecipe) word.pop_back();
        if (!addWord(plan.pantry, word, turns.back())) return line.unknown(word);
        if (endsRecipe) turns.emplace_back();
    }
    for (const Recipe& recipe : turns) {
        if (recipe.setTargets.empty() && std::ranges::none_of(recipe.parts, &Recipe::Part::isTarget))
            return line.failure("a recipe has no target");
    }
    for (int number = range->first; number <= range->last; ++number)
        plan.recipes.emplace_back(turns[(number - range->first) % turns.size()]).number = number;
    return std::nullopt;
}

} // namespace

Result<Plan> readPlan(const std::filesystem::path& folder) {
    auto pantry = readPantry(folder);
    if (!pantry) return pantry.failure();

    Plan plan{std::move(*pantry)};
    Curve curve;
    const auto path = folder / "plan.txt";
    const Flaw flaw = forEachLine(path, [&](const TextLine& line) {
        return isOneOf(line.words.front(), "wins", "rhythm", "gentle") ? readCurve(line, curve)
                                                                       : readRecipes(line, plan);
    });
    if (flaw) return *flaw;
    // Without this check lineAt would read from an empty map.
    if (curve.wins.empty()) return Failure{path.string() + ": the line \"wins\" is missing"};
    for (Recipe& recipe : plan.recipes) recipe.winRate = curve.winRate(recipe);
    return plan;
}

} // namespace qv::levelgen
