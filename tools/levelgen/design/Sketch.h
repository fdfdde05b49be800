#pragma once

#include "engine/core/Random.h"
#include "level/board/LevelFile.h"
#include "levelgen/plan/Pantry.h"

namespace qv::levelgen {

// A board in the making: an outline with signs laid on it. As in the drawings, y counts from the top.
class Sketch final {
public:
    Sketch(const Pantry& pantry, const Drawing& outline);

    // Lays a drawing of the outline's size over it as it is.
    void trace(const Drawing& plane);
    // Lays a motif in the middle or as a mirrored pair. False when there is no room for it.
    bool lay(const Drawing& motif, const Ingredient& ingredient, RandomEngine& random);

    // The pieces as drawn, with what goes without drawing: belts' ends, and pearls' creators and collectors.
    // The cells that are left hold a random fish.
    LevelFile toLevel() const;

private:
    struct Mark {
        int x;
        int y;
        char sign;
    };
    using Marks = std::vector<Mark>;

    struct Cell {
        char outline = Drawing::blank;
        int taken = 0; // tiers
        std::vector<PieceName> pieces;
    };

    const Cell& at(int x, int y) const; // a hole beyond the edge
    bool exists(int x, int y) const { return at(x, y).outline != Drawing::blank; }
    const PieceName* find(int x, int y, ElementType type) const;

    Marks marksOf(const Drawing& motif, const Ingredient& ingredient, int left, int top, bool paired) const;
    bool isFree(const Mark& mark, const Ingredient& ingredient) const;
    bool fit(Marks& marks, const Ingredient& ingredient) const;
    void put(const Mark& mark, int tier);

    void placeCell(LevelFile& file, int x, int y) const;
    std::optional<GEOrientation> beltEnd(int x, int y) const;
    bool isVolcanoCorner(int x, int y) const;
    void placePearlGates(LevelFile& file) const;

    const Pantry& pantry;
    int width;
    int height;
    std::vector<Cell> cells;
};

} // namespace qv::levelgen
