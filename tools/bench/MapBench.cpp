#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/GameApplication.h"
#include "data/progress/PassInfo.h"
#include "engine/render/DrawList.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/headless/HeadlessDevice.h"
#include "screens/map/MenuScene.h"

namespace qv {
namespace {

// The game in a real window without a display, drawn with whatever OpenGL ES the machine has.
class OffScreenGame final {
public:
    OffScreenGame() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        auto connected = Window::connect(Size{768, 1366}, "");
        if (!connected) return;
        window = std::move(*connected);
        device.emplace(*window, files, DesktopOptions{});
    }

    bool open() { return device && engine().openWindow("Bench"); }

    void step() {
        device->step(HeadlessDevice::frameSeconds);
        glFinish();
    }

private:
    MemoryFiles files;
    std::unique_ptr<Window> window;
    std::optional<DesktopDevice> device;
};

// The same without the drawing of pixels: what is left is the game's own work.
struct HeadlessGame {
    bool open() { return true; }

    void step() {
        device.step();
        engine().draw();
    }

    HeadlessDevice device;
};

// Starts the game for a player whose next level has the number in the benchmark's argument.
bool openMap(auto& game, benchmark::State& state) {
    if (!game.open()) {
        state.SkipWithError("no OpenGL ES window can be opened");
        return false;
    }
    for (int level = 0; level < state.range(0) - 1; ++level) PassInfo::getInstance().pass(level, 3, 1000);
    startGame(engine());
    for (int frame = 0; frame < 60; ++frame) game.step();
    return true;
}

template <class Game>
void mapFrame(benchmark::State& state) {
    Game game;
    if (!openMap(game, state)) return;
    for (auto _ : state) game.step();
    state.counters["draw_calls"] = engine().draw().drawCalls();
}

// Up to its first frame, as after a level: the map's pictures have been released, and are read again.
template <class Game>
void buildMap(benchmark::State& state) {
    Game game;
    if (!openMap(game, state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        engine().replaceScene(make<Scene>());
        game.step();
        state.ResumeTiming();

        engine().replaceScene(MenuScene::create());
        game.step();
    }
}

// The CPU time includes the threads of a software rasteriser, and so holds steadier on a busy machine.
void atBothEnds(benchmark::internal::Benchmark* bench) {
    bench->Arg(1)->Arg(616)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(mapFrame<OffScreenGame>)->Name("map/frame at level")->Apply(atBothEnds);
BENCHMARK(buildMap<OffScreenGame>)->Name("map/build at level")->Apply(atBothEnds);
BENCHMARK(mapFrame<HeadlessGame>)->Name("map/headless frame at level")->Apply(atBothEnds);
BENCHMARK(buildMap<HeadlessGame>)->Name("map/headless build at level")->Apply(atBothEnds);

} // namespace
} // namespace qv
