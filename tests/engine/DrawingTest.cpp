/*
 * Draws small scenes and inspects the resulting draw list instead of pixels: which quads share a
 * batch, in which order, and with which colours and bounds. Pictures and animation files are
 * planted in the headless device, and `device.wait` moves time on for timelines and particles.
 * `batches()` draws the scene anew on each call, so a check sees the changes made just before it.
 */
#include "engine/Stage.h"
#include "engine/core/Assets.h"
#include "engine/formats/Image.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/Timeline.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Drawing : public Stage {
protected:
    Drawing() {
        // 10 x 10 pixels at four bytes each make the 400 bytes of opaque white. The three files
        // are identical and differ by name alone, which is enough to give separate textures.
        const auto png = encodePng({10, 10, std::vector<std::uint8_t>(400, 255)});
        for (const auto* name : {"a.png", "b.png", "c.png"}) device.files.putAsset(name, png);
    }

    static const std::vector<DrawList::Batch>& batches() { return engine().draw().windowPass().batches; }

    // The texture that each quad of the batch samples.
    static std::vector<Ref<Texture>> texturesOf(const DrawList::Batch& batch) {
        std::vector<Ref<Texture>> textures;
        // A batch can hold several textures; the first corner's page number tells which of them
        // the quad uses.
        for (const auto& quad : batch.quads) textures.push_back(batch.pages.at(static_cast<std::size_t>(quad[0].page)));
        return textures;
    }
};

TEST_F(Drawing, BatchesByTextureWithoutChangingWhatCoversWhat) {
    const auto a = engine().assets().texture("a.png");
    const auto b = engine().assets().texture("b.png");
    const auto c = engine().assets().texture("c.png");
    // The pictures alternate a, b, a, b in drawing order, so one texture per batch would need four
    // batches. Sorting by texture is no way out in general, as it could change what covers what.
    for (const float x : {100, 200}) scene.addAt(sprite("a.png"), {x, 100})->addCentred(sprite("b.png"));
    scene.addAt(sprite("a.png"), {-100, 100});
    ASSERT_EQ(batches().size(), 1u) << "two textures share a batch";
    EXPECT_THAT(texturesOf(batches()[0]), ElementsAre(a, b, a, b)) << "the one off screen is skipped";

    // The third texture finds both places taken and opens a second batch. The later a picture lies
    // on top of this c, so it must not slip back into the first batch; it takes the second place
    // beside c instead.
    scene.addAt(sprite("c.png"), {200, 100});
    scene.addAt(sprite("a.png"), {200, 100});
    scene.addAt(sprite("c.png"), {100, 100});
    ASSERT_EQ(batches().size(), 2u) << "a third starts a batch, which the first may share";
    EXPECT_THAT(texturesOf(batches()[1]), ElementsAre(c, a, c));
}

TEST_F(Drawing, ABatchThatCoversMuchOfTheScreenSamplesOneTexture) {
    const auto a = engine().assets().texture("a.png");
    const auto b = engine().assets().texture("b.png");
    // 10 pixels scaled by 80 span 800, enough to count as large. The small b that follows has to
    // open a new batch, which the last a can then share.
    scene.addAt(sprite("a.png"), {400, 400})->setScale(80);
    scene.addAt(sprite("b.png"), {400, 400});
    scene.addAt(sprite("a.png"), {100, 100});
    ASSERT_EQ(batches().size(), 2u);
    EXPECT_EQ(batches()[0].pages[1], nullptr) << "the large one takes no second texture";
    EXPECT_THAT(texturesOf(batches()[1]), ElementsAre(b, a)) << "the small one does";
}

TEST_F(Drawing, ANegativeZIsBehindTheParentAndAButtonIsAsLargeAsItsPicture) {
    const auto button = scene.addAt(make<Button>("a.png", [] {}), {100, 100});
    // The child is added after the button's picture exists, yet z = -1 puts it first in the
    // drawing order.
    button->add(sprite("b.png"), -1);
    EXPECT_EQ(button->size(), (Size{10, 10}));
    ASSERT_EQ(batches().size(), 1u);
    EXPECT_THAT(texturesOf(batches()[0]),
                ElementsAre(engine().assets().texture("b.png"), engine().assets().texture("a.png")));
}

