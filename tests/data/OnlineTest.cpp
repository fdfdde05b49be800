/*
 * Checks the client's side of the server protocol: what it sends, which replies it accepts and
 * what it keeps of them. A test sends through Player, PassInfo or RankInfo, lets answerWith() set
 * the reply and step the device, and then looks at the callbacks, the events, the stored values or
 * the requests sent. Malformed replies are part of most tests, and a restart shows which values
 * were stored.
 */
#include "data/Events.h"
#include "data/online/Player.h"
#include "data/online/RankInfo.h"
#include "data/online/ServerChannel.h"
#include "data/progress/PassInfo.h"
#include "foundation/cipher/Cipher.h"
#include "foundation/text/LocalLanguage.h"
#include "support/InterfaceTest.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The client against a server that says what it is told to.
class Online : public test::InterfaceTest {
protected:
    static HttpReply saying(const std::string& json) { return {true, CommonUtils::encrypt(json)}; }
    void answerWith(const HttpReply& reply) {
        device.http.server = [reply](const HttpRequest&) { return reply; };
        device.step();
    }
    // The first five characters are "data=", and the rest is the encrypted JSON.
    std::string lastSent() const { return CommonUtils::decrypt(device.http.sent.back().body.substr(5)); }
    // Leaves one of three results in outcome: the text of a successful reply, "failed", or
    // "silence" when the callback was not called at all. The quoted "é" shows how the parameters
    // are escaped.
    void request(Player::Delivery delivery = {}) {
        const auto note = [this](bool success, const std::string& text) { outcome = success ? text : "failed"; };
        outcome = "silence";
        Player::connect("ask", {{"quote", "\"é\""}}, note, delivery);
    }

    std::string outcome;
};

