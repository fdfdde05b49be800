#include "level/board/Paths.h"

#include <algorithm>

namespace qv {
namespace {

using enum ElementType;
using enum GEOrientation;

enum class Step { Blocked, Onward, Goal };

// Depth first from the start, trying right, left, up and down in turn and never crossing the path. A cell that has
// led nowhere is not tried again: all that it reaches has been tried too and leads nowhere, so the path found is the
// same. A path may be as long as the board is large, so the search keeps its own stack.
Cells search(const Board& board, int start, const auto& judge) {
    constexpr GEOrientation order[] = {Right, Left, Up, Down};
    Cells path{start};
    std::vector<std::size_t> turns{0}; // how many directions each cell of the path has tried
    std::vector<bool> tried(board.blocks.size());
    tried[start] = true;
    while (!path.empty()) {
        const int from = path.back();
        if (turns.back() == std::size(order)) {
            path.pop_back();
            turns.pop_back();
            continue;
        }
        const GEOrientation direction = order[turns.back()++];
        const int to = board.neighbour(from, direction);
        if (to == noCell || tried[to]) continue;
        const Step step = judge(board[from], direction, board[to]);
        if (step == Step::Blocked) continue;
        path.push_back(to);
        tried[to] = true;
        if (step == Step::Goal) return path;
        turns.push_back(0);
    }
    return {start};
}

// A mark lays a step of its own, which does not make its cell part of another way: only a step laid there does.
bool isWayStep(const Block& block) {
    const auto layers = [&](ElementType type) {
        return std::ranges::count(block.subElements, type, &GameElement::getElementType);
    };
    return layers(SnailWay) > layers(SnailWayMark);
}

} // namespace

Cells findSnailWay(const Board& board, int begin) {
    return search(board, begin, [](const Block&, GEOrientation, const Block& to) {
        if (to.layer(SnailWayMark, SnailWayMarkStatus::End)) return Step::Goal;
        return isWayStep(to) ? Step::Onward : Step::Blocked;
    });
}

Cells findConveyor(const Board& board, int start) {
    const GameElement* belt = board[start].layer(Conveyor);
    const GameElement* end = board[start].layer(ConveyorEnd);
    if (!belt || !end || end->orientation() != opposite(belt->orientation())) return {};

    const Cells path = search(board, start, [](const Block& from, GEOrientation direction, const Block& to) {
        const GEOrientation flow = from.layer(Conveyor)->orientation();
        if (direction == opposite(flow)) return Step::Blocked;
        if (const auto* closing = to.layer(ConveyorEnd))
            return closing->orientation() == flow ? Step::Goal : Step::Blocked;
        return to.layer(Conveyor) ? Step::Onward : Step::Blocked;
    });
    return path.size() > 1 ? path : Cells{};
}

} // namespace qv
