/*
 * Plays the two daily screens, the prize wheel and the sign-in calendar, by tapping, waiting and
 * moving the wall clock. Payments and gifts are judged by their effect: possessions() is taken
 * before a step, and changesSince() tells what the step altered. Several tests take the server
 * away and expect a refusal that leaves the player's possessions as they were.
 */
#include <cmath>

#include "data/online/Player.h"
#include "data/rewards/Rewards.h"
#include "engine/ui/Button.h"
#include "foundation/ui/Labels.h"
#include "screens/GameTest.h"
#include "screens/daily/LotteryLayer.h"
#include "screens/daily/SignInLayer.h"
#include "screens/shop/ShopLayer.h"

namespace qv::test {
namespace {

using enum PropsType;

RewardBundle possessions() {
    RewardBundle all;
    for (const auto type : Rewards::lotteryRewards()) all[type] = PropsInfo::numOfProps(type);
    return all;
}

// Both bundles come from possessions(), so they hold the same types and at() finds each of them.
// Unchanged types are left out, so an empty result means that nothing was paid or won. Types that
// the wheel does not offer go unnoticed.
RewardBundle changesSince(const RewardBundle& before) {
    RewardBundle changes;
    for (const auto& [type, count] : possessions()) {
        if (count != before.at(type)) changes[type] = count - before.at(type);
    }
    return changes;
}

class Wheel : public GameTest {
protected:
    Wheel() {
        skipTutorials();
        launch();
        tapPicture("map-lable-turntable.png");
    }

    // Checks that the prize is the one under the pointer, and was paid once.
    void spinFor(int price) {
        auto before = possessions();
        // Taking the price off beforehand leaves only the prize as a change: 40 diamonds that
        // become 20 count as 20 won.
        before[Diamonds] -= price;
        tapText("Start");
        close();
        wait(8);
        ASSERT_EQ(findAll<LotteryLayer>().size(), 1u) << "it does not close while it spins";

        // The wheel has slots of 45 degrees and stops in the middle of one. A rotation of 247.5
        // puts 112.5 under the pointer, which is 22.5 into a slot, and 112.5 / 45 = 2.5 picks
        // reward 2.
        const float underPointer = 360 - findPicture("window-turn-mg.png")->rotation();
        EXPECT_NEAR(std::fmod(underPointer, 45), 22.5, 0.1);
        const auto prize = Rewards::lotteryRewards().at(static_cast<int>(underPointer / 45));
        EXPECT_EQ(changesSince(before), (RewardBundle{{prize, prize == Diamonds ? 20 : 1}}));
    }
};
IN_BOTH_LANGUAGES(Wheel);

TEST_P(Wheel, SpinsOnceForFreeAndThenForFortyDiamonds) {
    EXPECT_TRUE(says("Free"));
    spinFor(0);
    EXPECT_FALSE(says("Free"));
    for (int spin = 0; spin < 12; ++spin) {
        // Exactly the price, whatever the spin before has left.
        own(Diamonds, 40);
        spinFor(40);
    }

    own(Diamonds, 39);
    tapText("Start");
    EXPECT_TRUE(find<ShopLayer>());
    EXPECT_EQ(diamonds(), 39);
}

TEST_P(Wheel, TheLightStepsRoundWithinOneTurn) {
    tapText("Start");
    const Node& light = *findPicture("window-turn-light.png");
    bool wrapped = false;
    float last = light.rotation();
    for (int step = 0; step < 60; ++step) {
        wait(1.f / 24);
        const float angle = light.rotation();
        // The angles run from 22.5 to 360 in sixteenths of a turn, so after 360 comes 22.5 and not
        // 0. A smaller angle than the last one therefore marks the wrap.
        EXPECT_GT(angle, 0);
        EXPECT_LE(angle, 360);
        EXPECT_FLOAT_EQ(std::fmod(angle, 22.5f), 0);
        wrapped = wrapped || angle < last;
        last = angle;
    }
    EXPECT_TRUE(wrapped);
}

TEST_P(Wheel, TheNextFreeSpinComesByWholeDaysFromTheFirst) {
    spinFor(0);
    const auto first = Player::getLotteryLatestTime();
    stayAway(3 * day + 100);
    wait(1.5f);
    EXPECT_TRUE(says("Free"));
    spinFor(0);
    // The 100 seconds beyond the third day are not lost: the next free spin is counted from whole
    // days after the first, not from the moment of this one.
    EXPECT_EQ(Player::getLotteryLatestTime(), first + 3 * day);
}

TEST_P(Wheel, TheCountdownWaitsForASpinAndForTheStore) {
    spinFor(0);
    const auto leave = [this](int seconds) {
        // Moves the clock to the given number of seconds before the next free spin.
        stayAway(Player::getLotteryLatestTime() + day - seconds - device.clock.wallSeconds());
    };
    leave(3);
    own(Diamonds, 40);
    // The spin outlasts the 3 seconds left, so the countdown ends while the wheel turns. This spin
    // is still paid for, and the one after it is free.
    spinFor(40);
    spinFor(0);

    leave(3);
    own(Diamonds, 0);
    tapText("Start");
    tapText("FreeGet");
    // The countdown ends here under the open store, and the reward for the video must still
    // arrive.
    wait(5);
    device.host.callBack("videoReward");
    wait(1);
    EXPECT_EQ(diamonds(), 10);
    close();
    wait(1);
    EXPECT_TRUE(says("Free"));
}

TEST_P(Wheel, WhenTheCountdownEndsItStartsAgainFromTheTopWithOrWithoutTheServer) {
    spinFor(0);
    close();
    wait(1);
    stayAway(Player::getLotteryLatestTime() + day - 20 - device.clock.wallSeconds());
    tapPicture("map-lable-turntable.png");
    own(Diamonds, 40);
    // The spin and its taps use up about half of the 20 seconds, so the countdown is still running
    // when the server goes.
    spinFor(40);
    const LotteryLayer* stopped = find<LotteryLayer>();
    const float stopAngle = findPicture("window-turn-mg.png")->rotation();
    ASSERT_NE(stopAngle, 0) << "a slot's centre stops under the pointer";

    goOffline();
    // The clock does not move; the game only goes to the background and back without a server.
    stayAway(0);
    wait(15);
    // A new layer has taken the place of the old one, with its wheel back at 0.
    ASSERT_NE(find<LotteryLayer>(), stopped);
    EXPECT_EQ(findPicture("window-turn-mg.png")->rotation(), 0);
    EXPECT_TRUE(says("Start"));
    tapText("Start");
    EXPECT_TRUE(says("NeedServer"));
}

TEST_P(Wheel, AFreeSpinIsNotChargedWhenTheServerTimeIsLost) {
    const auto before = possessions();
    goOffline();
    stayAway(10);
    tapText("Start");
    EXPECT_TRUE(says("NeedServer"));
    // As long as a spin takes, so that a late charge or prize would show.
    wait(8);
    EXPECT_THAT(changesSince(before), testing::IsEmpty());
}

class SignIn : public GameTest {
protected:
    SignIn() {
        skipTutorials();
        launch();
    }

