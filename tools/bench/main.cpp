/*
 * Runs the chosen benchmarks, shows their usual console output and collects their numbers, from
 * which the table of figures is printed at the end. It has to wait until then because a figure may
 * divide one benchmark's result by another's.
 */
#include <benchmark/benchmark.h>

#include "Figures.h"

namespace qv {
namespace {

// Prints what the library would, and remembers the numbers.
class Recorder final : public benchmark::ConsoleReporter {
public:
    Recorder() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) remember(run);
        }
    }

    Measurements measurements;

private:
    void remember(const Run& run) {
        const auto& name = run.run_name;
        // Name "serverAnswer/loadRank" with argument "1000" gives "serverAnswer/loadRank 1000: ".
        // Thread and iteration counts are separate parts of the run's name and stay out of the
        // key.
        const auto prefix = name.function_name + (name.args.empty() ? "" : " " + name.args) + ": ";
        measurements[prefix + "time"] = run.GetAdjustedRealTime();
        measurements[prefix + "cpu"] = run.GetAdjustedCPUTime();
        for (const auto& [counter, value] : run.counters) measurements[prefix + counter] = value;
    }
};

} // namespace
} // namespace qv

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    qv::Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    qv::printFigures(recorder.measurements);
}
