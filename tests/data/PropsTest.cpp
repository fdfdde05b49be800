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
    std::set keys = {getTheKey(Diamonds)};
    for (int number = 1; number <= 62; number = number == 10 ? 51 : number + 1) {
        SCOPED_TRACE(number);
        const PropsType type{number};
        const int price = number <= 10 ? prices[number - 1] : 60;
        const int was = number <= 10 ? pricesBeforeSale[number - 1] : 120;
        EXPECT_EQ(priceOfCoins(type), price);
        EXPECT_EQ(getSaleDiscount(type), (was ? std::vector{was, price} : std::vector<int>()));
        EXPECT_TRUE(keys.insert(getTheKey(type)).second);
        EXPECT_THAT(getName(type) + getIntro(type), testing::Not(testing::StartsWith("Props")));
        EXPECT_EQ(getSpriteName(type, PropsSize::Small).empty(), number > 10);
    }
    EXPECT_EQ(getSpriteName(AddStep, PropsSize::Medium), "common-props-+5.png");
    EXPECT_EQ(getSpriteName(Psychedelic, PropsSize::Large), "buy-props-shell.png");
    EXPECT_EQ(getSpriteName(Diamonds, PropsSize::Large), "common-props-coin.png");
    EXPECT_EQ(getSpriteName(Diamonds, PropsSize::Small), "common-diamond-m.png");
    EXPECT_EQ(priceOfCoins(PropsType{11}), 0);
    EXPECT_EQ(getName(Diamonds), "");
}

TEST_F(Props, CountsStayWithinTheirRangeAndSurviveARestart) {
    listenTo({getTheKey(Diamonds)});
    EXPECT_FALSE(changeNumOfProps(Diamonds, -61));
    EXPECT_FALSE(changeNumOfProps(Diamonds, INT_MAX));
    EXPECT_TRUE(changeNumOfProps(Diamonds, -60));
    EXPECT_TRUE(changeNumOfProps(Net, INT_MAX));
    EXPECT_EQ(heard.size(), 1u);
    StoredValue{StoreGroup::base, getTheKey(Torch)}.setText("99999999999");

    restart();
    EXPECT_EQ(numOfProps(Diamonds), 0);
    EXPECT_EQ(numOfProps(Net), INT_MAX);
    EXPECT_EQ(numOfProps(Torch), 0);
}

TEST_F(Props, ASpendThatCannotBeSavedCostsNothing) {
    EXPECT_EQ(numOfProps(Diamonds), 60);
    listenTo({getTheKey(Diamonds)});
    failWrites(true);
    EXPECT_FALSE(changeNumOfProps(Diamonds, -50));
    EXPECT_EQ(numOfProps(Diamonds), 60);
    EXPECT_THAT(heard, ElementsAre());

    failWrites(false);
    changeNumOfProps(Net, 1);
    restart();
    EXPECT_EQ(numOfProps(Diamonds), 60);
}

TEST_F(Props, AButtonsBubbleFollowsTheCount) {
    scene().addCentred(propsButton(Double, {}));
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

    const std::pair<RewardBundle, double> flights[] = {
        {{}, 0}, {{{Diamonds, 5}}, 0.5}, {{{Diamonds, 5}, {LifePrimary, 1}, {Net, 2}}, 0.75 + 0.5}};
    for (const auto& [bundle, seconds] : flights) {
        const double start = engine().time();
        bool done = false;
        package.give(bundle, PropsSize::Small, {{100, 100}}, [&] { done = true; });
        if (!done) device.tap({5, 5});
        ASSERT_TRUE(device.waitUntil([&] { return done; }));
        EXPECT_NEAR(engine().time() - start, seconds, 0.02);
        EXPECT_THAT(scene().children(), ElementsAre());
    }
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(numOfProps(Diamonds), 70);
    EXPECT_EQ(numOfProps(Net), 2);
}

} // namespace
} // namespace qv
