/*
 * Turns a piece that has left its cell into progress and points. realizeTarget works out once how
 * many pieces it counts for, uses that number for tasks, achievements, the target and the score,
 * and then removes the piece. addScore and changeGameSteps change the level's numbers and show
 * them on the top bar in the same call, so a direct write to those fields would leave the display
 * behind. reportCombo only reads the combo and adds no points.
 */
#include "level/rules/Scoring.h"

#include <algorithm>
#include <limits>

#include "data/progress/AchievementInfo.h"
#include "data/progress/TaskInfo.h"
#include "level/effects/Collecting.h"
#include "level/effects/Words.h"
#include "level/hud/TopBar.h"

namespace qv {
namespace {

using enum ElementType;

constexpr int fewSteps = 5;
constexpr int bigCombo = 6;

constexpr std::pair<ElementType, DailyTaskType> fishTasks[] = {
    {FishRed, DailyTaskType::CollectRed},      {FishGreen, DailyTaskType::CollectGreen},
    {FishBlue, DailyTaskType::CollectBlue},    {FishYellow, DailyTaskType::CollectYellow},
    {FishPurple, DailyTaskType::CollectWhite}, {FishWhite, DailyTaskType::CollectPurple},
};

constexpr std::pair<ElementType, AchievementType> pieceAchievements[] = {
    {Hedgehog, AchievementType::Hedgehog},
    {Shark, AchievementType::Shark},
    {IceBlock, AchievementType::Ice},
    {HermitCrab, AchievementType::HermitCrab},
    {ElectricEel, AchievementType::ElectricEel},
    {TortoiseEgg, AchievementType::TortoiseEgg},
    {Numismatics, AchievementType::Money},
    {Snail, AchievementType::Snail},
    {SeaGrass, AchievementType::SeaGrass},
    {BlackPearl, AchievementType::BlackPearl},
    {Venom, AchievementType::Venom},
    {Jellyfish, AchievementType::Jellyfish},
    {JellyfishPink, AchievementType::Jellyfish},
    {JellyfishColor, AchievementType::Jellyfish},
};

// The checks do not exclude one another: a colourful red fish counts for its colour's task and for
// the colourful fish achievement.
void report(const GameElement& piece, int amount) {
    for (const auto& [type, task] : fishTasks) {
        if (piece.is(type)) TaskInfo::getInstance().realizeDailyTask(task, amount);
    }
    auto& achievements = AchievementInfo::getInstance();
    if (piece.isFish(FishStatus::Colourful)) achievements.realizeAchievement(AchievementType::ColourfulFish, amount);
    for (const auto& [type, achievement] : pieceAchievements) {
        if (piece.is(type)) achievements.realizeAchievement(achievement, amount);
    }
}

} // namespace

void realizeTarget(Level& level, const Piece& piece, int baseScore, bool noCount) {
    if (!piece) return;
    // With a double factor of 2 and a multiple of 1, one piece counts as 2 * (1 + 1) = 4.
    const int amount = level.doubleFactor * (piece->getMultiple() + 1);
    const bool counts = !noCount && !level.levelEnded;
    if (counts) report(*piece, amount);

    // A piece that does not count, or that no target asks for, just vanishes, but it still scores
    // below.
    if (const auto target = level.targets.find(piece->getElementType()); counts && target != level.targets.end()) {
        target->second.realized += amount;
        effects::flyToTarget(*piece, target->second);
    } else {
        effects::vanish(level, *piece);
    }

    // A combo of 0 is raised to 1, or it would wipe out the points. An amount of 4 at a base of 10
    // in a combo of 3 gives 120.
    const int points = amount * baseScore * std::max(level.move.combo, 1);
    addScore(level, points);
    effects::floatScore(level, piece->position(), points);
    piece->remove();
}

void addScore(Level& level, std::int64_t points) {
    // The sum is made in 64 bits and capped, so a score near the top of int stays at the maximum
    // and does not turn negative.
    level.score = static_cast<int>(std::min<std::int64_t>(level.score + points, std::numeric_limits<int>::max()));
    level.topBar->showScore(level.score);
}

void changeGameSteps(Level& level, int delta) {
    level.steps += delta;
    level.topBar->showSteps(level.steps);
    // The bar hears of both cases, true at 5 steps and false at 6, so steps that are added can
    // take the warning back.
    if (!level.levelEnded) level.topBar->warnOfSteps(level.steps <= fewSteps);
}

void reportCombo(Level& level) {
    const int combo = level.move.combo;
    // A move counts once for the task, however long its combo is.
    if (combo >= 1) TaskInfo::getInstance().realizeDailyTask(DailyTaskType::MakeCombo, 1);
    if (combo >= bigCombo) AchievementInfo::getInstance().realizeAchievement(AchievementType::BigCombo, 1);
    effects::praise(level, combo);
}

} // namespace qv