TEST_F(Drawing, OpacityPassesDownOnlyWhereCascadingIsOn) {
    const auto parent = scene.add(make<Node>());
    parent->add(sprite("a.png"))->setColor({255, 100, 0});
    parent->setOpacity(51);
    EXPECT_EQ(batches()[0].quads[0][0].color, (Color{255, 100, 0, 255}));
    parent->setCascadeOpacity(true);
    // 51 of 255 is a fifth, and the expected colour channels are multiplied by it along with the
    // alpha: 255 becomes 51 and 100 becomes 20. Before cascading was switched on, the parent's
    // opacity left the child untouched.
    EXPECT_EQ(batches()[0].quads[0][0].color, (Color{51, 20, 0, 51}));
}

TEST_F(Drawing, CapInsetsAreMeasuredFromTheTopLeft) {
    scene.addAt(nineSlice("a.png", {1, 2, 3, 4}, {100, 100}), {50, 50});
    // The insets are the middle part's x, y, width and height, with y counted from the top. In a
    // 10 x 10 picture that leaves margins of 1 left, 6 right, 2 above and 4 below. Stretched to
    // 100, the middle is 100 - 1 - 6 = 93 wide and 100 - 2 - 4 = 94 high, and its y is the lower
    // margin, 4.
    EXPECT_EQ(batches()[0].boxes[4], (Rect{1, 4, 93, 94}));
}

TEST_F(Drawing, ATimelineIsPosedFromTheClockAndTellsWhenItHasPlayed) {
    device.files.putAsset("t.csb", R"({"lastFrame": 60, "parts": [
        {"picture": "a.png", "position": {"0 linear": [0, 0], "60": [60, 0]}}]})");
    const auto timeline = scene.add(make<Timeline>("t.csb"));
    // Starts at frame 45 of a loop from 0 to 60. Half a second adds 30 frames, and 75 wraps round
    // to 15, which is also the x position because the part moves one unit per frame. No action
    // runs for this.
    timeline->loop(0, 60, 45);
    device.wait(0.5f);
    EXPECT_THAT(batches()[0].bounds.centre(), IsAt(15, 0));
    EXPECT_EQ(timeline->actionCount(), 0);

    // At double speed the 60 frames fit into half a second, so the callback has come by the first
    // check. The extra second shows that the timeline rests on its last frame instead of starting
    // over.
    timeline->setSpeed(2);
    timeline->play(note("played"));
    device.wait(0.5f);
    EXPECT_THAT(diary, ElementsAre("played"));
    device.wait(1);
    EXPECT_THAT(batches()[0].bounds.centre(), IsAt(60, 0));
}

TEST_F(Drawing, ParticlesKeepToTheirCountAndDieOutAfterAStop) {
    const auto emitter = scene.addAt(make<Particles>(ParticleConfig{.picture = "a.png", .count = 10}), {300, 300});
    // Long enough for the emitter to reach its limit, where it must hold exactly 10 particles.
    // After `stop` those alive fade out and none replace them, so a second later there is nothing
    // to draw.
    device.wait(5.05f);
    EXPECT_EQ(batches()[0].quads.size(), 10u);
    emitter->stop();
    device.wait(1);
    EXPECT_TRUE(batches().empty());
}

TEST_F(Drawing, AMissingOrDamagedAssetIsNamedOnceAndDrawsNothing) {
    // Twelve bytes keep the PNG signature but no complete chunk, so the file is found and then
    // fails to decode.
    device.files.putAsset("cut.png", device.files.contents.at(device.files.assetFolder() + "a.png").substr(0, 12));
    device.files.putAsset("bad.csb", "{");
    device.files.putAsset("bad.plist", "<plist>");
    // The missing picture is requested twice to show that it is logged once.
    for (const auto* name : {"none.png", "none.png", "cut.png"}) scene.add(sprite(name));
    scene.add(make<Timeline>("bad.csb"))->loop();
    scene.add(make<Particles>("bad.plist"));
    EXPECT_TRUE(batches().empty());
    EXPECT_THAT(device.log.badAssets, ElementsAre("none.png: not found", StartsWith("cut.png: "),
                                                  StartsWith("bad.csb: "), StartsWith("bad.plist: ")));
}

} // namespace
} // namespace qv::test
