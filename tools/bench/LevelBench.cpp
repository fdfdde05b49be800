#include <benchmark/benchmark.h>

#include "playtest/play/Run.h"

namespace qv {
namespace {

// Whole runs at 60 frames a second, each with a new device, the bot's thinking and the checks after every move.
void headlessLevel(benchmark::State& state) {
    const auto trial = playtest::installedTrial(static_cast<int>(state.range(0)) - 1);
    if (!trial) return state.SkipWithError(trial.failure().reason.c_str());
    long frames = 0;
    std::uint64_t seed = 0;
    for (auto _ : state) frames += playtest::play(*trial, playtest::greedyBot, ++seed).frames;
    state.counters["times_real_time"] = {frames * HeadlessDevice::frameSeconds, benchmark::Counter::kIsRate};
}
BENCHMARK(headlessLevel)->Name("level/headless run")->Arg(4)->Arg(600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qv
