/*
 * Lists the swaps that a board accepts and picks one, either at random or by the best Appraisal
 * with some noise added. Both bots draw from the caller's random engine, so a seed repeats a
 * choice only while the number and order of draws stay the same.
 */
#include "playtest/play/Bots.h"

#include <algorithm>

#include "level/rules/Hint.h"
#include "playtest/play/Appraisal.h"

namespace qv::playtest {
namespace {

constexpr float whim = 0.5f; // how far the greedy bot's judgement wavers

// Which piece is dragged decides where a pair of specials goes off, so both ways are played.
Swap eitherWay(Swap swap, RandomEngine& random) {
    return randomInt(random, 0, 1) ? swap : Swap{swap.to, swap.from};
}

} // namespace

std::vector<Swap> legalSwaps(const Board& board) {
    std::vector<Swap> swaps;
    for (const Block& block : board.blocks) {
        const int from = block.index;
        if (!board.isBlockIndexEnable(from)) continue;
        // Looking only right and up meets each pair of neighbours once.
        for (const auto direction : {GEOrientation::Right, GEOrientation::Up}) {
            const int to = board.neighbour(from, direction);
            if (!board.isBlockIndexEnable(to) || !board.isCanSwap(from, to)) continue;
            // Either of the two pieces may be the one that completes a run, so both directions are
            // tried.
            if (isSpecialPair(*block.element, *board[to].element) || !lineUp(board, from, to).empty() ||
                !lineUp(board, to, from).empty()) {
                swaps.push_back({from, to});
            }
        }
    }
    return swaps;
}

Swap randomBot(const Level& level, RandomEngine& random) {
    const auto swaps = legalSwaps(level.board);
    return eitherWay(randomOneOf(random, swaps), random);
}

Swap greedyBot(const Level& level, RandomEngine& random) {
    const Appraisal appraisal(level);
    std::vector<std::pair<float, Swap>> choices;
    for (const Swap swap : legalSwaps(level.board))
        choices.emplace_back(appraisal.worthOf(swap) + randomReal(random, 0, whim), swap);
    // Needs at least one choice. The noise can lift 5.7 over 6.0, but not 5.4.
    return eitherWay(std::ranges::max(choices, {}, &std::pair<float, Swap>::first).second, random);
}

} // namespace qv::playtest
