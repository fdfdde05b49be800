#pragma once

#include "levelgen/plan/Pantry.h"

namespace qv::levelgen {

// What the plan asks of one level.
struct Recipe {
    struct Part {
        Ingredient ingredient;
        bool isTarget;
    };

    int number = 0;    // from 1
    std::string board; // empty for a composed one
    std::vector<Part> parts;
    std::map<ElementType, int> setTargets;
    int take = 1;
    // The booster that the plan names, or none, in place of the one that the ingredients bring.
    std::optional<std::optional<PropsType>> booster;
    double winRate = 0; // of the greedy bot, from 0 to 1

    bool isHandMade() const { return !board.empty(); }
};

struct Plan {
    Pantry pantry;
    std::vector<Recipe> recipes; // one for each level, in order
};

Result<Plan> readPlan(const std::filesystem::path& folder);

} // namespace qv::levelgen
