#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Ref.h"

namespace qv {

// A thread that carries out jobs one after the other. It finishes them all before it goes.
class Worker final {
public:
    void add(Callback job);
    void finishAll();

private:
    void serve(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Callback> jobs; // the first stays here while it runs
    std::jthread thread{[this](std::stop_token stop) { serve(stop); }};
};

} // namespace qv
