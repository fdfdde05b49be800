#include <filesystem>

#include <benchmark/benchmark.h>

#include "data/progress/AchievementInfo.h"
#include "data/progress/DeferredSave.h"
#include "data/progress/LevelGroup.h"
#include "data/progress/PassInfo.h"
#include "data/progress/TaskInfo.h"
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
        reportEveryAchievement();
        game.update(HeadlessDevice::frameSeconds);
        auto& tasks = TaskInfo::getInstance();
        auto& achievements = AchievementInfo::getInstance();
        const long syncsBefore = (*files)->syncs();
        for (auto _ : state) {
            saveNextFrame("SaveDailyTasks", [&] { tasks.saveDailyTasks(); }); // as a report of progress does
            achievements.realizeAchievement(AchievementType::Ice, 1);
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
BENCHMARK(savingFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(saveEveryLevelsResult)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qv
