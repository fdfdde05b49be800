#pragma once

#include "level/board/Board.h"

namespace qv {

// A swap that the rules accept, and the pieces that it would bring together.
struct Hint {
    int from;
    int to;
    Cells hintCells;
};

// Whether two pieces do something when swapped, without lining up.
bool isSpecialPair(const GameElement& a, const GameElement& b);

// The pieces that the piece of `from` would line up with in the neighbouring cell `to`, and `from` itself.
// Empty when that makes no run.
Cells lineUp(const Board& board, int from, int to);

// The first special pair, or else the first swap that lines up the most, among the pieces that the player may
// move now: those of the force prop too while it is armed. Nothing when there is no move.
std::optional<Hint> findHint(const Board& board, bool forced = false);

} // namespace qv
