/*
 * Measures how fast the server answers, once by calling it directly and once over HTTP with
 * several clients at a time. Both ways share askAsRandomPlayers, which makes up the requests, and
 * a Population, which holds the filled database and a running HTTP server. A population is built
 * on first use for each number of players and then kept for the benchmarks that follow.
 */
#include <filesystem>
#include <random>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include "foundation/cipher/Cipher.h"
#include "server/HttpServer.h"
#include "server/Ledger.h"

namespace qv {
namespace {

// Not reached itself: the remainders run from 0 to 199,999.
constexpr int topScore = 200'000;

// A database on disk in which every player has won the first level: the longest ranking there can be.
class Population final {
public:
    // mkdtemp writes the name it chose over the six X's in the string's own buffer. The generator
    // has its default seed, so a population of a given size gets the same scores on every run.
    explicit Population(int players) {
        folder = mkdtemp(folder.data());
        Ledger ledger(path());
        std::minstd_rand random;
        auto transaction = ledger.transaction();
        for (int i = 0; i < players; ++i) {
            const auto account = ledger.addPlayer(fmt::format("device-{}", i), fmt::format("C{}", i));
            ledger.recordResult(account.id, 0, static_cast<int>(random() % topScore), 3);
        }
        // The server is given the same database file, so the players have to be committed before
        // it starts.
        transaction.commit();
        server = std::move(*HttpServer::start({path()}, {.threads = 4}));
    }
    ~Population() {
        // Members are destroyed only after this body, so the server is stopped by hand before its
        // files are deleted.
        server.reset();
        std::filesystem::remove_all(folder);
    }

    // Benchmark threads arrive here together: the lock lets one build while the others wait. The
    // reference outlives the lock because a map doesn't move its entries when others are added.
    static const Population& of(int players) {
        static std::mutex inUse;
        static std::map<int, Population> made;
        const std::scoped_lock lock(inUse);
        return made.try_emplace(players, players).first->second;
    }
    std::string path() const { return folder + "/server.db"; }
    std::string address() const { return server->address(); }

private:
    std::string folder = std::filesystem::temp_directory_path() / "qualbering-bench-XXXXXX";
    std::unique_ptr<HttpServer> server;
};

// One body has the fields of all three requests. Its score is random, so most results are new and must be written.
void askAsRandomPlayers(benchmark::State& state, auto succeeds) {
    // Seeded for each call, so that threads running at once don't all ask for the same players.
    std::minstd_rand random(std::random_device{}());
    for (auto _ : state) {
        // The remainder stays below the number of players, so the device is always one that the
        // population registered. Doubled braces are fmt's way to write a single one.
        const auto json = fmt::format(R"({{"did":"device-{}","level":"0","levels":"{}|","scores":"{}|","stars":"3|"}})",
                                      random() % state.range(0), 1 + random() % 600, random() % topScore);
        if (!succeeds("data=" + CommonUtils::encrypt(json))) {
            // SkipWithError only marks the run as failed; the loop has to be left separately.
            state.SkipWithError("the server refused");
            break;
        }
    }
    // The library derives items_per_second from this, the counter that the table of figures reads.
    state.SetItemsProcessed(state.iterations());
}

void serverAnswer(benchmark::State& state, const std::string& name) {
    const auto server = std::move(*GameServer::open({Population::of(static_cast<int>(state.range(0))).path()}));
    askAsRandomPlayers(state, [&](const std::string& body) { return server->answer(name, body).httpStatus == 200; });
}

void serverOverHttp(benchmark::State& state, const std::string& name) {
    httplib::Client client(Population::of(static_cast<int>(state.range(0))).address());
    // Sends small packets at once, so that the figure doesn't include waits for them to be
    // gathered.
    client.set_tcp_nodelay(true);
    askAsRandomPlayers(state, [&](const std::string& body) {
        const auto reply = client.Post("/" + name + ".do", body, "application/x-www-form-urlencoded");
        // The reply is empty if the connection failed, so it is tested before its status is read.
        return reply && reply->status == 200;
    });
}

void underLoad(benchmark::internal::Benchmark* run) {
    // Rates go by the wall clock, since a client spends much of its time waiting, which its
    // processor time wouldn't show.
    run->Arg(100'000)->Threads(4)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(serverAnswer, loadRank, "loadRank")->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(serverOverHttp, loadInfo, "loadInfo")->Apply(underLoad);
BENCHMARK_CAPTURE(serverOverHttp, loadRank, "loadRank")->Apply(underLoad);
BENCHMARK_CAPTURE(serverOverHttp, syncPassed, "syncPassed")->Apply(underLoad);

} // namespace
} // namespace qv
