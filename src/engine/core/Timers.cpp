/*
 * Counts named timers down once a frame and calls those that run out. Callbacks may change the
 * list while it is being walked, so cancelling only empties a slot, new timers go to the end, and
 * advance closes the gaps last.
 */
#include "engine/core/Timers.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace qv {
namespace {

// Six frames of 1/60 s must make a tenth of a second, however each was rounded.
constexpr double tolerance = 1e-5;

} // namespace

void Timers::after(std::string_view key, float delay, Callback callback) {
    set({std::string(key), delay, 0, false, engine().frame(), std::move(callback)});
}

void Timers::every(std::string_view key, float interval, float firstDelay, Callback callback) {
    set({std::string(key), firstDelay, interval, true, engine().frame(), std::move(callback)});
}

void Timers::set(Timer timer) {
    cancel(timer.key);
    timers.push_back(make<Timer>(std::move(timer)));
}

void Timers::cancel(std::string_view key) {
    for (auto& timer : timers) {
        if (timer && timer->key == key) timer = nullptr;
    }
}

void Timers::cancelAll() {
    std::ranges::fill(timers, nullptr);
}

bool Timers::has(std::string_view key) const {
    return std::ranges::any_of(timers, [&](const auto& timer) { return timer && timer->key == key; });
}

void Timers::advance(float seconds, std::uint64_t frame) {
    for (std::size_t slot = 0; slot < timers.size(); ++slot) {
        // A timer set by a callback in this pass is reached by the same loop, and the frame number
        // holds it back.
        if (!timers[slot] || timers[slot]->setInFrame == frame) continue;
        timers[slot]->remaining -= seconds;
        if (timers[slot]->remaining <= tolerance) fire(slot);
    }
    std::erase(timers, nullptr);
}

void Timers::fire(std::size_t slot) {
    const auto timer = timers[slot]; // the callback may cancel it
    // Emptied before the call, so the callback can set the same name anew, and the loop below ends
    // after one round.
    if (!timer->repeats) timers[slot] = nullptr;
    do {
        // Adding the interval carries the lateness over. With 0.05 s left, an interval of 0.1 and
        // a frame of 0.3, the rest goes from -0.25 to -0.15, -0.05 and 0.05: three calls.
        timer->remaining += timer->interval;
        timer->callback();
    } while (timers[slot] && timer->interval > 0 && timer->remaining <= tolerance);
}

} // namespace qv
