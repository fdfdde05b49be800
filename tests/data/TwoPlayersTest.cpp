/*
 * Runs two headless phones against a real server in one process, talking through the real HTTP
 * client. Each action goes through `Phone::run`, which makes that phone the current one and steps
 * it until its requests have settled. The `Player`, `PassInfo` and `RankInfo` calls that follow
 * therefore refer to the phone that ran last, so the order of runs and checks matters. The server
 * is stopped midway and started again on the same database and port to show that offline wins are
 * delivered later.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "data/online/Player.h"
#include "data/online/RankInfo.h"
#include "data/online/ReplyReader.h"
#include "data/online/ServerChannel.h"
#include "data/progress/PassInfo.h"
#include "data/rewards/InviteInfo.h"
#include "foundation/text/LocalLanguage.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/headless/HeadlessDevice.h"
#include "server/HttpServer.h"
#include "server/Messages.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;

// The real HTTP client, which also tells when nothing is under way.
class WatchedHttp final : public Http {
public:
    void post(HttpRequest request, std::function<void(HttpReply)> done) override {
        // Counted before the request is handed over, since the reply lowers the count again. The
        // reply's handler runs before the decrement, so a follow-up request it posts is counted
        // first and the count does not touch zero between the two.
        ++underWay;
        curl.post(std::move(request), [this, done = std::move(done)](HttpReply reply) {
            done(std::move(reply));
            --underWay;
        });
    }
    std::atomic_int underWay = 0;

private:
    CurlHttp curl;
};

class Phone final {
public:
    Phone(const std::string& deviceId, const std::string& server) : device({.serverAddress = server, .http = &http}) {
        device.host.answers["getMobileId"] = deviceId;
    }

    // Does something on this phone, and waits for every request that follows from it.
    void run(const Callback& action) {
        // Player data belongs to the current engine, so the switch has to come before the action.
        // It stays in force after `run` returns, which lets the test read this phone's state
        // directly.
        device.engine().makeCurrent();
        action();
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        for (bool settled = false; !settled; std::this_thread::sleep_for(1ms)) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            // Read before the step, so that a reply arriving during the step cannot end the wait.
            // The loop stops after a step that began and ended with nothing under way, because a
            // step may itself send new requests.
            const bool answered = http.underWay == 0;
            device.step(0);
            settled = answered && http.underWay == 0;
        }
    }
    void win(int level, int score) {
        run([=] { PassInfo::getInstance().pass(level, 3, score); });
    }
    void loadRank(int level) {
        run([=] { RankInfo::getInstance().loadRank(level, {}, false); });
    }
    ReplyReader ask(std::string_view name, const Player::Fields& fields) {
        std::string reply;
        run([&] { Player::connect(name, fields, [&](bool, const std::string& text) { reply = text; }); });
        return ReplyReader(reply);
    }

    // Declared before `device`, which receives its address in the constructor: members are built
    // in this order and destroyed in reverse, so the client outlives the device that uses it.
    WatchedHttp http;
    HeadlessDevice device;
};

TEST(TwoPlayers, InviteAndRankEachOtherThroughARealServerThatGoesDown) {
    const ScratchDatabase database;
    auto server = std::move(*HttpServer::start({database.path()}));
    // The phones keep the address they were given, so the second server has to listen on the same
    // port.
    const int port = server->port();
    Phone ann("ann's phone", server->address()), bob("bob's phone", server->address());

    ann.run(Player::loadInfo);
    const auto annsCode = Player::getIDCode();
    EXPECT_NEAR(Player::getServerTime(), std::time(nullptr), 60);
    bob.run(Player::loadInfo);
    const auto bobsCode = Player::getIDCode();
    EXPECT_EQ(bob.ask("acceptInvitation", {{"me", bobsCode}, {"code", annsCode}})["result"].text(), "ok");

    ann.win(0, 1500);
    bob.win(0, 1200);
    bob.loadRank(0);
    // Bob's 1200 is behind Ann's 1500 on level 0. Bob's phone ran last, so this is his rank.
    EXPECT_EQ(RankInfo::getInstance().myRanks[0], 2);
    EXPECT_EQ(PassInfo::getInstance().getUnsyncs().size(), 0u);

    server.reset();
    bob.win(0, 1800);
    bob.win(1, 700);
    bob.device.restart();
    // With the server gone, the better score on level 0 and the first win on level 1 both wait,
    // even across a restart of the phone. Loading the player's info after the server returns
    // delivers them.
    EXPECT_EQ(PassInfo::getInstance().getUnsyncs().size(), 2u);

    auto restarted = HttpServer::start({database.path()}, {.port = port});
    ASSERT_TRUE(restarted) << restarted.failure().reason;
    bob.run(Player::loadInfo);
    EXPECT_EQ(Player::getIDCode(), bobsCode);
    EXPECT_EQ(PassInfo::getInstance().getUnsyncs().size(), 0u);

    ann.run(Player::loadInfo);
    EXPECT_EQ(Player::getInvitePlayers(), 1);
    // Bob has passed levels 0 and 1, hence 2.
    EXPECT_EQ(Player::getInviteeHighPassed(), 2);
    EXPECT_TRUE(InviteInfo::reward(InviteRewardType::NewInvitee));
    EXPECT_EQ(ann.ask("loadInvitee", {{"me", annsCode}})["list"].objects().at(0)["pass"].numberText(), 2);
    ann.loadRank(0);
    // Bob's 1800, won while the server was down, now leads Ann's 1500.
    EXPECT_THAT(RankInfo::getInstance().ranks[0], ElementsAre(FieldsAre("", "", localized("Player"), 1800),
                                                              FieldsAre("ann's phone", "", localized("Me"), 1500)));
}

} // namespace
} // namespace qv
