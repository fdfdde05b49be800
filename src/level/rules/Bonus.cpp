/*
 * Turns the steps and special fish left at the end of a level into score. fireAllSpecials marks
 * the specials for clearing, and spendSteps makes new ones out of steps, which a later
 * fireAllSpecials can mark. The step count falls only while the action from spendSteps runs, so
 * hasBonusLeft is worth asking again after that.
 */
#include "level/rules/Bonus.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "level/effects/Beams.h"
#include "level/rules/Scoring.h"
#include "level/rules/Specials.h"

namespace qv {
namespace {

constexpr int conversionScore = 100;
constexpr int bonusSpecials[] = {FishStatus::RowBlast, FishStatus::ColumnBlast, FishStatus::Bomb};

Cells specialFish(const Board& board) {
    return board.cellsWhere([](const Block& block) { return block.holdsSpecialFish(); });
}

// A spare step is worth a whole line of fish.
Action scoreSpareSteps(Level& level, int steps) {
    // The longer side counts: on a board of 9 columns and 7 rows, three spare steps score as much
    // as 27 ordinary fish, doubled if the booster is on.
    const std::int64_t line = std::max(level.board.columns(), level.board.rows()) * ordinaryScore * level.doubleFactor;
    return sequence(effects::beamToScore(level, [&level, points = line * steps] { addScore(level, points); }),
                    [&level, steps] { changeGameSteps(level, -steps); });
}

Action convertFish(Level& level, int cell) {
    const auto convert = [&level, fish = level.board[cell].element] {
        fish->setElementStatus(randomOneOf(level.randomEngine, bonusSpecials));
        fish->setMultiple(0);
        addScore(level, conversionScore * level.doubleFactor);
    };
    return sequence(effects::beamToFish(level, cell, convert), [&level] { changeGameSteps(level, -1); });
}

} // namespace

bool hasBonusLeft(const Level& level) {
    return level.steps > 0 || !specialFish(level.board).empty();
}

bool fireAllSpecials(Level& level) {
    const Cells specials = specialFish(level.board);
    for (const int cell : specials) checkWillClear(level, cell);
    return !specials.empty();
}

Action spendSteps(Level& level) {
    // Fish that are special already are left out, as converting one would waste it.
    Cells candidates = level.board.cellsWhere([&](const Block& block) {
        return block.holdsFish() && level.board.isBlockIndexEnable(block.index) &&
               isOneOf(block.element->getElementStatus(), FishStatus::Plain, FishStatus::Sad, FishStatus::Colourful);
    });
    std::ranges::shuffle(candidates, level.randomEngine);
    // The shuffle makes this cut a random choice. With 12 steps and 8 fish all 8 are converted and
    // 4 steps are spare; with 5 steps, 5 of the fish are taken. The step count must not be
    // negative.
    candidates.resize(std::min<std::size_t>(candidates.size(), level.steps));

    Actions beams;
    const int spare = level.steps - static_cast<int>(candidates.size());
    if (spare > 0) beams.push_back(scoreSpareSteps(level, spare));
    for (const int cell : candidates) beams.push_back(convertFish(level, cell));
    // With no steps left, this wait is the whole action.
    beams.push_back(delay(1));
    return sequence(std::move(beams));
}

} // namespace qv
