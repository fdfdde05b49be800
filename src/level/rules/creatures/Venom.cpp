#include "level/rules/creatures/Venom.h"

#include <algorithm>

#include "level/effects/Creatures.h"
#include "level/rules/creatures/Habits.h"

namespace qv {
namespace {

// An octopus spends the turn in which it wakes on waking.
bool dozes(GameElement& source) {
    if (!source.is(ElementType::Octopus, SleeperStatus::Asleep)) return false;
    if (!sleepsOn(source)) source.setElementStatus(SleeperStatus::Awake);
    return true;
}

} // namespace

// One venom spreads per turn, onto the first loose fish found beside any spreader.
void spreadVenom(Level& level, Cells sources) {
    Board& board = level.board;
    std::erase_if(sources, [&](int cell) { return dozes(*board[cell].element); });
    if (level.move.venomCleared) return;

    std::ranges::shuffle(sources, level.randomEngine);
    for (const int from : sources) {
        if (const int prey = randomLooseFish(level, board.sides(from)); prey != noCell) {
            effects::engulf(level, prey, board.replace(prey, level.addPiece(ElementType::Venom, from)));
            return;
        }
    }
}

} // namespace qv
