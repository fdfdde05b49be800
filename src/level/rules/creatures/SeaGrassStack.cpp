/*
 * Runs the sea grass stacks in the order given, with one set of touched cells shared by the whole
 * pass. A stack first sorts the fish in its line into bare and grassed, then either shoots or
 * takes back, never both.
 */
#include "level/rules/creatures/SeaGrassStack.h"

#include "level/effects/SeaGrass.h"
#include "level/rules/creatures/Habits.h"

namespace qv {
namespace {

using enum ElementType;

constexpr std::size_t grassPerShot = 2;

// The first cell that fails this ends the line, so a gap or a frozen fish shields what lies behind
// it.
bool isInReach(const Block& block) {
    return block.holdsFish() && !block.isBlockClosedDoor() &&
           !isOneOf(block.element->getElementStatus(), FishStatus::Frozen, FishStatus::Electrified);
}

// `touched` holds the cells whose grass came or went during this turn end; no other stack undoes that at once.
bool actOnLine(Level& level, int stack, std::set<int>& touched) {
    Board& board = level.board;
    const GEOrientation direction = board[stack].element->orientation();
    Cells bare;
    Cells grassed;
    for (int cell = board.neighbour(stack, direction); cell != noCell && isInReach(board[cell]);
         cell = board.neighbour(cell, direction)) {
        // A touched cell is left out of both lists, but the scan goes on past it.
        if (!touched.contains(cell)) (board[cell].layer(SeaGrass) ? grassed : bare).push_back(cell);
    }

    const bool shoots = !bare.empty();
    bare.resize(std::min(bare.size(), grassPerShot));
    std::vector<Piece> tufts;
    // With three bare fish and two grassed, successive actions cover two, then one, then take back
    // all five.
    for (const int cell : shoots ? bare : grassed) {
        tufts.push_back(shoots ? level.addLayer(SeaGrass, cell) : board[cell].takeLayer(SeaGrass));
        touched.insert(cell);
    }

    // Nothing is in reach, or other stacks have already touched all of it.
    if (tufts.empty()) {
        board[stack].element->starAnimation(true);
    } else {
        (shoots ? effects::shootGrass : effects::retractGrass)(level, stack, tufts);
    }
    return !shoots && !tufts.empty();
}

} // namespace

bool runSeaGrassStacks(Level& level, const Cells& stacks) {
    std::set<int> touched;
    bool tookBack = false;
    for (const int cell : stacks) {
        GameElement& stack = *level.board[cell].element;
        if (isSecondTurn(stack)) {
            tookBack |= actOnLine(level, cell, touched);
        } else {
            stack.starAnimation(true);
        }
    }
    return tookBack;
}

} // namespace qv
