/*
 * Moves the loads of each belt one cell on, in the board's data at once and on the screen through
 * the returned actions. shiftConveyors picks the belts that can run, and shift empties all cells
 * of a belt before it fills any, so that no load overwrites the next. Layers other than ice and
 * sea grass stay in their cells.
 */
#include "level/rules/creatures/Conveyor.h"

#include <algorithm>

#include "engine/actions/Actions.h"

namespace qv {
namespace {

using enum ElementType;

struct Load {
    Piece piece;
    std::vector<Piece> layers;
};

Load unload(Block& block) {
    Load load{std::exchange(block.element, nullptr)};
    for (const auto type : {IceBlock, SeaGrass}) {
        while (Piece layer = block.takeLayer(type)) load.layers.push_back(std::move(layer));
    }
    return load;
}

void shift(Board& board, const Cells& belt, Actions& moves) {
    std::vector<Load> loads;
    for (const int cell : belt) loads.push_back(unload(board[cell]));
    // The last load comes to the front: a, b, c becomes c, a, b. The belt must not be empty, or
    // there would be no last load to move.
    std::ranges::rotate(loads, loads.end() - 1);

    for (std::size_t i = 0; i < belt.size(); ++i) {
        Block& block = board[belt[i]];
        const auto carry = [&](const Piece& rider) {
            const Action ride = moveTo(1.f / 12, block.position);
            // The load that now lies in the first cell came from the last one, so it is hidden
            // while it travels back instead of sliding across the board.
            moves.push_back(on(rider, i == 0 ? sequence(hide(), ride, show()) : ride));
            return rider;
        };
        if (loads[i].piece) block.element = carry(loads[i].piece);
        for (const Piece& layer : loads[i].layers) block.subElements.push_back(carry(layer));
    }
}

} // namespace

Actions shiftConveyors(Level& level) {
    Board& board = level.board;
    Actions moves;
    for (const Cells& belt : board.conveyors) {
        // A volcano cannot be carried off in quarters: it jams the belt until it has erupted.
        if (std::ranges::none_of(belt, [&](int cell) { return board[cell].holds(FireStack); }))
            shift(board, belt, moves);
    }
    return moves;
}

} // namespace qv
