/*
 * Fills the goal list with one row for each kind of achievement, and keeps a count of the stars
 * taken. A claim is recorded first, and then paid out by the base class. When the reward lands,
 * `rewardLanded` posts an event that makes the counter add up the records again, before the list
 * reloads.
 */
#include "screens/goals/AchievementLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/progress/AchievementInfo.h"
#include "engine/core/Engine.h"
#include "foundation/text/LocalLanguage.h"

namespace qv {
namespace {

// Posted when a claimed reward has landed, for the star counter.
constexpr std::string_view achievementGetReward = "AchievementGetReward";

AchievementRealized recordAt(int row) {
    // Types are numbered from 1 and rows from 0, so row 0 holds type 1. `showCourse` makes the
    // opposite conversion.
    return AchievementInfo::getInstance().recordOf(AchievementType{row + 1});
}

RewardBundle nextReward(const AchievementRealized& record) {
    // The tier follows from the rewards already taken, not from the progress made, so tiers
    // reached together are paid one by one.
    return {{PropsType::Diamonds,
             AchievementInfo::getReward(record.type, AchievementInfo::getAchievementLevel(record.rewardedCount))}};
}

} // namespace

AchievementLayer::AchievementLayer()
    : GoalListLayer("Achievement", true), starCounter(addBottomBarLabel(*bottomBar, "")) {
    watch(achievementGetReward, [this] { countStars(); });
    reload();
    // The lesson points at a button in a row, so the list must be loaded first.
    if (CourseUtils::isNeedCourse(CourseIdx::AchievementReward)) showCourse();
}

std::vector<AchievementLayer::Goal> AchievementLayer::loadData() {
    using enum Goal::State;
    std::vector<Goal> list;
    for (int row = 0; row < AchievementInfo::kinds; ++row) {
        const auto record = recordAt(row);
        const auto tier = AchievementInfo::getAchievementLevel(record.rewardedCount);
        const auto open = AchievementInfo::isClaimable(record) ? Claimable : Unreached;
        list.push_back(
            {.icon = "window-achievement.png",
             .intro = AchievementInfo::getIntro(record.type, tier),
             .reward = nextReward(record),
             .state = record.rewardedCount >= AchievementInfo::tiers ? Taken : open,
             .progress = fmt::format("{}/{}", record.progress, AchievementInfo::getCondition(record.type, tier)),
             .stars = record.rewardedCount});
    }
    return list;
}

void AchievementLayer::countStars() {
    int stars = 0;
    for (int row = 0; row < AchievementInfo::kinds; ++row) stars += recordAt(row).rewardedCount;
    starCounter->setText(localized("OverNum", stars, AchievementInfo::kinds * AchievementInfo::tiers));
}

void AchievementLayer::getRewardTouchUpInside(int row) {
    const auto record = recordAt(row);
    // `record` is a copy made before the claim. Read again afterwards, its count would already
    // include this claim, and `nextReward` would name the wrong tier.
    if (AchievementInfo::getInstance().rewardAchievement(record.type)) payOut(row, nextReward(record));
}

void AchievementLayer::rewardLanded() {
    engine().events().dispatch(achievementGetReward);
}

void AchievementLayer::showCourse() {
    const auto& records = AchievementInfo::getInstance().getAchievementRealizeds();
    const auto claimable = std::ranges::find_if(records, AchievementInfo::isClaimable);
    if (claimable == records.end()) return;
    // The row comes from the type, not from the record's position in the list, which need not
    // match. A type outside the rows gets no lesson.
    const int row = static_cast<int>(claimable->type) - 1;
    if (row >= 0 && row < AchievementInfo::kinds) teachClaim(row, CourseIdx::AchievementReward, "Course_25");
}

} // namespace qv
