/*
 * Drives an Engine on headless ports, a frame at a time. step moves the clock, answers waiting
 * requests and then updates the engine; waiting, taps and swipes all pass time through it. restart
 * replaces the engine but keeps the port objects.
 */
#include "platform/headless/HeadlessDevice.h"

#include <cmath>

namespace qv {

HeadlessDevice::HeadlessDevice(HeadlessOptions chosen) : options(std::move(chosen)) {
    display.frame = options.frame;
    entropy.state = options.seed;
    restart();
}

void HeadlessDevice::restart() {
    engine_ = nullptr;
    files.restorePower();
    // wallSeconds includes elapsed, so it is read before elapsed is zeroed. After 90 seconds the
    // start moves on by 90 and wall time does not jump.
    clock.wallAtStart = clock.wallSeconds();
    clock.elapsed = 0;
    engine_ = std::make_unique<Engine>(Platform{display, audio, files, fonts, clock, entropy,
                                                options.http ? *options.http : http, log, host, options.language,
                                                options.serverAddress});
}

void HeadlessDevice::step(float seconds) {
    engine_->makeCurrent();
    clock.elapsed += seconds;
    http.answerAll();
    engine_->update(seconds);
}

void HeadlessDevice::wait(float seconds) {
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) step();
}

bool HeadlessDevice::waitUntil(const std::function<bool()>& condition, float atMostSeconds) {
    // The condition is tested before each frame, so one that already holds takes no time.
    for (long frames = std::lround(atMostSeconds / frameSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

void HeadlessDevice::tap(Vec2 location) {
    engine_->makeCurrent();
    engine_->touches().begin(location);
    engine_->touches().end(location);
    step();
}

void HeadlessDevice::swipe(Vec2 from, Vec2 to) {
    engine_->makeCurrent();
    engine_->touches().begin(from);
    engine_->touches().move(to);
    engine_->touches().end(to);
    step();
}

} // namespace qv
