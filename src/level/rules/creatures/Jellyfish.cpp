/*
 * Moves jellyfish about the board and turns a hit pink one into plain ones. The board takes each
 * move and each new jellyfish at once, and the effects follow; only the pink one stays in its cell
 * until its fade has ended.
 */
#include "level/rules/creatures/Jellyfish.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "level/effects/Creatures.h"
#include "level/rules/Clearing.h"
#include "level/rules/Scoring.h"
#include "level/rules/creatures/Habits.h"

namespace qv {
namespace {

constexpr std::size_t offspring = 2;

bool drift(Level& level, int from) {
    Board& board = level.board;
    const Cells reach = board[from].holds(ElementType::JellyfishColor) ? board.around(from) : board.sides(from);
    int to = randomLooseFish(level, reach);
    if (to == noCell) to = randomEmptyCell(level, from, reach);
    if (to == noCell) return false;

    // What comes back from the target cell tells a meal from a plain move, being null when the
    // cell was empty.
    if (const Piece fish = board.replace(to, board.take(from))) {
        effects::sting(level, to, fish);
    } else {
        effects::swim(level, to);
    }
    return true;
}

} // namespace

bool moveJellyfish(Level& level, const Cells& jellyfish) {
    bool moved = false;
    // With `||` in place of `|=`, the first success would keep the rest from moving.
    for (const int cell : jellyfish) moved |= drift(level, cell);
    return moved;
}

void splitJellyfish(Level& level, int cell, Volley& volley) {
    Board& board = level.board;
    Cells spots = board.sides(cell);
    // Empty neighbours stay in the list along with those that hold a loose fish.
    std::erase_if(spots, [&](int spot) {
        const Block& block = board[spot];
        return !block.exists || (block.element && !block.holdsLooseFish());
    });
    std::ranges::shuffle(spots, level.randomEngine);
    // The smaller size keeps a lone free neighbour from being padded with a made-up cell 0.
    spots.resize(std::min(spots.size(), offspring));
    for (const int spot : spots) {
        effects::bud(level, spot, board.replace(spot, level.addPiece(ElementType::Jellyfish, cell)));
        volley.affected.insert(spot);
    }

    const Piece pink = board[cell].element;
    level.elementLayer->run(sequence(on(pink, fadeOut(1.f / 12)), [&level, cell, pink] {
        if (level.board[cell].element == pink) return collect(level, cell);
        // An eel has fled into the cell meanwhile and stays there; the jellyfish that it put aside still counts.
        realizeTarget(level, pink);
        iceOrSnailWayClear(level, cell);
    }));
}

} // namespace qv
