#include <benchmark/benchmark.h>

#include "data/progress/AchievementInfo.h"
#include "data/progress/LevelGroup.h"
#include "data/progress/PassInfo.h"
#include "data/progress/TaskInfo.h"
#include "platform/headless/HeadlessDevice.h"

// What saving costs the processor. The files are in memory, so the disk's own time is not in these figures.
namespace qv {
namespace {

// The two saves that follow a clear in a cascade.
void saveTasksAndAchievements(benchmark::State& state) {
    HeadlessDevice device;
    auto& achievements = AchievementInfo::getInstance();
    for (int kind = 1; kind <= AchievementInfo::kinds; ++kind)
        achievements.realizeAchievement(AchievementType{kind}, 1);
    for (auto _ : state) {
        TaskInfo::getInstance().saveDailyTasks();
        achievements.saveAchievementRealizeds();
        device.step();
    }
}

void saveEveryLevelsResult(benchmark::State& state) {
    HeadlessDevice device;
    for (int level = 0; level < LevelGroup::getMaxLevel(); ++level) PassInfo::getInstance().pass(level, 3, 50'000);
    for (auto _ : state) PassInfo::getInstance().savePassed();
}

BENCHMARK(saveTasksAndAchievements)->Unit(benchmark::kMicrosecond);
BENCHMARK(saveEveryLevelsResult)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qv
