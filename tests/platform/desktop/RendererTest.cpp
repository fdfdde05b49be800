/*
 * Draws small scenes with the real renderer and compares the captured pixels with pictures written
 * as rows of letters. One palette serves both ways: addPicture() turns letters into an image
 * asset, and letters() turns the captured frame back into letters, of which expectFrame() samples
 * one per cell. The scene starts empty and black, and its y grows upwards while the rows of
 * letters run from the top down. The last tests measure text instead, by its inked columns or by
 * the size of a label.
 */
#include "engine/nodes/ClipNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/RadialTimer.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/ui/ScrollView.h"
#include "platform/desktop/OffScreenDesktop.h"
#include "platform/headless/HeadlessDevice.h"

namespace qv::test {
namespace {

// The blank and '~' serve only for making pictures: letters() skips entries whose alpha is not
// 255, so an empty spot of the frame reads as '.'. The alpha 25 of '~' is about 0.1, well under
// the threshold of 0.5 in the clip test.
const std::map<char, Color> palette = {
    {'R', {255, 0, 0}}, {'G', {0, 255, 0}},  {'B', {0, 0, 255}}, {'Y', {255, 255, 0}}, {'W', {255, 255, 255}},
    {'.', {0, 0, 0}},   {' ', {0, 0, 0, 0}}, {'r', {128, 0, 0}}, {'g', {0, 128, 0}},   {'~', {25, 25, 25, 25}},
};

Ref<Node> block(char colour, Rect rect) {
    const auto layer = make<ColorLayer>(palette.at(colour));
    layer->setPosition({rect.x, rect.y});
    layer->setSize(rect.size());
    return layer;
}

class Pixels : public OffScreenDesktop {
protected:
    // Each letter is a square of `cell` pixels.
    void addPicture(const std::string& name, int cell, const std::vector<std::string>& rows,
                    std::optional<PixelFormat> container = std::nullopt) {
        Image image{int(rows[0].size()) * cell, int(rows.size()) * cell};
        for (int i = 0; i < image.width * image.height; ++i) {
            const auto [r, g, b, a] = palette.at(rows[i / image.width / cell][i % image.width / cell]);
            image.pixels.insert(image.pixels.end(), {r, g, b, a});
        }
        files.putAsset(name, container ? encodeTextureContainer(image, {}, *container) : encodePng(image));
    }

    // The frame in palette letters, top row first, with '?' for any other colour.
    std::string letters() {
        const auto image = window->capture(engine().draw());
        std::string seen;
        for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += 4) {
            const auto match = std::ranges::find_if(palette, [&](const auto& entry) {
                const auto [r, g, b, a] = entry.second;
                // The three differences are added up and may reach 3, which forgives rounding:
                // {127, 0, 0} still reads as 'r'. The alpha of the frame is not compared.
                return a == 255 && std::abs(r - pixel[0]) + std::abs(g - pixel[1]) + std::abs(b - pixel[2]) < 4;
            });
            seen += match == palette.end() ? '?' : match->first;
        }
        return seen;
    }

    // Looks at the middle of each cell of a grid over the frame.
    void expectFrame(const std::vector<std::string>& expected) {
        const auto all = letters();
        // Four rows give cells of 50 pixels, sampled at 25, 75, 125 and 175, away from the edges
        // where colours may blend. The same cell size runs across, so the expected picture has to
        // be square.
        const auto cell = side / expected.size();
        std::vector<std::string> seen(expected.size());
        for (std::size_t y = cell / 2; y < side; y += cell) {
            for (std::size_t x = cell / 2; x < side; x += cell) seen[y / cell] += all.at(y * side + x);
        }
        EXPECT_EQ(seen, expected);
    }
};

TEST_F(Pixels, ANineSliceKeepsItsCornersAndStretchesTheRest) {
    addPicture("frame.png", 40, {"RWG", "W W", "BWY"});
    scene().addCentred(nineSlice("frame.png", {40, 40, 40, 40}, {200, 200}));
    // The picture's parts are 40 pixels each. At 200 the corners keep their 40, and the middle
    // grows from 40 to 120, which is three of the five cells.
    expectFrame({"RWWWG", "W...W", "W...W", "W...W", "BWWWY"});
}

TEST_F(Pixels, ASixteenBitPictureShowsWhatItsPngShows) {
    // Stripes a pixel wide on an odd width, so that any slip between rows of 16-bit pixels shows.
    std::vector<std::string> rows(195, std::string(195, ' '));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // Each row starts two colours further on than the one before. A row of 195 pixels takes
        // 390 bytes in 16 bits, not a multiple of 4, so padding assumed at the end of a row would
        // shift the stripes. The channels are all 0 or 255, which 5 and 6 bits hold exactly.
        for (std::size_t x = 0; x < rows[y].size(); ++x) rows[y][x] = "RGBWY."[(x + 2 * y) % 6];
    }
    addPicture("stripes.png", 1, rows);
    addPicture("stripes.pvr.ccz", 1, rows, PixelFormat::rgb565);
    const auto picture = scene().addAt(sprite("stripes.png"), {97.5f, 97.5f});
    const auto fromPng = letters();
    // Two different unknown colours would both read as '?' and compare equal below, so there must
    // be none.
    EXPECT_EQ(std::ranges::count(fromPng, '?'), 0);
    picture->setPicture("stripes.pvr.ccz");
    EXPECT_TRUE(letters() == fromPng);
}

