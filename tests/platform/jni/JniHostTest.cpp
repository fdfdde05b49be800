/*
 * Starts a real Java virtual machine inside the test and checks both directions of the bridge:
 * calls from C++ that reach the Java activity, and Java's callbacks that come back to a delegate.
 * The Java side keeps its state from call to call, so the order of the steps matters.
 */
#include <algorithm>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <jni.h>

#include "BuildSettings.h"
#include "foundation/host/Ads.h"
#include "foundation/host/Device.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/jni/JniHost.h"

namespace qv {
namespace {

// The activity's class loads the game's library, as it does on a phone.
bool startActivity() {
    // The options only point into these strings, which must therefore live until the machine has
    // been created. With -Xcheck:jni the machine also checks how JNI is used.
    std::string texts[] = {"-Djava.class.path=" CLASS_PATH, "-Djava.library.path=" LIBRARY_PATH, "-Xcheck:jni"};
    JavaVMOption options[] = {{texts[0].data()}, {texts[1].data()}, {texts[2].data()}};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options};
    JavaVM* machine = nullptr;
    void* java = nullptr;
    auto activity = fmt::format("{}.{}", settings::hostPackage, settings::hostActivityClass);
    // FindClass wants slashes between the parts of a name, not dots.
    std::ranges::replace(activity, '.', '/');
    return JNI_CreateJavaVM(&machine, &java, &arguments) == JNI_OK &&
           static_cast<JNIEnv*>(java)->FindClass(activity.c_str());
}

struct Viewer final : VideoAdsDelegate {
    void onReady() override { heard.push_back("ready"); }
    void onCompleted(int result, int tag) override { heard.push_back(fmt::format("{} {}", result, tag)); }

    std::vector<std::string> heard;
};

// One test, because a process can start only one virtual machine.
TEST(JniHost, TheGameAndARealJavaHostUnderstandEachOther) {
    JniHost host;
    HeadlessDevice device;
    // The engine takes everything from the headless device except the host, which is the real one
    // under test.
    Engine game({device.display, device.audio, device.files, device.fonts, device.clock, device.entropy, device.http,
                 device.log, host});
    EXPECT_EQ(CommonUtils::getDeviceUID(), "") << "there is no host yet";
    ASSERT_TRUE(startActivity());

    EXPECT_EQ(host.call("interstitialShow", "()V"), std::nullopt) << "a missing method";
    EXPECT_EQ(host.call("bannerLoad", "(Ljava/lang/String;)V"), std::nullopt) << "another signature";
    // A failed call gives nullopt, while a void method that succeeds gives "". The exception must
    // not stay pending, as this thread goes on to make more calls.
    EXPECT_EQ(host.call("skipMarket", "()V"), std::nullopt) << "an exception";
    std::jthread([&] {
        EXPECT_EQ(host.call("bannerLoad", "()V"), "") << "from a thread that Java has not met";
    }).join();

    CommonUtils::copyToPasteboard("a鱼🐟");
    // The text is 8 bytes in UTF-8 and 4 units in Java's UTF-16, but 3 characters. The fish needs
    // a surrogate pair, so it shows whether the conversion is right both ways.
    EXPECT_EQ(CommonUtils::getDeviceUID(), "a鱼🐟 has 3");

    EXPECT_EQ(CommonUtils::getVersion(), "1.0 with the banner loaded");
    AdUtils::bannerHide();
    EXPECT_EQ(CommonUtils::getVersion(), "1.0 with the banner hidden");
    AdUtils::bannerShow();
    EXPECT_EQ(CommonUtils::getVersion(), "1.0 with the banner shown");
    AdUtils::bannerRemove();
    EXPECT_EQ(CommonUtils::getVersion(), "1.0 with the banner removed");

    Viewer viewer;
    VideoAds::addDelegate(&viewer);
    EXPECT_FALSE(VideoAds::isReady());
    VideoAds::load();
    EXPECT_TRUE(VideoAds::isReady());
    VideoAds::show(99);
    EXPECT_THAT(viewer.heard, testing::IsEmpty()) << "callbacks wait for the main thread";
    // No time has to pass: the update itself delivers the waiting callbacks, in order.
    game.update(0);
    EXPECT_THAT(viewer.heard, testing::ElementsAre("ready", "0 99"));
}

} // namespace
} // namespace qv
