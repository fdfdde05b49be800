/*
 * Gives each listed shark its turn: a sleeper only counts down, and one that is awake hunts.
 * Dozing does not count as movement in the result.
 */
#include "level/rules/creatures/Shark.h"

#include "level/effects/Creatures.h"
#include "level/rules/creatures/Habits.h"

namespace qv {
namespace {

// Waking takes the whole turn, and a shark that was stunned during this move stays down.
void doze(Level& level, const Piece& shark) {
    // `sleepsOn` has to come first, because it does the counting; behind the other test, a stunned
    // shark would lose no turn.
    if (!sleepsOn(*shark) && !level.move.skipTurnEnd.contains(shark)) shark->setElementStatus(SleeperStatus::Awake);
}

bool hunt(Level& level, int from) {
    Board& board = level.board;
    if (const int prey = randomLooseFish(level, board.sides(from)); prey != noCell) {
        // The shark leaves its cell before it lands on the prey, and the bite effect receives the
        // displaced fish.
        effects::sharkBite(level, prey, board.replace(prey, board.take(from)));
        return true;
    }
    const int to = randomEmptyCell(level, from, board.sides(from));
    if (to == noCell) return false;
    board.exchange(from, to);
    effects::swim(level, to);
    return true;
}

} // namespace

bool moveSharks(Level& level, const Cells& sharks) {
    bool moved = false;
    for (const int cell : sharks) {
        if (level.board[cell].holds(ElementType::Shark, SleeperStatus::Asleep)) {
            doze(level, level.board[cell].element);
        } else {
            moved |= hunt(level, cell);
        }
    }
    return moved;
}

} // namespace qv
