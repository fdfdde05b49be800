#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv::test {

// A real process whose output can be read. It never outlives this object, nor the thread that made it.
class ChildProcess final {
public:
    explicit ChildProcess(const std::function<void()>& work); // in a copy of this process
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // Waits for a whole line; nothing once the output has ended.
    std::optional<std::string> readLine();

    bool isRunning();
    // Both wait for the end. They answer as a shell would: the exit code, or 128 plus the fatal signal.
    int wait();
    int stop(int signal);

private:
    void collect(int options);

    int id = 0;
    std::FILE* output = nullptr;
    std::optional<int> status;
};

} // namespace qv::test
