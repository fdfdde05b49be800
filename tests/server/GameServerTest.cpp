/*
 * Tests the game server without a network, by handing it request names and encrypted bodies and
 * reading the decrypted replies. The helpers build the JSON of each request, so most tests read as
 * a short history of players, scores and invitations. The clock is fixed, which lets whole replies
 * be compared as text. Tests that need the data to survive a restart, or to be seen by a second
 * connection, open the server on a scratch database file; the others use the default options.
 */
#include <random>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include "server/GameServer.h"
#include "server/Messages.h"

namespace qv {
namespace {

using testing::HasSubstr;

class GameServerTest : public testing::Test {
protected:
    void reopen(ServerOptions options) {
        // The old server has to be gone before the next one opens, as both may use the same
        // database file.
        server.reset();
        options.clock = [] { return 1'700'000'000; };
        server = std::move(*GameServer::open(options));
    }
    void SetUp() override { reopen({}); }

    std::string ask(std::string_view name, std::string_view json) {
        // Replies are encrypted like requests, so both ends of the exchange are handled here and
        // the tests see plain JSON.
        return CommonUtils::decrypt(server->answer(name, bodyOf(json)).body);
    }
    static rapidjson::Document parsed(const std::string& json) {
        rapidjson::Document document;
        document.Parse(json.c_str());
        return document;
    }

    std::string loadInfo(std::string_view did, std::string_view name = "") {
        // The nickname travels as base64, which is why replies show Bob as Qm9i and Ann as QW5u.
        return ask("loadInfo", fmt::format(R"({{"did":"{}","nick":"{}"}})", did, CommonUtils::base64Encrypt(name)));
    }
    std::string codeOf(std::string_view did, std::string_view name = "") {
        return parsed(loadInfo(did, name))["id"].GetString();
    }
    std::string win(std::string_view did, int level, int score) {
        // The lists have a bar after every item, even a single one: level 3 with 1400 points is
        // sent as "3|", "1400|" and "2|", the last being the stars.
        return ask("syncPassed", resultsJson(did, fmt::format("{}|", level), fmt::format("{}|", score), "2|"));
    }
    std::string rank(std::string_view did, int level) {
        return ask("loadRank", fmt::format(R"({{"did":"{}","level":"{}"}})", did, level));
    }
    std::string accept(std::string_view me, std::string_view code) {
        // Here, and in the list of invitees, a player is named by the code the server gave out and
        // not by the device id.
        return ask("acceptInvitation", fmt::format(R"({{"me":"{}","code":"{}"}})", me, code));
    }
    std::string invitees(std::string_view me) { return ask("loadInvitee", fmt::format(R"({{"me":"{}"}})", me)); }

    // Declared before the server, and so destroyed after it: the folder is removed only once the
    // server has let go of the file.
    ScratchDatabase database;
    std::unique_ptr<GameServer> server;
};

TEST_F(GameServerTest, KnowsAPlayerByDeviceAcrossARestart) {
    reopen({database.path()});
    const auto code = codeOf("ann");
    // Six characters, without 0, 1, I, L and O, which are easily mistaken for one another.
    EXPECT_THAT(code, testing::MatchesRegex("[2-9A-HJKMNP-Z]{6}"));
    win("ann", 0, 900);

    reopen({database.path()});
    EXPECT_EQ(loadInfo("ann"),
              R"({"status":"ok","id":")" + code + R"(","ips":"0","ihp":"0","imp":"0","time":"1700000000"})");
    EXPECT_THAT(rank("ann", 0), HasSubstr(R"("score":"900")"));
}

TEST_F(GameServerTest, DrawsAgainWhenACodeIsTaken) {
    // The first twelve draws give 0, enough for two codes of six characters at one draw each, and
    // the next twelve give 1. Bob is therefore offered Ann's 222222 first and must be given
    // another code.
    reopen({.entropy = [draws = 0u]() mutable { return draws++ / 12; }});
    EXPECT_EQ(codeOf("ann"), "222222");
    EXPECT_EQ(codeOf("bob"), "333333");
}

TEST_F(GameServerTest, KeepsBestScoresAndShowsOnlyTheAskersDeviceId) {
    loadInfo("bob", "Bob");
    EXPECT_EQ(ask("syncPassed", resultsJson("ann", "3|4|", "1500|2100|", "3|2|")),
              R"({"status":"ok","list":["3","4"]})");
    // A score below the best is still confirmed, though it changes nothing: the ranking below
    // shows 1500 for Ann.
    EXPECT_EQ(win("ann", 3, 1400), R"({"status":"ok","list":["3"]})");
    win("bob", 3, 1000);
    win("bob", 3, 1600);

    // Bob's 1600 beats Ann's 1500, so she is second. His device id is left empty, because it is
    // what identifies a player to the server.
    EXPECT_EQ(rank("ann", 3), R"({"status":"ok","me":2,"list":[{"did":"","gcid":"","name":"Qm9i","score":"1600"},)"
                              R"({"did":"ann","gcid":"","name":"","score":"1500"}]})");
    // A player without a result on the level gets no place at all, and one the server has never
    // met gets the same reply.
    EXPECT_EQ(rank("bob", 5), R"({"status":"ok","list":[]})");
    EXPECT_EQ(rank("stranger", 5), R"({"status":"ok","list":[]})");
}

TEST_F(GameServerTest, PlacesAgreeWithCountingAfterImprovementsAndRepeats) {
    constexpr int players = 200;
    std::minstd_rand random(7);
    // Below every possible score, so the first result of a player always counts.
    std::vector<int> best(players, -1);
    for (int i = 0; i < 3 * players; ++i) {
        // The remainder is below 2 to the power of 27, so shifts of 0 to 27 give anything from
        // eight digits down to 0. The left side is evaluated first, which keeps the sequence the
        // same on each run.
        const int score = static_cast<int>(random() % 100'000'000 >> random() % 28); // every size, and many ties
        win(std::to_string(i % players), 9, score);
        if (i % 5 == 0) win(std::to_string(i % players), 9, score);
        best[i % players] = std::max(best[i % players], score);
    }
    for (int player = 0; player < players; ++player) {
        const auto reply = parsed(rank(std::to_string(player), 9));
        const int place = reply["me"].GetInt();
        ASSERT_EQ(reply["list"].Size(), 50u);
        // One more than the number of strictly better players. Inside the list, tied players are
        // placed by row instead, so this holds there only while the first fifty have no ties;
        // another seed or number of players may break that.
        EXPECT_EQ(place, 1 + std::ranges::count_if(best, [&](int score) { return score > best[player]; }));
        if (place > 50) continue;
        EXPECT_EQ(reply["list"][place - 1]["did"].GetString(), std::to_string(player));
    }
}

TEST_F(GameServerTest, TiedPlayersArePlacedByTheirRowOrBelowTheList) {
    // All 53 players are tied, so none is better than another. Player 6 stands in row 7 and gets
    // that place. Player 52 is not among the 50 rows shown and gets 51, the first place below
    // them.
    for (int player = 0; player < 53; ++player) win(std::to_string(player), 0, 500);
    EXPECT_THAT(rank("6", 0), HasSubstr(R"("me":7,)"));
    EXPECT_THAT(rank("52", 0), HasSubstr(R"("me":51,)"));
}

TEST_F(GameServerTest, AllowsOneInviterAPlayer) {
    const auto ann = codeOf("ann", "Ann"), bob = codeOf("bob", "Bob"), cat = codeOf("cat");
    auto lowerCaseAnn = ann;
    for (char& letter : lowerCaseAnn) letter = static_cast<char>(std::tolower(letter));

    // With nobody invited, the reply leaves the list out instead of sending an empty one.
    EXPECT_EQ(invitees(ann), R"({"status":"ok"})");
    EXPECT_EQ(accept(ann, lowerCaseAnn), R"({"status":"ok","result":"self"})");
    // The quote is part of the code that is looked up, not of the query, so it matches nobody.
    EXPECT_EQ(accept(bob, "' OR 1 --"), R"({"status":"ok","result":"no"})");
    EXPECT_EQ(accept(bob, lowerCaseAnn), R"({"status":"ok","result":"ok","inviter":"QW5u"})");
    // The first inviter stays: a second code is turned down and the reply names Ann again.
    EXPECT_EQ(accept(bob, cat), R"({"status":"ok","result":"did","inviter":"QW5u"})");

    accept(cat, ann);
    ask("syncPassed", resultsJson("bob", "0|1|2|", "5|5|5|", "1|1|1|"));
    // Ann has two invitees, Bob and Cat, and they have passed three levels between them, all of
    // them Bob's.
    EXPECT_THAT(loadInfo("ann"), HasSubstr(R"("ips":"2","ihp":"3")"));
    EXPECT_EQ(invitees(ann), R"({"status":"ok","list":[{"gcid":"","name":"Qm9i","coin":"0","pass":"3"},)"
                             R"({"gcid":"","name":"","coin":"0","pass":"0"}]})");
}

TEST_F(GameServerTest, RefusesBadInputAndChangesNothing) {
    reopen({database.path()});
    // Each body breaks one rule: the form, the cipher, the JSON and its depth or size, the type or
    // length of a field, lists of equal length, or a range. Levels run from 0 to 615 and stars
    // stop at 3. Some bodies name a valid device, to show that the player is not created before
    // the rest is checked.
    const std::pair<std::string_view, std::string> cases[] = {
        {"loadInfo", ""},
        {"loadInfo", "data=%%%"},
        {"loadInfo", CommonUtils::encrypt(R"({"did":"a"})")},
        {"loadInfo", bodyOf("not JSON")},
        {"loadInfo", bodyOf("[]")},
        {"loadInfo", bodyOf(R"({"did":"a","x":)" + std::string(20'000, '[') + std::string(20'000, ']') + "}")},
        {"loadInfo", bodyOf(R"({"did":"a","x":")" + std::string(70'000, 'x') + "\"}")},
        {"loadInfo", bodyOf(R"({"did":")" + std::string(300, 'x') + "\"}")},
        {"loadInfo", bodyOf(R"({"did":""})")},
        {"loadInfo", bodyOf(R"({"did":7})")},
        {"loadInfo", bodyOf(R"({"did":"a","nick":"!"})")},
        {"syncPassed", bodyOf(resultsJson("", "1|", "5|", "1|"))},
        {"syncPassed", bodyOf(resultsJson("a", "1|2|", "5|", "1|1|"))},
        {"syncPassed", bodyOf(resultsJson("a", "1|616|", "5|5|", "1|1|"))},
        {"syncPassed", bodyOf(resultsJson("a", "1|", "-5|", "1|"))},
        {"syncPassed", bodyOf(resultsJson("a", "1|", "99999999999|", "1|"))},
        {"syncPassed", bodyOf(resultsJson("a", "1|", "5x|", "1|"))},
        {"syncPassed", bodyOf(resultsJson("a", "1|", "5|", "4|"))},
        {"loadRank", bodyOf(R"({"did":"a"})")},
        {"acceptInvitation", bodyOf(R"({"me":"NOBODY","code":"NOBODY"})")},
        {"acceptInvitation", bodyOf("{\"me\":\"invite7\xf3:")}, // ends within a character
        {"dropTables", bodyOf(R"({"did":"a"})")},
    };
    for (const auto& [name, body] : cases) {
        // Names the failing case. A body without an equals sign is taken whole, because npos + 1
        // wraps round to 0.
        SCOPED_TRACE(CommonUtils::decrypt(body.substr(body.find('=') + 1)).substr(0, 80));
        const auto reply = server->answer(name, body);
        EXPECT_EQ(reply.httpStatus / 100, 4);
        EXPECT_THAT(CommonUtils::decrypt(reply.body), HasSubstr(R"("status":"error")"));
    }
    EXPECT_EQ(SQLite::Database(database.path()).execAndGet("SELECT count(*) FROM players").getInt(), 0);
}

TEST_F(GameServerTest, ConfirmsNothingWhenTheDatabaseFailsHalfWay) {
    reopen({database.path()});
    SQLite::Database other(database.path(), SQLite::OPEN_READWRITE);
    // The result for level 0 goes in first and level 1 then fails. FAIL does not undo earlier work
    // in SQLite, so the server itself has to roll level 0 back.
    other.exec("CREATE TRIGGER full BEFORE INSERT ON results WHEN new.level = 1 BEGIN SELECT raise(FAIL, 'full'); END");
    const auto results = resultsJson("ann", "0|1|", "5|5|", "1|1|");
    EXPECT_THAT(ask("syncPassed", results), HasSubstr(R"("status":"error")"));
    EXPECT_EQ(rank("ann", 0), R"({"status":"ok","list":[]})");

    // The same request must succeed now, which shows that the failure left no half-finished state
    // behind.
    other.exec("DROP TRIGGER full");
    EXPECT_EQ(ask("syncPassed", results), R"({"status":"ok","list":["0","1"]})");
}

} // namespace
} // namespace qv
