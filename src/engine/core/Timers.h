#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace qv {

// Named timers. Setting a name again replaces its timer, and a callback may set or cancel any of them.
// A timer set during a frame starts counting with the next one.
class Timers final {
public:
    void after(std::string_view key, float delay, Callback callback);
    // A long frame fires once for every interval that it covered; an interval of 0 fires once a frame.
    void every(std::string_view key, float interval, float firstDelay, Callback callback);
    void every(std::string_view key, float interval, Callback callback) {
        every(key, interval, interval, std::move(callback));
    }
    void cancel(std::string_view key);
    void cancelAll();
    bool has(std::string_view key) const;
    bool empty() const { return timers.empty(); }

    void advance(float seconds, std::uint64_t frame);

private:
    struct Timer {
        std::string key;
        double remaining;
        float interval;
        bool repeats;
        std::uint64_t setInFrame;
        Callback callback;
    };

    void set(Timer timer);
    void fire(std::size_t slot);

    std::vector<Ref<Timer>> timers; // a cancelled one leaves its slot empty until the next advance has ended
};

} // namespace qv
