#pragma once

#include "level/board/Board.h"

// The paths that a board's layers spell out.
namespace qv {

// From a way's beginning over its steps to an end. Just the beginning when no end can be reached.
Cells findSnailWay(const Board& board, int begin);

// From an end that faces against the belt under it to one that faces with the flow. Empty when there is no such belt.
Cells findConveyor(const Board& board, int start);

} // namespace qv
