/*
 * Measures the game's words against the plates that carry them, in both languages, so that a
 * translation too long for its place fails a test. The first test builds titles, boxes and buttons
 * directly from their keys, while the second opens the bag and taps its props. Both hand the
 * words, the plate and a margin for that kind of plate to one check, which compares widths only.
 */
#include "data/props/PropsInfo.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Panels.h"
#include "screens/GameTest.h"

namespace qv::test {
namespace {

using Words = GameTest;
IN_BOTH_LANGUAGES(Words);

// Nothing shrinks these words to fit, so every one that the game puts there must fit as it is.
testing::AssertionResult fitsIn(const Node& words, const Node& plate, float margin) {
    // The margin is kept on both sides: a plate 200 points wide with a margin of 35 leaves 130 for
    // the words.
    if (words.width() <= plate.width() - 2 * margin) return testing::AssertionSuccess();
    return testing::AssertionFailure() << words.width() << " points wide on a plate of " << plate.width();
}

TEST_P(Words, TitlesAndButtonWordsFitTheirPlates) {
    launch();
    // A number of three digits, so that the titles are measured in a wide form.
    const int lastLevel = 616;
    std::vector<std::string> titles = {localized("Level", lastLevel), localized("LevelUnlock", lastLevel)};
    for (const auto key : {"Achievement", "DailySignIn", "DailyTask", "Help", "InputInviteCode", "InviteAwards",
                           "InviteeList", "LivesPurchase", "Lottery", "Package", "Pause", "Setting", "StarsReward",
                           "StepOver", "Store", "YourInviteCode"})
        titles.push_back(localized(key));
    // Each that can be bought is the title of its purchase dialog.
    using enum PropsType;
    for (const auto type :
         {LifePrimary, LifeIntermediate, LifeAdvanced,  Anchor,      Net,        Magic, Force,  Shuffle,
          AddStep,     Double,           Defibrillator, Sonar,       Depressant, Torch, Hammer, Incubator,
          Shovel,      Somnifacient,     Spongia,       Psychedelic, Sucker,     Weeder})
        titles.push_back(PropsInfo::getName(type));
    for (const auto& title : titles) {
        // The words are taken to be the last child of the plate. Anything added in front of them
        // would be measured in their place.
        const auto plate = CommonUtils::createTitleSprite(title);
        EXPECT_TRUE(fitsIn(*plate->children().back(), *plate, 35)) << title;
    }
    for (const auto key : {"LifeNewByProps", "NowScore", "RecommendProps", "Target"}) {
        const auto box = titledBox(key);
        // One step deeper than for titles: the last child of the box is the plate, and the last
        // child of that plate is the words.
        const Node& plate = *box->children().back();
        EXPECT_TRUE(fitsIn(*plate.children().back(), plate, 20)) << key;
    }
    for (const auto key : {"Cancel", "Confirm", "Flaunt", "FreeGet", "GetReward", "InviteFriend", "InviteeList", "Next",
                           "LifeHaveFull", "Quit", "ReSignIn", "Retry", "RetryAgain", "SignIn", "Start"}) {
        // Each word must fit both colours, so a screen can change the colour of a button without a
        // new check.
        for (const auto& button : {greenButton(key, {}), blueButton(key, {})}) {
            EXPECT_TRUE(fitsIn(*button->child("Face"), *button, 10)) << key;
        }
    }
    // The first pair gives its type to the bare braces that follow it.
    for (const auto& [price, key] : {std::pair{100, "LifeRefull"}, {350, "Unlock"}, {300, "FullSignIn"}}) {
        const auto button = pricedButton(price, key, {});
        EXPECT_TRUE(fitsIn(*button->child("Face"), *button, 10)) << key;
    }
    for (const auto key : {"Get", "Go"}) {
        const auto button = textButton("window-lable-bg.png", key, 32, {});
        EXPECT_TRUE(fitsIn(*button->child("Face"), *button, 10)) << key;
    }
    const auto copy = textButton("window-invite-copy.png", "Copy", FontSize::medium, {});
    EXPECT_TRUE(fitsIn(*copy->child("Face"), *copy, 10));
}

TEST_P(Words, PropNamesFitTheBagsBubble) {
    launch();
    tapPicture("map-lable-bag.png");
    using enum PropsType;
    for (const auto type :
         {LifePrimary, LifeIntermediate, LifeAdvanced, Anchor, Net, Magic, Force, Shuffle, AddStep, Double}) {
        tapProp(type);
        // The name is looked up after the tap on its prop, and its parent node serves as the
        // plate. Wrapping the name in another node would change what is measured here.
        const Node& name = *findText(PropsInfo::getName(type));
        EXPECT_TRUE(fitsIn(name, *name.parent(), 15)) << PropsInfo::getName(type);
    }
}

} // namespace
} // namespace qv::test
