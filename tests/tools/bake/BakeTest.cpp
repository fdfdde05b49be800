/*
 * Bakes a small tree of sources into a scratch folder and reads the result back with the engine's
 * parsers. The fixture's constructor runs a first bake that has to succeed, so the tests start
 * from a filled output folder and then change, remove or spoil single sources. Later bakes go to
 * the same two folders, which is how a test sees what is skipped, made again, removed or reported.
 * rebaked() and failures() look like queries, but both run a whole bake, so the order in which a
 * test calls them matters.
 */
#include <gmock/gmock.h>

#include "BuildSettings.h"
#include "bake/kitchen/Bake.h"
#include "engine/formats/Image.h"
#include "engine/formats/SpriteSheet.h"
#include "engine/formats/TileMap.h"
#include "engine/formats/TimelineData.h"
#include "foundation/cipher/Cipher.h"
#include "support/ScratchFolder.h"

namespace qv::bake {
namespace {

using namespace testing;

std::string svg(const std::string& content) {
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:qv='urn:qualbering' width='20' height='10'>\n" + content +
           "</svg>";
}

std::string plist(const std::string& key, const std::string& text) {
    return "<plist><dict>\n<key>" + key + "</key><string>" + text + "</string></dict></plist>";
}

// A small, sound tree with one source of every kind.
const std::map<std::string, std::string> sources = {
    {"art/parts/shapes.svg", svg("<defs><rect id='bar' width='4' height='4' fill='{tint}'/></defs>")},
    {"art/texture/bars.svg", svg(R"(<qv:import href="../parts/shapes.svg"/>
        <qv:picture name="bar_{n}" frames="3" tint="{red|lime|blue}"/> <use href="#bar" x="{2..14}" y="3"/>)")},
    {"art/texturemenu/dot.svg", svg("<circle r='4'/>")},
    {"art/loose/logo.svg", svg("<circle r='5'/>")},
    {"timelines/bars.json", R"({"variants": [{"name": "first", "i": "1"}, {"name": "last", "i": "3"}],
                                "parts": [{"picture": "bar_{i}.png"}]})"},
    {"particles/dots.plist", plist("picture", "dot.png")},
    {"sounds/few.score", "effect ping\nmarimba C5:.1"},
    {"levels/tiles.tsx", R"(<tileset><tile id="0"><properties><property name="Type" value="Crab"/></properties>
                            <image source="crab.svg"/></tile></tileset>)"},
    {"levels/level_1.tmx", R"(<map width="1" height="1" tilewidth="8" tileheight="8">
                              <tileset firstgid="1" source="tiles.tsx"/></map>)"},
    {"localized/en/string.plist", plist("Gift", "%d for %s, 50% off")},
    {"localized/zh/string.plist", plist("Gift", "%2$s：%1$d")},
};

class Bake : public Test {
protected:
    // failures() bakes, so this both fills the output folder and proves the tree sound. EXPECT
    // does not stop the test: if this bake fails, the body still runs, and its own failures may
    // merely follow from that.
    Bake() {
        for (const auto& [name, text] : sources) assets.write(name, text);
        EXPECT_THAT(failures(), IsEmpty());
    }

    // Failures of this run are dropped. A test that also wants them must call failures(), which
    // bakes once more.
    std::vector<std::string> rebaked(Digest version = {}) {
        return bakeAssets(assets.path, output.path, version).baked;
    }

    std::vector<std::string> failures() {
        std::vector<std::string> reasons;
        for (const auto& failure : bakeAssets(assets.path, output.path).failures) reasons.push_back(failure.reason);
        return reasons;
    }

