/*
 * Turns a recipe into a draft level: motifs are laid on an outline, or the planes of a hand-made
 * board are traced, and the sketch becomes a level file with goals and coloured fish. The goals
 * come before the colours, because a fish that is wanted must be among them, and the colours
 * before the dealing, because their number depends on how many fish are still Random. Chance comes
 * from the caller's random engine, and a draft that fails is dropped, not mended.
 */
#include "levelgen/design/Composer.h"

#include <cctype>

#include "levelgen/design/Sketch.h"
#include "levelgen/design/Survey.h"

namespace qv::levelgen {
namespace {

using enum ElementType;

constexpr std::size_t outlineTurns = 4;
constexpr int fishColours = 6;
constexpr int crampedFish = 42; // with fewer than these, five colours leave too few moves
constexpr int roomyFish = 62;   // with more than these, there is room for a sixth
constexpr double mostTaken = 0.42;

bool hasPortals(const Drawing& outline) {
    return std::ranges::any_of(outline.rows, [](const std::string& row) {
        return std::ranges::any_of(row, [](char sign) { return std::isalpha(sign); });
    });
}

// Counting on from the level's number gives neighbouring levels different fish to collect.
ElementType nextWantedFish(int number, const std::map<ElementType, int>& targets) {
    // Taking the even offsets first keeps neighbours apart even with three wanted fish: level 7
    // gets 2, 4 and 6, and level 8 gets 3, 5 and 1. The cast needs the six colours to have the
    // values 1 to 6.
    for (const int offset : {0, 2, 4, 1, 3, 5}) {
        const auto fish = static_cast<ElementType>((number + offset) % fishColours + 1);
        if (!targets.contains(fish)) return fish;
    }
    return FishRed;
}

void setGoals(Draft& draft, const Recipe& recipe) {
    LevelProperties& properties = draft.file.properties;
    properties.targets = recipe.setTargets;
    for (const auto& [ingredient, isTarget] : recipe.parts) {
        // A weight that is there stays when insert meets it again, so the first ingredient to name
        // a piece decides it, just as the first with a booster does below.
        properties.weights.insert(ingredient.spawn.begin(), ingredient.spawn.end());
        if (!properties.recommended) properties.recommended = ingredient.booster;
        if (!isTarget) continue;
        const ElementType target =
            ingredient.target == Random ? nextWantedFish(recipe.number, properties.targets) : *ingredient.target;
        // What the board holds is only a first count for the targets listed in paced, which get
        // theirs later from the tuner.
        properties.targets[target] = countPlaced(draft.file, target);
        if (ingredient.keepsComing) draft.paced.push_back(target);
    }
    if (recipe.booster) properties.recommended = *recipe.booster;
}

int colourCount(const LevelFile& file, RandomEngine& random) {
    if (file.properties.weights.contains(Hedgehog)) return 4; // they line up like a fifth colour
    const int fish = countPlaced(file, Random);
    const int roll = randomInt(random, 1, 10);
    if (fish < crampedFish) return roll <= 4 ? 4 : 5;
    return fish > roomyFish && roll <= 3 ? 6 : 5;
}

// The colours that are wanted or were placed by hand, and then others.
std::vector<ElementType> chooseColours(const LevelFile& file, int count, RandomEngine& random) {
    std::vector colours{FishRed, FishGreen, FishBlue, FishYellow, FishPurple, FishWhite};
    std::ranges::shuffle(colours, random);
    const auto others = std::ranges::stable_partition(colours, [&](ElementType fish) {
        return file.properties.targets.contains(fish) || countPlaced(file, fish) > 0;
    });
    // Never cuts a colour that is wanted or placed: with a count of 4 and five such colours, all
    // five stay.
    colours.erase(std::max(others.begin(), colours.begin() + count), colours.end());
    return colours;
}

// Colours the random fish, mirrored like the board, so that none line up. False at a dead end.
bool dealFish(LevelFile& file, std::vector<ElementType> colours, RandomEngine& random) {
    // Points into file.placements, which must not grow or shrink while the fish are dealt.
    std::map<std::pair<int, int>, ElementType*> fish;
    for (Placement& placed : file.placements) {
        if (placed.type == Random || isFishElement(placed.type)) fish[{placed.column, placed.row}] = &placed.type;
    }
    const auto linesUp = [&](int column, int row, ElementType colour) {
        const auto run = [&](int across, int up) {
            int length = 0;
            for (std::pair next{column + across, row + up}; fish.contains(next) && *fish[next] == colour; ++length)
                next = {next.first + across, next.second + up};
            return length;
        };
        // Two fish of the colour in a line, on one side or split between both, make three with
        // this one. Those still Random match no colour.
        return run(-1, 0) + run(1, 0) >= 2 || run(0, -1) + run(0, 1) >= 2;
    };

    for (const auto& [cell, type] : fish) {
        if (*type != Random) continue;
        const auto [column, row] = cell;
        std::ranges::shuffle(colours, random);
        // With 9 columns, column 2 mirrors column 6. The twin's colour goes to the front and is
        // taken unless it lines up; a twin not dealt yet matches none and leaves the shuffled
        // order.
        if (const auto twin = fish.find({file.columns - 1 - column, row}); twin != fish.end())
            std::ranges::stable_partition(colours, [&](ElementType colour) { return colour == *twin->second; });
        const auto colour =
            std::ranges::find_if(colours, [&](ElementType tried) { return !linesUp(column, row, tried); });
        // No earlier choice is taken back: the file stays half dealt, and compose drops it.
        if (colour == colours.end()) return false;
        *type = *colour;
    }
    return true;
}

bool isCrowded(const LevelFile& file) {
    const auto pieces = std::ranges::count_if(file.placements, &Placement::isMain);
    // Of 81 pieces at least 47 must be Random fish, since 0.58 * 81 is 46.98. As dealFish replaces
    // them, this has to be asked before it runs.
    return countPlaced(file, Random) < (1 - mostTaken) * pieces;
}

} // namespace

std::vector<const Drawing*> outlinesFor(const Pantry& pantry, const Recipe& recipe, RandomEngine& random) {
    if (recipe.isHandMade()) return {&pantry.boards.at(recipe.board).front()};
    const bool wantsPortals =
        std::ranges::any_of(recipe.parts, [](const Recipe::Part& part) { return part.ingredient.name == "portals"; });
    std::vector<const Drawing*> outlines;
    // Level 6 draws from outlines 2, 6, 10 and so on, which levels 7, 8 and 9 cannot get.
    for (std::size_t i = recipe.number % outlineTurns; i < pantry.outlines.size(); i += outlineTurns) {
        if (hasPortals(pantry.outlines[i]) == wantsPortals) outlines.push_back(&pantry.outlines[i]);
    }
    std::ranges::shuffle(outlines, random);
    return outlines;
}

std::optional<Draft> compose(const Pantry& pantry, const Recipe& recipe, const Drawing& outline, RandomEngine& random) {
    Sketch sketch(pantry, outline);
    if (recipe.isHandMade()) {
        for (const Drawing& plane : std::span(pantry.boards.at(recipe.board)).subspan(1)) sketch.trace(plane);
    }
    for (const auto& [ingredient, isTarget] : recipe.parts) {
        if (recipe.isHandMade() || ingredient.family.empty()) continue;
        if (!sketch.lay(randomOneOf(random, pantry.motifs.at(ingredient.family)), ingredient, random))
            return std::nullopt;
    }

    Draft draft{sketch.toLevel()};
    LevelFile& file = draft.file;
    if (!recipe.isHandMade() && isCrowded(file)) return std::nullopt;
    setGoals(draft, recipe);
    const auto colours = chooseColours(file, colourCount(file, random), random);
    // Listing the colour is what counts: the auditor takes a piece to spawn when its key is there,
    // whatever the weight.
    for (const ElementType colour : colours) file.properties.weights[colour] = 0;
    if (!dealFish(file, colours, random)) return std::nullopt;
    return draft;
}

} // namespace qv::levelgen