TEST_F(Online, OnlyAnOkReplySucceedsAndAnyReplyLiftsTheWaitingLayer) {
    // Nested so deeply that a parser calling itself for each level could run out of stack.
    const std::string deep = R"({"status":"ok","x":)" + std::string(300'000, '[') + std::string(300'000, ']') + "}";
    const std::pair<HttpReply, std::string> cases[] = {
        {saying(R"({"status":"ok"})"), R"({"status":"ok"})"},
        {saying(deep), deep},
        {saying(R"({"status":"busy"})"), "silence"},
        {saying(R"({"status":true})"), "silence"},
        {saying("{}"), "silence"},
        {saying("[]"), "failed"},
        {saying(std::string(300'000, '[')), "failed"},
        {{true, "<html>"}, "failed"},
        {{true, ""}, "failed"},
        {{false, saying(R"({"status":"ok"})").body}, "failed"},
    };
    for (const auto& [reply, expected] : cases) {
        request({.showWaiting = true});
        answerWith(reply);
        // EXPECT_EQ would print both texts in full, and the deep one has over 600,000 characters.
        EXPECT_TRUE(outcome == expected) << outcome.substr(0, 40) << " is not " << expected.substr(0, 40);
        EXPECT_THAT(scene().children(), ElementsAre());
    }
    EXPECT_EQ(device.http.sent.back().url, "http://server.test/ask.do");
    EXPECT_EQ(lastSent(), R"({"quote":"\"é\""})");
}

// Two callbacks wait for replies. The one wrapped by whileAlive() belongs to a node and is lost
// with its scene, while the plain one is still called after the scene has changed.
TEST_F(Online, TheWaitingLayerBlocksTouchesAndOnlyTheScreensThatHaveGoneMissTheReply) {
    scene().onTouch({.began = [](const Touch&) { return ADD_FAILURE() << "a touch got through", true; }});
    device.http.stalled = true;
    request({.showWaiting = true});
    bool screenHeard = false;
    const auto screen = scene().add(make<Node>());
    Player::connect("ask", {}, screen->whileAlive([&](bool, const std::string&) { screenHeard = true; }));
    device.tap({5, 5});
    device.wait(1);
    EXPECT_THAT(test::visibleTexts(), ElementsAre(localized("NetOperating") + ".."));

    test::showEmptyScene(device);
    device.http.stalled = false;
    answerWith(saying(R"({"status":"ok"})"));
    EXPECT_EQ(outcome, R"({"status":"ok"})");
    EXPECT_FALSE(screenHeard);
    EXPECT_THAT(scene().children(), ElementsAre());
}

TEST_F(Online, TheProfileTakesOnlyWellFormedMembers) {
    listenTo({events::lottery, events::inviteReward, events::signIn});
    Player::loadInfo();
    // The fields are those of a player who has no name and no Game Center account yet.
    EXPECT_EQ(lastSent(), R"({"did":"headless-device","from":"2","gid":"","nick":""})");
    // A number may be followed by other text, so "2 friends" gives 2. The time is too large for 32
    // bits.
    answerWith(saying(R"({"status":"ok","id":"ABC234","ips":"2 friends","ihp":"31","imp":"5","time":"5000000000"})"));
    EXPECT_THAT(heard, ElementsAre(events::signIn, events::inviteReward, events::lottery));

    // A time so late that the clock would overflow as it counted on is refused, like the members of the wrong type.
    Player::loadInfo();
    // None of these is taken: an empty id, a number where a text belongs, one more than the
    // largest int, and a text without a number. The values of the first reply must remain.
    answerWith(saying(R"({"status":"ok","id":"","ips":7,"ihp":"2147483648","imp":"x","time":"9223372036854775807"})"));
    device.wait(10.1f);
    EXPECT_EQ(Player::getServerTime(), 5'000'000'010);
    EXPECT_EQ(device.http.sent.size(), 2u);

    // The server time lives only in memory, while the id and the three numbers are stored.
    restart();
    EXPECT_EQ(Player::getServerTime(), 0);
    EXPECT_EQ(Player::getIDCode(), "ABC234");
    EXPECT_EQ(std::tuple(Player::getInvitePlayers(), Player::getInviteeHighPassed(), Player::getInviteeMostPaid()),
              std::tuple(2, 31, 5));
}

TEST_F(Online, NegativeNumbersAreTakenAsTheyComeAndATimeOfMinusOneStopsTheClock) {
    Player::setServerTime(5'000'000'000);
    listenTo({events::lottery, events::inviteReward, events::signIn});
    Player::loadInfo();
    answerWith(saying(R"({"status":"ok","ips":"-1","ihp":"-2147483648","imp":"-5 coins","time":"-1"})"));
    // If the clock counted on from -1, it would show 9 after these ten seconds and pass for a
    // time.
    EXPECT_THAT(heard, ElementsAre(events::signIn, events::inviteReward, events::lottery));
    device.wait(10.1f);
    EXPECT_FALSE(Player::hasServerTime());

    restart();
    EXPECT_EQ(std::tuple(Player::getInvitePlayers(), Player::getInviteeHighPassed(), Player::getInviteeMostPaid()),
              std::tuple(-1, std::numeric_limits<int>::min(), -5));
}

TEST_F(Online, AsksAgainAMinuteAfterEvenAFailedAnswerWhateverTheScene) {
    Player::loadInfo();
    // The scene is replaced while the minute runs, so the timer cannot belong to a scene. The
    // second request comes between 59.9 and 60.1 seconds.
    test::showEmptyScene(device);
    device.wait(59.9f);
    EXPECT_EQ(device.http.sent.size(), 1u);
    device.wait(0.2f);
    EXPECT_EQ(device.http.sent.size(), 2u);
}

TEST_F(Online, ResultsAreSentUntilTheyAreConfirmed) {
    PassInfo::getInstance().pass(0, 3, 1500);
    // Nothing confirms level 0 in this frame, so the next request has to carry it again beside
    // level 1. The three lists run in parallel: the second places say level 1, score 2100, 2
    // stars.
    device.step();
    PassInfo::getInstance().pass(1, 2, 2100);
    EXPECT_EQ(lastSent(),
              R"({"did":"headless-device","gcid":"","levels":"0|1|","scores":"1500|2100|","stars":"3|2|"})");
    EXPECT_FALSE(device.http.sent.back().immediate);
    // Only a text confirms a level. "0" does, while the number 1 and null are passed over, so
    // level 1 is sent once more.
    answerWith(saying(R"({"status":"ok","list":["0",1,null]})"));
    Player::syncPassed();
    EXPECT_THAT(lastSent(), testing::HasSubstr(R"("levels":"1|")"));
}

TEST_F(Online, SignInAndSpinTimesAreAnnouncedOnlyWhenSaved) {
    listenTo({events::signIn, events::lottery});
    EXPECT_TRUE(Player::setSignInBeginTime(1) && Player::setSignInLatestTime(2) && Player::setLotteryLatestTime(3));
    failWrites(true);
    EXPECT_FALSE(Player::setLotteryLatestTime(4));
    EXPECT_EQ(Player::getLotteryLatestTime(), 3);
    // Three values were saved, but the two sign-in times bring only one announcement. The failed
    // save adds none and leaves the old value of 3.
    EXPECT_THAT(heard, ElementsAre(events::signIn, events::lottery));
    restart();
    EXPECT_EQ(std::tuple(Player::getSignInBeginTime(), Player::getSignInLatestTime(), Player::getLotteryLatestTime()),
              std::tuple(1, 2, 3));
}

TEST_F(Online, ARankingIsReadDefensivelyAndCachedUntilCleared) {
    auto& rankings = RankInfo::getInstance();
    std::vector<bool> answers;
    const auto load = [&] {
        rankings.loadRank(
            4, [&](bool success) { answers.push_back(success); }, false);
    };
    // Without a server time the load fails at once and sends nothing.
    load();
    Player::setServerTime(1000);
    load();
    // The reply is ok, so the callback hears success, but a list of the wrong type is not cached
    // and the next load asks again.
    answerWith(saying(R"({"status":"ok","me":"9","list":{}})"));
    EXPECT_TRUE(rankings.ranks.empty() && rankings.myRanks.empty());

    load();
    // The 7 is no entry and is dropped. The player's own device is shown as "Me" whatever its
    // name, a name that is not base64 becomes "Player", and a score that is not a text counts as
    // 0.
    answerWith(saying(R"({"status":"ok","me":2,"list":[{"name":"Qm9i","score":"90"},7,)"
                      R"({"did":"headless-device","name":"Qm9i","score":"80"},{"gcid":"g","name":"!","score":70}]})"));
    load();
    EXPECT_THAT(rankings.ranks[4],
                ElementsAre(FieldsAre("", "", "Bob", 90), FieldsAre("headless-device", "", localized("Me"), 80),
                            FieldsAre("", "g", localized("Player"), 0)));
    EXPECT_THAT(answers, ElementsAre(false, true, true, true));
    EXPECT_EQ(device.http.sent.size(), 2u);

    rankings.clearRank(4);
    load();
    EXPECT_EQ(device.http.sent.size(), 3u);
    // Clearing a ranking drops the list but keeps the player's own last rank while the new request
    // is under way.
    EXPECT_EQ(rankings.myRanks[4], 2);
}

TEST_F(Online, ARankingIsCachedEvenWhenTheListThatAskedForItIsGone) {
    auto& rankings = RankInfo::getInstance();
    Player::setServerTime(1000);
    device.http.stalled = true;
    bool listHeard = false;
    // The callback goes with the node when the scene is replaced, but the reply must still fill
    // the cache. The later load, which passes no callback, then sends nothing.
    rankings.loadRank(6, scene().add(make<Node>())->whileAlive([&](bool) { listHeard = true; }), true);
    test::showEmptyScene(device);
    device.http.stalled = false;
    answerWith(saying(R"({"status":"ok","me":1,"list":[{"did":"d","name":"Qm9i","score":"90"}]})"));
    EXPECT_FALSE(listHeard);
    EXPECT_THAT(rankings.ranks[6], ElementsAre(FieldsAre("d", "", "Bob", 90)));
    EXPECT_EQ(rankings.myRanks[6], 1);
    rankings.loadRank(6, {}, true);
    EXPECT_EQ(device.http.sent.size(), 1u);
}

} // namespace
} // namespace qv
