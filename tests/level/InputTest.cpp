/*
 * Drives the board through touches and props, and checks the selection, the steps and the props
 * that are left, and the hint or reshuffle that follows when the board comes to rest. The three
 * suite names stand for one fixture, so they share all its helpers. The helper swipe returns while
 * the pieces are still sliding, whereas move and useProp leave a settled board. Tests about a
 * missing move turn spareMove off, since the board would otherwise have one.
 */
#include <glm/common.hpp>

#include "data/props/PropsInfo.h"
#include "level/LevelTest.h"
#include "level/dialogs/GameFailedLayer.h"
#include "level/dialogs/PropsPurchaseLayer.h"
#include "level/rules/Hint.h"
#include "level/rules/Matches.h"

namespace qv::test {
namespace {

using enum ElementType;
using Input = LevelTest;
using Props = LevelTest;
using Hints = LevelTest;

// clang-format off
TEST_F(Input, TapsSelectDropAndSwapButNeverAcrossTheEndOfARow) {
    spareMove = false;
    start({"b r  g* y*",
           "r g  r  w"});
    // The last cell of the bottom row and the first cell of the next follow each other when the
    // rows are read in order, yet they are no neighbours. The second tap must therefore select
    // anew instead of swapping.
    tapCell({3, 0});
    tapCell({0, 1});
    EXPECT_EQ(game->input.selectedIndex(), cellAt({0, 1}));
    tapCell({0, 1});
    EXPECT_FALSE(findPicture("game-selected.png"));
    // Swapping r above with g below completes r r r in the bottom row, which costs one of the 20
    // steps.
    tapCell({1, 1});
    tapCell({1, 0});
    device.wait(0.3f);
    EXPECT_EQ(level().steps, 19);
}

TEST_F(Input, WhatIsHeldMissingOrBusyTakesNoTouch) {
    start({"r! g+grass b+snow y+door . _ crab w p"});
    for (int column = 0; column < 7; ++column) {
        tapCell({column, 0});
        EXPECT_EQ(game->input.selectedIndex(), noCell) << column;
    }
    // This swap lines nothing up, so both fish are still on their way when the tap comes.
    swipe({7, 0}, {8, 0});
    tapCell({7, 0});
    EXPECT_EQ(game->input.selectedIndex(), noCell);
}

TEST_F(Input, APointOnALineBelongsToTheCellBeforeItAndADiagonalSwipeIsVertical) {
    start({"r b y",
           "g r r"});
    EXPECT_EQ(level().board.getBlockIndex({85, 0}), 0);
    EXPECT_EQ(level().board.getBlockIndex({85.01f, 0}), 1);
    // Rounding keeps the sums exact, so that the swipe is 50 long in both directions and neither
    // of them wins by a rounding error.
    const Vec2 corner = glm::round(level().worldPosition(0));
    // Upwards, g changes places with r and completes r r r, which costs a step. To the right it
    // would complete nothing and the steps would stay at 20.
    device.swipe(corner, corner + 50.f);
    settle();
    EXPECT_EQ(level().steps, 19);
}

TEST_F(Props, AForcedSwapCrossesWallsAndMovesObstacles) {
    start({"crab+wall> r . shark g"});
    PropsInfo::changeNumOfProps(PropsType::Force, 1);
    pressProp(PropsType::Force);
    move({0, 0}, {1, 0});
    expectBoard({"r crab . shark g"});
    EXPECT_EQ(level().steps, 20);
    EXPECT_EQ(PropsInfo::numOfProps(PropsType::Force), 0);
}

// The prop can be armed or disarmed while the pieces slide. What counts is whether it is armed when they arrive.
TEST_F(Props, ASwapIsForcedIfThePropIsArmedWhenItCompletes) {
    // The press after the swipe turns the prop over in mid-slide. In the first case it is
    // disarmed, so the swap is refused and nothing is spent. In the second and third it is armed,
    // so the swap stands, a prop is paid instead of a step, and the shark does not move. In the
    // last the pieces have already crossed the wall when the prop is disarmed; as they line up, it
    // counts as an ordinary move: 19 steps, the prop kept, and the shark moves.
    const struct { Sketch before; At from, to; bool armedAtStart; Sketch after; int steps, forceLeft; } cases[] = {
        {{"crab+wall> r . shark g"}, {0, 0}, {1, 0}, true,  {"crab r . shark g"},  20, 1},
        {{"r g . shark b"},          {0, 0}, {1, 0}, false, {"g r . shark b"},     20, 0},
        {{"r r g r . shark b"},      {3, 0}, {2, 0}, false, {"_ _ _ g . shark b"}, 20, 0},
        {{"r r g+wall> r . shark b"}, {2, 0}, {3, 0}, true,  {"_ _ _ g . _ shark"}, 19, 1},
    };
    for (const auto& [before, from, to, armedAtStart, after, steps, forceLeft] : cases) {
        SCOPED_TRACE(before.front());
        start(before);
        // Adding the difference gives exactly one prop, whatever the case before has left.
        PropsInfo::changeNumOfProps(PropsType::Force, 1 - PropsInfo::numOfProps(PropsType::Force));
        if (armedAtStart) pressProp(PropsType::Force);
        swipe(from, to);
        pressProp(PropsType::Force);
        settle();
        expectBoard(after);
        EXPECT_EQ(level().steps, steps);
        EXPECT_EQ(PropsInfo::numOfProps(PropsType::Force), forceLeft);
        EXPECT_FALSE(game->propsBar->propArmed().has_value());
    }
}

TEST_F(Props, TheAnchorFinishesOffWhatItCanAndStaysArmedOtherwise) {
    const std::pair<std::string, std::string> blows[] = {
        {"r!+ice2+grass", "_"}, {"ice5", "_"}, {"crab", "_"}, {"egg", "_"}, {"shark", "_"}, {"puff", "_"},
        {"gaudy", "_"}, {"_+ice2", "_"}, {"r+house", "_"},
        {"octo", "octo"}, {"snail", "snail"}, {"r+door", "r+door"}, {"_+way", "_"}, {".", "."},
    };
    for (const auto& [before, after] : blows) {
        start({before});
        const int owned = PropsInfo::numOfProps(PropsType::Anchor);
        useProp(PropsType::Anchor, {0, 0});
        expectBoard({after});
        // A refused blow leaves the piece as it was, so the old sketch begins with the new one.
        // That also holds for _+ice2, where the blow does melt the ice, hence the exception. With
        // _+way nothing happens; the way is just not drawn.
        const bool refused = before.starts_with(after) && before != "_+ice2";
        EXPECT_EQ(game->propsBar->propArmed().has_value(), refused) << before;
        // useProp hands out the prop that it uses, so a spent one brings the count back to owned
        // and a refused one leaves it one higher.
        EXPECT_EQ(PropsInfo::numOfProps(PropsType::Anchor), owned + refused) << before;
        EXPECT_EQ(level().steps, 20);
    }
}

TEST_F(Props, TheNetTakesAColourAndTheWandMakesASpecial) {
    start({"r+grass g r~ b~ r*"});
    useProp(PropsType::Net, {0, 0});
    expectBoard({"_ g _ b~ r*"});
    useProp(PropsType::Magic, {3, 0});
    EXPECT_TRUE(block({3, 0}).holdsSpecialFish());
    useProp(PropsType::Net, {4, 0});
    EXPECT_EQ(game->propsBar->propArmed(), PropsType::Net);
}

TEST_F(Props, ABoughtPropIsArmedButABoughtShuffleWaits) {
    start({"r"});
    // One shuffle for 30 and two anchors for 100 use up the diamonds exactly. The net for 60 can
    // then not be paid, and the tap on its price leads to the store.
    PropsInfo::changeNumOfProps(PropsType::Diamonds, 70);
    for (const auto prop : {PropsType::Shuffle, PropsType::Anchor}) {
        pressProp(prop);
        device.wait(1);
        if (prop == PropsType::Anchor) tapPicture(device, "button_add.png");
        tapText(device, prop == PropsType::Anchor ? "100" : "30");
        tapPicture(device, "common-close.png");
        device.wait(1);
    }
    EXPECT_EQ(PropsInfo::numOfProps(PropsType::Diamonds), 0);
    EXPECT_EQ(PropsInfo::numOfProps(PropsType::Shuffle), 1);
    EXPECT_EQ(PropsInfo::numOfProps(PropsType::Anchor), 2);
    EXPECT_EQ(game->propsBar->propArmed(), PropsType::Anchor);

    pressProp(PropsType::Net);
    device.wait(1);
    tapText(device, "60");
    EXPECT_THAT(menus.visits, testing::ElementsAre("store"));
}

TEST_F(Props, ThePurchaseDialogCentresItsPriceAndClicksTwiceAsItCloses) {
    start({"r"});
    pressProp(PropsType::Anchor);
    device.wait(1);
    // The dialog starts with one anchor at 50, so ten more make 11 * 50 = 550.
    for (int more = 0; more < 10; ++more) tapPicture(device, "button_add.png");
    const Node* price = findText("550");
    ASSERT_TRUE(price);
    const Node* diamond = findPicture("common-diamond-s.png");
    const Node& button = *price->parent();
    EXPECT_EQ(diamond->parent(), &button);
    // The gap between the diamond and the price is 15, and the margins left and right of the pair
    // are equal.
    EXPECT_NEAR(price->x() - price->width() / 2 - (diamond->x() + diamond->width() / 2), 15, 0.01f);
    EXPECT_NEAR(diamond->x() - diamond->width() / 2, button.width() - (price->x() + price->width() / 2), 0.01f);

    // Earlier taps have made sounds too, so the list is emptied to count only those of closing.
    device.audio.played.clear();
    tapPicture(device, "common-close.png");
    EXPECT_EQ(std::ranges::count(device.audio.played, "click"), 2);
}

TEST_F(Hints, NameTheLongestLineOrASpecialPairButNoSwapThatWouldBeRefused) {
    // Moving the y in column 7 up brings the r down and joins five in a line, which beats the
    // three that g g b g offers.
    start({"g g b g . r r y r r",
           ". . . . . . . r . ."});
    EXPECT_EQ(findHint(level().board)->from, cellAt({7, 0}));
    device.wait(5.1f);
    EXPECT_TRUE(played("tips"));
    EXPECT_TRUE(findPicture("game-fish-prompt.png"));

    // The wall stops g from reaching g g, and the shark cannot be swapped to join the three y.
    // That leaves the special pair in columns 13 and 14.
    start({"r* g^ . g g b+wall> g . y y shark y . w- p@"});
    EXPECT_THAT(findHint(level().board)->hintCells, testing::UnorderedElementsAre(13, 14));
}

// The force prop can be armed while a move plays out. When the board comes to rest, what it can move counts.
TEST_F(Hints, AMoveThatOnlyTheArmedForcePropAllowsIsHintedAndNotReshuffledAway) {
    spareMove = false;
    file.properties.targets = {{FishRed, 3}};
    start({"r r crab r . g g b g"});
    PropsInfo::changeNumOfProps(PropsType::Force, 1);
    swipe({8, 0}, {7, 0});
    // The step is counted before the board comes to rest, which leaves time to arm the prop while
    // the pieces still fall.
    ASSERT_TRUE(device.waitUntil([&] { return level().steps == 19; }));
    pressProp(PropsType::Force);
    settle();
    expectBoard({"r r crab r . _ _ _ b"});
    EXPECT_FALSE(played("p_shuffle"));
    EXPECT_EQ(game->outcome(), GameScene::Outcome::Playing);
    device.wait(5.1f);
    EXPECT_EQ(drawnPiecesOf("game-fish-prompt.png").size(), 3);

    move({3, 0}, {2, 0});
    EXPECT_EQ(game->outcome(), GameScene::Outcome::Won);
    EXPECT_EQ(PropsInfo::numOfProps(PropsType::Force), 0);
}

// Whichever press takes the prop away, the board that waited for the shell has no move left and is reshuffled. The fish
// above are there so that the deal has pieces to move aside.
TEST_F(Hints, ABoardLeftWithAForcedMoveOnlyIsReshuffledWhenThePropIsTakenAway) {
    spareMove = false;
    file.properties.targets = {{FishRed, 9}};
    // Force disarms itself, Anchor takes its place as the armed prop, and Net, of which none is
    // owned, opens the purchase dialog. The counts below are set to 1, 1 and 0 for this.
    for (const auto press : {PropsType::Force, PropsType::Anchor, PropsType::Net}) {
        SCOPED_TRACE(static_cast<int>(press));
        start({"y g     y g . p y p y",
               "b shell b b . r r g r"});
        PropsInfo::changeNumOfProps(PropsType::Force, 1 - PropsInfo::numOfProps(PropsType::Force));
        PropsInfo::changeNumOfProps(PropsType::Anchor, 1 - PropsInfo::numOfProps(PropsType::Anchor));
        PropsInfo::changeNumOfProps(PropsType::Net, -PropsInfo::numOfProps(PropsType::Net));
        swipe({8, 0}, {7, 0});
        ASSERT_TRUE(device.waitUntil([&] { return level().steps == 19; }));
        pressProp(PropsType::Force);
        settle();
        ASSERT_FALSE(game->isBusy());
        ASSERT_FALSE(findHint(level().board)) << "only the shell can be swapped";
        EXPECT_TRUE(findHint(level().board, true));

        device.audio.played.clear();
        pressProp(press);
        settle();
        EXPECT_TRUE(played("p_shuffle"));
        EXPECT_TRUE(findHint(level().board));
        EXPECT_EQ(game->outcome(), GameScene::Outcome::Playing);
        EXPECT_EQ(game->propsBar->propArmed() == PropsType::Anchor, press == PropsType::Anchor);
        if (find<PropsPurchaseLayer>()) tapPicture(device, "common-close.png");
    }
}

TEST_F(Hints, ABoardWithoutAMoveIsReshuffledIntoOneWithAMove) {
    spareMove = false;
    for (int round = 0; round < 20; ++round) {
        // There are three each of r, g, b and y, so a deal can always bring a line within one
        // swap, although none is here now.
        start({"r g b y",
               "w p r g",
               "b y w p",
               "r g b y"});
        if (game->outcome() == GameScene::Outcome::Lost) continue; // a cascade took the only three of a kind
        EXPECT_TRUE(findHint(level().board));
        // A deal must not contain a finished run either, as that would clear without a move by the
        // player.
        EXPECT_TRUE(findGroups(level().board).empty());
    }
    EXPECT_TRUE(played("p_shuffle"));
}

TEST_F(Hints, ABoardThatNoReshuffleHelpsIsLost) {
    spareMove = false;
    start({"puff puff1 puff . _ r"});
    // The single fish can never make a line, so all 20 attempts are used up before the level is
    // lost.
    EXPECT_EQ(std::ranges::count(device.audio.played, "p_shuffle"), 20);
    EXPECT_TRUE(find<GameFailedLayer>());
}

// Only the empty cell lets three cells line up, and the reds are planted across it.
TEST_F(Hints, AReshuffleMayPlantARunAcrossAnEmptyCell) {
    spareMove = false;
    const auto shuffles = [&] { return std::ranges::count(device.audio.played, "p_shuffle"); };
    for (int round = 0; round < 20; ++round) { // the window, the break and the deal are drawn at random
        const auto before = shuffles();
        start({"r r _ b r"});
        // The list of sounds goes on from round to round, so each round compares it with its own
        // start.
        EXPECT_GT(shuffles(), before);
        EXPECT_EQ(game->outcome(), GameScene::Outcome::Playing);
        EXPECT_TRUE(findHint(level().board)) << "the run planted is one swap short";
        EXPECT_TRUE(findGroups(level().board).empty());
        EXPECT_EQ(count(ElementType::FishRed), 3);
    }
}

TEST_F(Hints, TheShufflePropDropsTheSelection) {
    start({"r g b r y r"});
    tapCell({1, 0});
    PropsInfo::changeNumOfProps(PropsType::Shuffle, 1);
    pressProp(PropsType::Shuffle);
    // This is checked before settling, because the press itself must drop the selection and not
    // the end of the shuffle.
    EXPECT_FALSE(findPicture("game-selected.png"));
    EXPECT_EQ(PropsInfo::numOfProps(PropsType::Shuffle), 0);
    settle();
}
// clang-format on

} // namespace
} // namespace qv::test
