/*
 * Starts a child by forking, with its standard output led into a pipe that the parent reads line
 * by line. A command is only one kind of work for the copy: it replaces the child by another
 * program. The exit status is collected once and kept, and every question about the child goes
 * through it.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qv::test {
namespace {

constexpr int cannotRun = 127;

void execute(std::vector<std::string>& command) {
    std::vector<char*> words;
    for (auto& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    execvp(words[0], words.data());
    std::perror(words[0]);
    _exit(cannotRun);
}

} // namespace

ChildProcess::ChildProcess(const std::function<void()>& work) {
    int ends[2];
    std::fflush(nullptr); // or the child would print it again
    // Both ends close when a program is executed, but the copy made by dup2 stays open as its
    // output.
    if (pipe2(ends, O_CLOEXEC) != 0 || (id = fork()) < 0) {
        std::perror("cannot start a process");
        std::abort();
    }
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        work();
        // Skips the exit handlers and destructors inherited from the parent.
        _exit(EXIT_SUCCESS);
    }
    // While the parent held this end, reading would never come to the end of the output.
    close(ends[1]);
    output = fdopen(ends[0], "r");
}

ChildProcess::ChildProcess(std::vector<std::string> command) : ChildProcess([&] { execute(command); }) {}

ChildProcess::~ChildProcess() {
    stop(SIGKILL);
    std::fclose(output);
}

std::optional<std::string> ChildProcess::readLine() {
    std::string line;
    for (int letter; (letter = std::fgetc(output)) != EOF; line += static_cast<char>(letter)) {
        if (letter == '\n') return line;
    }
    return std::nullopt;
}

void ChildProcess::collect(int options) {
    int raw = 0;
    if (!status && waitpid(id, &raw, options) == id) status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

bool ChildProcess::isRunning() {
    collect(WNOHANG);
    return !status;
}

int ChildProcess::wait() {
    collect(0);
    return status.value_or(cannotRun);
}

int ChildProcess::stop(int signal) {
    // Once collected, the id may belong to another process, so it gets no signal.
    if (isRunning()) kill(id, signal);
    return wait();
}

} // namespace qv::test
