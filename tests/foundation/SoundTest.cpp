/*
 * Checks the limits and switches of the sound functions against a device that records what was
 * played, stopped and set. It numbers effects from 1 in the order they are played, and the
 * expected lists of stopped sounds refer to those numbers.
 */
#include "foundation/sound/AudioEngine.h"
#include "support/InterfaceTest.h"

namespace qv {
namespace {

using namespace AudioEngine;
using Sound = test::InterfaceTest;

TEST_F(Sound, TheSeventeenthEffectSilencesTheOldestTrackedOne) {
    // Number 1 is played with the last argument true and is not tracked. The next sixteen are 2 to
    // 17; numbers 18 and 19 then stop 2 and 3.
    playEffect("coin", 1, true);
    for (int i = 0; i < 16; ++i) playEffect("coin");
    EXPECT_THAT(device.audio.stopped, testing::IsEmpty());
    playEffect("coin");
    playEffect("coin");
    EXPECT_THAT(device.audio.stopped, testing::ElementsAre(2, 3));
}

TEST_F(Sound, ABurstPlaysEachNameOnceInHalfASecond) {
    EXPECT_FALSE(playEffectOneByOne("coin")); // the process is too young
    device.wait(1);
    EXPECT_TRUE(playEffectOneByOne("coin"));
    device.wait(0.3f);
    // Refused after 0.3 seconds, "coin" plays again at 0.6: a refusal does not restart the half
    // second, and "click" has its own.
    EXPECT_FALSE(playEffectOneByOne("coin"));
    EXPECT_TRUE(playEffectOneByOne("click"));
    device.wait(0.3f);
    EXPECT_TRUE(playEffectOneByOne("coin"));
    EXPECT_EQ(device.audio.played.size(), 3u);
}

TEST_F(Sound, MusicThatIsOffPlaysSilentlyAndComesBackAtItsVolume) {
    device.files.putAsset("sound/tune.mp3", "");
    setBackgroundMusicEnable(false);
    playBackgroundMusic("tune", 0.4f);
    EXPECT_EQ(device.audio.music, "tune");
    // The tune starts even while music is off, so switching it on only has to restore the
    // remembered 0.4.
    EXPECT_EQ(device.audio.musicVolume, 0);
    setBackgroundMusicEnable(true);
    EXPECT_EQ(device.audio.musicVolume, 0.4f);
}

TEST_F(Sound, EffectsThatAreOffStillPlayAndCountAlmostSilently) {
    EXPECT_TRUE(effectsEnabled());
    setEffectsEnable(false);
    EXPECT_FALSE(effectsEnabled());
    EXPECT_EQ(device.audio.effectsVolume, 0.001f);
    for (int i = 0; i < 17; ++i) playEffect("coin");
    EXPECT_EQ(device.audio.played.size(), 17u);
    EXPECT_THAT(device.audio.stopped, testing::ElementsAre(1));
    setEffectsEnable(true);
    EXPECT_TRUE(effectsEnabled());
    EXPECT_EQ(device.audio.effectsVolume, 1);
}

} // namespace
} // namespace qv
