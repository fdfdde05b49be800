/*
 * Examines a resting board in three checks, the pearl count, the pieces on show and the hint, and
 * returns the text of the first fault found. The pieces are checked from both ends: each one in a
 * cell must be displayed properly, and each one displayed must belong to a cell.
 */
#include "playtest/play/RestChecks.h"

#include <algorithm>

#include <fmt/core.h>

#include "level/rules/Hint.h"
#include "level/rules/Matches.h"

namespace qv::playtest {
namespace {

using enum ElementType;
using Fault = std::optional<std::string>;

constexpr float tolerance = 0.01f;

std::string describe(const GameElement& piece) {
    return fmt::format("kind {}, status {}", static_cast<int>(piece.getElementType()), piece.getElementStatus());
}

bool isNear(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

// An empty result means that there is no flaw.
std::string_view flawOf(const GameElement& piece, const Block& block) {
    if (!piece.onStage()) return "is not on the board";
    if (!isNear(piece.position(), block.position)) return "stands elsewhere";
    // A volcano's broken plates stay in their cells unseen, as do belts that lead nowhere.
    if (piece.is(FireStack) || piece.is(Conveyor)) return {};
    if (!piece.visible() || piece.opacity() == 0 || !isNear(piece.scale(), {1, 1})) return "cannot be seen in full";
    return {};
}

Fault findMisplacedPiece(const Level& level) {
    // The address of each node that is accounted for, gathered on the way and searched afterwards.
    std::vector<const Node*> held;
    for (const Block& block : level.board.blocks) {
        const auto inspect = [&](const Piece& piece) -> Fault {
            held.push_back(piece.get());
            const auto flaw = flawOf(*piece, block);
            if (flaw.empty()) return std::nullopt;
            return fmt::format("the piece of cell {} ({}) {}", block.index, describe(*piece), flaw);
        };
        if (auto fault = block.element ? inspect(block.element) : std::nullopt) return fault;
        for (const Piece& layer : block.subElements) {
            if (auto fault = inspect(layer)) return fault;
        }
    }
    // Volcano bodies are held outside the cells; unless they are listed here, the search of the
    // layers could report them as pieces without a cell.
    for (const auto& volcano : level.board.bigElements) held.push_back(volcano.body.get());

    // Sorting puts a piece held twice next to itself, and the binary search below depends on it
    // too.
    std::ranges::sort(held);
    if (std::ranges::adjacent_find(held) != held.end()) return "a piece is in two cells";
    for (const auto& layer : {level.boardLayer, level.elementLayer, level.effectLayer}) {
        for (const auto& child : layer->children()) {
            if (std::ranges::binary_search(held, child.get())) continue;
            // Other nodes may lie in these layers freely; only game pieces need a cell.
            if (const auto* piece = dynamic_cast<const GameElement*>(child.get()))
                return fmt::format("a piece ({}) is on the board without a cell", describe(*piece));
        }
    }
    return std::nullopt;
}

Fault findMiscountedPearls(const Level& level) {
    const auto shown = std::ranges::count_if(level.elementLayer->children(), [](const auto& child) {
        const auto* piece = dynamic_cast<const GameElement*>(child.get());
        return piece && piece->is(BlackPearl);
    });
    if (shown == level.board.blackPearlsOnBoard()) return std::nullopt;
    return fmt::format("{} pearls are shown and {} counted", shown, level.board.blackPearlsOnBoard());
}

Fault findUnsoundHint(Board board) {
    // Comes before the trial of the hint: once no run is standing, a run found after the exchange
    // can only come from that move.
    if (const auto runs = findGroups(board); !runs.empty())
        return fmt::format("a run is left standing at cell {}", runs.front().cells.front());
    const auto hint = findHint(board);
    if (!hint) return "the board waits for a move, and there is none";

    const auto [from, to, cells] = *hint;
    // Must be asked before the exchange, while the pieces still stand where the move would start.
    // The exchange is then made on this function's own copy of the board.
    const bool mayMove = board.isBlockIndexEnable(from) && board.isBlockIndexEnable(to) && board.isCanSwap(from, to);
    board.exchange(from, to);
    if (mayMove && (isSpecialPair(*board[from].element, *board[to].element) || !findGroups(board).empty()))
        return std::nullopt;
    return fmt::format("the hinted move {}-{} would be refused", from, to);
}

} // namespace

std::optional<std::string> findFaultAtRest(const Level& level) {
    if (auto fault = findMiscountedPearls(level)) return fault;
    if (auto fault = findMisplacedPiece(level)) return fault;
    return findUnsoundHint(level.board);
}

} // namespace qv::playtest
