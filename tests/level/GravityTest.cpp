/*
 * Lays small boards as text sketches, lets the pieces fall and compares where they come to rest. A
 * sketch lists its rows from the top down, with . for a hole and _ for an empty cell, while
 * coordinates such as {2, 1} give the column and then the row, counted from the bottom. Walls and
 * channels are left out of the expected sketches.
 */
#include <cstdlib>

#include <unistd.h>

#include "level/LevelTest.h"

namespace qv::test {
namespace {

using enum ElementType;
using Gravity = LevelTest;

// clang-format off
TEST_F(Gravity, PiecesFallStraightAndSlideOnlyWhereNothingElseCan) {
    spareMove = false; // so that the top row is the map's, and counts as fed
    // Here g slides left because crab blocks column 2 above the gap, but b* stays where it is,
    // since column 6 is fed from its own top.
    start({"r . crab g . b* y*",
           "_ . _    w . p* _",
           "_ . _    p . w  _"});
    expectBoard({"_ . crab _ . b* _",
                 "_ . _    w . p* _",
                 "r . g    p . w  y*"});
}

TEST_F(Gravity, WhatIsHeldStaysWhereItIs) {
    const Sketch held = {"r! . g+grass . b+door . y+wallv . shark . ice3",
                         "_  . _       . _      . _       . .     . _"};
    start(held);
    expectBoard({"r! . g+grass . b+door . y . shark . ice3",
                 "_  . _       . _      . _ . .     . _"});
}

TEST_F(Gravity, WallsOnBothWaysRoundACornerStopASlide) {
    // r has a wall on its left and another below it, so neither way round the corner is open. g
    // has only the one on its left and gets through by going down first.
    start({"crab r+wall<+wallv . crab g+wall<",
           "_    coin          . _    coin"});
    expectBoard({"crab r    . crab _",
                 "_    coin . g    coin"});
}

TEST_F(Gravity, TheTopRowRefillsExceptAtAChannelsExit) {
    spareMove = false;
    file.properties.weights = {{Numismatics, 0}};
    start({"_ . _+out1",
           "_ . .",
           "_ . ."});
    expectBoard({"coin . _",
                 "coin . .",
                 "coin . ."});
    EXPECT_EQ(std::ranges::count(device.audio.played, "full"), 1);
}

TEST_F(Gravity, AChannelCarriesPiecesToItsExit) {
    start({"r     . _+out1",
           "g+in1 . _",
           "_     . ."});
    expectBoard({"_ . r",
                 "_ . g",
                 "_ . ."});
}

// Without the guard a fish goes round a ring of channels for ever within one fall, so the boards are laid in a child
// process that an alarm ends.
TEST_F(Gravity, ChannelsThatLeadInACircleComeToAnEnd) {
    const auto layBoth = [this] {
        alarm(10);
        start({"_+out1 r", "_ crab", "_+in1 crab"});
        start({"r+out1 . _+out2", "_+in2 . _+in1"});
        // Failures noted in the child process do not reach the parent, so the exit code has to
        // carry them.
        std::exit(HasFailure() || count(FishRed) != 1 ? 1 : 0);
    };
    EXPECT_EXIT(layBoth(), testing::ExitedWithCode(0), "");
}

TEST_F(Gravity, PearlsComeOneAtATimeFromAlternateColumns) {
    spareMove = false;
    file.properties.weights = {{Numismatics, 0}};
    file.properties.targets = {{BlackPearl, 9}};
    file.blackPearlCreatorColumns = {0, 2};
    start({"_    . _    . r* g*",
           "coin . coin . .  ."});
    expectBoard({"coin . pearl . r* g*",
                 "coin . coin  . .  ."});
    // Column 2 had the first pearl, so the next one waits until the anchor makes room in column 0.
    useProp(PropsType::Anchor, {2, 1});
    EXPECT_EQ(realized(BlackPearl), 1);
    EXPECT_EQ(count(BlackPearl), 0);
    useProp(PropsType::Anchor, {0, 1});
    EXPECT_TRUE(block({0, 1}).holds(BlackPearl));
}

TEST_F(Gravity, APearlInTheBottomRowIsCollectedOverACollectorAndLostElsewhere) {
    file.properties.targets = {{BlackPearl, 9}};
    file.placements = {{.type = BlackPearlCollector, .column = 0, .row = -1}};
    // Column 0 has the collector below it, column 1 has nothing, and the entrance in column 2
    // holds its pearl back from the edge.
    start({"pearl pearl pearl+in1"});
    expectBoard({"_ _ pearl"});
    EXPECT_EQ(realized(BlackPearl), 1);
}
// clang-format on

} // namespace
} // namespace qv::test
