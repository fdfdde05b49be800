/*
 * Checks how counts, times and translated texts are written. Texts come from a property list
 * chosen by the device's language, and the tests plant good, unsuitable and damaged lists to see
 * what is shown instead.
 */
#include <gmock/gmock.h>

#include "foundation/text/LocalLanguage.h"
#include "foundation/text/NumberFormats.h"
#include "platform/headless/HeadlessDevice.h"

namespace qv {
namespace {

TEST(Text, ShortensCountsAndPadsTimes) {
    // Counts are cut off, not rounded: 999,999 stays "999k" and 1.5 billion becomes "1b". From a
    // thousand trillions on, only dots are shown.
    const std::pair<std::uint64_t, const char*> counts[] = {{999, "999"},
                                                            {1000, "1k"},
                                                            {999'999, "999k"},
                                                            {1'000'000, "1m"},
                                                            {1'500'000'000, "1b"},
                                                            {999'999'999'999'999, "999t"},
                                                            {1'000'000'000'000'000, "..."}};
    for (const auto& [count, text] : counts) EXPECT_EQ(CommonUtils::formatNumber(count), text);

    // Hours are neither wrapped at a day nor limited to two digits, so 360,000 seconds give 100
    // hours.
    const std::pair<int, const char*> times[] = {
        {0, "00:00:00"}, {3599, "00:59:59"}, {3600, "01:00:00"}, {360'000, "100:00:00"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(CommonUtils::formatTime(seconds), text);
}

TEST(Text, ComesFromTheDevicesTableAndSurvivesWrongPlaceholders) {
    HeadlessDevice device({.language = "zh"});
    // A text is filled in only if its placeholders suit the arguments in number and type.
    // Otherwise it comes back unfilled, and an absent key comes back as itself.
    device.files.putAsset("localized/zh/string.plist",
                          writePropertyList({{"Good", "第%d关 %s"}, {"TooMany", "%d %d %d"}, {"Hostile", "%s %n"}}));
    EXPECT_EQ(localized("Good", 7, std::string("完")), "第7关 完");
    EXPECT_EQ(localized("Good", "seven", 1), "第%d关 %s");
    EXPECT_EQ(localized("TooMany", 1), "%d %d %d");
    EXPECT_EQ(localized("Hostile", 1, 2), "%s %n");
    EXPECT_EQ(localized("Absent"), "Absent");
}

TEST(Text, ShowsKeysWhenTheTableIsDamaged) {
    HeadlessDevice device({.language = "fr"});
    // The damaged list is the English one although the device speaks French, so this also shows
    // that English is read when there is no French list.
    device.files.putAsset("localized/en/string.plist", "<plist><dict><key>");
    EXPECT_EQ(localized("NeedServer"), "NeedServer");
    EXPECT_THAT(device.log.badAssets, testing::ElementsAre(testing::StartsWith("localized/en/string.plist: ")));
}

} // namespace
} // namespace qv
