/*
 * Runs one command on a folder of levels. The command line fills Options, carryOut loads what the
 * command needs, and whatever goes wrong comes back as a Flaw that main prints and turns into the
 * exit status. Composing and tuning share rewrite, which spreads the levels over jobs and differs
 * only in the work it is handed.
 */
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "levelgen/design/Audit.h"
#include "levelgen/design/Designer.h"
#include "levelgen/pictures/Plot.h"
#include "levelgen/pictures/Tiles.h"
#include "playtest/play/Jobs.h"
#include "playtest/play/LevelSource.h"

namespace {

using namespace qv;
using namespace qv::levelgen;

struct Options {
    std::filesystem::path folder = "assets/levels";
    // Filled by make and tune only.
    std::string range;
    int jobs = playtest::allCores();
    // A file for plot, but a folder for tiles.
    std::filesystem::path output;
};

// Writes what `work` makes of each level of the range. A level that fails keeps its file and stops no other.
Flaw rewrite(const Options& options, const LevelFolder& levels, const Plan& plan,
             const std::function<Result<LevelFile>(const Recipe&)>& work) {
    const auto range = playtest::parseLevelRange(options.range);
    if (!range) return range.failure();
    // Tested before any job starts, because the jobs index plan.recipes by number - 1.
    if (range->last > std::ssize(plan.recipes))
        return Failure{fmt::format("the plan ends at level {}", plan.recipes.size())};

    int failures = 0;
    playtest::runJobs(range->last - range->first + 1, options.jobs, [&](int job) -> playtest::Report {
        const int number = range->first + job;
        // The capture runs the work inside the job, and the report returned from it then writes
        // the file. The number is captured by value because it is a local of the job and gone when
        // the report runs.
        return [&, number, file = work(plan.recipes[number - 1])] {
            if (const Flaw flaw = file ? levels.write(number, *file) : file.failure()) {
                // A plain int, so reports must not run at the same time as each other.
                ++failures;
                return fmt::print(stderr, "Level {}: {}\n", number, flaw->reason);
            }
            fmt::print("Level {}: {} steps, stars at {}\n", number, file->properties.steps,
                       fmt::join(file->properties.starScores, ", "));
        };
    });
    // Levels that succeeded stay written even when others failed and the command as a whole does.
    return failures == 0 ? Flaw() : Failure{fmt::format("{} of the levels were left as they were", failures)};
}

Flaw check(const LevelFolder& levels, const Plan& plan) {
    std::vector<LevelFile> files;
    for (const Recipe& recipe : plan.recipes) {
        auto file = levels.read(recipe.number);
        // The audit takes the campaign as a whole, so the first file that cannot be read ends the
        // check.
        if (!file) return file.failure();
        files.push_back(std::move(*file));
    }
    const auto flaws = auditCampaign(files);
    return flaws.empty() ? Flaw() : Failure{fmt::format("the campaign has flaws\n{}", fmt::join(flaws, "\n"))};
}

Flaw carryOut(const std::string& command, const Options& options) {
    const auto levels = LevelFolder::open(options.folder);
    if (!levels) return levels.failure();
    // Comes before the plan is read, so drawing the tiles needs only the tileset.
    if (command == "tiles") return drawTiles(*levels, options.output);

    const auto plan = readPlan(options.folder / "campaign");
    if (!plan) return plan.failure();
    if (command == "check") return check(*levels, *plan);
    if (command == "plot") {
        const auto picture = plotDifficulty(*plan, std::cin);
        return picture ? bake::replaceFile(std::filesystem::absolute(options.output), *picture) : picture.failure();
    }
    // What is left is make or tune. Make ignores the level's present file, while tune starts from
    // it and passes on the failure if it cannot be read.
    return rewrite(options, *levels, *plan, [&](const Recipe& recipe) {
        if (command == "make") return designLevel(plan->pantry, recipe);
        const auto file = levels->read(recipe.number);
        return file ? retuneLevel(*file, recipe) : file;
    });
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Composes and tunes the levels of the campaign plan.", "levelgen");
    // Belongs to the app and not to a command, so it is given before the command's name.
    app.add_option("--levels", options.folder, "The folder of levels")->capture_default_str();
    // Exactly one, which is why front() below has an element to return.
    app.require_subcommand(1);
    // Both commands bind the same fields of options, which is fine as only one of them can be
    // given.
    for (auto* command : {app.add_subcommand("make", "Compose and tune levels after the plan, replacing their files"),
                          app.add_subcommand("tune", "Set the steps and star scores of levels as their files stand")}) {
        command->add_option("levels", options.range, "A level, from 1, or a range")->type_name("N[-M]")->required();
        command->add_option("--jobs", options.jobs, "Threads; by default one a core")->check(CLI::Range(1, 1024));
    }
    app.add_subcommand("check", "Look for flaws in the level files, without playing them");
    app.add_subcommand("plot", "Draw the difficulty curve from playtest's JSON on standard input")
        ->add_option("picture", options.output, "The SVG file to write")
        ->required();
    app.add_subcommand("tiles", "Draw the tileset's pictures; the build does this")
        ->add_option("folder", options.output, "Where they go")
        ->required();
    // Returns from main by itself on bad arguments and after printing help.
    CLI11_PARSE(app, argc, argv);

    const Flaw flaw = carryOut(app.get_subcommands().front()->get_name(), options);
    if (flaw) fmt::print(stderr, "levelgen: {}\n", flaw->reason);
    return flaw ? EXIT_FAILURE : EXIT_SUCCESS;
}
