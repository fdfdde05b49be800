/*
 * Finds the groups of pieces that clear together. findRuns collects the straight runs along one
 * axis, takeCross joins a horizontal run with a vertical one that shares a cell, and findGroups
 * puts the results in order. All of them rest on continuesRun, which decides what may stand in a
 * run.
 */
#include "level/rules/Matches.h"

#include <algorithm>

namespace qv {
namespace {

constexpr std::size_t shortestRun = 3;

std::vector<Group> findRuns(const Board& board, Shape shape) {
    const auto forward = shape == Shape::Horizontal ? GEOrientation::Right : GEOrientation::Up;
    // Both cells are tested, because continuesRun judges only the block it is given: a magic fish
    // passed as `first` would otherwise join its neighbour.
    const auto joinsNext = [&](int cell) {
        const int next = cell == noCell ? noCell : board.neighbour(cell, forward);
        const GameElement* piece = next == noCell ? nullptr : board[cell].element.get();
        return piece && continuesRun(board[next], *piece) && continuesRun(board[cell], *piece);
    };

    std::vector<Group> runs;
    for (const Block& block : board.blocks) {
        // Only the first cell of a run gets past this, so each run is found once. For four alike
        // in cells 0 to 3, cell 0 starts it, 1 and 2 have a joining cell before them, and 3 has
        // none after.
        if (!joinsNext(block.index) || joinsNext(board.neighbour(block.index, opposite(forward)))) continue;
        Cells run = findClearBlocks(board, block.index, forward);
        if (run.size() >= shortestRun) runs.push_back({shape, std::move(run)});
    }
    return runs;
}

// Joins a horizontal run with the first vertical one that it meets, which leaves its list.
std::optional<Group> takeCross(const Cells& horizontal, std::vector<Group>& verticals) {
    for (const int shared : horizontal) {
        const auto vertical =
            std::ranges::find_if(verticals, [&](const Group& run) { return contains(run.cells, shared); });
        if (vertical == verticals.end()) continue;
        Group cross{Shape::Cross, {shared}};
        // The shared cell is left out of both copies, as it already stands in front: two runs of 3
        // give a cross of 5.
        std::ranges::remove_copy(vertical->cells, std::back_inserter(cross.cells), shared);
        std::ranges::remove_copy(horizontal, std::back_inserter(cross.cells), shared);
        verticals.erase(vertical);
        return cross;
    }
    return std::nullopt;
}

} // namespace

bool continuesRun(const Block& block, const GameElement& first) {
    if (!block.holds(first.getElementType()) || block.isBlockClosedDoor()) return false;
    const int status = block.element->getElementStatus();
    if (first.isFish()) return !isOneOf(status, FishStatus::Magic, FishStatus::Frozen);
    return first.is(ElementType::Hedgehog, status);
}

Cells findClearBlocks(const Board& board, int start, GEOrientation direction) {
    Cells run;
    const Piece& first = board[start].element;
    for (int cell = start; first && cell != noCell && continuesRun(board[cell], *first);
         cell = board.neighbour(cell, direction)) {
        run.push_back(cell);
    }
    return run;
}

std::vector<Group> findGroups(const Board& board) {
    std::vector<Group> groups = findRuns(board, Shape::Horizontal);
    std::vector<Group> verticals = findRuns(board, Shape::Vertical);
    for (Group& run : groups) {
        if (auto cross = takeCross(run.cells, verticals)) run = std::move(*cross);
    }
    std::ranges::move(verticals, std::back_inserter(groups));
    // Crosses took the places of horizontal runs, so sorting by the order of the Shape values
    // moves them to the end, and stability keeps the found order within a shape.
    std::ranges::stable_sort(groups, {}, &Group::shape);
    return groups;
}

} // namespace qv
