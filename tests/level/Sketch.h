#pragma once

#include <string>
#include <vector>

#include "level/Level.h"

// Boards as text, top row first, one word a cell:
//
//   .  a hole        _  an empty cell        r g b y w p  fish, perhaps followed by one of
//   -  row blast     |  column blast     *  magic     @  bomb     ~  sad     ?  colourful     ^  frozen     !  charged
//
// Other pieces go by the names in Sketch.cpp, followed by a status digit or by a direction (^ > v <).
// A "+" adds a layer, as in "r+ice2+grass". The digit of "in" and "out" is the channel's group.
namespace qv::test {

using Sketch = std::vector<std::string>;

struct SketchedPiece {
    Placement placed;
    bool emptied = false; // the cell exists, but is to start empty
};

std::vector<SketchedPiece> readSketch(const Sketch& rows);
int columnsOf(const Sketch& rows);

// The bottom-left corner of a board, with the layers that can change: ice, grass, coral, houses and doors.
Sketch drawSketch(const Board& board, int columns, int rows);
// With single spaces, so that sketches can be aligned for the eye.
Sketch tidied(const Sketch& rows);

} // namespace qv::test
