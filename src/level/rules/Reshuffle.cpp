#include "level/rules/Reshuffle.h"

#include <algorithm>

#include "level/effects/Swaps.h"

namespace qv {
namespace {

constexpr std::size_t windowLength = 3;

// Three usable cells in a line, the far end first.
std::vector<Cells> findWindows(const Board& board, const Cells& usable) {
    std::vector<Cells> windows;
    for (const int first : usable) {
        for (const auto direction : {GEOrientation::Up, GEOrientation::Right}) {
            const int second = board.neighbour(first, direction);
            if (!contains(usable, second)) continue;
            if (const int third = board.neighbour(second, direction); contains(usable, third)) {
                windows.push_back({third, second, first});
            }
        }
    }
    return windows;
}

// The cells of each kind that has enough pieces for a run.
std::vector<Cells> findShoals(const Board& board, const Cells& movable) {
    std::map<ElementType, Cells> byKind;
    for (const int cell : movable) byKind[board[cell].element->getElementType()].push_back(cell);
    std::vector<Cells> shoals;
    for (auto& [kind, cells] : byKind) {
        if (cells.size() >= windowLength) shoals.push_back(std::move(cells));
    }
    return shoals;
}

void plant(Board& board, const Cells& window, Cells shoal) {
    for (std::size_t i = 0; i < windowLength; ++i) {
        const int source = shoal[i];
        board.exchange(window[i], source);
        std::ranges::replace(shoal, window[i], source); // one of the shoal may have been standing there
    }
}

// Moves one piece of the planted run a step aside, and returns where to.
int breakRun(Board& board, const Cells& window, const Cells& loose) {
    for (const int cell : window) {
        for (const int side : board.sides(cell)) {
            // A piece planted in an empty cell may have left its own cell empty.
            if (!contains(loose, side) || !board[side].element ||
                board[side].holds(board[cell].element->getElementType()))
                continue;
            board.exchange(cell, side);
            return side;
        }
    }
    return noCell;
}

// What a deal works with: the pieces that it moves and the cells that it may fill, with the windows and the shoals
// from which it could plant a run.
struct Deck {
    Cells movable;
    Cells usable;
    std::vector<Cells> windows;
    std::vector<Cells> shoals;

    bool canPlant() const { return !windows.empty() && !shoals.empty(); }
};

Deck deckOf(const Board& board) {
    const auto isMovable = [&](const Block& block) {
        return board.isBlockIndexEnable(block.index) &&
               (block.holds(ElementType::Hedgehog) || (block.holdsFish() && !block.holdsFish(FishStatus::Frozen)));
    };
    Deck deck;
    deck.movable = board.cellsWhere(isMovable);
    // The run may also be planted where nothing stands, as long as no closed door keeps the cell.
    deck.usable = board.cellsWhere([&](const Block& block) {
        return isMovable(block) || (block.exists && !block.element && !block.isBlockClosedDoor());
    });
    deck.windows = findWindows(board, deck.usable);
    deck.shoals = findShoals(board, deck.movable);
    return deck;
}

void deal(Level& level, const Cells& cells) {
    std::vector<Piece> pieces;
    for (const int cell : cells) pieces.push_back(level.board.take(cell));
    std::ranges::shuffle(pieces, level.randomEngine);
    for (std::size_t i = 0; i < cells.size(); ++i) level.board.replace(cells[i], pieces[i]);
}

} // namespace

bool canDealARun(const Board& board) {
    const Deck deck = deckOf(board);
    if (deck.windows.empty()) return false;
    std::map<std::pair<ElementType, int>, std::size_t> alike;
    for (const int cell : deck.movable) {
        const GameElement& piece = *board[cell].element;
        const int size = piece.is(ElementType::Hedgehog) ? piece.getElementStatus() : 0;
        if (++alike[{piece.getElementType(), size}] == windowLength) return true;
    }
    return false;
}

bool reshuffle(Level& level) {
    Board& board = level.board;
    const Deck deck = deckOf(board);
    if (!deck.canPlant()) return false;

    const Cells& shoal = randomOneOf(level.randomEngine, deck.shoals);
    // The middle of the list, and so of the board, is the likeliest.
    const Cells& window = deck.windows[std::binomial_distribution(deck.windows.size() - 1, 0.5)(level.randomEngine)];
    plant(board, window, shoal);

    Cells rest = deck.movable;
    std::erase_if(rest, [&](int cell) { return contains(window, cell); });
    std::erase(rest, breakRun(board, window, rest));
    deal(level, rest);
    effects::shuffle(level, board.cellsWhere([&](const Block& block) {
        return block.element && contains(deck.usable, block.index);
    }));
    return true;
}

} // namespace qv
