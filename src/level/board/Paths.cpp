#include "level/board/Paths.h"

namespace qv {
namespace {

using enum ElementType;
using enum GEOrientation;

enum class Step { Blocked, Onward, Goal };

// Depth first from the path's last cell. A cell that has led nowhere once is not tried again.
bool extend(const Board& board, Cells& path, Cells& tried, const auto& judge) {
    const int from = path.back();
    for (const auto direction : {Right, Left, Up, Down}) {
        const int to = board.neighbour(from, direction);
        if (to == noCell || contains(tried, to)) continue;
        const Step step = judge(board[from], direction, board[to]);
        if (step == Step::Blocked) continue;
        path.push_back(to);
        tried.push_back(to);
        if (step == Step::Goal || extend(board, path, tried, judge)) return true;
        path.pop_back();
    }
    return false;
}

Cells search(const Board& board, int start, const auto& judge) {
    Cells path{start};
    Cells tried{start};
    extend(board, path, tried, judge);
    return path;
}

} // namespace

Cells findSnailWay(const Board& board, int begin) {
    return search(board, begin, [](const Block&, GEOrientation, const Block& to) {
        if (to.layer(SnailWayMark)) return to.layer(SnailWayMark, SnailWayMarkStatus::End) ? Step::Goal : Step::Blocked;
        return to.layer(SnailWay) ? Step::Onward : Step::Blocked;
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
