#include <set>

#include "data/Events.h"
#include "data/progress/AchievementInfo.h"
#include "data/progress/TaskInfo.h"
#include "data/props/PropsInfo.h"
#include "foundation/host/Device.h"
#include "foundation/store/StoredValue.h"
#include "support/InterfaceTest.h"

namespace qv {
namespace {

using testing::ElementsAre;

class Tasks : public test::InterfaceTest {
protected:
    using enum DailyTaskType;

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
        const auto onDraw = engine().events().subscribe(events::task, [] { TaskInfo::getInstance(); });
        std::set<DailyTaskType> kinds;
        for (const auto& task : TaskInfo::getInstance().getDailyTasks()) kinds.insert(task.type);
        EXPECT_EQ(kinds.size(), 6u);
        EXPECT_EQ(TaskInfo::getInstance().getDailyTasks().at(5).type, DailyTaskType::FinishAll);
        EXPECT_EQ(TaskInfo::getDailyTaskConditions(DailyTaskType::FinishAll), 5);
        everDrawn.merge(kinds);
    }
    EXPECT_EQ(everDrawn.size(), 16u);
    EXPECT_FALSE(everDrawn.contains(DailyTaskType::Rate));
}

TEST_F(Tasks, ReportsOfOneFrameAreSavedTogetherAndStopAtCompletion) {
    listenTo({events::task, events::dailyTaskRefresh});
    tasks().realizeDailyTask(Share, 1);
    device.step();
    for (const int fish : {60, -5, 90, 10}) tasks().realizeDailyTask(CollectRed, fish);
    EXPECT_THAT(heard, ElementsAre());
    device.wait(0.1f);
    EXPECT_THAT(heard, ElementsAre(events::dailyTaskRefresh, events::task));
    restart();
    EXPECT_THAT(progress(), ElementsAre(0, 150, 1));
}

TEST_F(Tasks, OnlySpendingAPropCountsAsUsingOne) {
    PropsInfo::changeNumOfProps(PropsType::Net, 3);
    PropsInfo::changeNumOfProps(PropsType::Diamonds, -1);
    EXPECT_THAT(progress(), ElementsAre(0, 0, 0));
    PropsInfo::changeNumOfProps(PropsType::Net, -2);
    EXPECT_THAT(progress(), ElementsAre(1, 0, 1));
}

TEST_F(Tasks, AClaimNeedsCompletionAndASaveAndWorksOnce) {
    tasks().realizeDailyTask(UseProps, 1);
    EXPECT_FALSE(tasks().rewardDailyTask(FinishAll));
    tasks().realizeDailyTask(CollectRed, 100);
    failWrites(true);
    EXPECT_FALSE(tasks().rewardDailyTask(FinishAll));
    failWrites(false);
    EXPECT_TRUE(tasks().rewardDailyTask(FinishAll));
    restart();
    EXPECT_FALSE(tasks().rewardDailyTask(FinishAll));
    EXPECT_TRUE(tasks().rewardDailyTask(UseProps));
}

TEST_F(Tasks, ASetLastsExactlyADay) {
    device.clock.wallAtStart += 86399;
    EXPECT_FALSE(tasks().haveNewDailyTask());
    device.clock.wallAtStart += 1;
    EXPECT_TRUE(tasks().haveNewDailyTask());
    EXPECT_EQ(progress().size(), 3u);
    tasks().refreshDailyTask();
    EXPECT_EQ(progress().size(), 6u);
    EXPECT_EQ(tasks().getDailyTaskTime(), CommonUtils::deviceTime());
}

TEST_F(Tasks, WithoutASceneProgressIsSavedAtOnce) {
    device.restart();
    tasks().realizeDailyTask(CollectRed, 4);
    AchievementInfo::getInstance().realizeAchievement(AchievementType::Ice, 7);
    device.restart();
    EXPECT_THAT(progress(), ElementsAre(0, 4, 0));
    EXPECT_EQ(AchievementInfo::getInstance().recordOf(AchievementType::Ice).progress, 7);
}

using Achievements = test::InterfaceTest;

TEST_F(Achievements, TiersAreClaimedInOrderOnceEachAndOnlyWhenSaved) {
    constexpr auto pearls = AchievementType::BlackPearl;
    const auto claim = [] { return AchievementInfo::getInstance().rewardAchievement(pearls); };
    listenTo({events::achievement});
    EXPECT_FALSE(claim());
    for (const int amount : {30, 0, -9, 30}) AchievementInfo::getInstance().realizeAchievement(pearls, amount);
    device.wait(0.1f);
    EXPECT_EQ(heard.size(), 1u);

    failWrites(true);
    EXPECT_FALSE(claim());
    failWrites(false);
    EXPECT_THAT((std::vector{claim(), claim(), claim()}), ElementsAre(true, true, false));
    restart();
    AchievementInfo::getInstance().realizeAchievement(pearls, 40);
    EXPECT_THAT((std::vector{claim(), claim()}), ElementsAre(true, false));
}

TEST_F(Achievements, HaveTheirThresholdsAndRewards) {
    const int firstConditions[] = {5, 20, 20, 10, 10, 10, 50, 50, 50, 5, 5, 5, 5, 2, 2, 2, 10, 10, 10, 10, 5, 10};
    const int lastRewards[] = {15, 15, 15, 30, 30, 30, 10, 10, 10, 10, 10, 10, 10, 15, 15, 15, 10, 10, 10, 10, 10, 10};
    for (int kind = 1; kind <= AchievementInfo::kinds; ++kind) {
        SCOPED_TRACE(kind);
        const AchievementType type{kind};
        EXPECT_EQ(AchievementInfo::getCondition(type, AchievementLevel::First), firstConditions[kind - 1]);
        EXPECT_EQ(AchievementInfo::getReward(type, AchievementInfo::getAchievementLevel(3)), lastRewards[kind - 1]);
        EXPECT_THAT(AchievementInfo::getIntro(type, AchievementLevel::Second),
                    testing::HasSubstr(std::to_string(10 * firstConditions[kind - 1])));
    }
}

} // namespace
} // namespace qv
