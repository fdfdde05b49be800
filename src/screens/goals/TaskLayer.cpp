/*
 * Lists the daily tasks in their stored order, with a countdown to the next set in the bottom bar.
 * A row's button either claims a finished task or, for an unfinished invite task, opens the dialog
 * with the player's code. When the time is up, the countdown refreshes the set and puts a new
 * layer in place of this one. Lessons run in turn, the countdown first and then a claim.
 */
#include "screens/goals/TaskLayer.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "data/rewards/Rewards.h"
#include "foundation/course/Shades.h"
#include "foundation/host/Device.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/text/NumberFormats.h"
#include "foundation/ui/Labels.h"
#include "screens/invite/Invitations.h"
#include "screens/invite/InviteCodeLayer.h"

namespace qv {
namespace {

const std::vector<DailyTask>& tasks() {
    return TaskInfo::getInstance().getDailyTasks();
}

std::int64_t secondsLeft() {
    // Negative once the set has run out, for instance -5 five seconds after its end. The text
    // stops at 0, while the countdown takes 0 or less as the signal to refresh.
    return TaskInfo::getInstance().getDailyTaskTime() + TaskInfo::secondsPerSet - CommonUtils::deviceTime();
}

std::string timeLeftText() {
    return localized("TaskTimeRefresh", CommonUtils::formatTime(std::max<std::int64_t>(secondsLeft(), 0)));
}

} // namespace

// A set that has run out is kept until the countdown ticks, so that what it owes can still be claimed.
TaskLayer::TaskLayer() : GoalListLayer("DailyTask", true) {
    // Without tasks there is nothing to count down to or teach, so the bar is hidden and the rest
    // is skipped.
    if (tasks().empty()) {
        bottomBar->setVisible(false);
        panel->addCentred(bodyLabel(localized("TaskEmpty")));
        return;
    }
    reload();
    addCountdown();
    // Comes last, as the lessons light up the bottom bar and a button in a loaded row.
    showCourse();
}

bool TaskLayer::isClaimable(const DailyTask& task) {
    return !task.rewarded && TaskInfo::isCompleted(task);
}

std::vector<TaskLayer::Goal> TaskLayer::loadData() {
    using enum Goal::State;
    std::vector<Goal> list;
    for (const auto& task : tasks()) {
        // The invite task alone can be started from here; other unfinished tasks just show their
        // progress.
        const auto open = task.type == DailyTaskType::Invite ? Startable : Unreached;
        auto& goal = list.emplace_back(
            Goal{.icon = TaskInfo::getDailyTaskSpriteName(task.type),
                 .intro = TaskInfo::getDailyTaskIntro(task.type),
                 .state = task.rewarded       ? Taken
                          : isClaimable(task) ? Claimable
                                              : open,
                 .progress = fmt::format("{}/{}", task.progress.value(), TaskInfo::getDailyTaskConditions(task.type))});
        // The task for finishing all keeps an empty reward, which the row shows as a question
        // mark. What it holds is looked up when it is claimed.
        if (task.type != DailyTaskType::FinishAll)
            goal.reward[PropsType::Diamonds] = Rewards::dailyTaskRewardCoins(task.type);
    }
    return list;
}

void TaskLayer::getRewardTouchUpInside(int row) {
    const DailyTask task = tasks()[row];
    // An unfinished task with a button can only be the invite task, so this press means "Go" and
    // pays nothing.
    if (!TaskInfo::isCompleted(task)) {
        if (task.type == DailyTaskType::Invite && hasOwnCodeOrSaysWhy()) add(make<InviteCodeLayer>());
        return;
    }
    // The claim must be recorded before anything is paid; if that fails, the row stays as it is.
    if (!TaskInfo::getInstance().rewardDailyTask(task.type)) return;
    payOut(row, task.type == DailyTaskType::FinishAll
                    ? Rewards::dailyTaskAllFinishRewards()
                    : RewardBundle{{PropsType::Diamonds, Rewards::dailyTaskRewardCoins(task.type)}});
}

void TaskLayer::addCountdown() {
    Label& time = *addBottomBarLabel(*bottomBar, timeLeftText());
    // The timer belongs to the label, so the reference it captures lasts as long as the timer
    // does.
    time.every("DailyTaskTimeRefresh", 1, [this, &time] {
        time.setText(timeLeftText());
        if (secondsLeft() > 0) return;
        // The order matters: the new layer reads the tasks in its constructor, so the set is
        // refreshed first, and `parent()` is needed before this layer is removed. The close
        // callback is handed on, not called, because for the player the page is still open.
        TaskInfo::getInstance().refreshDailyTask();
        parent()->add(make<TaskLayer>())->closeCallback = closeCallback;
        remove();
    });
}

void TaskLayer::showCourse() {
    if (CourseUtils::isNeedCourse(CourseIdx::TaskList)) {
        const auto page =
            add(Shades::withSquareHoles({Rect::around(bottomBar->worldPosition(), bottomBar->size())}), overlayZ);
        page->addCentred(CourseUtils::createCourseMsgNode(localized("Course_20"), false, true));
        // Closing the message marks the first lesson as over, so the second call passes this
        // branch and goes on to the claim.
        Shades::closeOnTap(*page, [this] {
            CourseUtils::setOver(CourseIdx::TaskList);
            showCourse();
        });
        return;
    }
    const auto claimable = std::ranges::find_if(tasks(), isClaimable);
    if (claimable == tasks().end() || !CourseUtils::isNeedCourse(CourseIdx::TaskReward)) return;
    // `loadData` keeps the order of the tasks, so the position found here is also the row.
    teachClaim(static_cast<int>(claimable - tasks().begin()), CourseIdx::TaskReward, "Course_21");
}

} // namespace qv
