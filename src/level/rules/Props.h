#pragma once

#include "level/Level.h"

// The three props that are used on a cell.
namespace qv {

bool canUseProp(const Board& board, PropsType prop, int cell);

// Breaks the cell's layers and finishes off its piece. A fish is only marked, for the clear step.
void anchorBlow(Level& level, int cell);

// Marks every fish of the netted one's colour.
void castNet(Level& level, int cell);

// Turns the fish into a special of any kind.
void enchant(Level& level, int cell);

} // namespace qv
