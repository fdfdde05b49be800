/*
 * Carries out the clearing that has been marked in level.order. clearMarkedCells sends fish to
 * clearFish, which either uses up a shield or collects the fish and hits its neighbours, and sends
 * other cells to clearingAffect as direct hits. New specials are placed after that, and the order
 * is emptied for the next round. Ice and snail way under a collected piece are dealt with through
 * iceOrSnailWayClear.
 */
#include "level/rules/Clearing.h"

#include <algorithm>
#include <ranges>

#include "foundation/sound/AudioEngine.h"
#include "level/Sounds.h"
#include "level/effects/Blasts.h"
#include "level/rules/Hits.h"
#include "level/rules/Scoring.h"
#include "level/rules/creatures/Eel.h"

namespace qv {
namespace {

using enum ElementType;

// Of two steps laid on one cell, the one drawn on top is the later one.
void lightTopSnailWay(Block& block) {
    // The last layer is the top one, so the search runs backwards. If the top step is already lit,
    // a plain one beneath it stays plain.
    const auto layers = block.subElements | std::views::reverse;
    const auto top = std::ranges::find_if(layers, [](const Piece& layer) { return layer->is(SnailWay); });
    if (top != layers.end() && (*top)->is(SnailWay, SnailWayStatus::Plain))
        (*top)->setElementStatus(SnailWayStatus::Lit);
}

// Sea grass and an electric charge each take the blow for their fish.
bool isShielded(Level& level, Block& block) {
    // One blow uses up one shield, grass first. An electrified fish under two layers of grass
    // withstands three blows and is collected by the fourth.
    if (const Piece grass = block.takeLayer(SeaGrass)) {
        realizeTarget(level, grass);
        return true;
    }
    if (!block.holdsFish(FishStatus::Electrified)) return false;
    block.element->setElementStatus(FishStatus::Plain);
    return true;
}

void clearFish(Level& level, Block& block, Volley& volley) {
    // A shielded fish scores nothing, and its neighbours feel nothing either.
    if (isShielded(level, block)) return effects::restore(block);

    const ClearOrder& order = level.order;
    const auto score = order.clearScore.find(block.index);
    collect(level, block.index, score == order.clearScore.end() ? ordinaryScore : score->second,
            block.holdsFish(FishStatus::Sad) || order.clearNoCount.contains(block.index));
    for (const int side : level.board.sides(block.index)) {
        // Marked neighbours get their own turn in clearMarkedCells, so an indirect hit here would
        // strike them twice.
        if (!order.willClear.contains(side)) clearingAffect(level, side, volley, Hit::Indirect);
    }
}

void placeSpecial(Level& level, int cell, ClearOrder::NewSpecial special) {
    // A piece other than a fish keeps its cell, and the special is then not made. An empty cell or
    // a fish gives way.
    if (level.board[cell].element && !level.board[cell].holdsFish()) return;
    level.discard(cell);
    level.board.replace(cell, level.addPiece(special.fish, cell, special.status));
    effects::revealSpecial(*level.board[cell].element);
}

} // namespace

void clearMarkedCells(Level& level) {
    Volley volley;
    for (const int cell : level.order.willClear) {
        if (level.board[cell].holdsFish()) {
            clearFish(level, level.board[cell], volley);
        } else {
            clearingAffect(level, cell, volley, Hit::Direct);
        }
    }
    // This waits until all the hits are done, or a new special could be cleared by the same round
    // that made it.
    for (const auto& [cell, special] : level.order.specialsToCreate) placeSpecial(level, cell, special);
    level.order = {};
}

void collect(Level& level, int cell, int baseScore, bool noCount) {
    realizeTarget(level, level.board.take(cell), baseScore, noCount);
    iceOrSnailWayClear(level, cell);
}

bool thinIceLayer(Level& level, int cell) {
    GameElement* ice = level.board[cell].layer(IceBlock);
    if (!ice) return false;
    // Each call takes off one degree: ice two degrees above Thinnest goes with the third call, and
    // only then counts towards the target.
    if (ice->getElementStatus() > IceStatus::Thinnest) {
        ice->setElementStatus(ice->getElementStatus() - 1, true);
    } else {
        realizeTarget(level, level.board[cell].takeLayer(IceBlock));
    }
    AudioEngine::playEffectOneByOne(Sound::breakIceLayer);
    return true;
}

void iceOrSnailWayClear(Level& level, int cell) {
    // Ice protects the snail way. Even the hit that removes the last of the ice doesn't light the
    // step below.
    if (!thinIceLayer(level, cell)) lightTopSnailWay(level.board[cell]);
}

void subElementsClearAll(Level& level, int cell, bool withEelHouse) {
    Block& block = level.board[cell];
    // Checked before the layers are taken, so the sound plays once however many there are.
    if (block.layer(IceBlock)) AudioEngine::playEffectOneByOne(Sound::breakIceLayer);
    for (const auto type : {IceBlock, SeaGrass}) {
        while (const Piece layer = block.takeLayer(type)) realizeTarget(level, layer);
    }
    if (withEelHouse) breakEelHouse(level, cell);
    // Lights every plain step on the cell, where an ordinary clear lights only the top one.
    for (const Piece& layer : block.subElements) {
        if (layer->is(SnailWay, SnailWayStatus::Plain)) layer->setElementStatus(SnailWayStatus::Lit);
    }
}

} // namespace qv
