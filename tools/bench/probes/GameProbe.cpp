#include <map>

#include <SDL.h>
#include <malloc.h>

#include "BusyLevel.h"
#include "Frames.h"
#include "Readings.h"
#include "app/GameApplication.h"
#include "foundation/splash/LoadingScene.h"
#include "screens/GameMenus.h"
#include "screens/goals/AchievementLayer.h"
#include "screens/map/MenuScene.h"

// The real desktop game, with its window, sound, files and server, put through one scenario: bench-game NAME SAVE-DIR.
namespace qv::probe {
namespace {

constexpr float longStep = 0.5f; // gets through what is not measured in few frames
constexpr int movesPerBoard = 3; // after that the specials are used up

template <class T>
T* showing() {
    return dynamic_cast<T*>(engine().runningScene());
}

void stepUntil(DesktopGame& game, const std::function<bool()>& done) {
    while (!done()) {
        if (game.device().step(longStep) && engine().failure().empty()) continue;
        complain("the scenario was cut short");
        std::quick_exit(EXIT_FAILURE);
    }
}

void stepFor(DesktopGame& game, float seconds) {
    stepUntil(game, [end = engine().time() + seconds] { return engine().time() >= end; });
}

void closeWindow() {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

// The game's own loop, with `script` called in every frame.
void runWith(DesktopGame& game, const Callback& script) {
    engine().timers().every("Probe", 0, script);
    game.device().run([](Engine&) { return true; });
}

// Returns with the first move just made.
GameScene& enterLevel(DesktopGame& game) {
    LoadingScene::goTo(busyLevel);
    stepUntil(game, showing<LoadingScene>);
    stepUntil(game, showing<GameScene>);
    stepUntil(game, [] { return playOn(*showing<GameScene>()); });
    return *showing<GameScene>();
}

// A scene is first drawn in the frame that it arrives in, so the script first sees it when it is on screen. The
// splash's wait is counted in the frames' steps, each the time on the steady clock from one frame's start to the
// next, from the frame in which the splash enters to the frame in which its timer runs the loader. Stamps taken in
// the frames themselves would add the time that each spends on the window's events before it runs the game.
void start(DesktopGame& game) {
    std::optional<double> splashFrom;
    runWith(game, [&] {
        if (!splashFrom && engine().isChangingScene()) splashFrom = engine().time();
        if (showing<LoadingScene>() && engine().isChangingScene() && splashFrom)
            report("splash_wait_ms", (engine().time() - *splashFrom) * 1000);
        if (!showing<MenuScene>()) return;
        reportShown();
        closeWindow();
    });
}

void trips(DesktopGame& game) {
    const auto travel = [&](int times) {
        for (int trip = 0; trip < times; ++trip) {
            const GameScene& scene = enterLevel(game);
            stepUntil(game, [&] { return !scene.isBusy(); });
            GameMenus::getInstance().showMap(0, Menus::Arrival::Select);
            stepUntil(game, showing<MenuScene>);
            stepFor(game, 0.5f);
        }
    };
    const auto heapMegabytes = [] { return (mallinfo2().uordblks + mallinfo2().hblkhd) / double{1 << 20}; };

    stepUntil(game, showing<MenuScene>);
    travel(10); // fills the caches of glyphs, timelines and shaders
    report("resident_before_mb", megabytes("VmRSS:"));
    report("heap_before_mb", heapMegabytes());
    travel(100);
    report("resident_after_mb", megabytes("VmRSS:"));
    report("heap_after_mb", heapMegabytes());
    report("peak_mb", megabytes("VmHWM:"));
}

// Only the frames from a swipe until the board is at rest again are measured.
void cascades(DesktopGame& game) {
    stepUntil(game, showing<MenuScene>);
    FrameMeter meter(game.window(), [&] { return game.diskSyncs(); });
    while (meter.frames() < 2000) {
        GameScene& scene = enterLevel(game);
        for (int move = 0; move < movesPerBoard; ++move) {
            if (move > 0) stepUntil(game, [&] { return playOn(scene); });
            while (scene.isBusy()) meter.measureFrame();
        }
    }
    meter.report("");
}

void screens(DesktopGame& game) {
    const auto measure = [&](const std::string& name) {
        stepFor(game, 1);
        FrameMeter meter(game.window());
        while (meter.frames() < 120) meter.measureFrame();
        meter.report(name + "_");
    };
    stepUntil(game, showing<MenuScene>);
    measure("map");
    const auto dialog = showing<MenuScene>()->add(GameMenus::getInstance().levelStartDialog(3, {}));
    measure("dialog");
    dialog->remove();
    showing<MenuScene>()->add(make<AchievementLayer>());
    measure("page");
}

void pace(DesktopGame& game) {
    GameScene& scene = enterLevel(game);
    std::vector<double> intervals;
    const double start = millisecondsOn(CLOCK_MONOTONIC);
    double previous = start;
    runWith(game, [&] {
        const double now = millisecondsOn(CLOCK_MONOTONIC);
        intervals.push_back(now - std::exchange(previous, now));
        playOn(scene);
        if (now - start > 10'000) closeWindow();
    });
    report("frames_a_second", 1000 * intervals.size() / (previous - start));
    report("interval_p99_ms", percentile(intervals, 99));
}

void minimised(DesktopGame& game) {
    enterLevel(game);
    SDL_HideWindow(SDL_GL_GetCurrentWindow());
    const std::jthread watcher([] {
        reportIdleCost();
        closeWindow();
    });
    runWith(game, [] {});
}

const std::map<std::string_view, void (*)(DesktopGame&)> scenarios = {
    {"start", start},     {"trips", trips}, {"cascades", cascades},
    {"screens", screens}, {"pace", pace},   {"minimised", minimised},
};

std::optional<Failure> run(std::string_view scenario, const std::string& saveFolder) {
    constexpr Size frame{768, 1366};
    if (!scenarios.contains(scenario)) return Failure{"there is no such scenario"};
    const auto game = DesktopGame::open({.frame = frame, .language = "en", .saveFolder = saveFolder});
    if (!game) return game.failure();
    if (!startGame(engine())) return Failure{(*game)->window().failure()};
    if ((*game)->window().drawableSize() != frame) return Failure{"the display has no room for 768 x 1366 pixels"};
    scenarios.at(scenario)(**game);
    return std::nullopt;
}

} // namespace
} // namespace qv::probe

int main(int argc, char** argv) {
    const auto failure = argc == 3 ? qv::probe::run(argv[1], argv[2]) : qv::Failure{"bench-game is run by bench"};
    if (failure) qv::complain(failure->reason);
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}
