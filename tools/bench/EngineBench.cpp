/*
 * Times one frame step of the engine on a headless device in two cases: 200 sprites that are all
 * moving, and a scene full of nodes with nothing to do. In both, the device is constructed before
 * the first call to engine(), and the scene is built and handed over before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/core/Assets.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/DrawList.h"
#include "platform/headless/HeadlessDevice.h"

namespace qv {
namespace {

void movingSprites(benchmark::State& state) {
    HeadlessDevice device;
    engine().assets().setSearchPaths({"hd"});
    engine().assets().addSheet("texture.plist");
    const auto scene = make<Scene>();
    const char* pictures[] = {"target-r.png", "target-g.png", "target-b.png", "target-y.png"};
    for (int i = 0; i < 200; ++i) {
        // Ten to a row: i = 57 stands in column 7 of row 5, at (470, 350). The two moves cancel
        // out, so the sprites don't drift away over a long run.
        scene->addAt(sprite(pictures[i % 4]), Vec2(50 + i % 10 * 60, 50 + i / 10 * 60))
            ->run(forever(sequence(moveBy(1, {40, 40}), moveBy(1, {-40, -40}))));
    }
    engine().replaceScene(scene);

    int drawCalls = 0;
    for (auto _ : state) {
        device.step();
        drawCalls = engine().draw().drawCalls();
    }
    state.counters["draw_calls"] = drawCalls;
}
BENCHMARK(movingSprites)->Name("engine/200 moving sprites")->Unit(benchmark::kMicrosecond);

void idleNodes(benchmark::State& state) {
    HeadlessDevice device;
    const auto scene = make<Scene>();
    for (int i = 0; i < state.range(0); ++i) scene->add(make<Node>());
    engine().replaceScene(scene);
    // The new scene's first step is taken outside the timing.
    device.step();
    for (auto _ : state) device.step();
}
BENCHMARK(idleNodes)->Name("engine/update with idle nodes")->Arg(0)->Arg(100'000);

} // namespace
} // namespace qv
