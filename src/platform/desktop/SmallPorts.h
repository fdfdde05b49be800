#pragma once

#include <chrono>
#include <random>

#include <fmt/core.h>

#include "engine/core/Platform.h"

// The desktop ports that take only a line or two each.
namespace qv {

class SystemClock final : public Clock {
public:
    std::int64_t wallSeconds() const override {
        return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    }
    std::int64_t processMicroseconds() const override {
        return (std::chrono::steady_clock::now() - start) / std::chrono::microseconds(1);
    }

private:
    static inline const auto start = std::chrono::steady_clock::now();
};

// Seeds are read from the system's random device itself, whatever source the library would choose by default.
class SystemEntropy final : public Entropy {
public:
    std::uint32_t draw() override { return device(); }

private:
    std::random_device device{"/dev/urandom"};
};

// Debug lines are for developers, who set QUALBERING_DEBUG to see them.
class ConsoleLog final : public Log {
public:
    void debug(std::string_view tag, std::string_view line) override {
        if (verbose) fmt::print(stderr, "{}: {}\n", tag, line);
    }
    void badAsset(std::string_view name, std::string_view problem) override {
        fmt::print(stderr, "qualbering: {}: {}\n", name, problem);
    }

private:
    bool verbose = std::getenv("QUALBERING_DEBUG") != nullptr;
};

} // namespace qv
