#include <algorithm>

#include "engine/actions/Actions.h"
#include "level/rules/Specials.h"

namespace qv {
namespace {

constexpr int doubleBombRadius = 3;
constexpr int bandWidth = 4;

// Every fish of the special's colour becomes such a special, and half a second later they all fire.
void spreadSpecial(Level& level, GameElement& magic, const GameElement& special) {
    const ElementType colour = special.getElementType();
    const int status = special.getElementStatus();
    magic.setElement(colour, status);

    const Cells shoal = level.board.cellsWhere(
        [&](const Block& block) { return block.holds(colour) && !block.holdsFish(FishStatus::Magic); });
    for (const int cell : shoal) {
        GameElement& fish = *level.board[cell].element;
        if (fish.isSpecialFish()) continue;
        fish.setElementStatus(status);
        fish.setMultiple(0);
    }
    level.effectLayer->run(sequence(delay(0.5f), [&level, shoal] {
        for (const int cell : shoal) checkWillClear(level, cell);
    }));
}

// The first of the four lines around two swapped ones, leaning towards the middle of the board and kept inside it.
int firstOfBand(int a, int b, int lines) {
    const int first = a == b && a > lines / 2 ? a - 2 : std::min(a, b) - 1;
    return std::max(std::min(first, lines - bandWidth), 0);
}

void fireBand(Level& level, Swap swap, int status) {
    const Board& board = level.board;
    const Block& from = board[swap.from];
    const Block& to = board[swap.to];
    const bool rows = status == FishStatus::RowBlast;
    const int first =
        rows ? firstOfBand(from.row, to.row, board.rows()) : firstOfBand(from.col, to.col, board.columns());
    for (int line = first; line < first + bandWidth; ++line) {
        const int cell = rows ? board.cellAt(to.col, line) : board.cellAt(line, to.row);
        if (cell != noCell) specialWillClear(level, status, cell);
    }
}

} // namespace

void combineSpecials(Level& level, Swap swap) {
    const auto statusAt = [&](int cell) { return level.board[cell].element->getElementStatus(); };
    // The piece that leads the combination: a magic fish before a bomb, and else the one that the player moved.
    const auto rank = [&](int cell) {
        return statusAt(cell) == FishStatus::Magic ? 2 : statusAt(cell) == FishStatus::Bomb;
    };
    const auto [lead, other] =
        rank(swap.from) > rank(swap.to) ? std::pair(swap.from, swap.to) : std::pair(swap.to, swap.from);
    const Piece partner = level.board[other].element;

    if (statusAt(lead) == FishStatus::Magic) {
        if (partner->isSpecialFish() && !partner->isFish(FishStatus::Magic)) {
            spreadSpecial(level, *level.board[lead].element, *partner);
        } else {
            specialWillClear(level, FishStatus::Magic, lead, partner);
        }
    } else if (statusAt(other) == FishStatus::Bomb) {
        // The first blast reaches the other bomb, which also goes off as an ordinary one before its own wide blast.
        superBombWillClear(level, lead, doubleBombRadius);
        superBombWillClear(level, other, doubleBombRadius);
    } else if (statusAt(lead) == FishStatus::Bomb) {
        fireBand(level, swap, statusAt(other));
    } else {
        checkWillClear(level, lead);
        checkWillClear(level, other);
    }
}

} // namespace qv
