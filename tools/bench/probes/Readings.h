#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

// What the probes measure about their own process, and how they tell bench: a name and a number on each line.
namespace qv::probe {

inline void report(const std::string& name, double value) {
    std::printf("%s %f\n", name.c_str(), value);
    std::fflush(stdout);
}

inline double millisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The clock is the whole machine's, so bench can subtract the moment at which it started the process.
inline void reportShown() {
    report("shown_at_ms", millisecondsOn(CLOCK_MONOTONIC));
}

// "VmRSS:" is the resident memory now, and "VmHWM:" the most there has been.
inline double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// The processor time of all threads but the caller, which is there only to watch.
inline void reportIdleCost() {
    using namespace std::chrono_literals;
    constexpr auto watched = 3s;
    const auto used = [] { return millisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - millisecondsOn(CLOCK_THREAD_CPUTIME_ID); };
    std::this_thread::sleep_for(1s);
    const double before = used();
    std::this_thread::sleep_for(watched);
    report("cpu_ms_a_second", std::abs(used() - before) / watched.count());
}

inline double percentile(std::vector<double> samples, int rank) {
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * rank / 100];
}

} // namespace qv::probe
