/*
 * Builds a ping-pong animation from four numbered pictures and checks that it is stored under a
 * key made from the arguments, reused by an equal call and gone once removed.
 */
#include "engine/render/SpriteFrame.h"
#include "foundation/ui/FrameAnimation.h"
#include "support/InterfaceTest.h"

namespace qv {
namespace {

using FrameAnimation = test::InterfaceTest;

TEST_F(FrameAnimation, PingPongComesBackToTheSecondFrameAndIsBuiltOnce) {
    auto& assets = engine().assets();
    const auto picture = *assets.read("photo-player.png");
    for (const std::string number : {"1", "2", "3", "4"}) device.files.putAsset("hd/wave_" + number + ".png", picture);

    std::string key;
    // The key joins the name, the frame count, the delay with six decimals and a 1 for ping-pong.
    CommonUtils::createFSAnimate("wave", 4, 0.25f, true, &key);
    EXPECT_EQ(key, "wave_4_0.250000_1");
    const auto animation = assets.animation(key);
    std::string order;
    // Frames are recognised by their textures. The way back leaves out both ends, so a loop shows
    // neither 4 nor 1 twice running.
    for (const auto& frame : animation->frames) {
        for (const std::string number : {"1", "2", "3", "4"}) {
            if (frame->texture == assets.texture("wave_" + number + ".png")) order += number;
        }
    }
    EXPECT_EQ(order, "123432");

    CommonUtils::createFSAnimate("wave", 4, 0.25f, true);
    EXPECT_EQ(assets.animation(key), animation);
    CommonUtils::removeFSAnimate(key);
    EXPECT_FALSE(assets.animation(key));
}

} // namespace
} // namespace qv
