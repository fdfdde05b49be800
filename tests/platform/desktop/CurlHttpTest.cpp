/*
 * Runs the real HTTP client against a small server on this machine, which listens in a thread of
 * its own. The fixture turns the client's callbacks into futures, so that a test can wait for a
 * reply or see that none has come. Requests to /hang stay open until release(), which lets tests
 * keep the client busy.
 */
#include <future>

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/desktop/CurlHttp.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

class RealHttp : public testing::Test {
protected:
    RealHttp() {
        std::signal(SIGPIPE, SIG_IGN);
        using httplib::Request, httplib::Response;
        server.Post("/echo", [](const Request& request, Response& response) { response.body = request.body; });
        server.Post("/huge",
                    [](const Request&, Response& response) { response.body.resize(CurlHttp::longestReply + 1); });
        server.Post("/hang", [this](const Request&, Response&) { released.wait(false); });
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    // A handler still waiting in /hang would keep the listener's thread from ending, and the
    // jthread joins it on destruction, so the release comes first.
    ~RealHttp() override {
        release();
        server.stop();
    }

    void release() {
        released = true;
        released.notify_all();
    }

    std::future<HttpReply> post(HttpRequest request) {
        // Shared because a lambda that held a bare promise could not be copied. When a handler is
        // destroyed uncalled, its promise goes too and the future throws.
        const auto promise = std::make_shared<std::promise<HttpReply>>();
        client->post(std::move(request), [promise](HttpReply reply) { promise->set_value(std::move(reply)); });
        return promise->get_future();
    }

    std::atomic<bool> released = false;
    httplib::Server server;
    std::jthread listener;
    std::string address;
    std::optional<CurlHttp> client{std::in_place};
};

TEST_F(RealHttp, TheBodyTravelsRawAndAnythingButAWholeSuccessFails) {
    const auto reply = post({address + "/echo", "a+b/c=%20"}).get();
    EXPECT_TRUE(reply.succeeded);
    EXPECT_EQ(reply.body, "a+b/c=%20");

    const std::string failing[] = {address + "/unknown", address + "/huge", "http://127.0.0.1:1",
                                   "file:///etc/hostname", ""};
    for (const auto& url : failing) EXPECT_FALSE(post({url}).get().succeeded) << url;
}

TEST_F(RealHttp, QueuedRequestsWaitTheirTurnAndImmediateOnesDoNot) {
    auto first = post({address + "/hang"});
    auto second = post({address + "/echo"});
    EXPECT_TRUE(post({.url = address + "/echo", .immediate = true}).get().succeeded);
    EXPECT_EQ(second.wait_for(50ms), std::future_status::timeout);
    release();
    EXPECT_TRUE(second.get().succeeded);
    // Ready without a wait: the first reply was delivered before the second.
    EXPECT_EQ(first.wait_for(0s), std::future_status::ready);
}

TEST_F(RealHttp, ClosingAbandonsAHungRequest) {
    auto hung = post({address + "/hang"});
    post({.url = address + "/echo", .immediate = true}).wait();
    // Closed in another thread, so that a client stuck on the hung request fails the check after
    // 20 seconds instead of blocking here.
    auto closed = std::async([this] { client.reset(); });
    EXPECT_EQ(closed.wait_for(20s), std::future_status::ready);
    release();
    EXPECT_THROW(hung.get(), std::future_error) << "its handler is dropped unheard";
}

} // namespace
} // namespace qv
