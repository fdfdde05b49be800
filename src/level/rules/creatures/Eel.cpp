/*
 * Lets a hit eel change houses during a move and charges the fish around it when the move is over.
 * board.eelHouses lists the houses that are still free, and level.eelCells those that an eel has
 * fled into during the move. chaseEel takes a house from the first list to the second,
 * breakEelHouse strikes a broken one from both, and wakeEels empties the second.
 */
#include "level/rules/creatures/Eel.h"

#include <algorithm>

#include "level/effects/Creatures.h"
#include "level/rules/Clearing.h"
#include "level/rules/Scoring.h"

namespace qv {

using enum ElementType;

void chaseEel(Level& level, int cell, Volley& volley) {
    Board& board = level.board;
    // This comes before the search, so that the eel cannot choose the house it is being driven
    // from.
    breakEelHouse(level, cell);

    // A house under a volcano is out of reach.
    const auto free = std::ranges::find_if(board.eelHouses, [&](int house) { return !board[house].holds(FireStack); });
    if (free == board.eelHouses.end()) return collect(level, cell);

    // The cell is copied first, because the erase makes the iterator invalid.
    const int house = *free;
    board.eelHouses.erase(free);
    // Whatever stood in the house is thrown out, so the exchange brings the eel in and leaves its
    // old cell empty.
    level.discard(house);
    board.exchange(cell, house);
    level.eelCells.push_back(house);
    volley.affected.insert(house);
    effects::eelFlees(level, house);
    iceOrSnailWayClear(level, cell);
}

void breakEelHouse(Level& level, int cell) {
    Block& block = level.board[cell];
    while (const Piece house = block.takeLayer(ElectricEelHouse)) realizeTarget(level, house);
    std::erase(level.board.eelHouses, cell);
    // An eel that flees to cell 12 and is then driven on to 30 charges only the fish around 30,
    // since 12 is struck off here.
    std::erase(level.eelCells, cell);
    if (block.holds(ElectricEel)) block.element->dropStandIn();
}

void electrifyAround(Board& board, int cell) {
    for (const int near : board.around(cell)) {
        if (board[near].holdsFish() && !board[near].holdsFish(FishStatus::Electrified)) {
            board[near].element->setElementStatus(FishStatus::Electrified);
        }
    }
}

// A belt may have carried an eel away from its house, so they are looked for everywhere.
bool wakeEels(Level& level) {
    for (const int cell : level.board.cellsHolding(ElectricEel)) level.board[cell].element->dropStandIn();
    // The list is emptied as it is taken, so a second call finds nothing and returns false.
    const Cells houses = std::exchange(level.eelCells, {});
    for (const int house : houses) electrifyAround(level.board, house);
    return !houses.empty();
}

} // namespace qv
