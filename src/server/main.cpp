/*
 * Starts the game server from its command line and keeps it running until SIGTERM or SIGINT
 * arrives. main() reads the options, and serve() checks the endpoint, blocks the stop signals,
 * starts the HttpServer and then sleeps in sigwait(). The signals have to be blocked before the
 * start, because threads inherit the mask of the thread that creates them. A failure on the way is
 * printed to stderr and becomes the exit status.
 */
#include <charconv>
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "BuildSettings.h"
#include "server/HttpServer.h"

namespace qv {
namespace {

constexpr int workerThreads = 16;

Result<ListenOptions> parseEndpoint(std::string_view endpoint) {
    const Failure malformed{fmt::format("--listen takes HOST:PORT, not \"{}\"", endpoint)};
    // The last colon parts host from port, so "[::1]:8616" splits into "[::1]" and 8616, and the
    // host then loses its brackets.
    const auto colon = endpoint.rfind(':');
    if (colon == endpoint.npos) return malformed;

    auto host = endpoint.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    std::uint16_t port = 0;
    const char* end = endpoint.data() + endpoint.size();
    // The type of port sets the range: 65536 does not fit and is malformed, as is an empty port or
    // one with something after its digits.
    const auto parsed = std::from_chars(endpoint.data() + colon + 1, end, port);
    if (host.empty() || parsed.ec != std::errc() || parsed.ptr != end) return malformed;
    return ListenOptions{std::string(host), port, workerThreads};
}

// Blocked before any thread starts, so that every thread leaves them to sigwait().
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int fail(const Failure& failure) {
    fmt::print(stderr, "qualbering-server: {}\n", failure.reason);
    return EXIT_FAILURE;
}

int serve(std::string_view endpoint, const std::string& databasePath) {
    const auto where = parseEndpoint(endpoint);
    if (!where) return fail(where.failure());

    const auto stopSignals = blockStopSignals();
    const auto server = HttpServer::start({.databasePath = databasePath}, *where);
    if (!server) return fail(server.failure());
    fmt::print("Listening on {}\n", (*server)->address());
    // Output to a pipe or a file is buffered, and the process is about to sleep, so without the
    // flush the address would not be seen until the server stops.
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace qv

int main(int argc, char** argv) {
    std::string endpoint = "127.0.0.1:8616";
    std::string databasePath = "qualbering-server.db";

    CLI::App options("Qualbering's game server: server time, rankings and invitations.");
    options.add_option("--listen", endpoint, "Where to listen; port 0 takes any free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    options.add_option("--db", databasePath, "The database, created when missing")
        ->type_name("FILE")
        ->capture_default_str();
    options.set_version_flag("--version", std::string(qv::settings::version));
    // The macro returns from main() itself after --help, --version or an option it cannot read, so
    // no server is started then.
    CLI11_PARSE(options, argc, argv);

    return qv::serve(endpoint, databasePath);
}
