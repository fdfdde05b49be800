/*
 * Builds the starting board in passes that depend on their order. setUpBoard first groups the
 * placements by cell, so that fillCell sees all that a cell holds before it settles on one piece,
 * with the rest added as layers. Volcanoes come next, because each takes over four cells and
 * throws out the pieces placed there. Only then are the fish around the eels charged and the snail
 * ways and belts traced, since these steps read the filled cells.
 */
#include "level/rules/Setup.h"

#include "level/board/Paths.h"
#include "level/rules/creatures/Eel.h"

namespace qv {
namespace {

using enum ElementType;

// What a cell's placements leave as its piece. The last main one wins, except that a snail is never replaced.
struct MainPiece {
    ElementType type = Random;
    int status = 0;
    int mood = FishStatus::Plain;

    void consider(const Placement& placed) {
        // A begin mark turns the cell into a snail even after another main placement, and the
        // check below then ignores whatever follows.
        if (placed.type == SnailWayMark && placed.status == SnailWayMarkStatus::Begin) *this = {Snail};
        if (!placed.isMain() || type == Snail) return;
        // A mood is a placement of its own and leaves the type alone, so the order does not
        // matter: SadFish then FishRed, or FishRed then SadFish, both give a sad red fish.
        if (isOneOf(placed.type, SadFish, ColorfulFish)) {
            mood = placed.type == SadFish ? FishStatus::Sad : FishStatus::Colourful;
        } else {
            *this = {placed.type, placed.status, mood};
        }
    }
};

void addPlacedLayer(Level& level, int cell, const Placement& placed) {
    Board& board = level.board;
    const Piece layer = level.addLayer(placed.type, cell, placed.status);
    switch (placed.type) {
    case SnailWayMark: level.addLayer(SnailWay, cell); break;
    case Conveyor: layer->setVisible(false); break; // until it proves to be part of a whole belt
    case Channel:
        layer->setTag(placed.group);
        // A group keeps one cell for each status, so a second placement with the same group and
        // status takes the place of the first.
        board.channels[placed.group][placed.status] = cell;
        break;
    case Line:
        // A line that faces off the board has no cell behind it, so there is no wall to record.
        if (const int behind = board.neighbour(cell, layer->orientation()); behind != noCell)
            board.walls.emplace(cell, behind);
        break;
    default: break;
    }
}

void fillCell(Level& level, int cell, const std::vector<Placement>& placements) {
    Board& board = level.board;
    board[cell].exists = true;
    MainPiece main;
    for (const auto& placed : placements) {
        main.consider(placed);
        if (!placed.isMain()) addPlacedLayer(level, cell, placed);
    }

    // The type is still Random when a cell has only layers or a mood. It then gets a fish of a
    // drawn colour, which keeps the mood.
    if (main.type == Random) main.type = randomOneOf(level.randomEngine, level.spawn.randomFishTypes);
    board.replace(cell, level.addPiece(main.type, cell, isFishElement(main.type) ? main.mood : main.status));

    if (main.type == Butterfly && !board.butterflyKeeper) board.butterflyKeeper = make<GameElement>(ButterflyKeeper);
    if (main.type == BlackPearl && level.hasBlackPearlTarget()) level.lastPearlColumn = board[cell].col;
    // Only houses without an eel are listed, since chaseEel takes its refuge from this list. The
    // loop above must have added the layers by now.
    if (main.type != ElectricEel && board[cell].layer(ElectricEelHouse)) board.eelHouses.push_back(cell);
}

void addVolcano(Level& level, int bottomLeft) {
    Board& board = level.board;
    // Cells are numbered row by row from the bottom. With 9 columns, a bottom left of 10 gives the
    // cells 19, 20, 10 and 11.
    const int topLeft = bottomLeft + board.columns();
    const Cells cells{topLeft, topLeft + 1, bottomLeft, bottomLeft + 1};
    const Vec2 centre = board[bottomLeft].position + cellSize / 2;
    board.bigElements.push_back(
        {level.boardLayer->addAt(make<GameElement>(FireStack, VolcanoStatus::Body), centre, 2), cells});

    // The status counts up along the list, so the corner values must be consecutive in the same
    // order: top left, top right, bottom left, bottom right.
    int corner = VolcanoStatus::TopLeft;
    for (const int cell : cells) {
        board[cell].exists = true;
        level.discard(cell);
        board.replace(cell, level.addPiece(FireStack, cell, corner++));
    }
}

void traceConveyor(Board& board, int start) {
    const Cells belt = findConveyor(board, start);
    // setUpBoard tries every cell as a start, and an empty result adds nothing. The belts stored
    // here thus have at least one cell, which the shift of a belt relies on.
    if (belt.empty()) return;
    board.conveyors.push_back(belt);
    for (std::size_t i = 0; i < belt.size(); ++i) {
        GameElement* link = board[belt[i]].layer(Conveyor);
        if (!link) continue; // a closing end needs no belt under it
        link->setVisible(true);
        if (i % 2 == 1) link->starAnimation(true); // out of step with its neighbours
    }
}

} // namespace

void setUpBoard(Level& level, const LevelFile& file) {
    Board& board = level.board;
    board.blackPearlCreatorColumns = file.blackPearlCreatorColumns;

    // The map runs in rising cell order. That fixes the order of the eel houses, and leaves
    // lastPearlColumn at the pearl in the highest cell.
    std::map<int, std::vector<Placement>> byCell;
    Cells volcanoes;
    for (const auto& placed : file.placements) {
        const int cell = board.cellAt(placed.column, placed.row);
        // A collector only gives its column. By itself it does not make the cell exist.
        if (placed.type == BlackPearlCollector) {
            board.blackPearlCollectorColumns.push_back(placed.column);
        } else if (placed.type == FireStack) {
            volcanoes.push_back(cell);
        } else {
            byCell[cell].push_back(placed);
        }
    }

    for (const auto& [cell, placements] : byCell) fillCell(level, cell, placements);
    for (const int cell : volcanoes) addVolcano(level, cell);
    for (const int cell : board.cellsHolding(ElectricEel)) electrifyAround(board, cell);
    for (const Block& block : board.blocks) {
        if (block.layer(SnailWayMark, SnailWayMarkStatus::Begin))
            board.snailWays.push_back(findSnailWay(board, block.index));
        traceConveyor(board, block.index);
    }
}

} // namespace qv
