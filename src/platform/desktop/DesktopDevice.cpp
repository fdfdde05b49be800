/*
 * Runs the game loop: SDL events first, then the engine's update by the time that has passed, then
 * one frame on the window. Minimising puts the engine in the background and the sound to sleep,
 * and the loop blocks until an event comes. While the host's video is on, input is kept from the
 * engine and the card is shown in place of the game.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>

namespace qv {
namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr Seconds longestStep{0.1f}; // after a stall the game goes on from where it was, and skips nothing

} // namespace

DesktopDevice::DesktopDevice(Window& window, FileSystem& files, const DesktopOptions& options)
    : window(window),
      host(files, entropy, {options.language, options.storePage}),
      engine_({window, audio, files, fonts, clock, entropy, http, log, host, options.language, options.serverAddress}),
      input(engine_, window) {}

std::optional<Failure> DesktopDevice::run(const std::function<bool(Engine&)>& launch) {
    const bool launched = launch(engine_);
    if (!window.failure().empty()) return Failure{window.failure()};
    if (!launched && engine_.failure().empty()) return Failure{"the game could not start"};

    // Presenting waits for the display where it can. Where it cannot, the sleep keeps the pace.
    auto previous = Steady::now();
    auto due = previous;
    while (engine_.failure().empty()) {
        const auto now = Steady::now();
        // A step of 0.016 s passes unchanged; one of 3 s counts as 0.1 s.
        if (!step(std::min<Seconds>(now - std::exchange(previous, now), longestStep).count())) return std::nullopt;
        // A late frame is not made up for. With a 16 ms interval and the last due time at 100, a
        // frame done at 108 sleeps until 116, while one done at 130 goes straight on and counts
        // from 130.
        due = std::max(due + std::chrono::round<Steady::duration>(Seconds(engine_.frameInterval())), Steady::now());
        std::this_thread::sleep_until(due);
    }
    return Failure{engine_.failure()};
}

bool DesktopDevice::step(float seconds) {
    // The choice between waiting and polling is made anew after each event, so a restored window
    // drains the rest without blocking.
    for (SDL_Event event; !closed && (minimised ? SDL_WaitEvent(&event) : SDL_PollEvent(&event));) handle(event);
    if (closed) return false;
    engine_.update(seconds);
    show();
    return true;
}

void DesktopDevice::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        closed = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: setMinimised(false); break;
        }
    } else if (minimised || host.showsVideo()) {
        input.cancelTouch();
    } else {
        input.handle(event);
    }
}

void DesktopDevice::setMinimised(bool now) {
    // Hiding and minimising can both be reported for one change; the engine must hear of it once.
    if (std::exchange(minimised, now) == now) return;
    input.cancelTouch();
    minimised ? engine_.enterBackground() : engine_.enterForeground();
    audio.setAsleep(minimised);
}

void DesktopDevice::show() {
    hostList.reset(engine_.windowSize(), window.drawableSize().height / engine_.windowSize().height);
    if (host.showsVideo()) {
        host.drawVideo(hostList);
        window.present(hostList);
    } else {
        if (host.showsNotice()) host.drawNotice(hostList);
        window.present(engine_.draw(), &hostList);
    }
}

} // namespace qv
