#include "level/rules/Reshuffle.h"

#include <algorithm>

#include "level/effects/Swaps.h"

namespace qv {
namespace {

constexpr std::size_t windowLength = 3;

// Three movable cells in a line, the far end first.
std::vector<Cells> findWindows(const Board& board, const Cells& movable) {
    std::vector<Cells> windows;
    for (const int first : movable) {
        for (const auto direction : {GEOrientation::Up, GEOrientation::Right}) {
            const int second = board.neighbour(first, direction);
            if (!contains(movable, second)) continue;
            if (const int third = board.neighbour(second, direction); contains(movable, third)) {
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
            if (!contains(loose, side) || board[side].holds(board[cell].element->getElementType())) continue;
            board.exchange(cell, side);
            return side;
        }
    }
    return noCell;
}

void deal(Level& level, const Cells& cells) {
    std::vector<Piece> pieces;
    for (const int cell : cells) pieces.push_back(level.board.take(cell));
    std::ranges::shuffle(pieces, level.randomEngine);
    for (std::size_t i = 0; i < cells.size(); ++i) level.board.replace(cells[i], pieces[i]);
}

} // namespace

bool reshuffle(Level& level) {
    Board& board = level.board;
    const Cells movable = board.cellsWhere([&](const Block& block) {
        return board.isBlockIndexEnable(block.index) &&
               (block.holds(ElementType::Hedgehog) || (block.holdsFish() && !block.holdsFish(FishStatus::Frozen)));
    });
    const auto windows = findWindows(board, movable);
    const auto shoals = findShoals(board, movable);
    if (windows.empty() || shoals.empty()) return false;

    const Cells& shoal = randomOneOf(level.randomEngine, shoals);
    // The middle of the list, and so of the board, is the likeliest.
    const Cells& window = windows[std::binomial_distribution(windows.size() - 1, 0.5)(level.randomEngine)];
    plant(board, window, shoal);

    Cells rest = movable;
    std::erase_if(rest, [&](int cell) { return contains(window, cell); });
    std::erase(rest, breakRun(board, window, rest));
    deal(level, rest);
    effects::shuffle(level, movable);
    return true;
}

} // namespace qv
