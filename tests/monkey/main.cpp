/*
 * Plays the game once for each seed, counting up from --seed, and adds the results of all runs to
 * one tally. A Fault ends its own run but not the program, so later seeds still get their turn; an
 * exception of another kind is not caught here. The exit code tells failure if one or more runs
 * met a Fault.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "monkey/Monkey.h"

int main(int argc, char** argv) {
    unsigned firstSeed = 1;
    unsigned runs = 1;
    double minutes = 10;
    bool narrates = false;

    CLI::App app("Plays the whole game carelessly, with a failing disk and server, and tells what broke.", "monkey");
    // Applies only to options added after it, so it has to come first; --help then shows their
    // starting values.
    app.option_defaults()->always_capture_default();
    app.add_option("--seed", firstSeed, "The first run's seed; the others count on from it");
    app.add_option("--runs", runs, "Each starts from other saves");
    app.add_option("--minutes", minutes, "Of game time in each run, at least");
    app.add_flag("--narrate", narrates, "Print every deed, and the texts on the screen after it");
    CLI11_PARSE(app, argc, argv);

    qv::monkey::Tally tally;
    int faults = 0;
    for (unsigned seed = firstSeed; seed < firstSeed + runs; ++seed) {
        fmt::print(stderr, "seed {}\n", seed); // beforehand, for the sake of a crash
        try {
            qv::monkey::Monkey(seed, tally, narrates).play(minutes * 60);
        } catch (const qv::monkey::Fault& fault) {
            fmt::print(stderr, "seed {} failed: {}\n", seed, fault.what());
            ++faults;
        }
    }

    fmt::print("{:.1f} hours in {} frames, {} different levels, {} faults\n", tally.seconds / 3600, tally.frames,
               tally.levels.size(), faults);
    for (const auto& [deed, count] : tally.deeds) fmt::print("{:10} {}\n", count, deed);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
