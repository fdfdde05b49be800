#pragma once

#include "level/board/Board.h"

namespace qv {

enum class Shape { Horizontal, Vertical, Cross };

// Three or more pieces that clear together. A run's cells go from left to right or from bottom to top;
// a cross starts with the cell that its two runs share.
struct Group {
    Shape shape;
    Cells cells;
};

// Whether the piece of `block` carries on a run that `first` belongs to. Fish match by colour and pufferfish by size.
bool continuesRun(const Block& block, const GameElement& first);

// The run that starts at a cell and goes right or up, however short.
Cells findClearBlocks(const Board& board, int start, GEOrientation direction);

// Horizontal runs first, then vertical ones, then crosses.
std::vector<Group> findGroups(const Board& board);

} // namespace qv
