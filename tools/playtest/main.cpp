/*
 * Plays levels from the command line, either a given list of moves on one level or a bot over many
 * runs. The options become a list of trials, which main hands to playMoves or playBot. Boards and
 * tallies go to standard output, failures and faults to standard error, so that programs can read
 * the results undisturbed. The exit code tells of a fault even when all runs were played.
 */
#include <algorithm>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "playtest/play/Jobs.h"
#include "playtest/play/LevelSource.h"
#include "playtest/play/Reports.h"

namespace {

using namespace qv;
using namespace qv::playtest;

struct Options {
    std::string levels;
    std::string file;
    std::uint64_t seed = 1;
    bool json = false;
    std::string bot = "greedy";
    int runs = 1;
    int jobs = allCores();
    std::optional<std::string> moves;
    std::vector<std::string> boosters;

    // A trial's index counts from 0 and the printed number from 1. A level file has no number and
    // gets 0.
    int numberOf(const Trial& trial) const { return file.empty() ? trial.index + 1 : 0; }
};

StartBoosters chosenBoosters(const Options& options) {
    const auto chosen = [&](std::string_view name) {
        return std::ranges::find(options.boosters, name) != options.boosters.end();
    };
    return {.addStep = chosen("steps"), .doubleScore = chosen("double"), .useRecommendedProp = chosen("recommended")};
}

// The first level that cannot be loaded ends the loading, before anything is played.
Result<std::vector<Trial>> loadTrials(const Options& options) {
    if (!options.file.empty()) {
        const auto file = readLevelSource(options.file);
        if (!file) return file.failure();
        return std::vector{Trial{*file, Trial::ordinaryIndex, chosenBoosters(options)}};
    }
    const auto range = parseLevelRange(options.levels);
    if (!range) return range.failure();
    std::vector<Trial> trials;
    for (int number = range->first; number <= range->last; ++number) {
        auto trial = installedTrial(number - 1);
        if (!trial) return trial.failure();
        trial->boosters = chosenBoosters(options);
        trials.push_back(std::move(*trial));
    }
    return trials;
}

int refuse(const Failure& failure) {
    fmt::print(stderr, "playtest: {}\n", failure.reason);
    return EXIT_FAILURE;
}

// Prints a command that repeats the run. It takes the run's own seed and not the one in the
// options, because playBot gives the runs of a level different seeds.
void printFault(const Options& options, const Trial& trial, const Run& run) {
    const auto level = options.file.empty() ? fmt::format("--level {}", trial.index + 1) : "--file " + options.file;
    const auto boosters =
        options.boosters.empty() ? "" : fmt::format(" --boosters {}", fmt::join(options.boosters, ","));
    fmt::print(stderr, "Fault: {}\n  playtest {}{} --seed {} --moves '{}'\n", *run.fault, level, boosters, run.seed,
               movesAsText(run.moves));
}

// The starting board is printed as move 0, then one board for each move. Moves after the end of
// the level are not played but still count and print a board, while a fault ends the list.
int playMoves(const Options& options, const std::vector<Trial>& trials) {
    if (trials.size() > 1) return refuse({"--moves plays one level"});
    const auto moves = parseMoves(*options.moves, trials.front().file);
    if (!moves) return refuse(moves.failure());

    Session session;
    Run run{options.seed};
    const auto printBoard = [&] {
        fmt::print("{}\n", (options.json ? boardAsJson : boardAsText)(session, static_cast<int>(run.moves.size())));
    };
    session.start(trials.front(), options.seed);
    printBoard();
    for (const Swap move : *moves) {
        if (session.fault) break;
        if (!session.isOver()) session.swipe(move);
        run.moves.push_back(move);
        printBoard();
    }
    // This is taken after the loop, so that a fault at the start counts even when there are no
    // moves.
    run.fault = session.fault;
    if (run.fault) printFault(options, trials.front(), run);
    return run.fault ? EXIT_FAILURE : EXIT_SUCCESS;
}

int playBot(const Options& options, const std::vector<Trial>& trials) {
    // The check on --bot lets only two names through, so anything but "greedy" is "random".
    const Bot bot = options.bot == "greedy" ? greedyBot : randomBot;
    Tally tally;
    bool faulty = false;
    // Gathers runs until a level has all of its own, then prints the tally and empties it for the
    // next level. This needs the reports one at a time and in the order of the jobs, or the runs
    // of two levels would mix.
    const auto report = [&](const Trial& trial, const Run& run) {
        tally.add(run);
        faulty |= run.fault.has_value();
        if (run.fault) printFault(options, trial, run);
        if (tally.runs < options.runs) return;
        fmt::print("{}\n",
                   (options.json ? tallyAsJson : tallyAsText)(options.numberOf(trial), std::exchange(tally, {})));
    };
    runJobs(static_cast<int>(trials.size()) * options.runs, options.jobs, [&](int job) -> Report {
        // Jobs number the runs of all trials in a row: with 3 runs and seed 1, job 7 is trial 2
        // with seed 2. Each level thus meets the same seeds.
        const Trial& trial = trials[job / options.runs];
        // The capture plays the run while the job is working, and the returned report only counts
        // and prints. The run is held by value because it must outlive this call, whereas trial
        // refers into trials, which does.
        return [&, run = play(trial, bot, options.seed + job % options.runs)] { report(trial, run); };
    });
    return faulty ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays levels through touches, without a window, and checks the board after every move.", "playtest");
    auto* source = app.add_option_group("What to play");
    source->add_option("--level", options.levels, "A level of the game, from 1, or a range")->type_name("N[-M]");
    source->add_option("--file", options.file, "A level file, played without a tutorial")->type_name("LEVEL.tmx");
    // Exactly one of the two must be given, so loadTrials can tell them apart by file alone.
    source->require_option(1);
    app.add_option("--seed", options.seed, "The first run's seed; the others count on from it")->capture_default_str();
    app.add_flag("--json", options.json, "Print lines of JSON");
    auto* bot = app.add_option("--bot", options.bot, "Who plays")->check(CLI::IsMember({"greedy", "random"}));
    auto* runs = app.add_option("--runs", options.runs, "Runs of each level")->check(CLI::Range(1, 1'000'000));
    app.add_option("--boosters", options.boosters, "Start boosters to take, each given to the player first")
        ->type_name("steps,double,recommended")
        ->delimiter(',')
        ->check(CLI::IsMember({"steps", "double", "recommended"}));
    auto* jobs = app.add_option("--jobs", options.jobs, "Threads; by default one a core")->check(CLI::Range(1, 1024));
    app.add_option("--moves", options.moves, "One run: swipe from cell A to cell B, and so on")
        ->type_name("A-B,A-B,...")
        ->excludes(bot->capture_default_str(), runs->capture_default_str(), jobs);
    CLI11_PARSE(app, argc, argv);
    // The option can stand on the command line and still leave moves unset. Without this line the
    // bot would then play.
    if (app.count("--moves") > 0 && !options.moves) options.moves = "";

    const auto trials = loadTrials(options);
    if (!trials) return refuse(trials.failure());
    return options.moves ? playMoves(options, *trials) : playBot(options, *trials);
}
