#include "level/rules/creatures/Butterfly.h"

#include <ranges>

#include "level/effects/Swaps.h"

namespace qv {
namespace {

bool rests(const Level& level, int cell) {
    return level.move.skipTurnEnd.contains(level.board[cell].element);
}

} // namespace

Piece findCaughtButterfly(const Level& level, const Cells& butterflies) {
    for (const int cell : butterflies) {
        if (level.board[cell].row == level.board.rows() - 1 && !rests(level, cell)) return level.board[cell].element;
    }
    return nullptr;
}

// The highest goes first and makes room for the one below, so one fish may sink past several of them.
bool climbButterflies(Level& level, const Cells& butterflies) {
    Board& board = level.board;
    Cells changed;
    for (const int cell : butterflies | std::views::reverse) {
        const int above = board.neighbour(cell, GEOrientation::Up);
        if (rests(level, cell) || above == noCell) continue;
        if (!board[above].isCanForFull() || board[above].holds(ElementType::Butterfly)) continue;
        board.exchange(cell, above);
        changed.insert(changed.end(), {cell, above});
    }
    if (!changed.empty()) level.elementLayer->run(effects::slideHome(level, changed));
    return !changed.empty();
}

} // namespace qv
