/*
 * Spreads numbered jobs over threads and calls their reports in job order. Each thread draws a
 * number from an atomic counter, works without the lock, then files its report under the mutex and
 * calls those now due: if 1 and 2 finish before 0, they wait for it.
 */
#include "playtest/play/Jobs.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <unistd.h>

namespace qv::playtest {
namespace {

constexpr long barWidth = 40;

void wipeBar() {
    fmt::print(stderr, "\r\033[K");
}

void drawBar(int done, int count) {
    std::fflush(stdout);
    fmt::print(stderr, "[{:{}}] {} of {}", std::string(barWidth * done / count, '#'), barWidth, done, count);
}

} // namespace

int allCores() {
    // The library may answer 0 when it cannot tell.
    return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

void runJobs(int count, int jobs, const std::function<Report(int)>& work) {
    const bool showsBar = isatty(STDERR_FILENO);
    std::atomic<int> next = 0;
    std::mutex mutex;
    std::map<int, Report> waiting;
    int reported = 0;

    const auto takeTurns = [&] {
        for (int job; (job = next++) < count;) {
            Report report = work(job);
            const std::lock_guard lock(mutex);
            waiting.emplace(job, std::move(report));
            if (showsBar) wipeBar();
            while (waiting.contains(reported)) waiting.extract(reported++).mapped()();
            if (showsBar && reported < count) drawBar(reported + static_cast<int>(waiting.size()), count);
        }
    };
    // Declared last, so that the threads are joined before the state they refer to is destroyed.
    std::vector<std::jthread> threads;
    while (std::ssize(threads) < std::min(jobs, count)) threads.emplace_back(takeTurns);
}

} // namespace qv::playtest
