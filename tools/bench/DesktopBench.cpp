#include <filesystem>
#include <map>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "probes/Readings.h"

// The real game on the real display, each time in a process of its own. The programs in probes/ do the measuring.
namespace qv {
namespace {

namespace fs = std::filesystem;
using Readings = std::map<std::string, double>;

// Adds "shown_ms", the time from the start of the process until it showed what it was to show. Empty if it failed.
Readings runProbe(const std::string& command) {
    const auto folder = fs::read_symlink("/proc/self/exe").parent_path();
    const auto line = fmt::format("SDL_AUDIODRIVER=dummy exec '{}'/{}", folder.string(), command);
    const double started = probe::millisecondsOn(CLOCK_MONOTONIC);
    FILE* output = popen(line.c_str(), "r");
    if (!output) return {};

    Readings readings;
    char name[64];
    for (double value = 0; std::fscanf(output, "%63s %lf", name, &value) == 2;) readings[name] = value;
    if (const auto shownAt = readings.extract("shown_at_ms")) readings["shown_ms"] = shownAt.mapped() - started;
    return pclose(output) == 0 ? readings : Readings();
}

// Beside the build and not among the temporary files, which may not be on a disk at all.
class SaveFolder final {
public:
    SaveFolder() { path = mkdtemp(path.data()); }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    ~SaveFolder() { fs::remove_all(path); }

    Readings play(std::string_view scenario) const {
        return runProbe(fmt::format("bench-game {} '{}'", scenario, path));
    }

private:
    std::string path = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bench-saves-XXXXXX";
};

// Gathers the readings of several runs, and makes their medians the benchmark's counters.
class Samples final {
public:
    explicit Samples(benchmark::State& state) : state(state) {}

    void add(const std::string& prefix, const Readings& readings) {
        if (readings.empty()) return state.SkipWithError("the probe failed");
        for (const auto& [name, value] : readings) {
            auto& all = values[prefix + name];
            all.push_back(value);
            state.counters[prefix + name] = probe::percentile(all, 50);
        }
    }

private:
    benchmark::State& state;
    std::map<std::string, std::vector<double>> values;
};

// The splash's wait is the same on any machine, so it is kept apart from the work of the start.
Readings withTheRestOfTheStart(Readings readings) {
    if (readings.contains("shown_ms") && readings.contains("splash_wait_ms"))
        readings["rest_ms"] = readings["shown_ms"] - readings["splash_wait_ms"];
    return readings;
}

// The three take turns, so that they meet the same load.
void start(benchmark::State& state) {
    Samples samples(state);
    for (auto _ : state) {
        const SaveFolder saves;
        samples.add("bare_", runProbe("bench-bare"));
        samples.add("first_", withTheRestOfTheStart(saves.play("start")));
        samples.add("later_", withTheRestOfTheStart(saves.play("start")));
    }
}

void scenario(benchmark::State& state, const std::string& name) {
    Samples samples(state);
    for (auto _ : state) samples.add("", SaveFolder().play(name));
}

void minimised(benchmark::State& state) {
    Samples samples(state);
    for (auto _ : state) {
        samples.add("bare_", runProbe("bench-bare minimised"));
        samples.add("", SaveFolder().play("minimised"));
    }
}

void once(benchmark::internal::Benchmark* bench) {
    bench->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK(start)->Name("desktop/start")->Iterations(15)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(scenario, trips, "trips")->Name("desktop/trips")->Apply(once);
BENCHMARK_CAPTURE(scenario, cascades, "cascades")->Name("desktop/cascades")->Apply(once);
BENCHMARK_CAPTURE(scenario, screens, "screens")->Name("desktop/screens")->Apply(once);
BENCHMARK_CAPTURE(scenario, pace, "pace")->Name("desktop/pace")->Apply(once);
BENCHMARK(minimised)->Name("desktop/minimised")->Apply(once);

} // namespace
} // namespace qv
