/*
 * Plays the store, the bag, the star rewards and the settings as a player would, in both
 * languages. A test first sets what the player owns or has won, then launches the game and taps
 * pictures and words. It checks the outcome on the screen, in the stored props and diamonds, and
 * in the calls that reached the simulated host, whose answers and callbacks the test supplies
 * itself.
 */
#include "data/progress/LifeUtils.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ui/QVControlSwitch.h"
#include "screens/GameTest.h"
#include "screens/settings/SettingLayer.h"
#include "screens/shop/PackageLayer.h"

namespace qv::test {
namespace {

using enum PropsType;
using Shop = GameTest;
IN_BOTH_LANGUAGES(Shop);

TEST_P(Shop, AVideoPaysTenDiamondsToAnOpenStoreOnly) {
    launch();
    own(Diamonds, 0);
    tapPicture("map-lable-shop.png");
    tapText("FreeGet");
    EXPECT_EQ(hostCalls("videoShow"), 1);
    device.host.callBack("videoReward");
    wait(1);
    EXPECT_EQ(diamonds(), 10);
    EXPECT_EQ(hostCalls("videoLoad"), 2);

    // With no video ready, the tap only brings up a notice.
    device.host.answers["videoIsReady"] = "0";
    tapText("FreeGet");
    EXPECT_TRUE(says("NoVideoAds"));
    wait(1);
    close();
    // This reward arrives when the store is already closed, so it pays nothing and the diamonds
    // stay at 10.
    device.host.callBack("videoReward");
    wait(1);
    EXPECT_EQ(diamonds(), 10);
}

TEST_P(Shop, TheBagUsesLifePacksAndSellsWhatIsMissing) {
    own(Shuffle, 2);
    own(LifeAdvanced, 1);
    // Exactly the price of one pack, so the purchase further down must leave 0 diamonds.
    own(Diamonds, PropsInfo::priceOfCoins(LifeAdvanced));
    launch();
    tapPicture("map-lable-bag.png");
    const auto placeOf = [](PropsType type) {
        return findPicture(PropsInfo::getSpriteName(type, PropsSize::Medium))->worldPosition();
    };
    EXPECT_LT(placeOf(Shuffle).x, placeOf(LifePrimary).x) << "what is owned comes first";

    tapProp(Shuffle);
    EXPECT_TRUE(shows(PropsInfo::getIntro(Shuffle)));
    EXPECT_FALSE(says("Use") || says("Purchase"));
    EXPECT_FLOAT_EQ(findText(PropsInfo::getIntro(Shuffle))->boundingBox().y, 30) << "two margins under the text";
    tapProp(LifeAdvanced);
    EXPECT_FALSE(shows(PropsInfo::getIntro(Shuffle)));
    const Node* use = findText(localized("Use"))->parent();
    EXPECT_FLOAT_EQ(use->boundingBox().y, 15) << "one margin under the button";
    EXPECT_FLOAT_EQ(findText(PropsInfo::getIntro(LifeAdvanced))->boundingBox().y, use->boundingBox().top() + 15);
    // This uses up the only pack, so the bag then offers to sell the same prop instead.
    tapText("Use");
    EXPECT_EQ(LifeUtils::getLives(), 10);

    tapText("Purchase");
    // The purchase dialog takes the place of the bag, and closing it brings the bag back.
    EXPECT_FALSE(find<PackageLayer>());
    tapPicture("common-diamond-s.png");
    wait(1);
    close();
    EXPECT_TRUE(find<PackageLayer>());
    EXPECT_EQ(PropsInfo::numOfProps(LifeAdvanced), 1);
    EXPECT_EQ(diamonds(), 0);
}

TEST_P(Shop, StarRewardsComeOneAfterAnotherWhileTheStarsLast) {
    // Three stars a level make 66. Two rewards are paid, the third press gives nothing, and 108 -
    // 66 = 42 stars are still missing.
    win(22);
    skipTutorials();
    launch();
    tap(findPicture("map-top-star.png")->parent());
    for (int press = 0; press < 3; ++press) {
        tapText("GetReward");
        wait(1);
    }
    EXPECT_EQ(PropsInfo::numOfProps(LifePrimary), 1);
    EXPECT_EQ(PropsInfo::numOfProps(Anchor), 1);
    EXPECT_EQ(PropsInfo::numOfProps(Net), 0);
    EXPECT_TRUE(says("StarsFar", 42));
    EXPECT_TRUE(shows("66/108"));
}

using Settings = GameTest;
IN_BOTH_LANGUAGES(Settings);

TEST_P(Settings, ReachTheHostAndKeepTheirSwitchesAcrossTheHelp) {
    launch();
    tapPicture("map-lable-setting.png");
    tapPicture("window-set-share.png");
    tapPicture("window-set-comment.png");
    EXPECT_EQ(hostCalls("appShare"), 1);
    EXPECT_EQ(hostCalls("skipMarket"), 1);
    tap(findAll<QVControlSwitch>().front());
    EXPECT_EQ(device.audio.musicVolume, 0);

    // The help replaces the settings. Closing it shows them again with the first switch still off,
    // and a second close leaves them for good.
    tapPicture("window-set-help.png");
    EXPECT_FALSE(find<SettingLayer>());
    EXPECT_TRUE(says("HelpContent"));
    EXPECT_LT(find<ScrollView>()->offset(), 0) << "a long text, from its first line";
    close();
    EXPECT_FALSE(findAll<QVControlSwitch>().at(0)->isOn());
    close();
    EXPECT_FALSE(find<SettingLayer>());
}

} // namespace
} // namespace qv::test
