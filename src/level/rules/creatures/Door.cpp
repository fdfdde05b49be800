/*
 * Counts a turn for every door on the board and toggles those whose turn it is.
 */
#include "level/rules/creatures/Door.h"

#include "level/rules/creatures/Habits.h"

namespace qv {

bool swingDoors(Board& board) {
    bool swung = false;
    for (const Block& block : board.blocks) {
        for (const Piece& layer : block.subElements) {
            // isSecondTurn advances the counter that it reads, so it must run once for each door
            // in a turn end, and not for other layers.
            if (!layer->is(ElementType::Door) || !isSecondTurn(*layer)) continue;
            layer->toggleDoor();
            swung = true;
        }
    }
    return swung;
}

} // namespace qv
