/*
 * Spreads blasts over the board by marking cells in the clear order while their pieces stay where
 * they are. checkWillClear marks a cell and hands a special fish there to specialWillClear, whose
 * blast calls checkWillClear again for the cells it covers. This recursion ends because only the
 * first marking of a cell can fire its fish. Sea grass does not wait for the clear step:
 * readyForFishClear takes it off and scores it at once.
 */
#include "level/rules/Specials.h"

#include <cstdlib>

#include "data/progress/AchievementInfo.h"
#include "level/effects/Blasts.h"
#include "level/rules/Scoring.h"

namespace qv {
namespace {

constexpr int bombRadius = 2;
// Random is free to serve as a marker here, because fillCell draws a real type before it adds a
// piece.
constexpr ElementType everyFish = ElementType::Random;

void blastCells(Level& level, auto isCovered) {
    for (const int cell : level.board.cellsWhere(isCovered)) {
        readyForFishClear(level, cell);
        checkWillClear(level, cell);
    }
}

void lineWillClear(Level& level, int cell, bool vertical) {
    const Block& origin = level.board[cell];
    effects::lineBlast(level, cell, vertical);
    blastCells(level, [&](const Block& block) { return vertical ? block.col == origin.col : block.row == origin.row; });
}

// When every fish goes, the specials among them go quietly.
void magicWillClear(Level& level, int cell, const Piece& other) {
    level.order.willClear.insert(cell);
    const Piece centre = level.board[cell].element;
    if (!centre) return;
    const ElementType prey =
        other && other->isFish(FishStatus::Magic) ? everyFish : (other ? other : centre)->getElementType();
    // A colour is swept once for each clear order. A second magic fish with the same prey has its
    // own cell marked and does nothing more.
    if (!level.order.magicTypesDone.insert(prey).second) return;

    const Cells caught = level.board.cellsWhere([&](const Block& block) {
        if (block.index == cell || !block.holdsFish()) return false;
        // Magic fish of the colour are left out of its sweep; only the sweep of every fish takes
        // them.
        return prey == everyFish || (block.holds(prey) && !block.holdsFish(FishStatus::Magic));
    });
    for (const int victim : caught) {
        readyForFishClear(level, victim);
        // Marked beforehand, the cell is no longer new to checkWillClear, so a special there does
        // not fire.
        if (prey == everyFish) level.order.willClear.insert(victim);
        checkWillClear(level, victim);
    }
    effects::whirlpool(level, cell, caught);
    if (prey == everyFish) AchievementInfo::getInstance().realizeAchievement(AchievementType::SwapTwoMagics, 1);
}

} // namespace

void checkWillClear(Level& level, int cell) {
    const Block& block = level.board[cell];
    // A row blast that catches a column blast fires it. The column covers the crossing cell again,
    // but that is marked already, so the chain stops there.
    if (level.order.willClear.insert(cell).second && block.holdsSpecialFish()) {
        specialWillClear(level, block.element->getElementStatus(), cell);
    }
}

void specialWillClear(Level& level, int status, int cell, const Piece& other) {
    switch (status) {
    case FishStatus::RowBlast: return lineWillClear(level, cell, false);
    case FishStatus::ColumnBlast: return lineWillClear(level, cell, true);
    case FishStatus::Magic: return magicWillClear(level, cell, other);
    case FishStatus::Bomb: return superBombWillClear(level, cell, bombRadius);
    }
}

void superBombWillClear(Level& level, int cell, int radius) {
    const Block& origin = level.board[cell];
    effects::bombBlast(level, cell);
    // The blast covers its own centre. Marking that first keeps a special fish there from firing
    // as well.
    level.order.willClear.insert(cell);
    blastCells(level, [&](const Block& block) {
        // The area is a diamond. At radius 2 it takes in a diagonal neighbour (1 + 1) but not a
        // cell two rows up and one column across (2 + 1), 13 cells in all on an open board.
        return std::abs(block.row - origin.row) + std::abs(block.col - origin.col) <= radius;
    });
}

void readyForFishClear(Level& level, int cell) {
    Block& block = level.board[cell];
    while (const Piece grass = block.takeLayer(ElementType::SeaGrass)) realizeTarget(level, grass);
    if (block.element && block.element->isAfflictedFish()) block.element->setElementStatus(FishStatus::Plain);
}

} // namespace qv
