/*
 * Parses the command line and then does one of two jobs: it bakes the assets into the output
 * folder or, given a contact sheet path, draws previews only. Both jobs hand back a list of
 * failures instead of stopping the program, and main() alone prints them and turns them into the
 * exit status.
 */
#include <set>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/kitchen/Bake.h"
#include "bake/preview/ContactSheet.h"

namespace {

using namespace qv::bake;

constexpr const char* thisProgram = "/proc/self/exe";

// Another build of the baker may hold other keys or formats, so it starts afresh.
Failures bakeChanges(const fs::path& assets, const fs::path& output) {
    const auto program = readSource(thisProgram);
    if (!program) return {program.failure()};
    const auto report = bakeAssets(assets, output, Digest().add(program->text));
    if (!report.baked.empty()) fmt::print("Baked {} of the assets\n", report.baked.size());
    return report.failures;
}

} // namespace

int main(int argc, char** argv) {
    std::string assets = "assets";
    // The default follows the real place of the executable, not the working directory:
    // /opt/x/bin/bake looks two levels up and writes below /opt/x/share.
    std::string output = fs::read_symlink(thisProgram).parent_path().parent_path() / "share/qualbering";
    std::string contactSheet;
    ContactSheetOptions options;

    CLI::App app("Turns the sources in assets/ into the files that the game reads.", "bake");
    // The forced callback has the folder check run on the default too, so a missing assets/ is
    // reported even when --source is left out.
    app.add_option("--source", assets, "The folder of sources")
        ->check(CLI::ExistingDirectory)
        ->force_callback()
        ->capture_default_str();
    app.add_option("--output", output, "Where the baked files go");
    auto* preview =
        app.add_option("--contact-sheet", contactSheet, "Bake nothing: draw labelled pictures into this PNG file");
    app.add_option("--match", options.globs, "Only pictures and timelines with such a name or source path")
        ->needs(preview);
    app.add_option("--scale", options.scale, "Pixels to a point")->check(CLI::Range(0.1, 8.0))->needs(preview);
    app.add_option("--stills", options.stills, "Frames shown of each timeline")
        ->check(CLI::Range(1, 200))
        ->needs(preview);
    CLI11_PARSE(app, argc, argv);

    const auto failures =
        contactSheet.empty() ? bakeChanges(assets, output) : writeContactSheet(assets, contactSheet, options);
    std::set<std::string> told; // a fault in a picture comes up once for each resolution
    for (const auto& failure : failures) {
        // insert() reports whether the reason is new, so a repeated one is printed once but still
        // counts as a failure.
        if (told.insert(failure.reason).second) fmt::print(stderr, "{}\n", failure.reason);
    }
    return failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
