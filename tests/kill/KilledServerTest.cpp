/*
 * Kills the server program while a client posts scores, and starts it again on the same database.
 * Each posted request carries one score for two levels, so a restarted server must hold at least
 * the last confirmed score, and the same one for both levels. The client thread raises the count
 * of confirmed scores, which the test reads again only after joining it.
 */
#include <csignal>

#include <gtest/gtest.h>
#include <httplib.h>

#include "data/online/ReplyReader.h"
#include "kill/Rounds.h"
#include "server/Messages.h"
#include "support/ChildProcess.h"

namespace qv::test {
namespace {

class ServerProcess final {
public:
    explicit ServerProcess(const std::string& database)
        : process({SERVER_PROGRAM, "--listen", "127.0.0.1:0", "--db", database}) {
        // Port 0 lets the system pick a free one, so the address is known only from the greeting,
        // as the word after its last space.
        const auto greeting = process.readLine().value_or("");
        address = greeting.substr(greeting.rfind(' ') + 1);
    }

    ReplyReader ask(const std::string& name, const std::string& json) const {
        httplib::Client client(address);
        client.set_read_timeout(std::chrono::minutes(1));
        const auto reply = client.Post("/" + name + ".do", bodyOf(json), "text/plain");
        return ReplyReader(reply ? CommonUtils::decrypt(reply->body) : "");
    }

    // One request with the same score for two levels.
    bool confirms(int score) const {
        const auto json = resultsJson("ann", "0|1|", fmt::format("{0}|{0}|", score), "3|3|");
        return ask("syncPassed", json)["list"].items().size() == 2;
    }

    int bestScore(int level) const {
        const auto rows = ask("loadRank", fmt::format(R"({{"did":"ann","level":"{}"}})", level))["list"].objects();
        return rows.empty() ? 0 : rows.front()["score"].numberText().value_or(0);
    }

    ChildProcess process;
    std::string address;
};

TEST(KilledServer, KeepsAllThatItHadConfirmedAndNoHalfRequest) {
    // Writing to a connection that the killed server has closed would otherwise end the test
    // itself.
    std::signal(SIGPIPE, SIG_IGN);
    const ScratchDatabase database;
    std::optional<ServerProcess> server(database.path());
    int confirmed = 0;
    int unanswered = 0;
    for (int round = 0; round < killRounds(); ++round) {
        ASSERT_TRUE(server->confirms(++confirmed));
        std::thread player([&] {
            while (server->confirms(confirmed + 1)) ++confirmed;
        });
        sleepAMoment();
        const int status = server->process.stop(SIGKILL);
        // The thread ends at the first request that is not confirmed. It must be gone before the
        // server object that it uses is replaced.
        player.join();
        ASSERT_EQ(status, 128 + SIGKILL);

        server.emplace(database.path());
        const int kept = server->bestScore(0);
        ASSERT_GE(kept, confirmed);
        ASSERT_EQ(server->bestScore(1), kept);
        unanswered += kept > confirmed;
        // A score that was stored without a reply counts from here on, so the next request asks
        // for a higher one.
        confirmed = kept;
    }
    fmt::print("{} kills in {} requests; {} fell between commit and reply\n", killRounds(), confirmed, unanswered);
}

} // namespace
} // namespace qv::test
