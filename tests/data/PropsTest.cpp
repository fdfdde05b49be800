/*
 * Checks the prop tables, the stored counts, the count bubble on a button and the animation that
 * hands out rewards. Counts are changed through `changeNumOfProps`, which reports whether the
 * change was saved and sends an event named after the prop's key. Most of the storage tests end
 * with a restart, so they compare what reached the store with what was merely in memory. Diamonds
 * start at 60, a gift made on first use, and the expected numbers build on that.
 */
#include <climits>
#include <set>

#include "data/props/PropsButton.h"
#include "data/props/PropsInfo.h"
#include "data/props/PropsPackage.h"
#include "foundation/store/StoredValue.h"
#include "support/InterfaceTest.h"

namespace qv {
namespace {

using enum PropsType;
using namespace PropsInfo;
using testing::ElementsAre;
using Props = test::InterfaceTest;

TEST_F(Props, EveryPropHasItsOwnKeyItsPriceAndItsWords) {
    const int prices[] = {30, 80, 120, 50, 60, 50, 40, 30, 80, 120};
    const int pricesBeforeSale[] = {0, 90, 150, 80, 100, 80, 60, 0, 160, 240};
    // Starting the set with the diamonds' key makes the insertions below also catch a prop that
    // shares it.
    std::set keys = {getTheKey(Diamonds)};
    // Prop numbers have a gap: the loop runs from 1 to 10 and then jumps to 51 up to 62. The first
    // ten take their prices from the tables, the later ones cost 60 instead of 120.
    for (int number = 1; number <= 62; number = number == 10 ? 51 : number + 1) {
        SCOPED_TRACE(number);
        const PropsType type{number};
        const int price = number <= 10 ? prices[number - 1] : 60;
        const int was = number <= 10 ? pricesBeforeSale[number - 1] : 120;
        EXPECT_EQ(priceOfCoins(type), price);
        // A 0 in the earlier-price table means that there is no sale, and then the list is empty
        // instead of holding a single price.
        EXPECT_EQ(getSaleDiscount(type), (was ? std::vector{was, price} : std::vector<int>()));
        EXPECT_TRUE(keys.insert(getTheKey(type)).second);
        EXPECT_THAT(getName(type) + getIntro(type), testing::Not(testing::StartsWith("Props")));
        // Within this loop, the small picture exists for numbers 1 to 10 and is missing from 51
        // on.
        EXPECT_EQ(getSpriteName(type, PropsSize::Small).empty(), number > 10);
    }
    EXPECT_EQ(getSpriteName(AddStep, PropsSize::Medium), "common-props-+5.png");
    EXPECT_EQ(getSpriteName(Psychedelic, PropsSize::Large), "buy-props-shell.png");
    EXPECT_EQ(getSpriteName(Diamonds, PropsSize::Large), "common-props-coin.png");
    EXPECT_EQ(getSpriteName(Diamonds, PropsSize::Small), "common-diamond-m.png");
    EXPECT_EQ(priceOfCoins(PropsType{11}), 0);
    EXPECT_EQ(getName(Diamonds), "");
}

// Installed games keep their counts under these keys.
TEST(PropKeys, AreTheOnesThatInstalledGamesUse) {
    // Changing a key would cut players off from the count saved under it. The last pair is a
    // number from the gap: 11 gets the same key as 0.
    const std::pair<int, const char*> keys[] = {
        {0, "D53906DC-375D-40D0-B195-0CC3C666EB49"},  {1, "B8FF34D7-8D32-4658-A110-DA13D4D977F2"},
        {2, "A2AC63B1-9D28-472C-BC7F-788DBF1E083F"},  {3, "B6347557-92D4-44B5-8438-0011C4AF8F7A"},
        {4, "BFE7AC80-67DE-4297-B8DE-0B9ACC28B7AA"},  {5, "B1C3FC71-C10C-45A1-8FB3-69D5F5CD6B87"},
        {6, "A8546640-FBBE-4C91-9128-297E44D4187F"},  {7, "CEA40A5B-1D2B-4626-B4CC-5810AE2E0711"},
        {8, "BA233A75-A1B5-40AF-B591-6CF356DD2AFB"},  {9, "F2E23E0C-4209-48CA-98A6-2A90F72B5492"},
        {10, "B9C883CD-731A-46BB-B31B-3BC09AEFAE9F"}, {51, "D87C78B1-C547-4DFA-82FE-65ED96A333F1"},
        {52, "B30A9F24-6E8E-420C-964E-F7B6F9370B87"}, {53, "FA409EF7-7480-45A3-8617-9F54335A83AB"},
        {54, "E5305882-A5F5-4347-9475-459EB153B729"}, {55, "E7F46C10-CCC5-47C6-BA7F-E47A50DFCA85"},
        {56, "FC7E6525-F223-4632-8198-E1F818B36FD4"}, {57, "B5C6952F-0E20-4C41-99E1-B4C0110E7564"},
        {58, "F37FBE46-B4B3-4AC7-B5FD-9314CC50006A"}, {59, "FBDDFB61-E512-497A-839A-2CF4525725C7"},
        {60, "B95D5393-5301-4528-81F3-2A9D8AFEA8A5"}, {61, "C49C1F0A-3055-4EDD-9D39-E2DEE43D57CE"},
        {62, "DC6A7CAD-3A0A-43BB-8DF9-B65F93B4A181"}, {11, "D53906DC-375D-40D0-B195-0CC3C666EB49"},
    };
    for (const auto& [number, key] : keys) EXPECT_EQ(getTheKey(PropsType{number}), key) << number;
}

TEST_F(Props, CountsStayWithinTheirRangeAndSurviveARestart) {
    listenTo({getTheKey(Diamonds)});
    // From 60, taking 61 would go below zero and adding INT_MAX would overflow, so both are
    // refused without an event. Taking exactly 60 is allowed, as is filling an empty count up to
    // INT_MAX. The one event heard is the diamonds' successful change, since nothing listens for
    // Net.
    EXPECT_FALSE(changeNumOfProps(Diamonds, -61));
    EXPECT_FALSE(changeNumOfProps(Diamonds, INT_MAX));
    EXPECT_TRUE(changeNumOfProps(Diamonds, -60));
    EXPECT_TRUE(changeNumOfProps(Net, INT_MAX));
    EXPECT_EQ(heard.size(), 1u);
    // Written past `changeNumOfProps` to plant a number too large for an int; after the restart it
    // has to read as 0, not as a truncated value.
    StoredValue{StoreGroup::base, getTheKey(Torch)}.setText("99999999999");

    restart();
    EXPECT_EQ(numOfProps(Diamonds), 0);
    EXPECT_EQ(numOfProps(Net), INT_MAX);
    EXPECT_EQ(numOfProps(Torch), 0);
}

// Like any other set, the first sixty that cannot be written stay in memory and go out with the next write.
TEST_F(Props, TheFirstDiamondsAreKeptForTheNextWriteWhenTheDiskFails) {
    failWrites(true);
    // Reading the count is what grants the sixty. The first read reports 0 because the grant could
    // not be saved, while the second finds it in memory.
    EXPECT_EQ(numOfProps(Diamonds), 0);
    EXPECT_EQ(numOfProps(Diamonds), 60);
    failWrites(false);
    changeNumOfProps(Net, 1);
    restart();
    EXPECT_EQ(numOfProps(Diamonds), 60);
}

TEST_F(Props, ASpendThatCannotBeSavedCostsNothing) {
    // This first read grants and saves the sixty while writing still works, so the failure below
    // concerns the spend alone.
    EXPECT_EQ(numOfProps(Diamonds), 60);
    listenTo({getTheKey(Diamonds)});
    failWrites(true);
    EXPECT_FALSE(changeNumOfProps(Diamonds, -50));
    EXPECT_EQ(numOfProps(Diamonds), 60);
    EXPECT_THAT(heard, ElementsAre());

    failWrites(false);
    // Unlike the first gift, a failed spend must not wait for the next write. This change to
    // another prop would take a leftover -50 to disk, and the restart would reveal it.
    changeNumOfProps(Net, 1);
    restart();
    EXPECT_EQ(numOfProps(Diamonds), 60);
}

TEST_F(Props, AButtonsBubbleFollowsTheCount) {
    scene().addCentred(propsButton(Double, {}));
    // The gains add up, so the counts shown are 0, 1, 99 and 100. Zero shows a plus sign, 99 is
    // the highest number written out, and 100 turns into dots. The button is created once, so its
    // text has to follow the changes.
    const std::pair<int, const char*> steps[] = {{0, "＋"}, {1, "1"}, {98, "99"}, {1, "···"}};
    for (const auto& [gain, text] : steps) {
        changeNumOfProps(Double, gain);
        EXPECT_THAT(test::visibleTexts(), ElementsAre(text));
    }
}

TEST_F(Props, RewardsFlyHomeBehindATouchShieldAndThenCallBack) {
    int touches = 0;
    scene().onTouch({.began = [&](const Touch&) { return ++touches, true; }});
    auto& package = PropsPackage::getInstance();
    package.bagButtonPosition = {700, 200};
    package.diamondIconPosition = {300, 1300};

    // The second value is the expected duration: nothing to give finishes at once, one kind takes
    // 0.5 s, and three kinds take 0.75 + 0.5 = 1.25 s.
    const std::pair<RewardBundle, double> flights[] = {
        {{}, 0}, {{{Diamonds, 5}}, 0.5}, {{{Diamonds, 5}, {LifePrimary, 1}, {Net, 2}}, 0.75 + 0.5}};
    for (const auto& [bundle, seconds] : flights) {
        const double start = engine().time();
        bool done = false;
        package.give(bundle, PropsSize::Small, {{100, 100}}, [&] { done = true; });
        // The empty bundle may already be done here, with no shield left to test. Otherwise this
        // tap lands during the flight, and `touches` staying 0 proves that it did not reach the
        // scene below.
        if (!done) device.tap({5, 5});
        ASSERT_TRUE(device.waitUntil([&] { return done; }));
        EXPECT_NEAR(engine().time() - start, seconds, 0.02);
        // By the time the callback has run, the flying pictures and the shield must have left the
        // scene.
        EXPECT_THAT(scene().children(), ElementsAre());
    }
    EXPECT_EQ(touches, 0);
    // The two bundles with diamonds bring 5 each on top of the first 60.
    EXPECT_EQ(numOfProps(Diamonds), 70);
    EXPECT_EQ(numOfProps(Net), 2);
}

} // namespace
} // namespace qv
