/*
 * Formats boards, tallies and moves as text or as JSON on one line, and reads moves back. Both
 * board formats share the helpers for targets, kinds and outcomes, and `joined` builds their
 * lists. parseMoves takes what movesAsText writes and checks it against the size of the level's
 * board.
 */
#include "playtest/play/Reports.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/formats/Reading.h"
#include "level/board/LevelNames.h"

namespace qv::playtest {
namespace {

std::string joined(const auto& items, auto describe, std::string_view between = ",") {
    std::vector<std::string> texts;
    for (const auto& item : items) texts.push_back(describe(item));
    return fmt::format("{}", fmt::join(texts, between));
}

int kindOf(const Piece& piece) {
    return static_cast<int>(piece->getElementType());
}

std::string_view nameOf(ElementType target) {
    // The target must be among the named ones, as the result of the search is used unchecked.
    return std::ranges::find(targetNames(), target, &TargetName::type)->name;
}

std::string_view outcomeOf(const Session& session) {
    // A won session is over as well, so winning has to be asked first.
    return session.isWon() ? "won" : session.isOver() ? "lost" : "playing";
}

std::string cellAsJson(const Block& block) {
    // A missing cell still takes its place in the list, so that the position of an entry tells its
    // cell.
    if (!block.exists) return "null";
    const Piece& piece = block.element;
    const auto layers = joined(block.subElements, [](const Piece& layer) {
        return fmt::format("[{},{}]", kindOf(layer), layer->getElementStatus());
    });
    return fmt::format(R"({{"kind":{},"status":{},"multiple":{},"layers":[{}]}})",
                       piece ? std::to_string(kindOf(piece)) : "null", piece ? piece->getElementStatus() : 0,
                       piece ? piece->getMultiple() : 0, layers);
}

// The kind, then the status unless that is 0, then a + for a cell with layers.
std::string cellAsText(const Block& block) {
    if (!block.exists) return "";
    const Piece& piece = block.element;
    // Kind 7 with status 2 and a layer becomes "7:2+", and an existing cell without a piece is
    // ".".
    std::string text = piece ? std::to_string(kindOf(piece)) : ".";
    if (piece && piece->getElementStatus() != 0) text += fmt::format(":{}", piece->getElementStatus());
    return block.subElements.empty() ? text : text + '+';
}

} // namespace

std::string boardAsText(const Session& session, int move) {
    const Level& level = session.level();
    const auto targets = joined(
        level.targets,
        [](const auto& entry) {
            return fmt::format("{} {}/{}", nameOf(entry.first), entry.second.realized, entry.second.target);
        },
        ", ");
    std::string text = fmt::format("Move {}: {}, {} steps, score {}, {}\n", move, outcomeOf(session), level.steps,
                                   level.score, targets);
    // Row 0 is at the bottom, so the rows are printed from the last one down.
    for (int row = level.board.rows() - 1; row >= 0; --row) {
        // Each row is labelled with the index of its first cell, in the numbering that moves use.
        text += fmt::format("{:3} |", level.board.cellAt(0, row));
        for (int column = 0; column < level.board.columns(); ++column)
            text += fmt::format(" {:5}", cellAsText(level.board[level.board.cellAt(column, row)]));
        text += '\n';
    }
    return text;
}

std::string boardAsJson(const Session& session, int move) {
    const Level& level = session.level();
    const auto targets = joined(level.targets, [](const auto& entry) {
        return fmt::format(R"("{}":[{},{}])", nameOf(entry.first), entry.second.realized, entry.second.target);
    });
    // Doubled braces are how fmt writes a single literal one.
    return fmt::format(R"({{"move":{},"steps":{},"score":{},"outcome":"{}","targets":{{{}}},"cells":[{}]}})", move,
                       level.steps, level.score, outcomeOf(session), targets, joined(level.board.blocks, cellAsJson));
}

std::string tallyAsText(int level, const Tally& tally) {
    // The cast keeps the fraction: 250 moves in 12 runs print as 20.8.
    return fmt::format("{}: {} of {} won, with 0 to 3 stars {}; {:.1f} moves a run; {} faults",
                       level > 0 ? fmt::format("Level {}", level) : "The level", tally.wins, tally.runs,
                       fmt::join(tally.stars, "/"), static_cast<double>(tally.moves) / tally.runs, tally.faults);
}

std::string tallyAsJson(int level, const Tally& tally) {
    return fmt::format(
        R"({{"level":{},"runs":{},"wins":{},"winsBeforeAMove":{},"stars":[{}],"moves":{},"frames":{},"faults":{}}})",
        level, tally.runs, tally.wins, tally.winsBeforeAMove, fmt::join(tally.stars, ","), tally.moves, tally.frames,
        tally.faults);
}

std::string movesAsText(const std::vector<Swap>& moves) {
    return joined(moves, [](Swap move) { return fmt::format("{}-{}", move.from, move.to); });
}

Result<std::vector<Swap>> parseMoves(std::string_view text, const LevelFile& file) {
    // Built only for its geometry, the number of cells and which of them adjoin.
    const Board board(file.columns, file.rows);
    std::vector<Swap> moves;
    while (!text.empty()) {
        const auto item = text.substr(0, text.find(','));
        // Drops the item and its comma. The last item has no comma, and removing more than is left
        // would be undefined, hence the minimum: "12-13,40-31" loses 6 characters, then 5.
        text.remove_prefix(std::min(item.size() + 1, text.size()));
        const auto dash = item.find('-');
        const auto from = parseNumber<int>(item.substr(0, dash));
        // Without a dash, npos + 1 would wrap to 0 and read the first number again as the second.
        const auto to = dash == item.npos ? std::nullopt : parseNumber<int>(item.substr(dash + 1));
        // The upper bound must be checked before `sides` is asked about the cell. No minus sign
        // can get into `from`, because the item is cut at its first dash; `to` is covered by
        // having to be one of the sides.
        if (!from || !to || *from >= std::ssize(board.blocks) || !contains(board.sides(*from), *to))
            return Failure{fmt::format("the move \"{}\" does not name two neighbouring cells", item)};
        moves.push_back({*from, *to});
    }
    return moves;
}

} // namespace qv::playtest
