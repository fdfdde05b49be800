#pragma once

#include <map>

#include "level/board/LevelNames.h"
#include "levelgen/plan/Text.h"

namespace qv::levelgen {

// What one character of a drawing stands for.
struct Sign {
    char mirrored;
    std::vector<PieceName> pieces;
};

// One word of a recipe. The columns of ingredients.txt explain the fields.
struct Ingredient {
    enum Tier { Edge = 0, Floor = 1, Piece = 2, Whole = Floor | Piece }; // what it takes up of a cell

    std::string name;
    std::string family;
    bool mayBeCut = false;
    std::string pieces;
    Tier tier = Edge;
    int firstRow = 0;
    int lastRow = 0;
    std::optional<ElementType> target; // Random for a fish of any colour
    bool keepsComing = false;
    std::optional<PropsType> booster;
    std::map<ElementType, double> spawn;
};

// Everything drawn or listed by hand that the recipes are made from.
struct Pantry {
    std::map<char, Sign> legend;
    std::vector<Drawing> outlines;
    std::map<std::string, std::vector<Drawing>> motifs; // by family
    std::map<std::string, std::vector<Drawing>> boards; // the outline, then what stands on it
    std::map<std::string, Ingredient> ingredients;
};

Result<Pantry> readPantry(const std::filesystem::path& folder);

} // namespace qv::levelgen
