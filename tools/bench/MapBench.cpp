#include <benchmark/benchmark.h>

#include "app/GameApplication.h"
#include "data/progress/PassInfo.h"
#include "engine/render/DrawList.h"
#include "platform/headless/HeadlessDevice.h"
#include "screens/map/MenuScene.h"

namespace qv {
namespace {

// Starts the game for a player whose next level has this number.
void openMap(HeadlessDevice& device, std::int64_t levelNumber) {
    for (int level = 0; level < levelNumber - 1; ++level) PassInfo::getInstance().pass(level, 3, 1000);
    startGame(engine());
    device.wait(1);
}

void mapFrame(benchmark::State& state) {
    HeadlessDevice device;
    openMap(device, state.range(0));

    int drawCalls = 0;
    for (auto _ : state) {
        device.step();
        drawCalls = std::max(drawCalls, engine().draw().drawCalls());
    }
    state.counters["draw_calls"] = drawCalls;
}
BENCHMARK(mapFrame)->Name("map/frame at level")->Arg(1)->Arg(300)->Arg(616)->Unit(benchmark::kMicrosecond);

// As after a level: the map's pictures have been released, and are read again.
void buildMap(benchmark::State& state) {
    HeadlessDevice device;
    openMap(device, state.range(0));

    for (auto _ : state) {
        state.PauseTiming();
        engine().replaceScene(make<Scene>());
        device.step();
        state.ResumeTiming();

        engine().replaceScene(MenuScene::create());
        device.step();
        engine().draw();
    }
}
BENCHMARK(buildMap)->Name("map/build at level")->Arg(1)->Arg(616)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qv
