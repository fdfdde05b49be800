/*
 * Holds the random choices and turn counters that creatures share. The choices filter their own
 * copy of the candidates and give noCell when none is left. Both counters live in the piece's tag
 * and change with each call, so a piece can use only one of them, once a turn.
 */
#include "level/rules/creatures/Habits.h"

namespace qv {
namespace {

int randomWhere(Level& level, Cells candidates, auto isSuitable) {
    std::erase_if(candidates, std::not_fn(isSuitable));
    return candidates.empty() ? noCell : randomOneOf(level.randomEngine, candidates);
}

} // namespace

int randomLooseFish(Level& level, Cells candidates) {
    return randomWhere(level, std::move(candidates), [&](int cell) { return level.board[cell].holdsLooseFish(); });
}

// Swimmers cross walls, as if through a channel.
int randomEmptyCell(Level& level, int from, Cells candidates) {
    return randomWhere(level, std::move(candidates),
                       [&](int cell) { return level.board.isCanAutoMoveTo(from, cell, true); });
}

// From a tag of 0 the first call gives true, the second false and the third true.
bool isSecondTurn(GameElement& piece) {
    piece.setTag(piece.tag() + 1);
    return piece.tag() % 2 == 1;
}

// A tag of 3 gives true, true, then false as it reaches 0, where it stays.
bool sleepsOn(GameElement& sleeper) {
    if (sleeper.tag() > 0) sleeper.setTag(sleeper.tag() - 1);
    return sleeper.tag() > 0;
}

} // namespace qv