TEST_F(Pixels, AnInvertedClipHidesWhatIsAboveTheThresholdAndClipsNest) {
    addPicture("mask.png", 50, {"W~", " W"});
    const auto mask = sprite("mask.png");
    mask->setPosition({100, 100});
    // The mask covers the middle 100 x 100. Its two opaque cells cut holes, while '~' and the
    // blank stay under the threshold and leave the red visible.
    const auto outer = scene().add(make<ClipNode>(mask, ClipNode::Keep::Outside, 0.5f));
    outer->add(block('R', {0, 0, 200, 200}));
    // The inner clip lets green into the first three cells of the second row, but the outer hole
    // still shows through in the second of them: "G.GR".
    outer->add(make<ClipNode>(block('W', {0, 100, 150, 50})))->add(block('G', {0, 0, 200, 200}));
    scene().add(block('B', {100, 0, 50, 50}));
    // Blue comes after both clips and must not be cut by them. The second frame shows that nothing
    // left over from the first changes the picture.
    for (int frame = 0; frame < 2; ++frame) expectFrame({"RRRR", "G.GR", "RR.R", "RRBR"});
}

TEST_F(Pixels, ARenderTextureIsUprightKeepsItsClipsAndFadesAsAWhole) {
    const auto subject = make<Node>(Size{200, 200});
    subject->add(block('R', {0, 50, 200, 150}));
    subject->add(make<ClipNode>(block('W', {0, 150, 50, 50})))->add(block('G', {0, 0, 200, 200}));
    subject->addAt(make<ScrollView>(Size{50, 50}, block('G', {0, 0, 200, 200})), {100, 0});
    // Half opacity applies to the finished picture, so the green corner over red comes out as {0,
    // 128, 0}. Fading each child by itself would let the red through, giving about {64, 128, 0},
    // which reads as '?'.
    scene().addCentred(make<RenderTexture>(subject))->setOpacity(128);
    for (int frame = 0; frame < 2; ++frame) expectFrame({"grrr", "rrrr", "rrrr", "..g."});
}

TEST_F(Pixels, TheRadialTimerSweepsAnticlockwiseFromTheTop) {
    addPicture("dial.png", 100, {"RG", "BY"});
    const auto timer = scene().addCentred(make<RadialTimer>("dial.png"));
    timer->setPercentage(25);
    expectFrame({"RR..", "RR..", "....", "...."});
    // 64% is 230.4 degrees. The diagonal of the last quarter lies at 225 and is just covered,
    // while the cell at about 252 degrees is not.
    timer->setPercentage(64);
    expectFrame({"RR..", "RR..", "BBY.", "BBYY"});
}

TEST_F(Pixels, AdditiveSpritesAddAndOthersCover) {
    addPicture("green.png", 100, {"G"});
    scene().add(block('R', {0, 0, 200, 100}));
    scene().addAt(sprite("green.png"), {50, 50})->setBlend(Blend::Additive);
    scene().addAt(sprite("green.png"), {150, 50});
    expectFrame({"..", "YG"});
}

TEST_F(Pixels, AnOutlineSurroundsItsText) {
    scene().addCentred(make<Label>("H", 120, palette.at('W')))->setOutline(palette.at('R'), 5);
    // The row runs through both uprights of the H, so the pattern is expected twice. Smoothed edge
    // pixels match no letter and are dropped, which can cost the 5-pixel outline one pixel.
    auto row = letters().substr(side * 75, side); // above the crossbar
    std::erase(row, '?');
    EXPECT_THAT(row, testing::MatchesRegex(R"((\.+R{4,5}W{10,}R{4,5}){2}\.+)"));
}

TEST_F(Pixels, FiguresShareOneWidthSoTwoFoursStandCloserThanTwoOnes) {
    struct Pair {
        float gap;   // between the two figures' ink
        float pitch; // from one figure's middle to the other's
    };
    const auto label = scene().addCentred(make<Label>("", 80, palette.at('W')));
    const auto measure = [&](std::string twoFigures) {
        label->setText(std::move(twoFigures));
        const auto image = window->capture(engine().draw());
        std::vector<int> inked;
        for (int x = 0; x < image.width; ++x) {
            for (int y = 0; y < image.height; ++y) {
                // The text is white on black, so the red channel alone tells how much ink a pixel
                // has.
                if (image.pixels[(y * image.width + x) * 4] > 64) {
                    inked.push_back(x);
                    break;
                }
            }
        }
        const auto split = std::ranges::adjacent_find(inked, [](int x, int next) { return next > x + 1; });
        EXPECT_NE(split, inked.end()) << "two figures apart";
        // Without a gap, or without any ink, there is nothing to read at split or at the ends of
        // the list.
        if (split == inked.end()) return Pair{};
        // Ink in columns 10 to 19 and 30 to 39 gives a gap of 10 and a pitch of (30 + 39 - 10 -
        // 19) / 2 = 20. As both figures are the same, ink that sits off centre in its figure does
        // not affect the pitch.
        return Pair{float(split[1] - split[0] - 1), (split[1] + inked.back() - inked.front() - split[0]) / 2.f};
    };
    const Pair fours = measure("44");
    const Pair ones = measure("11");
    EXPECT_LT(fours.gap, ones.gap);
    EXPECT_NEAR(fours.pitch, ones.pitch, 1.5f);
}

TEST_F(Pixels, TextMeasuresAsItDoesHeadless) {
    const auto measure = [] {
        const auto words = make<Label>("Coral reef 珊瑚礁, far below", 30);
        words->setWidth(150);
        words->setBold(true);
        return words->size();
    };
    const Size onDesktop = measure();
    EXPECT_GT(onDesktop.height, 60) << "it wraps";
    {
        HeadlessDevice headless;
        // measure() names no engine, so the label is measured by whichever engine is current.
        headless.engine().makeCurrent();
        EXPECT_EQ(measure(), onDesktop);
    }
    device->engine().makeCurrent();
}

} // namespace
} // namespace qv::test
