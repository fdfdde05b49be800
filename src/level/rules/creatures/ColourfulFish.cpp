/*
 * Gives each listed fish a randomly drawn colour, which may be its old one, and reports a change
 * even then.
 */
#include "level/rules/creatures/ColourfulFish.h"

namespace qv {

bool recolourFish(Level& level, const Cells& colourfulFish) {
    for (const int cell : colourfulFish) {
        level.board[cell].element->changeColour(randomOneOf(level.randomEngine, level.spawn.randomFishTypes));
    }
    return !colourfulFish.empty();
}

} // namespace qv
