#include <algorithm>

#include "data/progress/AchievementInfo.h"
#include "data/progress/TaskInfo.h"
#include "engine/actions/Actions.h"
#include "level/effects/Obstacles.h"
#include "level/rules/Specials.h"

namespace qv {
namespace {

constexpr int plainGroupScore = 15;

// What making a special is worth.
struct Earning {
    int status;
    int baseScore;
    DailyTaskType task;
    AchievementType achievement;
};

constexpr Earning earnings[] = {
    {FishStatus::RowBlast, 30, DailyTaskType::MakeLine, AchievementType::MakeLine},
    {FishStatus::ColumnBlast, 30, DailyTaskType::MakeLine, AchievementType::MakeLine},
    {FishStatus::Bomb, 40, DailyTaskType::MakeBomb, AchievementType::MakeBomb},
    {FishStatus::Magic, 50, DailyTaskType::MakeMagic, AchievementType::MakeMagic},
};

// Only a great cross earns two, and those fire at once.
std::vector<int> specialsEarnedBy(const Group& group) {
    const auto size = group.cells.size();
    if (group.shape == Shape::Cross) {
        return size >= 7 ? std::vector<int>{FishStatus::Bomb, FishStatus::Magic} : std::vector<int>{FishStatus::Bomb};
    }
    if (size >= 5) return {FishStatus::Magic};
    if (size == 4) return {group.shape == Shape::Horizontal ? FishStatus::ColumnBlast : FishStatus::RowBlast};
    return {};
}

int meetingCell(const Group& group, Swap swap) {
    if (group.shape == Shape::Cross) return group.cells.front();
    if (contains(group.cells, swap.from)) return swap.from;
    if (contains(group.cells, swap.to)) return swap.to;
    return group.cells[group.cells.size() / 2];
}

// Each group merges as if it were alone: a pufferfish in two groups goes with both, and one that a row has just grown
// may be swallowed by the cross that it belongs to as well.
void mergeHedgehogs(Level& level, Group group, Swap swap) {
    const int meeting = meetingCell(group, swap);
    std::erase(group.cells, meeting);
    std::vector<Piece> others;
    for (const int cell : group.cells) others.push_back(level.board[cell].element);
    // They keep their cells until they arrive; an eel that has fled into one meanwhile stays there.
    const auto leave = [&level, cells = group.cells, others] {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (level.board[cells[i]].element == others[i]) level.board.take(cells[i]);
        }
    };
    const auto grow = [survivor = level.board[meeting].element] {
        survivor->setElementStatus(std::min<int>(survivor->getElementStatus() + 1, HedgehogStatus::FullGrown), true);
    };
    level.elementLayer->run(sequence(effects::gather(level, others, meeting), leave, grow));
}

void spreadSadness(Level& level, const Cells& cells) {
    for (const int cell : cells) {
        if (!level.board[cell].holdsFish(FishStatus::Plain)) continue;
        level.board[cell].element->setElementStatus(FishStatus::Sad, true);
        level.effectLayer->run(delay(1.f / 6)); // the clear step lets the change be seen
    }
}

// Returns the base score of the group.
int orderSpecial(Level& level, int cell, int status) {
    const Earning& earning = *std::ranges::find(earnings, status, &Earning::status);
    level.order.specialsToCreate[cell] = {level.board[cell].element->getElementType(), status};
    TaskInfo::getInstance().realizeDailyTask(earning.task, 1);
    AchievementInfo::getInstance().realizeAchievement(earning.achievement, 1);
    return earning.baseScore;
}

// A sad or electrified fish spoils its group, which then earns nothing. A group that already holds a special fires
// what it earns at once.
void clearFishGroup(Level& level, const Group& group, Swap swap) {
    const auto any = [&](auto condition) {
        return std::ranges::any_of(group.cells, [&](int cell) { return condition(level.board[cell]); });
    };
    const bool sad = any([](const Block& block) { return block.holdsFish(FishStatus::Sad); });
    const bool spoilt = sad || any([](const Block& block) { return block.holdsFish(FishStatus::Electrified); });
    const bool holdsSpecial = any([](const Block& block) { return block.holdsSpecialFish(); });
    if (sad) spreadSadness(level, group.cells);

    const auto markedBefore = level.order.willClear;
    for (const int cell : group.cells) checkWillClear(level, cell);

    int baseScore = holdsSpecial ? ordinaryScore : plainGroupScore;
    const auto earned = spoilt ? std::vector<int>{} : specialsEarnedBy(group);
    if (earned.size() == 1 && !holdsSpecial) {
        baseScore = orderSpecial(level, meetingCell(group, swap), earned.front());
    } else {
        for (const int status : earned) specialWillClear(level, status, meetingCell(group, swap));
    }

    for (const int cell : level.order.willClear) {
        if (markedBefore.contains(cell)) continue;
        level.order.clearScore[cell] = baseScore;
        if (spoilt && !holdsSpecial) level.order.clearNoCount.insert(cell);
    }
}

} // namespace

void clearingBlocks(Level& level, const std::vector<Group>& groups, Swap swap) {
    for (const Group& group : groups) {
        if (level.board[group.cells.front()].holdsFish()) {
            clearFishGroup(level, group, swap);
        } else {
            mergeHedgehogs(level, group, swap);
        }
    }
}

} // namespace qv
