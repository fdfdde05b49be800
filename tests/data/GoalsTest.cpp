/*
 * Checks the daily tasks and the achievements: how progress is counted, saved, announced and
 * claimed, and what survives failed writes, restarts and power cuts. Reports change the progress
 * in memory, and the running scene saves them in its next frame, so many tests report, step the
 * device and then compare events, file changes or the state after a restart. Tasks starts from a
 * small stored set, while TaskDraw and SavingFrame make a device for each round. The last tests
 * are tables of conditions, rewards and pictures.
 */
#include <array>
#include <set>

#include "data/Events.h"
#include "data/progress/AchievementInfo.h"
#include "data/progress/TaskInfo.h"
#include "data/props/PropsInfo.h"
#include "data/rewards/Rewards.h"
#include "foundation/host/Device.h"
#include "foundation/store/StoredValue.h"
#include "support/InterfaceTest.h"

namespace qv {
namespace {

using testing::ElementsAre;

// Starts each test with a known set of three tasks: UseProps, CollectRed and FinishAll, in that
// order. progress() lists their amounts in the same order.
class Tasks : public test::InterfaceTest {
protected:
    using enum DailyTaskType;

    // The set must be in the store before a test first asks for TaskInfo, which draws a new set
    // when it finds none. It bears the present time so that it has not expired. The damaged record
    // is dropped on reading and costs none of its neighbours.
    Tasks() {
        auto set = encryptEach({std::to_string(CommonUtils::deviceTime())});
        set.emplace_back(encryptEach({"3|0|0", "7|0|0", "damaged", "1|0|0"}));
        StoredValue{StoreGroup::base, "FEF396D5-CFD8-41DE-B6AA-8CEBBD2FEF10"}.setValue(set);
    }
    static TaskInfo& tasks() { return TaskInfo::getInstance(); }
    static std::vector<int> progress() {
        std::vector<int> amounts;
        for (const auto& task : tasks().getDailyTasks()) amounts.push_back(task.progress);
        return amounts;
    }
};

TEST(TaskDraw, TakesFiveDifferentKindsFromTheWholePoolAndEndsWithFinishAll) {
    std::set<DailyTaskType> everDrawn;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        HeadlessDevice device({.seed = seed});
        // Should the draw be announced, this listener asks for the instance from inside the
        // announcement, so the draw has to cope with being called back.
        const auto onDraw = engine().events().subscribe(events::task, [] { TaskInfo::getInstance(); });
        std::set<DailyTaskType> kinds;
        for (const auto& task : TaskInfo::getInstance().getDailyTasks()) kinds.insert(task.type);
        // A set drops duplicates, so six kinds mean that the five drawn tasks differ from each
        // other and from FinishAll.
        EXPECT_EQ(kinds.size(), 6u);
        EXPECT_EQ(TaskInfo::getInstance().getDailyTasks().at(5).type, DailyTaskType::FinishAll);
        EXPECT_EQ(TaskInfo::getDailyTaskConditions(DailyTaskType::FinishAll), 5);
        everDrawn.merge(kinds);
    }
    // There are 17 kinds, and all but Rate must turn up over the 40 seeds: 15 that can be drawn,
    // and FinishAll, which is in every set.
    EXPECT_EQ(everDrawn.size(), 16u);
    EXPECT_FALSE(everDrawn.contains(DailyTaskType::Rate));
}

// Written, and announced, by the scene's timer in the very next frame.
TEST_F(Tasks, ReportsOfOneFrameAreSavedTogetherAndStopAtCompletion) {
    listenTo({events::task, events::dailyTaskRefresh});
    // Share is not in the stored set, so this report must leave nothing to announce.
    tasks().realizeDailyTask(Share, 1);
    device.step();
    const int changesBefore = device.files.changes;
    // The task needs 100. 60 counts, -5 is ignored, and 90 completes it at 150, with the surplus
    // kept. The 10 comes after completion and is ignored. Completing it also moves FinishAll from
    // 0 to 1.
    for (const int fish : {60, -5, 90, 10}) tasks().realizeDailyTask(CollectRed, fish);
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_EQ(device.files.changes, changesBefore);
    device.step();
    EXPECT_THAT(heard, ElementsAre(events::dailyTaskRefresh, events::task));
    const int changesOfOneWrite = device.files.changes - changesBefore;
    EXPECT_TRUE(tasks().saveDailyTasks());
    // The direct save costs one write more. The total is twice that of the frame only if the frame
    // wrote its four reports in one go.
    EXPECT_EQ(device.files.changes - changesBefore, 2 * changesOfOneWrite);
    restart();
    EXPECT_THAT(progress(), ElementsAre(0, 150, 1));
}

TEST_F(Tasks, ASaveSaysWhetherItWasWrittenAndIsAnnouncedAsItReturns) {
    listenTo({events::task, events::dailyTaskRefresh});
    tasks().realizeDailyTask(CollectRed, 20);
    failWrites(true);
    // The timer's own save fails in this frame. The 20 must stay in memory, unannounced, for a
    // later save to write.
    device.step();
    EXPECT_FALSE(tasks().saveDailyTasks());
    EXPECT_THAT(heard, ElementsAre());
    failWrites(false);
    EXPECT_TRUE(tasks().saveDailyTasks());
    EXPECT_THAT(heard, ElementsAre(events::dailyTaskRefresh, events::task));
    restart();
    EXPECT_THAT(progress(), ElementsAre(0, 20, 0));
}

TEST_F(Tasks, OnlySpendingAPropCountsAsUsingOne) {
    // Neither a gain of nets nor spending diamonds counts.
    PropsInfo::changeNumOfProps(PropsType::Net, 3);
    PropsInfo::changeNumOfProps(PropsType::Diamonds, -1);
    EXPECT_THAT(progress(), ElementsAre(0, 0, 0));
    // Two nets spent in one call count as one use. That completes UseProps, which needs 1, and so
    // FinishAll moves to 1 as well.
    PropsInfo::changeNumOfProps(PropsType::Net, -2);
    EXPECT_THAT(progress(), ElementsAre(1, 0, 1));
}

TEST_F(Tasks, AClaimNeedsCompletionAndASaveAndWorksOnce) {
    tasks().realizeDailyTask(UseProps, 1);
    // Only one of the two other tasks is complete, so FinishAll stands at 1 of 2.
    EXPECT_FALSE(tasks().rewardDailyTask(FinishAll));
    tasks().realizeDailyTask(CollectRed, 100);
    failWrites(true);
    // Everything is complete now, but the claim cannot be saved. It must be refused without being
    // used up, for the same claim succeeds once writes work again.
    EXPECT_FALSE(tasks().rewardDailyTask(FinishAll));
    failWrites(false);
    EXPECT_TRUE(tasks().rewardDailyTask(FinishAll));
    restart();
    EXPECT_FALSE(tasks().rewardDailyTask(FinishAll));
    // Each task keeps its own claim, so claiming FinishAll leaves the reward of UseProps to be
    // taken.
    EXPECT_TRUE(tasks().rewardDailyTask(UseProps));
}

TEST_F(Tasks, ASetLastsExactlyADay) {
    // A day has 86400 seconds. One second short of it the set still holds, and the next second
    // ends it.
    device.clock.wallAtStart += 86399;
    EXPECT_FALSE(tasks().haveNewDailyTask());
    device.clock.wallAtStart += 1;
    EXPECT_TRUE(tasks().haveNewDailyTask());
    // An expired set is only reported as such. The three old tasks stay until refreshDailyTask()
    // draws six and gives them the present time.
    EXPECT_EQ(progress().size(), 3u);
    tasks().refreshDailyTask();
    EXPECT_EQ(progress().size(), 6u);
    EXPECT_EQ(tasks().getDailyTaskTime(), CommonUtils::deviceTime());
}

TEST_F(Tasks, WithoutASceneProgressIsSavedAtOnce) {
    // The device is restarted without showing a scene, so no timer is there to save in a later
    // frame. The second restart proves that both reports had reached the store already.
    device.restart();
    tasks().realizeDailyTask(CollectRed, 4);
    AchievementInfo::getInstance().realizeAchievement(AchievementType::Ice, 7);
    device.restart();
    EXPECT_THAT(progress(), ElementsAre(0, 4, 0));
    EXPECT_EQ(AchievementInfo::getInstance().recordOf(AchievementType::Ice).progress, 7);
}

// The frame after a clear writes both groups: each costs the sync of its draft, of the user defaults and of the folder.
TEST_F(Tasks, TheFrameThatSavesBothGroupsSyncsThreeTimesForEach) {
    tasks().realizeDailyTask(CollectRed, 10);
    AchievementInfo::getInstance().realizeAchievement(AchievementType::Ice, 3);
    const int syncsBefore = device.files.syncs;
    device.step();
    EXPECT_EQ(device.files.syncs - syncsBefore, 6);
}

// What the power cut test compares: the amounts of CollectRed and Ice, one from each separately
// saved group.
struct Saved {
    int red;
    std::int64_t ice;
    bool operator==(const Saved&) const = default;
};

// A lost set would be replaced by a draw of six tasks. It gives -1 here, which is neither the old
// nor the new amount, so the test fails instead of reading some other task.
Saved savedNow() {
    const auto& set = TaskInfo::getInstance().getDailyTasks();
    return {set.size() == 3 ? static_cast<int>(set[1].progress) : -1,
            AchievementInfo::getInstance().recordOf(AchievementType::Ice).progress};
}

// The power goes at one of the saving frame's steps, or right after it. Nothing that was not synced survives.
TEST(SavingFrame, LeavesEachGroupAsItWasOrAsItWasToBecomeWhereverThePowerGoes) {
    constexpr Saved before{10, 3}, after{30, 7};
    bool struckAfterTheFrame = false;
    // Each round repeats the same frame on a new device and cuts the power one file change later.
    // The round whose cut lies beyond the frame's last change ends the loop, so the number of
    // steps need not be known here.
    for (int cut = 0; !struckAfterTheFrame; ++cut) {
        SCOPED_TRACE(testing::Message() << "the power goes at step " << cut);
        HeadlessDevice device;
        test::showEmptyScene(device);
        auto set = encryptEach({std::to_string(CommonUtils::deviceTime())});
        set.emplace_back(encryptEach({"3|0|0", "7|0|0", "1|0|0"}));
        StoredValue{StoreGroup::base, "FEF396D5-CFD8-41DE-B6AA-8CEBBD2FEF10"}.setValue(set);
        TaskInfo::getInstance().realizeDailyTask(DailyTaskType::CollectRed, before.red);
        AchievementInfo::getInstance().realizeAchievement(AchievementType::Ice, before.ice);
        device.step();
        ASSERT_EQ(savedNow(), before);

        // An announcement counts only if the power is still on when it is heard, since the frame's
        // code runs on after the cut.
        bool tasksSaved = false, achievementsSaved = false; // and announced while the power was on
        engine().runningScene()->listen(events::task, [&] { tasksSaved = device.files.powered; });
        engine().runningScene()->listen(events::achievement, [&] { achievementsSaved = device.files.powered; });
        device.files.fateOf = [cut](int change) {
            return change == cut ? MemoryFiles::Fate::PowerCut : MemoryFiles::Fate::Succeed;
        };
        // The count starts anew, so that step 0 is the first change of the saving frame. The cut
        // is set up only after the earlier amounts were saved, or it would strike the preparation.
        device.files.changes = 0;
        // Reports add to what is there, so the differences are reported: 20 to get from 10 to 30,
        // and 4 to get from 3 to 7.
        TaskInfo::getInstance().realizeDailyTask(DailyTaskType::CollectRed, after.red - before.red);
        AchievementInfo::getInstance().realizeAchievement(AchievementType::Ice, after.ice - before.ice);
        device.step();
        struckAfterTheFrame = device.files.powered;
        // In the last round the frame ended with the power on. Turning it off here puts that round
        // to the same test: what was announced must already be synced.
        device.files.powered = false;

        device.restart();
        const Saved found = savedNow();
        // An announced group must hold its new amount. One that was not announced may hold either,
        // for the cut can fall between the write and the announcement: CollectRed is then 10 or
        // 30, but nothing else.
        const auto wholeAfter = [](bool announced, auto was, auto becomes) {
            return announced ? testing::Matcher<decltype(was)>(becomes) : testing::AnyOf(was, becomes);
        };
        EXPECT_THAT(found.red, wholeAfter(tasksSaved, before.red, after.red));
        EXPECT_THAT(found.ice, wholeAfter(achievementsSaved, before.ice, after.ice));
        for (const auto& [path, bytes] : device.files.contents) {
            EXPECT_THAT(path, testing::Not(testing::HasSubstr(".rejected")));
        }
    }
}

using Achievements = test::InterfaceTest;

// The tiers of this kind need 2, 20 and 100. Each claim takes the lowest tier not yet claimed.
TEST_F(Achievements, TiersAreClaimedInOrderOnceEachAndOnlyWhenSaved) {
    constexpr auto pearls = AchievementType::BlackPearl;
    const auto claim = [] { return AchievementInfo::getInstance().rewardAchievement(pearls); };
    listenTo({events::achievement});
    EXPECT_FALSE(claim());
    // 0 and -9 are ignored, so the total is 60. Had -9 counted, the 40 reported later would make
    // 91 and the last tier would stay closed.
    for (const int amount : {30, 0, -9, 30}) AchievementInfo::getInstance().realizeAchievement(pearls, amount);
    device.wait(0.1f);
    EXPECT_EQ(heard.size(), 1u);

    failWrites(true);
    EXPECT_FALSE(claim());
    failWrites(false);
    // The claims in braces run from left to right. 60 reaches the first two tiers but not the
    // third.
    EXPECT_THAT((std::vector{claim(), claim(), claim()}), ElementsAre(true, true, false));
    restart();
    AchievementInfo::getInstance().realizeAchievement(pearls, 40);
    // 60 + 40 = 100 opens the third tier, and after it nothing is left to claim.
    EXPECT_THAT((std::vector{claim(), claim()}), ElementsAre(true, false));
}

TEST_F(Achievements, ReportsOfOneFrameAreSavedAndAnnouncedOnceInTheNextFrame) {
    listenTo({events::achievement});
    auto& achievements = AchievementInfo::getInstance();
    const int changesBefore = device.files.changes;
    achievements.realizeAchievement(AchievementType::Ice, 3);
    achievements.realizeAchievement(AchievementType::Snail, 1);
    achievements.realizeAchievement(AchievementType::Ice, 4);
    EXPECT_EQ(device.files.changes, changesBefore);
    device.step();
    EXPECT_EQ(heard.size(), 1u);
    const int changesOfOneWrite = device.files.changes - changesBefore;
    // Without this check the comparison after the next frame would also hold if nothing had been
    // written at all.
    EXPECT_GT(changesOfOneWrite, 0);
    // A frame without new reports writes nothing.
    device.step();
    EXPECT_EQ(device.files.changes - changesBefore, changesOfOneWrite);

    failWrites(true);
    EXPECT_FALSE(achievements.saveAchievementRealizeds());
    EXPECT_EQ(heard.size(), 1u);
    failWrites(false);
    // A direct save writes and announces even when nothing new was reported.
    EXPECT_TRUE(achievements.saveAchievementRealizeds());
    EXPECT_EQ(heard.size(), 2u);
    restart();
    EXPECT_EQ(AchievementInfo::getInstance().recordOf(AchievementType::Ice).progress, 7);
    EXPECT_EQ(AchievementInfo::getInstance().recordOf(AchievementType::Snail).progress, 1);
}

TEST_F(Achievements, HaveTheirThresholdsAndRewards) {
    using Tiers = std::array<int, 3>;
    constexpr Tiers fair = {1, 5, 15}, rich = {2, 10, 30}, modest = {1, 3, 10};
    const std::pair<Tiers, Tiers> rows[] = {
        {{5, 50, 500}, fair},      {{20, 200, 2000}, fair},   {{20, 200, 2000}, fair},   {{10, 100, 1000}, rich},
        {{10, 100, 1000}, rich},   {{10, 100, 1000}, rich},   {{50, 500, 5000}, modest}, {{50, 500, 5000}, modest},
        {{50, 500, 5000}, modest}, {{5, 50, 500}, modest},    {{5, 50, 500}, modest},    {{5, 50, 500}, modest},
        {{5, 50, 500}, modest},    {{2, 20, 100}, fair},      {{2, 20, 100}, fair},      {{2, 20, 100}, fair},
        {{10, 100, 1000}, modest}, {{10, 100, 1000}, modest}, {{10, 100, 1000}, modest}, {{10, 100, 1000}, modest},
        {{5, 50, 500}, modest},    {{10, 100, 1000}, modest}, {{5, 50, 500}, fair}, // any other kind
    };
    // Kinds count from 1 and rows from 0. The number of tiers already claimed picks the next one:
    // kind 14 with one claimed needs 20 and pays 5.
    for (int kind = 1; kind <= std::ssize(rows); ++kind) {
        SCOPED_TRACE(kind);
        const AchievementType type{kind};
        const auto& [conditions, diamonds] = rows[kind - 1];
        for (int claimed = 0; claimed < 3; ++claimed) {
            const auto tier = AchievementInfo::getAchievementLevel(claimed);
            EXPECT_EQ(AchievementInfo::getCondition(type, tier), conditions[claimed]);
            EXPECT_EQ(AchievementInfo::getReward(type, tier), diamonds[claimed]);
        }
        // The last row stands for a kind beyond the known ones. It has a condition and a reward,
        // but its intro is not checked.
        if (kind > AchievementInfo::kinds) continue;
        EXPECT_THAT(AchievementInfo::getIntro(type, AchievementLevel::Second),
                    testing::HasSubstr(std::to_string(conditions[1])));
    }
}

// The fixture's stored set matters here, since the condition of FinishAll is the number of other
// tasks in it. The last row is one past the last kind and gets zeros and an empty name.
TEST_F(Tasks, HaveTheirConditionsPaymentsAndPictures) {
    const std::tuple<DailyTaskType, int, int, const char*> rows[] = {
        {Rate, 1, 5, "window-task-rate.png"},
        {FinishAll, 2, 0, "window-x-box.png"}, // the other tasks of the set
        {WinNewLevels, 3, 3, "window-task-level.png"},
        {UseProps, 1, 5, "window-task-props.png"},
        {ThreeStars, 3, 5, "window-task-perfect.png"},
        {Invite, 1, 5, "window-task-invite.png"},
        {Share, 1, 3, "window-task-share.png"},
        {CollectRed, 100, 2, "target-r.png"},
        {CollectYellow, 100, 2, "target-y.png"},
        {CollectBlue, 100, 2, "target-b.png"},
        {CollectGreen, 100, 2, "target-g.png"},
        {CollectWhite, 100, 2, "target-w.png"},
        {CollectPurple, 100, 2, "target-p.png"},
        {MakeMagic, 2, 7, "window-task-effects.png"},
        {MakeLine, 6, 5, "window-task-effects.png"},
        {MakeBomb, 3, 5, "window-task-effects.png"},
        {MakeCombo, 3, 5, "window-task-effects.png"},
        {DailyTaskType{17}, 0, 0, ""},
    };
    for (const auto& [type, condition, diamonds, picture] : rows) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(TaskInfo::getDailyTaskConditions(type), condition);
        EXPECT_EQ(Rewards::dailyTaskRewardCoins(type), diamonds);
        EXPECT_EQ(TaskInfo::getDailyTaskSpriteName(type), picture);
    }
}

} // namespace
} // namespace qv