    test::ScratchFolder assets;
    test::ScratchFolder output;
};

TEST_F(Bake, AFamilyIsExpandedTrimmedAndPackedAtBothSizes) {
    for (const auto& [folder, scale] : {std::pair<std::string, int>{"hd/", 1}, {"fhd/", 2}}) {
        const auto sheet = parseSpriteSheet(output.read(folder + "texture.plist"));
        ASSERT_TRUE(sheet);
        const auto texture = decodeImage(output.read(folder + sheet->textureFile), settings::textureKey);
        ASSERT_TRUE(texture);
        for (int i = 0; i < 3; ++i) {
            const auto& frame = sheet->frames.at("bar_" + std::to_string(i + 1) + ".png");
            EXPECT_EQ(frame.sourceSize.extent(), Vec2(20 * scale, 10 * scale));
            // x runs over {2..14} in three frames, so it is 2, 8 and 14, or 2 + 6 * i. One pixel
            // of margin is kept around the drawing, which moves the offset back by 1: frame i = 1
            // at scale 2 gives x = 8 * 2 - 1 = 15 and y = 3 * 2 - 1 = 5.
            EXPECT_EQ(frame.offset, Vec2((2 + 6 * i) * scale - 1, 3 * scale - 1));
            // Four units of bar plus a margin pixel on either side: 6 at hd, 10 at fhd. The margin
            // does not grow with the scale.
            EXPECT_EQ(frame.rect.size().extent(), Vec2(4 * scale + 2));
            // Steps over the margin to the first pixel of the bar itself. Pixels take four bytes
            // and are stored row by row, hence 4 * (y * width + x).
            const auto* pixel = &texture->pixels[4 * (int(frame.rect.y + 1) * texture->width + int(frame.rect.x + 1))];
            // Lime is the SVG name for full green (0, 255, 0), so frame i has its 255 in channel
            // i. The SVG colour "green" would give 128 instead.
            EXPECT_THAT(std::vector(pixel, pixel + 4),
                        ElementsAre(255 * (i == 0), 255 * (i == 1), 255 * (i == 2), 255));
        }
    }
}

TEST_F(Bake, TheGameCanReadTheTimelinesAndLevels) {
    const auto timeline = parseTimeline(output.read("data/last.csb"));
    ASSERT_TRUE(timeline);
    // The variant "last" sets i to 3, which turns "bar_{i}.png" into this name, and the variant's
    // own name becomes the name of the file.
    EXPECT_EQ(timeline->parts.at(0).picture.at(0).value, "bar_3.png");

    const auto text = CommonUtils::decryptBytes(output.read("data/level_1.tmx.bin"));
    const auto map = parseTileMap(text);
    ASSERT_TRUE(map);
    // firstgid 1 plus tile id 0 gives global id 1. The property is written in tiles.tsx, and
    // parseTileMap() is given nothing but this text, so the tileset must have been carried into
    // the level.
    EXPECT_EQ(map->tileProperty(1, "Type"), "Crab");
    EXPECT_THAT(text, Not(HasSubstr("crab.svg")));
}

TEST_F(Bake, OnlyWhatHasChangedIsBakedAgain) {
    // A trailing space changes the bytes of a source but not its meaning.
    const auto touch = [&](const std::string& name) { assets.write(name, sources.at(name) + " "); };
    // Writes the same text over each source. Nothing may be baked for that, so being written again
    // must not count as a change.
    for (const auto& [name, text] : sources) assets.write(name, text);
    EXPECT_THAT(rebaked(), IsEmpty());

    touch("art/texturemenu/dot.svg");
    EXPECT_THAT(rebaked(), UnorderedElementsAre("hd/texturemenu", "fhd/texturemenu"));
    // bars.svg imports these shapes, so the sheet with the bars has to follow a file that it uses
    // only indirectly.
    touch("art/parts/shapes.svg");
    EXPECT_THAT(rebaked(), UnorderedElementsAre("hd/texture", "fhd/texture"));
    touch("levels/tiles.tsx");
    EXPECT_THAT(rebaked(), ElementsAre("levels/level_1.tmx"));
    // No source changes here: the missing output must be noticed by itself, and made again just
    // for the size that lost it.
    fs::remove(output.path / "hd/logo.png");
    EXPECT_THAT(rebaked(), ElementsAre("hd/logo.png"));
    // dots.plist was not touched in this test, so only the other version can bring it back.
    EXPECT_THAT(rebaked({1}), Contains("particles/dots.plist")) << "another baker trusts nothing";
}

TEST_F(Bake, WhatNoSourceMakesAnyMoreIsRemoved) {
    output.write("hd/not-ours.png", "");
    // dots.plist still names this picture. The bake must report that one fault and remove the
    // stale sheet all the same.
    fs::remove(assets.path / "art/texturemenu/dot.svg");
    EXPECT_THAT(failures(), ElementsAre(HasSubstr("dots.plist: line 2: there is no picture \"dot.png\"")));
    EXPECT_FALSE(fs::exists(output.path / "fhd/texturemenu.pvr.ccz"));
    EXPECT_TRUE(fs::exists(output.path / "hd/not-ours.png"));
}

TEST_F(Bake, AFaultIsReportedWithItsFileAndLineUntilItIsMended) {
    const struct {
        std::string file, text, complaint;
    } cases[] = {
        {"art/loose/logo.svg", svg("<g>"), "line 2"},
        {"art/loose/logo.svg", svg("<circle r='{size}'/>"), "line 2: {size} has no value"},
        {"art/loose/logo.svg", svg("<circle fill='url(#shine)'/>"), "line 2: #shine is not defined"},
        {"art/loose/logo.svg", svg("<qv:import href='gone.svg'/>"), "line 2"},
        {"art/loose/logo.svg", svg("<qv:picture name='{name}'/>"), "line 2"},
        {"art/texturemenu/dot.svg", svg("<qv:picture name='bar_2'/>"), "line 2: \"bar_2.png\" is already drawn in"},
        {"timelines/bars.json", "{\"parts\": [\n{\"picture\": \"bar_4.png\"}]}", "line 2: there is no picture"},
        {"timelines/bars.json", "{\"parts\": [\n{\"z\": true}]}", "line 2: \"z\""},
        {"levels/level_1.tmx", "<map>\n<tileset source='gone.tsx'/></map>", "line 2"},
        {"levels/level_1.tmx", "<?xml version='1.0'?>\n<map width='0'/>", "line 2"},
        {"sounds/few.score", "effect ping\nmarimba C5:2 C5\n| H5", "line 3: \"H5\" is not a note"},
        {"sounds/few.score", "music tune\nmarimba C5:3 |", "line 2: \"|\" ends no whole bar"},
        {"sounds/few.score", "phrase a $a\neffect ping\nmarimba $a", "line 1: \"$a\" contains itself"},
        {"sounds/few.score", "\neffect ping\nmarimba -:1", "line 2: \"ping\" is silent"},
        {"sounds/few.score", "effect ping\nmarimba -:.1 C5", "line 1: \"ping\" does not start at once"},
        {"localized/zh/string.plist", plist("Present", "%d %s"), "line 2: \"Present\" is missing from"},
        {"localized/en/string.plist", plist("Gift", "%s for %d"), "line 2: \"Gift\" has other placeholders"},
    };
    for (const auto& [file, text, complaint] : cases) {
        assets.write(file, text);
        // The second run finds the sources unchanged. If a failed source were recorded as done,
        // its fault would show once and then be forgotten.
        for (int run = 0; run < 2; ++run) EXPECT_THAT(failures(), Contains(HasSubstr(file + ": " + complaint)));
        assets.write(file, sources.at(file));
        EXPECT_THAT(failures(), IsEmpty());
    }
}

} // namespace
} // namespace qv::bake
