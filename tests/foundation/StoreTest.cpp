/*
 * Tests that saved values survive restarts, edited files, failing file operations and power cuts.
 * Each group has its own property list, and a token in the user defaults must match the file for
 * it to be believed. The tests use a device whose files live in memory, restart it to force
 * everything to be read again, and let a function decide the fate of each numbered change to a
 * file.
 */
#include <gmock/gmock.h>

#include "engine/core/UserDefaults.h"
#include "foundation/cipher/Cipher.h"
#include "foundation/store/InfoUtils.h"
#include "platform/headless/HeadlessDevice.h"

namespace qv {
namespace {

using Fate = MemoryFiles::Fate;

constexpr auto basePath = "memory:/saves/QualberingInfoBase.plist";

bool set(std::string_view key, std::string_view text) {
    return InfoUtils::getInstance().setStringForKey("Base", key, text);
}

std::string get(std::string_view key) {
    return InfoUtils::getInstance().stringForKey("Base", key);
}

TEST(Store, KeepsEachGroupInAFileThatItsTokenVouchesFor) {
    HeadlessDevice device;
    EXPECT_EQ(InfoUtils::getInfoToken(basePath), "d41d8cd98f00b204e9800998ecf8427e");
    set("coins", "60");
    const auto written = device.files.contents.at(basePath);
    InfoUtils::getInstance().setValueForKey("Course", "done", true);

    device.restart();
    EXPECT_EQ(get("coins"), "60");
    EXPECT_TRUE(InfoUtils::getInstance().valueForKey("Course", "done").asBool());
    EXPECT_TRUE(InfoUtils::getInstance().valueForKey("Base", "done").isNull());
    // Writing another group and restarting must leave this file's bytes as they were.
    EXPECT_EQ(device.files.contents.at(basePath), written);
    EXPECT_THAT(written, testing::HasSubstr("<string>" + CommonUtils::encrypt("60") + "</string>"));
    EXPECT_EQ(engine().userDefaults().text("QualberingInfoBase"), InfoUtils::getInfoToken(basePath));
}

TEST(Store, ReadsAnEditedFileAsEmptyButNeverOverwritesIt) {
    HeadlessDevice device;
    for (const std::string suffix : {".rejected", ".rejected-2"}) {
        set("coins", "60");
        // Appends to the stored file and copies the result. An XML comment after the end leaves
        // the list well-formed, so only the token can reveal the edit. In the second round the
        // name ".rejected" is taken, hence the numbered suffix.
        const auto edited = device.files.contents.at(basePath) += "<!-- " + suffix + " -->";
        device.restart();
        EXPECT_EQ(get("coins"), "");
        EXPECT_TRUE(set("lives", "5"));
        EXPECT_EQ(device.files.contents[basePath + suffix], edited);
    }
    device.restart();
    EXPECT_EQ(get("lives"), "5");
    EXPECT_EQ(get("coins"), "");
}

// Two changes that go wrong, numbered from 0; all others succeed. A number beyond the last change
// never strikes.
struct Mishaps {
    int firstAt; // which change of a file, counted from the first of two sets
    Fate first;
    int secondAt;
    Fate second;
};

void checkTwoSetsUnder(const Mishaps& mishaps) {
    HeadlessDevice device;
    set("bystander", "safe");
    set("value", "old");
    // The two values above are saved before counting starts, so change 0 belongs to the first set
    // below and "old" is certain to be on disk.
    device.files.changes = 0;
    device.files.fateOf = [&](int change) {
        return change == mishaps.firstAt ? mishaps.first : change == mishaps.secondAt ? mishaps.second : Fate::Succeed;
    };

    std::string lastSaved = "old"; // by the last set that returned while the power was on
    std::string cutShort;          // by the set that the power went out in, which may have reached the disk or not
    for (const auto* text : {"new", "newer"}) {
        const bool poweredBefore = device.files.powered;
        // Three outcomes matter. A set that succeeds with the power on must be found later; one
        // cut short by a power loss may or may not be; one that merely fails leaves the
        // expectation alone. If "new" fails and "newer" succeeds, only "newer" is accepted.
        const bool saved = set("value", text);
        if (!device.files.powered) {
            if (poweredBefore) cutShort = text;
        } else if (saved) {
            lastSaved = text;
        }
    }
    engine().userDefaults().flush(); // as a sound switch would

    device.restart(); // a mishap that is still to come strikes the recovery
    const auto found = get("value");
    EXPECT_THAT(found, testing::AnyOf(lastSaved, cutShort.empty() ? lastSaved : cutShort));
    device.files.fateOf = {};
    device.restart();
    // The recovery has to settle on one value: a further restart, now without mishaps, must not
    // bring up another.
    EXPECT_EQ(get("value"), found);
    EXPECT_TRUE(set("value", "later"));
    device.restart();
    EXPECT_EQ(get("value"), "later");
    EXPECT_EQ(get("bystander"), "safe");
    // An interrupted write must not be mistaken for an edited file and set aside.
    EXPECT_FALSE(device.files.exists(basePath + std::string(".rejected")));
}

// Every file operation of a set fails, or loses the power, in turn; then so does every one that follows it.
TEST(Store, HoldsTheLastSavedValueWhereverASetIsStopped) {
    HeadlessDevice counter;
    set("value", "any");
    // One set on a fresh device gives the measure; three times that leaves room for two sets and
    // the recovery. If a set made 5 changes, there would be 15 places for the first mishap and 120
    // pairs, tried for six combinations of fates.
    const int changes = 3 * counter.files.changes;

    for (const Fate first : {Fate::Fail, Fate::PowerCut}) {
        for (const Fate second : {Fate::Succeed, Fate::Fail, Fate::PowerCut}) {
            for (int firstAt = 0; firstAt < changes; ++firstAt) {
                for (int secondAt = firstAt + 1; secondAt <= changes; ++secondAt) {
                    SCOPED_TRACE(testing::Message() << "fate " << static_cast<int>(first) << " at " << firstAt << ", "
                                                    << static_cast<int>(second) << " at " << secondAt);
                    checkTwoSetsUnder({firstAt, first, secondAt, second});
                }
            }
        }
    }
}

TEST(Store, AFailedSetGoesOutWithTheNextWriteButAFailedCommitIsUndone) {
    HeadlessDevice device;
    auto& store = InfoUtils::getInstance();
    set("paid", "no");
    device.files.fateOf = [](int) { return Fate::Fail; };
    EXPECT_FALSE(set("kept", "yes"));
    // A plain set that fails keeps its value in memory, to be written with the group's next
    // change. A failed commit puts the old value back, or takes the key out again if there was
    // none.
    EXPECT_FALSE(store.commitValueForKey("Base", "paid", CommonUtils::encrypt("yes")));
    EXPECT_FALSE(store.commitValueForKey("Base", "fresh", true));

    device.files.fateOf = {};
    set("other", "");
    device.restart();
    EXPECT_EQ(get("kept"), "yes");
    EXPECT_EQ(get("paid"), "no");
    // Looks into the map itself, because reading an absent key gives null and would not show
    // whether an entry was left behind.
    EXPECT_FALSE(InfoUtils::getInstance().getInfo("Base").valueMap.contains("fresh"));
}

} // namespace
} // namespace qv
