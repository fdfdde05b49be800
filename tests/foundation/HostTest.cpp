/*
 * Runs the game's calls to its host against a scripted one: a test sets the answer for a method
 * name, where nullopt stands for no answer, and then checks results, recorded calls or callbacks.
 * Time and the wall clock move only when a test moves them.
 */
#include <thread>

#include "foundation/host/Ads.h"
#include "foundation/host/Device.h"
#include "support/InterfaceTest.h"

namespace qv {
namespace {

using testing::ElementsAre;
using HostBridge = test::InterfaceTest;

struct Listener final : VideoAdsDelegate {
    Listener() { VideoAds::addDelegate(this); }
    void onCompleted(int, int tag) override {
        tags.push_back(tag);
        if (then) then();
    }
    std::vector<int> tags;
    Callback then;
};

// An empty or absent answer is not kept, so the host is asked again after the restart. Once
// "first" has arrived it outlives restarts, and the later "second" is ignored.
TEST_F(HostBridge, AsksForTheDeviceIdUntilItHasOne) {
    const std::pair<std::optional<std::string>, const char*> answers[] = {
        {std::nullopt, ""}, {"", ""}, {"first", "first"}, {"second", "first"}};
    for (const auto& [answer, id] : answers) {
        device.host.answers["getMobileId"] = answer;
        EXPECT_EQ(CommonUtils::getDeviceUID(), id);
        restart();
    }
}

TEST_F(HostBridge, AVideoIsReadyOnlyOnExactlyOne) {
    EXPECT_TRUE(VideoAds::isReady());
    // " 1" and "11" would pass a check that parsed a number or compared only the beginning.
    for (const auto& answer : std::vector<std::optional<std::string>>{"true", " 1", "11", std::nullopt}) {
        device.host.answers["videoIsReady"] = answer;
        EXPECT_FALSE(VideoAds::isReady());
    }
}

TEST_F(HostBridge, SharesTheLinkAndCallsBackEvenWithoutAShareSheet) {
    device.host.answers["appShare"] = std::nullopt;
    int calls = 0;
    CommonUtils::share("Play! ", [&] { ++calls; });
    EXPECT_EQ(device.host.calls.back().argument, "Play! " + std::string(settings::gamePage));
    EXPECT_TRUE(settings::gamePage.ends_with("/Zephalunites"));
    EXPECT_EQ(calls, 0);
    device.wait(0.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(HostBridge, WrapsTheBannerCallsAndTheVersionThatTheGameItselfNeverMakes) {
    AdUtils::bannerHide();
    AdUtils::bannerShow();
    AdUtils::bannerRemove();
    device.host.answers["getVersion"] = "2.4";
    EXPECT_EQ(CommonUtils::getVersion(), "2.4");
    device.host.answers["getVersion"] = std::nullopt;
    EXPECT_EQ(CommonUtils::getVersion(), "");
    std::vector<std::string> methods;
    for (const auto& call : device.host.calls) methods.push_back(call.method);
    EXPECT_THAT(methods, ElementsAre("bannerHide", "bannerShow", "bannerRemove", "getVersion", "getVersion"));
}

TEST_F(HostBridge, CountsEightHoursFromTheFirstStart) {
    EXPECT_FALSE(CommonUtils::appInstalledRegist());
    // 28800 seconds are exactly eight hours, which is not yet enough; one second more is. The
    // first call has to come before the clock moves, as the time counts from there.
    device.clock.wallAtStart += 28800;
    EXPECT_FALSE(CommonUtils::appInstalledRegist());
    device.clock.wallAtStart += 1;
    EXPECT_TRUE(CommonUtils::appInstalledRegist());
}

TEST_F(HostBridge, AVideoPaysAllWhoWereRegisteredAndStillExist) {
    Listener level, closedStore, leftBefore;
    auto destroyed = std::make_unique<Listener>();
    destroyed->then = [] { FAIL() << "called after its death"; };
    VideoAds::addDelegate(&closedStore); // a second time
    VideoAds::removeDelegate(&leftBefore);
    // While the first tag is being handed out, this removes one listener and destroys another. The
    // removed one still hears 99, the destroyed one must not be called. For tag 7 the same steps
    // run again and must do no harm.
    level.then = [&] {
        VideoAds::removeDelegate(&closedStore);
        destroyed.reset();
    };

    for (const int tag : {99, 7}) {
        VideoAds::show(tag);
        // The reward arrives on another thread, joined at once so that the next check is certain
        // to come after it. Listeners hear of it only in the following step.
        std::thread(device.host.callBack, "videoReward").join();
        EXPECT_THAT(level.tags, testing::Not(testing::Contains(tag))) << "heard on the host's thread";
        device.step();
    }
    EXPECT_THAT(level.tags, ElementsAre(99, 7));
    EXPECT_THAT(closedStore.tags, ElementsAre(99));
    EXPECT_THAT(leftBefore.tags, ElementsAre());
}

} // namespace
} // namespace qv
