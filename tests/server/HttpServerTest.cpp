/*
 * Tests the server over real connections, first inside the test process and then as a program of
 * its own. The requests are the same encrypted forms that the server takes without a network, so
 * what is checked here is the transport: paths, body sizes, ports, and a proper start and end.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <httplib.h>

#include "server/HttpServer.h"
#include "server/Messages.h"
#include "support/ChildProcess.h"

namespace qv {
namespace {

using testing::HasSubstr;

constexpr auto formType = "application/x-www-form-urlencoded";

std::string post(const std::string& address, const std::string& path, const std::string& body) {
    const auto reply = httplib::Client(address).Post(path, body, formType);
    // No connection and any status but 200 look the same to the tests.
    return reply && reply->status == 200 ? CommonUtils::decrypt(reply->body) : "refused";
}

TEST(HttpServer, ReadsAWholeGamesResultsRawAndOutlivesAbuse) {
    const auto server = HttpServer::start({});
    ASSERT_TRUE(server);
    const auto address = (*server)->address();

    EXPECT_EQ(post(address, "/loadInfo.do", std::string(5'000'000, 'A')), "refused");
    EXPECT_EQ(post(address, "/loadInfo", bodyOf(R"({"did":"a"})")), "refused");
    EXPECT_EQ(httplib::Client(address).Get("/loadInfo.do")->status, 404);

    std::string levels, scores, stars;
    for (int level = 0; level < 616; ++level) {
        levels += fmt::format("{}|", level);
        scores += "99999999|";
        stars += "3|";
    }
    const auto body = bodyOf(resultsJson("ann", levels, scores, stars));
    // In a form a plus sign normally stands for a space, which would spoil the cipher text. This
    // makes sure the body has one, so the test proves that it is read raw.
    ASSERT_THAT(body, HasSubstr("+"));
    // The lists alone take 2354 + 5544 + 1232 = 9130 characters. The last levels in the reply show
    // that nothing was cut off.
    EXPECT_THAT(post(address, "/syncPassed.do", body), testing::EndsWith(R"("614","615"]})"));
}

TEST(HttpServer, SaysWhyItCannotStart) {
    const auto first = HttpServer::start({});
    // The first server is still running and holds its port.
    EXPECT_THAT(HttpServer::start({}, {.port = (*first)->port()}).failure().reason, HasSubstr("cannot listen"));
    EXPECT_THAT(HttpServer::start({"/no/such/folder/server.db"}).failure().reason, HasSubstr("cannot open"));
}

TEST(ServerProgram, ServesUntilSigtermAndLeavesOneDatabaseFile) {
    const ScratchDatabase database;
    test::ChildProcess server({SERVER_PROGRAM, "--listen", "127.0.0.1:0", "--db", database.path()});
    int port = 0;
    // Port 0 lets the system choose, and this line tells which port it was. Waiting for it also
    // keeps the request from being sent too early.
    ASSERT_EQ(std::sscanf(server.readLine().value_or("").c_str(), "Listening on http://127.0.0.1:%d", &port), 1);

    EXPECT_THAT(post(fmt::format("http://127.0.0.1:{}", port), "/loadInfo.do", bodyOf(R"({"did":"a"})")),
                HasSubstr(R"("status":"ok")"));
    EXPECT_EQ(server.stop(SIGTERM), 0);
    EXPECT_TRUE(std::filesystem::exists(database.path()));
    // SQLite removes this file when the last connection closes, so its absence shows that the
    // database was closed properly.
    EXPECT_FALSE(std::filesystem::exists(database.path() + "-wal"));
}

} // namespace
} // namespace qv
