#include "level/board/Board.h"

#include <algorithm>
#include <cmath>

namespace qv {

using enum ElementType;

bool contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

GameElement* Block::layer(ElementType type) const {
    const auto found = std::ranges::find(subElements, type, &GameElement::getElementType);
    return found == subElements.end() ? nullptr : found->get();
}

GameElement* Block::layer(ElementType type, int status) const {
    const auto found = std::ranges::find_if(subElements, [&](const Piece& layer) { return layer->is(type, status); });
    return found == subElements.end() ? nullptr : found->get();
}

Piece Block::takeLayer(ElementType type) {
    const auto found = std::ranges::find(subElements, type, &GameElement::getElementType);
    if (found == subElements.end()) return nullptr;
    Piece taken = *found;
    subElements.erase(found);
    return taken;
}

bool Block::isCanForFull() const {
    return element && (isCanMoveByPlayer(element->getElementType()) || element->is(CoralSeed)) &&
           !element->isFish(FishStatus::Electrified) && !isBlockClosedDoor() && !layer(SeaGrass);
}

Board::Board(int columns, int rows) : columns_(columns), rows_(rows) {
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            blocks.push_back({false, cellAt(col, row), row, col, (Vec2(col, row) + 0.5f) * cellSize});
        }
    }
}

int Board::cellAt(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < rows_ ? row * columns_ + column : noCell;
}

// A point on the line between two cells belongs to the one on the left or below.
int Board::getBlockIndex(Vec2 point) const {
    if (!Rect{0, 0, size().width, size().height}.contains(point)) return noCell;
    const auto along = [](float distance) { return std::max(static_cast<int>(std::ceil(distance / cellSize)) - 1, 0); };
    return cellAt(along(point.x), along(point.y));
}

int Board::neighbour(int cell, GEOrientation direction) const {
    using enum GEOrientation;
    return cellAt(blocks[cell].col + (direction == Right) - (direction == Left),
                  blocks[cell].row + (direction == Up) - (direction == Down));
}

Cells Board::sides(int cell) const {
    using enum GEOrientation;
    Cells found{neighbour(cell, Left), neighbour(cell, Right), neighbour(cell, Down), neighbour(cell, Up)};
    std::erase(found, noCell);
    return found;
}

Cells Board::around(int cell) const {
    Cells found = sides(cell);
    for (const int up : {1, -1}) {
        for (const int across : {-1, 1}) found.push_back(cellAt(blocks[cell].col + across, blocks[cell].row + up));
    }
    std::erase(found, noCell);
    return found;
}

Cells Board::cellsHolding(ElementType type) const {
    return cellsWhere([type](const Block& block) { return block.holds(type); });
}

bool Board::isBlockIndexEnable(int cell, bool forced) const {
    if (cell < 0 || cell >= std::ssize(blocks) || !blocks[cell].element) return false;
    const Block& block = blocks[cell];
    const ElementType type = block.element->getElementType();
    return (isCanMoveByPlayer(type) || (forced && isCanForceMove(type))) && !block.holdsFish(FishStatus::Electrified) &&
           !block.layer(SnowBlock) && !block.layer(SeaGrass) && !block.isBlockClosedDoor();
}

bool Board::isCanSwap(int a, int b) const {
    return std::ranges::none_of(walls, [&](const auto& wall) {
        return (wall.first == a && wall.second == b) || (wall.first == b && wall.second == a);
    });
}

int Board::channelEnd(const GameElement& layer, int channelType) const {
    const auto& ends = channels.at(layer.tag());
    const auto end = ends.find(channelType);
    return end == ends.end() ? noCell : end->second;
}

// A cell passes when it holds a piece that may fall, or is empty and fed through its channel or from above. The climb
// from cell to cell can be as long as the board is large, so it keeps the cells waiting on it in a list of its own.
bool Board::isNearbyCanForFull(int cell) const {
    struct Waiting {
        int cell;
        bool onChannel; // on the cell above the channel's entrance; else on the cell above it
    };
    std::vector<Waiting> waiting;
    Cells exitsTried;
    for (;;) {
        const Block& block = blocks[cell];
        const int above = neighbour(cell, GEOrientation::Up);
        bool passes = false;
        if (!block.exists) {
            passes = false;
        } else if (block.element) {
            passes = block.isCanForFull() && opensDown(cell);
        } else if (const int entrance = untriedEntrance(block, exitsTried);
                   entrance != noCell && blocks[entrance].isCanForFull()) {
            passes = opensDown(cell);
        } else if (entrance != noCell && neighbour(entrance, GEOrientation::Up) != noCell) {
            waiting.push_back({cell, true});
            cell = neighbour(entrance, GEOrientation::Up);
            continue;
        } else if (above == noCell) {
            passes = opensDown(cell);
        } else {
            waiting.push_back({cell, false});
            cell = above;
            continue;
        }

        // The answer goes down to the cells waiting on it. One whose channel failed may still be fed from above.
        for (;; waiting.pop_back()) {
            if (waiting.empty()) return passes;
            const auto [below, onChannel] = waiting.back();
            const int up = neighbour(below, GEOrientation::Up);
            if (passes || !onChannel) {
                passes = passes && opensDown(below);
            } else if (up == noCell) {
                passes = opensDown(below);
            } else {
                waiting.back().onChannel = false;
                cell = up;
                break;
            }
        }
    }
}

bool Board::opensDown(int cell) const {
    return blocks[cell].row == 0 || isCanSwap(cell, cell - columns_);
}

// An exit may lie above its own entrance, so each is followed only once.
int Board::untriedEntrance(const Block& block, Cells& exitsTried) const {
    const GameElement* exit = block.layer(Channel, ChannelType::Out);
    if (!exit || block.isBlockClosedDoor() || contains(exitsTried, block.index)) return noCell;
    exitsTried.push_back(block.index);
    return channelEnd(*exit, ChannelType::In);
}

bool Board::isCanAutoMoveTo(int from, int to, bool throughChannel) const {
    const Block& source = blocks[from];
    const Block& target = blocks[to];
    if (!target.exists || target.element || target.isBlockClosedDoor()) return false;
    if (throughChannel) return true;
    if (target.layer(Channel, ChannelType::Out) || !isCanSwap(from, to)) return false;
    if (source.row == target.row || source.col == target.col) return true;

    // A slide needs one of the two ways round the corner to be free of walls.
    const auto isOpenVia = [&](int corner) { return isCanSwap(from, corner) && isCanSwap(corner, to); };
    return isOpenVia(cellAt(target.col, source.row)) || isOpenVia(cellAt(source.col, target.row));
}

} // namespace qv
