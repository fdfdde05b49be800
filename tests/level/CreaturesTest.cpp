/*
 * Tests what creatures and layers do when a turn ends: doors, sharks, jellyfish, venom, grass,
 * belts, snails, eels and butterflies. A test sketches a board, passes turns or makes a move, and
 * then checks the board, the score or the targets. Places without a cell, written as dots, keep
 * small cases apart on one board. Cells are given as column and row, and rows are counted from the
 * bottom.
 */
#include "data/progress/AchievementInfo.h"
#include "data/props/PropsInfo.h"
#include "level/LevelTest.h"
#include "level/dialogs/GameFailedLayer.h"

namespace qv::test {
namespace {

using enum ElementType;
class Creatures : public LevelTest {
protected:
    // What the board looks like after each of the next turns.
    void expectTurns(const std::vector<Sketch>& turns) {
        // The turns follow each other in one game, so a sketch is also the start of the next turn.
        // The trace names the turn that went wrong, counted from 1.
        for (int turn = 1; const Sketch& board : turns) {
            SCOPED_TRACE(testing::Message() << "turn " << turn++);
            passTurn();
            expectBoard(board);
        }
    }
};

// clang-format off
TEST_F(Creatures, DoorsSwingEverySecondTurnAfterThoseBehindThemHaveSatItOut) {
    start({"shark+door r"});
    // The door opens in the second turn end, but the shark gets out and eats only in the third.
    expectTurns({{"shark+door r"}, {"shark+door1 r"}, {"_+door1 shark"}});
}

// Both doors swing in the very turn end in which the shark looks for a fish behind them.
TEST_F(Creatures, ASharkEatsAsTheDoorBesideItStoodWhenTheTurnEndBegan) {
    const struct { Sketch before, after; } cases[] = {
        {{"shark r+door1"}, {"_ shark+door"}},
        {{"shark r+door"},  {"shark r+door1"}},
    };
    for (const auto& [before, after] : cases) {
        start(before);
        // A new door sits out its first turn end, as the test above shows. With tag 0 it swings in
        // this one.
        block({1, 0}).layer(Door)->setTag(0);
        passTurn();
        expectBoard(after);
    }
}

TEST_F(Creatures, ASharkEatsBeforeItWandersAndJellyfishDoTheSame) {
    // The shark first takes the red fish, not the empty cell on its other side, and wanders in the
    // second turn when nothing is left to eat. The fish under grass is not eaten, so the jellyfish
    // beside it stays where it is.
    start({"_ shark r . jelly g+grass . b jelly _"});
    expectTurns({{"_ _ shark . jelly g+grass . jelly _ _"},
                 {"_ shark _ . jelly g+grass . _ jelly _"}});
    EXPECT_EQ(level().score, 0);

    // The two cells touch only at a corner, so the gaudy one must reach diagonally.
    start({"gaudy .", ". r"});
    expectTurns({{"_ .", ". gaudy"}});
}

TEST_F(Creatures, OneVenomSpreadsATurnUnlessSomeWasCleared) {
    start({"ink r . octo g . ink b b y b"});
    // The blues in columns 7 to 9 clear the ink beside them, so this turn end adds none and one is
    // left. The next two add one each, although both the ink and the octopus have a fish beside
    // them.
    move({10, 0}, {9, 0});
    EXPECT_EQ(count(Venom), 1);
    passTurn();
    EXPECT_EQ(count(Venom), 2);
    passTurn();
    expectBoard({"ink ink . octo ink . _ _ _ _ y"});
}

TEST_F(Creatures, SnowFreezesAndCoralCuresAndMultiplies) {
    start({"r+snow g~+coral b+coral y+snow+door"});
    // The snow freezes the red fish, but not the yellow one behind the door.
    expectBoard({"r^ g+coral b+coral y+door"});
    EXPECT_EQ(block({2, 0}).element->getMultiple(), 1);
    EXPECT_EQ(AchievementInfo::getInstance().recordOf(AchievementType::CureSadFish).progress, 1);
}

TEST_F(Creatures, AColourfulFishThatCompletesARunIsClearedInTheSameMove) {
    start({"r r g?"});
    // With red as the only random colour, the green fish is sure to turn red and complete the run.
    level().spawn.randomFishTypes = {FishRed};
    expectTurns({{"_ _ _"}});
}

TEST_F(Creatures, AStackGrassesTwoFishAtATimeAndThenTakesAllBack) {
    start({"stack> r g b crab y"});
    const Sketch two = {"stack> r+grass g+grass b crab y"};
    const Sketch three = {"stack> r+grass g+grass b+grass crab y"};
    // The stack acts in every second turn end. It covers two fish in the second and the blue one
    // in the fourth, as the crab shields the yellow. In the sixth it finds none to cover and takes
    // all the grass back.
    expectTurns({{"stack> r g b crab y"}, two, two, three, three, {"stack> r g b crab y"}});

    // Two stacks aim at one fish, which still gets a single layer.
    start({"stack> r stack<"});
    expectTurns({{"stack> r stack<"}, {"stack> r+grass stack<"}, {"stack> r+grass stack<"}, {"stack> r stack<"}});
}

TEST_F(Creatures, ABeltCarriesPiecesAndIceRoundButNotOnAForcedMove) {
    start({"r+ice+belt>+end< crab+belt> g+belt>+end> . b y"});
    // Each piece moves one cell to the right, ice included, and the last one comes back in at the
    // beginning.
    expectTurns({{"g r+ice crab . b y"}});
    PropsInfo::changeNumOfProps(PropsType::Force, 1);
    pressProp(PropsType::Force);
    move({4, 0}, {5, 0});
    expectBoard({"g r+ice crab . y b"});

    // Both cells are marked as the end and none as the beginning, so this belt carries nothing and
    // is not shown.
    start({"r+belt>+end> g+belt>+end>"});
    expectTurns({{"r g"}});
    EXPECT_FALSE(block({0, 0}).layer(Conveyor)->visible());
}

TEST_F(Creatures, AnEelThatABeltCarriesFromItsHouseComesOutOfHiding) {
    start({"eel . y+house+belt>+end< b+belt>+end> . r- r g r"});
    move({8, 0}, {7, 0});
    EXPECT_EQ(count(ElectricEel), 1);
    // The house is in column 2. The belt has taken the eel on to column 3, where its one child
    // must show again.
    EXPECT_EQ(block({3, 0}).element->children().size(), 1u);
    EXPECT_TRUE(block({3, 0}).element->children().front()->visible());
}

TEST_F(Creatures, NoBeltSnailOrEelTearsAVolcanoApart) {
    // The word rock stands for the lower left cell of a volcano that also fills the cells above
    // and to the right, whatever the sketch has there.
    start({".                .",
           "rock+belt>+end<  r+belt>+end>"});
    expectTurns({{"rock rock", "rock rock"}});

    // The only house lies under the volcano, so the eel that is hit finds no place and is gone.
    start({".          . . .",
           "rock+house . . eel"});
    useProp(PropsType::Anchor, {3, 0});
    expectBoard({"rock       rock . .",
                 "rock+house rock . _"});

    start({".    .        .     .",
           "mark rock+way g+way r+mark1"});
    block({0, 0}).element->setElementStatus(SnailStatus::Super);
    passTurn();
    EXPECT_TRUE(block({1, 0}).holds(FireStack));
    EXPECT_GE(realized(Snail), 1);
}

TEST_F(Creatures, ASnailFollowsTheLitWayAndIsRebornFromItsEnd) {
    start({"mark r+way r+way g+way b+mark1",
           ".    .     .     r     ."});
    // The run in columns 1 to 3 lights these steps, and the snail follows them to column 3. It
    // needs the clear in column 4 to finish.
    move({3, 0}, {3, 1});
    expectBoard({"_ _ _ snail b",
                 ". . . g     ."});
    useProp(PropsType::Anchor, {4, 1});
    expectBoard({"snail _ _ _ _",
                 ".     . . g ."});
    EXPECT_EQ(realized(Snail), 1);
}

// Of two steps on a cell, a clear lights the one on top, the later one, and the anchor lights both.
TEST_F(Creatures, AClearLightsTheStepOnTopAndTheAnchorEveryStep) {
    constexpr int plain = SnailWayStatus::Plain, lit = SnailWayStatus::Lit;
    const auto steps = [&] {
        std::vector<int> statuses;
        for (const Piece& layer : block({0, 0}).subElements) statuses.push_back(layer->getElementStatus());
        return statuses;
    };
    // In the second case the step on top is already lit, and the clear does not pass its light on
    // to the one below.
    const struct { std::vector<int> before, afterAClear; } cases[] = {
        {{plain, plain}, {plain, lit}},
        {{plain, lit}, {plain, lit}},
    };
    for (const auto& [before, afterAClear] : cases) {
        start({".         . r",
               "r+way+way r g"});
        for (std::size_t step = 0; step < before.size(); ++step)
            block({0, 0}).subElements[step]->setElementStatus(before[step]);
        swipe({2, 1}, {2, 0});
        // The steps are read as soon as the fish is gone; the rest of the turn is played out only
        // afterwards.
        ASSERT_TRUE(device.waitUntil([&] { return !block({0, 0}).element; }));
        EXPECT_EQ(steps(), afterAClear);
        settle();
    }

    start({"shell+way+way"});
    PropsInfo::changeNumOfProps(PropsType::Anchor, 1);
    pressProp(PropsType::Anchor);
    tapCell({0, 0});
    ASSERT_TRUE(device.waitUntil([&] { return block({0, 0}).holds(Shell, ShellStatus::Ajar); }));
    EXPECT_EQ(steps(), (std::vector<int>{lit, lit}));
}

TEST_F(Creatures, AStepLaidUnderAnEndMarkGoesOutLikeAnyOther) {
    start({"mark b+way+mark1"});
    useProp(PropsType::Anchor, {1, 0});
    EXPECT_EQ(realized(Snail), 1);
}

TEST_F(Creatures, AnEelLeavesNoRunStandingAmongTheFishThatItCharges) {
    start({".   . r r^      r",
           "eel . . b+house ."});
    // The eel moves to the house and thaws the red fish above it, which completes three reds in
    // the top row.
    useProp(PropsType::Anchor, {0, 0});
    EXPECT_FALSE(block({3, 1}).holdsFish(FishStatus::Frozen));
    EXPECT_FALSE(block({3, 1}).holdsFish(FishStatus::Electrified)) << "the run should have spent its charge";
}

// The super snail behind the door cannot move. When the other one finishes the way, a new plain snail takes its place.
TEST_F(Creatures, ASnailIsRebornInPlaceOfWhateverStandsAtTheBeginningOfItsWay) {
    start({"mark+door snail+way b+mark1"});
    block({0, 0}).element->setElementStatus(SnailStatus::Super);
    useProp(PropsType::Anchor, {2, 0});
    expectBoard({"snail+door _ _"});
    EXPECT_EQ(realized(Snail), 1);
}

TEST_F(Creatures, ASnailNeverStopsOnAnother) {
    start({"mark r+way snail+way b+way y+mark1"});
    // With this step lit and the one in column 1 lit by the anchor, the way is open up to the
    // other snail. The first one stops a cell short of it.
    block({2, 0}).layer(SnailWay)->setElementStatus(SnailWayStatus::Lit);
    useProp(PropsType::Anchor, {1, 0});
    expectBoard({"_ snail snail b y"});
}

TEST_F(Creatures, AWayPassesThroughTheBeginningOfAnotherWhereAStepIsLaid) {
    start({"mark r+way mark+way g+way b+mark1"});
    block({0, 0}).element->setElementStatus(SnailStatus::Super);
    passTurn();
    expectBoard({"snail _ snail _ _"});
    EXPECT_EQ(realized(Snail), 1);

    // Without a step under the second mark the way breaks off there, and the super snail does not
    // set out at all.
    start({"mark r+way mark g+way b+mark1"});
    block({0, 0}).element->setElementStatus(SnailStatus::Super);
    passTurn();
    expectBoard({"snail1 r snail g b"});
}

TEST_F(Creatures, ButterfliesClimbPastLoosePiecesOnly) {
    start({"r   . crab",
           "fly . fly",
           "fly . ."});
    // In the first column both butterflies climb a cell and the red fish ends up below them. In
    // the last one the crab does not give way.
    expectTurns({{"fly . crab",
                  "fly . fly",
                  "r   . ."}});
    // A butterfly has just come to the top row, which does not yet lose the level.
    EXPECT_EQ(game->outcome(), GameScene::Outcome::Playing);
}

TEST_F(Creatures, AButterflyThatFellOrWasSwappedRests) {
    start({"b .", "fly .", "r .", "r .", "g r"});
    // The three reds under the butterfly are cleared and it falls. Otherwise it would have climbed
    // past the blue fish.
    move({1, 0}, {0, 0});
    expectBoard({"b .", "fly g"});

    start({"b . . y",
           "r r fly r"});
    move({2, 0}, {3, 0});
    EXPECT_TRUE(block({3, 0}).holds(Butterfly));
}

TEST_F(Creatures, AButterflyAtTheTopLosesTheLevelWithoutAnOfferOfSteps) {
    spareMove = false;
    // The move also spends the last step, so the lost butterfly has to come before the offer of
    // more.
    file.properties.steps = 1;
    start({"fly . r r g r . b* y*"});
    move({5, 0}, {4, 0});
    device.wait(1);
    EXPECT_TRUE(find<GameFailedLayer>());
    EXPECT_FALSE(played("nostep"));

    file.properties.targets = {{FishRed, 3}};
    start({"fly . r r g r . b* y*"});
    move({5, 0}, {4, 0});
    EXPECT_EQ(game->outcome(), GameScene::Outcome::Won) << "winning with the same move comes first";
}

TEST_F(Creatures, NoTouchCanStartAMoveBeforeTheButterflyIsLost) {
    spareMove = false;
    file.properties.steps = 5;
    start({"fly . r r g r . b* y*"});
    swipe({5, 0}, {4, 0});
    // Goes frame by frame, so that input open for a single frame is noticed too.
    for (int frame = 0; frame < 600 && !find<GameFailedLayer>(); ++frame) {
        ASSERT_TRUE(game->isBusy()) << "input opened in frame " << frame;
        device.step();
    }
    EXPECT_TRUE(find<GameFailedLayer>());
    EXPECT_EQ(level().steps, 4);
}
// clang-format on

} // namespace
} // namespace qv::test