    void open() { tapPicture("map-lable-sign.png"); }

    RewardBundle press(std::string_view button) {
        const auto before = possessions();
        tapText(button);
        wait(2);
        return changesSince(before);
    }

    void signFiveDaysAndMissThree() {
        // Day n begins n - 1 days after the first, so days 1 to 5 are signed, 6 to 8 are missed,
        // and today is the ninth, 100 seconds old. The times must be set before the screen opens.
        Player::setSignInBeginTime(Player::getServerTime() - 8 * day - 100);
        Player::setSignInLatestTime(Player::getSignInBeginTime() + 4 * day);
        open();
    }
};
IN_BOTH_LANGUAGES(SignIn);

TEST_P(SignIn, PaysEachOfTheTwentyNineDaysOnceAndThenBeginsAgain) {
    const std::map<int, std::size_t> giftsInChest = {{2, 2}, {9, 3}, {18, 3}, {29, 4}};
    for (int visit = 0; visit < 30; ++visit) {
        // Visit 28 is day 29, and visit 29 is day 1 again.
        const int today = visit % 29 + 1;
        SCOPED_TRACE(visit);
        open();
        const auto gift = press("SignIn");
        if (giftsInChest.contains(today)) {
            // Counts the kinds of things in the chest, not how many there are of each.
            EXPECT_EQ(gift.size(), giftsInChest.at(today));
        } else {
            EXPECT_EQ(gift, (RewardBundle{{Diamonds, today}}));
        }
        EXPECT_THAT(press("SignIn"), testing::IsEmpty());
        close();
        stayAway(day);
    }
}

TEST_P(SignIn, CountsDownToTheNextDayAndShowsWhatADayBrings) {
    open();
    tapPicture("window-sign-mark1.png"); // the last plain day
    EXPECT_EQ(findText("28")->parent(), findPicture("common-dialog-jt.png")->parent());
    tapPicture("window-sign-box1.png");
    EXPECT_TRUE(findPicture("window-x-box.png"));
    // The second bubble replaces the first.
    EXPECT_EQ(countPictures("common-dialog-jt.png"), 1);
    press("SignIn");
    close();

    stayAway(Player::getSignInLatestTime() + day - 5 - device.clock.wallSeconds());
    open();
    EXPECT_TRUE(says("SignInTimeRefresh", "00:00:05"));
    wait(6);
    // When the countdown ends, the screen is renewed in place and not stacked on the old one. The
    // second day's chest then brings two kinds of gifts.
    EXPECT_EQ(findAll<SignInLayer>().size(), 1u);
    EXPECT_EQ(press("SignIn").size(), 2u);
    close();

    stayAway(Player::getSignInLatestTime() + day - 5 - device.clock.wallSeconds());
    open();
    const SignInLayer* signedToday = find<SignInLayer>();
    goOffline();
    stayAway(0);
    EXPECT_TRUE(says("SignInTimeRefresh", "00:00:05"));
    wait(6);
    ASSERT_NE(find<SignInLayer>(), signedToday) << "the countdown runs on without the server";
    tapText("SignIn");
    EXPECT_TRUE(says("NeedServer"));
}

TEST_P(SignIn, TheCountdownIsTheTitleOfTheDisabledButtonAtItsFullSize) {
    open();
    press("SignIn");
    close();
    stayAway(Player::getSignInLatestTime() + day - 5 - device.clock.wallSeconds());
    open();
    const std::string text = localized("SignInTimeRefresh", "00:00:05");
    const Node* countdown = findText(text);
    ASSERT_TRUE(countdown);
    // The bounding box includes the scale and the fresh label has none, so equal widths mean that
    // the title was not shrunk.
    EXPECT_FLOAT_EQ(countdown->boundingBox().width, label(text, FontSize::title)->width()) << "it fits unshrunk";
    const auto* button = dynamic_cast<const Button*>(countdown->parent());
    ASSERT_TRUE(button) << "on a plate of its own";
    EXPECT_FALSE(button->enabled());
    EXPECT_TRUE(findPicture("common-btn-disable.png")->visible());
    const auto before = possessions();
    tap(countdown);
    wait(2);
    EXPECT_THAT(changesSince(before), testing::IsEmpty());
}

TEST_P(SignIn, MissedDaysAreFilledInForTheSumOfTheirNumbers) {
    signFiveDaysAndMissThree();
    // The missed days 6, 7 and 8 cost 6 + 7 + 8 = 21, so 20 is one too few.
    own(Diamonds, 20);
    EXPECT_THAT(press("FullSignIn"), testing::IsEmpty());
    close(); // the store

    own(Diamonds, 21);
    failWritesFrom(4); // after the payment
    // The payment has to be undone along with the rest, so the next attempt still has its 21
    // diamonds.
    EXPECT_THAT(press("FullSignIn"), testing::IsEmpty());
    device.files.fateOf = nullptr;

    auto gift = press("FullSignIn");
    // Adds the price back so that only the gift remains. A count of 0 is erased, as it would
    // otherwise pass for a third or fourth kind.
    if ((gift[Diamonds] += 21) == 0) gift.erase(Diamonds);
    EXPECT_EQ(gift.size(), 3u) << "the ninth day's chest, and nothing for the days between";
    EXPECT_EQ(Player::getSignInLatestTime(), Player::getSignInBeginTime() + 8 * day);
    EXPECT_TRUE(findPicture("window-sign-box2p.png"));
    EXPECT_FALSE(findPicture("window-sign-mark3.png"));
}

TEST_P(SignIn, StartingOverSignsTheFirstDayAtOnce) {
    signFiveDaysAndMissThree();
    const auto now = Player::getServerTime();
    EXPECT_EQ(press("ReSignIn"), (RewardBundle{{Diamonds, 1}}));
    EXPECT_NEAR(Player::getSignInBeginTime(), now, 1);
}

TEST_P(SignIn, NothingIsSignedOnceTheServerTimeIsLost) {
    const auto expectRefusal = [this](std::string_view button) {
        const auto before = std::pair(diamonds(), Player::getSignInLatestTime());
        tapText(button);
        EXPECT_TRUE(says("NeedServer"));
        wait(2);
        EXPECT_EQ(std::pair(diamonds(), Player::getSignInLatestTime()), before);
    };
    open();
    // The handler is kept here, unlike in goOffline(), so that the connection can come back below.
    const auto online = std::exchange(device.http.server, nullptr);
    stayAway(10);
    expectRefusal("SignIn");
    close();

    device.http.server = online;
    // Coming back with the server gives the game its time again, from which the next line sets the
    // calendar.
    stayAway(10);
    signFiveDaysAndMissThree();
    goOffline();
    stayAway(10);
    expectRefusal("FullSignIn");
    expectRefusal("ReSignIn");

    // A game started without the server must refuse just as one that lost it.
    launch();
    open();
    expectRefusal("SignIn");
}

} // namespace
} // namespace qv::test
