/*
 * Covers the property list reader and writer and the two formats built on them, sprite sheets and
 * particle settings. Valid input is parsed and compared value by value. Malformed input goes
 * through expectRefusals, which checks that the reason names the line or the entry at fault.
 */
#include <cmath>
#include <limits>

#include "engine/formats/ParticleConfig.h"
#include "engine/formats/PropertyList.h"
#include "engine/formats/SpriteSheet.h"
#include "formats/Refusal.h"

namespace qv::test {
namespace {

TEST(PropertyList, WhatIsWrittenIsReadBackUnchanged) {
    // Chosen to get lost easily in XML: markup characters in key and text, a carriage return,
    // blank and empty texts, an empty key, empty containers, and numbers that need their full
    // precision or range.
    const ValueMap root{{"<&>", "a < b & \"鱼\"\r\n"},
                        {"blank", "  "},
                        {"empty", ""},
                        {"list", ValueList{true, false, 0.1, std::numeric_limits<std::int64_t>::min(), ValueList{}}},
                        {"map", ValueMap{{"", ValueMap{}}}}};
    const auto read = parsePropertyList(writePropertyList(root));
    ASSERT_TRUE(read) << read.failure().reason;
    EXPECT_TRUE(*read == root);
}

TEST(PropertyList, AValueThatTheFormatCannotHoldDoesNotSpoilTheFile) {
    // A null and a NaN are left out together with their keys, and the entry beside them survives.
    const auto read = parsePropertyList(writePropertyList({{"a", Value()}, {"b", std::nan("")}, {"c", 3}}));
    ASSERT_TRUE(read);
    EXPECT_TRUE((*read == ValueMap{{"c", 3}}));
}

TEST(PropertyList, MalformedFilesAreRefusedWithTheirLine) {
    expectRefusals(
        parsePropertyList,
        {{"", "line 1"},
         {"<plist><array/></plist>", "expected <dict>"},
         {"<plist><dict>\n<key>a</key>\n<string>cut", "line 3"},
         {plist("<key>alone</key>"), "line 2: expected a key"},
         {plist("<key>a</key>\n<integer>99999999999999999999</integer>"), "line 3: malformed number"},
         {plist("<key>a</key><real>nan</real>"), "malformed number"},
         {plist("<key>a</key>" + repeated("<array>", 100000) + repeated("</array>", 100000)), "too deeply"}});
}

TEST(SpriteSheet, AFrameMustLieWithinItsPicture) {
    const auto sheet = [](const std::string& frame) {
        return writePropertyList({{"texture", "t"}, {"frames", ValueMap{{"a", frame}}}});
    };
    // The frame just fits: 2 + 8 = 10. With 3 in place of 2 it would reach 11 and stick out. Seven
    // numbers, a negative size and an infinite one are refused as well, and the reason names frame
    // "a".
    EXPECT_TRUE(parseSpriteSheet(sheet("1 1 8 8 2 2 10 10")));
    expectRefusals(parseSpriteSheet, {{sheet("1 1 8 8 3 2 10 10"), "\"a\""},
                                      {sheet("1 1 8 8 2 2 10"), "\"a\""},
                                      {sheet("1 1 -8 8 2 2 10 inf"), "\"a\""},
                                      {plist(""), "no texture"}});
}

TEST(ParticleConfig, NumbersMayBeTextsAndEverySettingIsChecked) {
    const auto file = [](const std::string& more) {
        return plist("<key>picture</key><string>p.png</string>\n" + more);
    };
    const auto config = parseParticles(file(R"(
        <key>count</key><integer>12</integer> <key>life</key><real>0.5</real> <key>mode</key><string>radius</string>
        <key>speed</key><string>80 20</string> <key>endColor</key><string>1 2 3 4</string>)"));
    ASSERT_TRUE(config) << config.failure().reason;
    EXPECT_EQ(config->count, 12);
    EXPECT_EQ(config->life.mean, 0.5f);
    EXPECT_EQ(config->mode, ParticleConfig::Mode::Radius);
    // A text of two numbers gives the mean first and then the variance, here 80 and 20.
    EXPECT_EQ(config->speed.variance, 20);
    EXPECT_EQ(config->endColor, (Color{1, 2, 3, 4}));

    // A misspelt key is an error, not something to skip, since the setting meant would silently
    // keep its default.
    expectRefusals(parseParticles, {{plist(""), "\"picture\" is missing"},
                                    {file("<key>sped</key><real>1</real>"), "line 3: \"sped\""},
                                    {file("<key>count</key><integer>999999</integer>"), "\"count\""},
                                    {file("<key>life</key><real>0</real>"), "\"life\""},
                                    {file("<key>gravity</key><string>0 1e30</string>"), "\"gravity\""}});
}

} // namespace
} // namespace qv::test
