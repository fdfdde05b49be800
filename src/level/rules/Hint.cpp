/*
 * Looks for a move to suggest by trying the swaps between neighbouring cells, without changing the
 * board. A special pair ends the search at once, even if a line-up was found before it. Otherwise
 * lineUp measures what each swap would join, using the same continuesRun test as the match finder.
 */
#include "level/rules/Hint.h"

#include "level/rules/Matches.h"

namespace qv {

using enum GEOrientation;

bool isSpecialPair(const GameElement& a, const GameElement& b) {
    if (!a.isFish() || !b.isFish() || a.isFish(FishStatus::Frozen) || b.isFish(FishStatus::Frozen)) return false;
    return a.isFish(FishStatus::Magic) || b.isFish(FishStatus::Magic) || (a.isSpecialFish() && b.isSpecialFish());
}

Cells lineUp(const Board& board, int from, int to) {
    const GameElement& piece = *board[from].element;
    if (board[to].holds(piece.getElementType()) || !continuesRun(board[from], piece)) return {};

    Cells cells;
    for (const auto axis : {Right, Up}) {
        const std::size_t before = cells.size();
        for (const auto direction : {axis, opposite(axis)}) {
            // Stops at `from`, since its piece will have left that cell by the time it stands in
            // `to`.
            for (int cell = board.neighbour(to, direction);
                 cell != noCell && cell != from && continuesRun(board[cell], piece);
                 cell = board.neighbour(cell, direction)) {
                cells.push_back(cell);
            }
        }
        // An axis needs two others beside the moved piece. With two to the right and one above,
        // the second pass cuts 3 cells back to 2, and `from` then makes 3.
        if (cells.size() < before + 2) cells.resize(before);
    }
    if (!cells.empty()) cells.push_back(from);
    return cells;
}

std::optional<Hint> findHint(const Board& board, bool forced) {
    std::optional<Hint> best;
    for (const Block& block : board.blocks) {
        const int to = block.index;
        if (!board.isBlockIndexEnable(to, forced)) continue;
        for (const auto direction : {Right, Up, Left, Down}) {
            const int from = board.neighbour(to, direction);
            if (!board.isBlockIndexEnable(from, forced) || !board.isCanSwap(from, to)) continue;
            if (isSpecialPair(*block.element, *board[from].element)) return Hint{from, to, {to, from}};
            Cells cells = lineUp(board, from, to);
            // Strictly greater, so the first of equal swaps stays and an empty line-up is never
            // taken.
            if (cells.size() > (best ? best->hintCells.size() : 0)) best = Hint{from, to, std::move(cells)};
        }
    }
    return best;
}

} // namespace qv
