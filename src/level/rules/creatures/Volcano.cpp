/*
 * Breaks a volcano's plates and, once none is visible, lets it erupt. Each stage starts from the
 * end of the effect before it: crumbling leads to the check for bare volcanoes, the eruption to
 * the fireballs, and a fireball's landing to the change in its target.
 */
#include "level/rules/creatures/Volcano.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "level/effects/Collecting.h"
#include "level/effects/Obstacles.h"
#include "level/rules/Clearing.h"
#include "level/rules/Hits.h"

namespace qv {
namespace {

using enum ElementType;

void discharge(Level& level, const Block& block) {
    // Asked again on landing, since the fish may have changed or gone while the fireball flew.
    if (block.holdsFish(FishStatus::Electrified)) block.element->setElementStatus(FishStatus::Plain);
    level.elementLayer->run(effects::puff(level, block.position));
}

void melt(Level& level, const Block& block) {
    thinIceLayer(level, block.index);
    if (block.holds(IceBlock)) strike(level, block.index);
}

void throwFireballs(Level& level, Vec2 crater) {
    for (const Block& block : level.board.blocks) {
        const bool charged = block.holdsFish(FishStatus::Electrified);
        if (!charged && !block.holds(IceBlock) && !block.layer(IceBlock)) continue;
        // `charged` is fixed at launch and decides what the landing does, whatever the cell holds
        // by then. The block is held by reference, so the board's blocks must stay where they are
        // until then.
        level.elementLayer->run(sequence(effects::fireball(level, crater, block.position),
                                         [&level, &block, charged] { (charged ? discharge : melt)(level, block); }));
    }
}

void erupt(Level& level, const Board::BigElement& volcano) {
    for (const int cell : volcano.cells) {
        if (level.board[cell].holds(FireStack)) level.discard(cell);
    }
    // Copied out here because the body is removed before the fireballs need the position.
    const Vec2 crater = volcano.body->position();
    volcano.body->remove();
    effects::eruption(level, crater, [&level, crater] { throwFireballs(level, crater); });
}

void eruptUncovered(Level& level) {
    Board& board = level.board;
    const auto isPlated = [&](int cell) { return board[cell].holds(FireStack) && board[cell].element->visible(); };
    // Taking the whole list and putting back the plated ones makes each volcano erupt once. If its
    // last two plates crumble together, the first to finish finds none visible and sets it off,
    // and the second no longer finds it listed.
    for (const auto& volcano : std::exchange(board.bigElements, {})) {
        if (std::ranges::any_of(volcano.cells, isPlated)) {
            board.bigElements.push_back(volcano);
        } else {
            erupt(level, volcano);
        }
    }
}

} // namespace

void breakPlate(Level& level, int cell) {
    GameElement& plate = *level.board[cell].element;
    // A hidden plate is already broken, and another hit on it must not start a second crumbling.
    if (!plate.visible()) return;
    plate.setVisible(false);
    level.elementLayer->run(sequence(effects::crumble(level, plate), [&level] { eruptUncovered(level); }));
}

} // namespace qv
