/*
 * Runs the whole game on a headless device and checks what it does as it starts, goes to the
 * background and comes back. Each test makes its own HeadlessDevice, calls startGame() on the
 * engine and then reads the effects from the device's display, audio and HTTP records.
 */
#include <gmock/gmock.h>

#include "app/GameApplication.h"
#include "data/Events.h"
#include "data/online/Player.h"
#include "engine/core/Assets.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/splash/LoadingScene.h"
#include "support/Screen.h"

namespace qv {
namespace {

using testing::ElementsAre;

TEST(Launch, FitsTheDesignAndThePicturesToTheScreen) {
    // The rows stand on both sides of each limit. A width of 768 keeps the small pictures and 769
    // takes the large ones, whatever the height. The design grows to 1663 between 1000 / 550 =
    // 1.818 and 1000 / 549 = 1.821 of height to width.
    const std::tuple<Size, float, float> screens[] = {{{768, 1366}, 1366, 1},  {{769, 1366}, 1366, 2},
                                                      {{550, 1000}, 1366, 1},  {{549, 1000}, 1663, 1},
                                                      {{1800, 1000}, 1366, 2}, {{1080, 2340}, 1663, 2}};
    for (const auto& [frame, designHeight, contentScale] : screens) {
        SCOPED_TRACE(frame.width);
        HeadlessDevice device({.frame = frame});
        ASSERT_TRUE(startGame(engine()));
        EXPECT_EQ(engine().windowSize().height, designHeight);
        EXPECT_EQ(engine().assets().contentScale(), contentScale);
        EXPECT_THAT(engine().assets().locate("texture.plist"),
                    testing::HasSubstr(contentScale == 2 ? "/fhd/" : "/hd/"));
    }
}

TEST(Launch, AppliesTheStoredSwitchesAsksTheServerAndShowsTheSplash) {
    HeadlessDevice device;
    CommonUtils::setMusicAvailable(false);
    // The switch is set before the restart, so the game can know of it only from the store.
    device.restart();
    startGame(engine());
    device.step();
    EXPECT_EQ(device.display.title, "Qualbering");
    EXPECT_EQ(device.audio.musicVolume, 0);
    EXPECT_EQ(device.audio.effectsVolume, 1);
    EXPECT_EQ(device.http.sent.at(0).url, "http://server.test/loadInfo.do");
    EXPECT_TRUE(test::find<LoadingScene>());
}

TEST(Lifecycle, TheBackgroundStopsEverythingAndTheReturnRefreshesIt) {
    HeadlessDevice device;
    startGame(engine());
    device.step();
    Player::setServerTime(1000);

    engine().enterBackground();
    EXPECT_FALSE(engine().animating());
    EXPECT_TRUE(device.audio.musicPaused && device.audio.effectsPaused);
    EXPECT_EQ(Player::getServerTime(), 0);

    std::vector<std::string_view> heard;
    // The listeners are added in the reverse of the expected order, so the order heard is that of
    // the announcements and not of the subscriptions.
    for (const auto event : {events::lottery, events::inviteReward, events::task, events::signIn, events::changeLife}) {
        engine().runningScene()->listen(event, [&heard, event] { heard.push_back(event); });
    }
    engine().enterForeground();
    EXPECT_TRUE(engine().animating());
    EXPECT_FALSE(device.audio.musicPaused || device.audio.effectsPaused);
    // One request belongs to the launch and the other to the return.
    EXPECT_EQ(device.http.sent.size(), 2u);
    EXPECT_THAT(heard,
                ElementsAre(events::changeLife, events::signIn, events::task, events::inviteReward, events::lottery));
}

} // namespace
} // namespace qv
