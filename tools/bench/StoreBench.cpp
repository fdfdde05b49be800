#include <filesystem>

#include <benchmark/benchmark.h>

#include "data/progress/AchievementInfo.h"
#include "data/progress/LevelGroup.h"
#include "data/progress/PassInfo.h"
#include "data/progress/TaskInfo.h"
#include "engine/nodes/Layer.h"
#include "foundation/host/Device.h"
#include "foundation/store/StoredValue.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/headless/HeadlessDevice.h"

// What saving costs. Most figures keep the files in memory, so that they show the processor's share alone.
namespace qv {
namespace {

namespace fs = std::filesystem;

void reportEveryAchievement() {
    for (int kind = 1; kind <= AchievementInfo::kinds; ++kind)
        AchievementInfo::getInstance().realizeAchievement(AchievementType{kind}, 1);
}

void saveBoth(benchmark::State& state) {
    auto& achievements = AchievementInfo::getInstance();
    reportEveryAchievement();
    for (auto _ : state) {
        TaskInfo::getInstance().saveDailyTasks();
        achievements.saveAchievementRealizeds();
    }
}

// The two saves that follow a clear in a cascade.
void saveTasksAndAchievements(benchmark::State& state) {
    HeadlessDevice device;
    saveBoth(state);
}

// The frame after a clear as the game plays it, its saves written to the disk beside the build and synced.
void savingFrame(benchmark::State& state) {
    auto folder = (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bench-saves-XXXXXX").string();
    if (!mkdtemp(folder.data())) return state.SkipWithError("there is no room for the saves");
    {
        const auto files = DiskFiles::open("", folder);
        HeadlessDevice device;
        Engine game({device.display, device.audio, **files, device.fonts, device.clock, device.entropy, device.http,
                     device.log, device.host});
        game.replaceScene(make<Scene>());
        auto set = encryptEach({std::to_string(CommonUtils::deviceTime())}); // a fish of each colour to collect
        set.emplace_back(encryptEach({"7|0|0", "8|0|0", "9|0|0", "10|0|0", "11|0|0", "12|0|0", "1|0|0"}));
        StoredValue{StoreGroup::base, "FEF396D5-CFD8-41DE-B6AA-8CEBBD2FEF10"}.setValue(set);
        reportEveryAchievement();
        game.update(HeadlessDevice::frameSeconds);
        const long syncsBefore = (*files)->syncs();
        for (int fish = 0; auto _ : state) {
            TaskInfo::getInstance().realizeDailyTask(DailyTaskType{7 + fish++ % 6}, 1);
            AchievementInfo::getInstance().realizeAchievement(AchievementType::Ice, 1);
            game.update(HeadlessDevice::frameSeconds);
        }
        state.counters["syncs"] = {double((*files)->syncs() - syncsBefore), benchmark::Counter::kAvgIterations};
    }
    fs::remove_all(folder);
}

void saveEveryLevelsResult(benchmark::State& state) {
    HeadlessDevice device;
    for (int level = 0; level < LevelGroup::getMaxLevel(); ++level) PassInfo::getInstance().pass(level, 3, 50'000);
    for (auto _ : state) PassInfo::getInstance().savePassed();
}

BENCHMARK(saveTasksAndAchievements)->Unit(benchmark::kMicrosecond);
BENCHMARK(savingFrame)->Iterations(500)->Unit(benchmark::kMillisecond); // before the fish run out
BENCHMARK(saveEveryLevelsResult)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qv
