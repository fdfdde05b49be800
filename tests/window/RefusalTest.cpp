/*
 * Starts the real game program as a child process on a virtual desktop and checks how it turns
 * down what it cannot work with: one line of explanation, then an exit code that means failure.
 * The first test walks a table of bad options and surroundings, then runs a copy of the program
 * that stands away from its assets. The second keeps one game running and starts another on the
 * same save folder. The fixture's desktop has to exist before a game starts, because it sets the
 * DISPLAY that the child inherits.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "support/ChildProcess.h"
#include "support/ScratchFolder.h"
#include "window/VirtualDesktop.h"

namespace qv::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The program with its error output in place of its standard output, under the given environment.
ChildProcess game(std::vector<std::string> environment, const std::vector<std::string>& arguments,
                  const std::string& program = GAME_PROGRAM) {
    // The second "sh" only fills $0, so "$@" begins at env, which takes the NAME=value pairs up to
    // the program's name. With exec no shell stays in between, and a signal sent to the child
    // reaches the game.
    std::vector<std::string> command{"sh", "-c", R"(exec "$@" 2>&1)", "sh", "env"};
    command.insert(command.end(), environment.begin(), environment.end());
    command.push_back(program);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return ChildProcess(command);
}

std::vector<std::string> allLines(ChildProcess& process) {
    // Reads until the output ends, so this returns only once the program has closed it.
    std::vector<std::string> lines;
    while (auto line = process.readLine()) lines.push_back(*line);
    return lines;
}

bool showsTheMap(const VirtualDesktop& desktop, ChildProcess& process) {
    for (auto deadline = std::chrono::steady_clock::now() + 2min; std::chrono::steady_clock::now() < deadline;) {
        // A game that has ended can show nothing more, so there is no point in waiting out the two
        // minutes.
        if (!process.isRunning()) return false;
        if (desktop.coloursAlongEdge() > 10) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// The game's own files, once they have stopped changing. The local server's database is its own affair.
std::map<std::string, std::string> settledSaves(const ScratchFolder& folder) {
    const auto contents = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder.path)) {
            const auto name = entry.path().filename().string();
            if (!name.starts_with("server.db")) files[name] = folder.read(name);
        }
        return files;
    };
    // Two equal snapshots a second apart count as settled. Any difference makes the newer state
    // the one to compare with, so this takes at least a second.
    auto last = contents();
    for (std::this_thread::sleep_for(1s); contents() != last; std::this_thread::sleep_for(1s)) last = contents();
    return last;
}

struct Refusal {
    std::string what;
    std::vector<std::string> environment;
    std::vector<std::string> arguments;
    std::string line;
};

class Refusals : public testing::Test {
protected:
    VirtualDesktop desktop;
    ScratchFolder saves;
};

TEST_F(Refusals, WhatTheGameCannotWorkWithIsOneClearLineAndAFailure) {
    ScratchFolder elsewhere;
    const auto lonelyCopy = elsewhere.path / "bin" / "qualbering";
    fs::create_directories(lonelyCopy.parent_path());
    fs::copy_file(GAME_PROGRAM, lonelyCopy);
    // No folder can be made beneath a plain file, which is what the save folder case relies on.
    elsewhere.write("in-the-way", "");

    const Refusal refusals[] = {
        {"an unknown option", {}, {"--colour"}, "qualbering: The following argument was not expected: --colour"},
        {"a bad size", {}, {"--size", "12"}, "qualbering: --size: \"12\" is not WIDTHxHEIGHT"},
        {"no display", {"DISPLAY=:4095"}, {}, "qualbering: cannot open the display"},
        {"a file in place of the save folder",
         {},
         {"--save-dir", (elsewhere.path / "in-the-way" / "saves").string()},
         "qualbering: cannot write to the save folder"},
    };
    for (const auto& [what, environment, arguments, line] : refusals) {
        SCOPED_TRACE(what);
        auto withSaves = arguments;
        // A case that brings its own save folder must keep it, or it would test nothing. The
        // others get the fixture's.
        if (!std::ranges::count(arguments, "--save-dir")) withSaves.insert(withSaves.end(), {"--save-dir", saves.path});
        auto process = game(environment, withSaves);
        // A single matcher in ElementsAre also fails on a second line of output.
        EXPECT_THAT(allLines(process), testing::ElementsAre(testing::StartsWith(line)));
        EXPECT_NE(process.wait(), EXIT_SUCCESS);
    }

    auto withoutAssets = game({}, {"--save-dir", saves.path.string()}, lonelyCopy.string());
    EXPECT_THAT(allLines(withoutAssets),
                testing::ElementsAre(testing::StartsWith("qualbering: the assets are missing")));
    EXPECT_EQ(withoutAssets.wait(), EXIT_FAILURE);
}

TEST_F(Refusals, ASecondCopyOnTheSameSavesSaysSoAndLeavesThemAloneAndNoSoundIsNoBar) {
    // This replaces, for the one child, the dummy sound driver that the desktop has set for all.
    auto first = game({"SDL_AUDIODRIVER=none-at-all"}, {"--save-dir", saves.path.string()});
    ASSERT_TRUE(showsTheMap(desktop, first));
    // Files that the first game was still writing would otherwise differ below and be blamed on
    // the second.
    const auto saved = settledSaves(saves);
    // Two empty folders would also compare equal, so there must be something to leave alone.
    ASSERT_THAT(saved, testing::Contains(testing::Key("QualberingInfoBase.plist")));

    auto second = game({}, {"--save-dir", saves.path.string()});
    EXPECT_THAT(allLines(second), testing::ElementsAre("qualbering: the game is already running with the save folder " +
                                                       saves.path.string() + "/"));
    EXPECT_EQ(second.wait(), EXIT_FAILURE);
    EXPECT_EQ(settledSaves(saves), saved);

    EXPECT_TRUE(first.isRunning());
    EXPECT_EQ(first.stop(SIGTERM), EXIT_SUCCESS);
}

} // namespace
} // namespace qv::test
