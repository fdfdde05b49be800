#pragma once

#include <map>
#include <optional>
#include <vector>

#include "level/board/GameElement.h"

namespace qv {

// A cell is named by its index: row x columns + column, with row 0 at the bottom.
using Cells = std::vector<int>;
inline constexpr int noCell = -1;

struct Block {
    bool exists = false; // false for a hole, which never holds anything
    int index = 0;
    int row = 0;
    int col = 0;
    Vec2 position;                  // of its centre, in the board's layers
    Piece element;                  // the piece that fills it, or none
    std::vector<Piece> subElements; // its layers, in the order added

    // Each of these is false for an empty cell and for a hole.
    bool holds(ElementType type) const { return element && element->is(type); }
    bool holds(ElementType type, int status) const { return element && element->is(type, status); }
    bool holdsFish() const { return element && element->isFish(); }
    bool holdsFish(int status) const { return element && element->isFish(status); }
    bool holdsSpecialFish() const { return element && element->isSpecialFish(); }

    // The first layer of a kind, or none.
    GameElement* layer(ElementType type) const;
    GameElement* layer(ElementType type, int status) const;
    Piece takeLayer(ElementType type);

    bool isBlockClosedDoor() const { return layer(ElementType::Door, DoorStatus::Closed) != nullptr; }
    // Whether its piece may fall. Creatures eat, and butterflies pass, only such pieces.
    bool isCanForFull() const;
    bool holdsLooseFish() const { return holdsFish() && isCanForFull(); }
};

// The grid and what is built into it. It answers questions; the rules make the changes.
class Board final {
public:
    struct BigElement {
        Piece body;
        Cells cells; // top-left, top-right, bottom-left, bottom-right
    };

    Board(int columns, int rows); // all holes

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    Size boardSize() const { return {float(columns_), float(rows_)}; } // in cells, as the level's map counts them
    Size size() const { return {boardSize().width * cellSize, boardSize().height * cellSize}; } // in points
    Vec2 boardCentre() const { return size().centre(); }

    Block& operator[](int cell) { return blocks[cell]; }
    const Block& operator[](int cell) const { return blocks[cell]; }

    // These give noCell, or leave out, what lies beyond the edge. Holes count as cells.
    int cellAt(int column, int row) const;
    int getBlockIndex(Vec2 point) const;
    int neighbour(int cell, GEOrientation direction) const;
    Cells sides(int cell) const;  // left, right, below, above
    Cells around(int cell) const; // the sides, then the corners

    template <class Condition>
    Cells cellsWhere(Condition condition) const {
        Cells found;
        for (const Block& block : blocks) {
            if (condition(block)) found.push_back(block.index);
        }
        return found;
    }
    Cells cellsHolding(ElementType type) const;
    int blackPearlsOnBoard() const { return static_cast<int>(cellsHolding(ElementType::BlackPearl).size()); }

    // Whether the player may select and swap the cell's piece, with or without the force prop.
    bool isBlockIndexEnable(int cell, bool forced = false) const;
    // Whether no wall stands between two cells.
    bool isCanSwap(int a, int b) const;
    // Whether pieces can come down through the cell: it holds one that may fall, or can be fed from above.
    bool isNearbyCanForFull(int cell) const;
    bool isCanAutoMoveTo(int from, int to, bool throughChannel) const;
    // The cell at the given end of the channel that this layer belongs to, or noCell.
    int channelEnd(const GameElement& layer, int channelType) const;

    // Both hand back the piece that was there. It stays on screen until the caller removes it.
    Piece replace(int cell, Piece piece) { return std::exchange(blocks[cell].element, std::move(piece)); }
    Piece take(int cell) { return replace(cell, nullptr); }
    void exchange(int a, int b) { std::swap(blocks[a].element, blocks[b].element); }

    std::vector<Block> blocks;
    std::vector<BigElement> bigElements;
    Cells eelHouses;              // the free ones, in the order that eels will take them
    std::vector<Cells> snailWays; // each from its beginning to its end
    std::vector<Cells> conveyors;
    std::vector<int> blackPearlCreatorColumns;
    std::vector<int> blackPearlCollectorColumns;
    std::map<int, std::map<int, int>> channels; // group, then ChannelType, to cell
    std::multimap<int, int> walls;              // a cell, and its neighbour behind a wall
    Piece butterflyKeeper;

private:
    bool opensDown(int cell) const; // it is in the bottom row, or no wall closes its bottom side
    int untriedEntrance(const Block& block, Cells& exitsTried) const;

    int columns_;
    int rows_;
};

bool contains(const std::vector<int>& list, int value);

} // namespace qv
