/*
 * Gathers the level's layers, the grid and the keeper in one layer and fits that between two
 * heights of the window. The constructor sizes itself to the board and its extras first, then
 * places and scales itself, and fills itself last. The grid and the level's layers share one
 * origin, so a cell's position means the same in all of them.
 */
#include "level/hud/BoardView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/nodes/Timeline.h"

namespace qv {
namespace {

constexpr float collectorStrip = 38;
constexpr float keeperOverlap = 30; // how far the keeper may reach up towards the top bar
constexpr float patrolSeconds = 5;

} // namespace

BoardView::BoardView(const Level& level, float bottom, float top) {
    const Board& board = level.board;
    const Piece& keeper = board.butterflyKeeper;
    const Vec2 origin{0, board.blackPearlCollectorColumns.empty() ? 0 : collectorStrip};
    // This has to come before setSize, after which width() would be the width of the board.
    const Size room{width(), top - bottom + (keeper ? keeperOverlap : 0)};

    setSize({board.size().width, board.size().height + origin.y + (keeper ? keeper->height() : 0)});
    setPosition(Vec2(0, bottom) + room.centre() - centre());
    // The board is never enlarged. The scale is rounded down, 0.8767 to 0.876, since rounding up
    // could push the board out of its room.
    const float fit = std::min({room.width / width(), room.height / height(), 1.f});
    setScale(std::floor(fit * 1000) / 1000);

    addGrid(board, origin);
    if (keeper) addKeeper(keeper);
    for (const auto& layer : {level.boardLayer, level.elementLayer, level.effectLayer}) addAt(layer, origin);
}

void BoardView::addGrid(const Board& board, Vec2 origin) {
    const auto grid = addAt(make<Node>(board.size()), origin);
    for (const Block& block : board.blocks) {
        if (block.exists) grid->addAt(sprite("play-grid.png"), block.position);
    }
    for (const int column : board.blackPearlCollectorColumns) {
        // The column number serves as a cell index, which gives that column's cell in the first
        // row; the collector hangs one cell below it.
        grid->addAt(make<GameElement>(ElementType::BlackPearlCollector), board[column].position - Vec2(0, cellSize));
    }
}

void BoardView::addKeeper(const Piece& keeper) {
    // On a width of 600, a keeper 100 wide starts at 575 and patrols down to 25 and back.
    const Vec2 beat{width() - keeper->width() / 2, 0};
    addAt(keeper, {width() - keeper->width() / 4, height() - keeper->height() / 2}, 1)
        ->run(forever(sequence(moveBy(patrolSeconds, -beat), moveBy(patrolSeconds, beat))));
    addAt(make<Timeline>("npc_bf1.csb"), {width() / 2, keeper->y()}, -1)->loop();
}

} // namespace qv
