/*
 * Strikes obstacles with cleared runs, blasts and the anchor prop, then checks what is left on the
 * board and what was counted towards the targets. Boards are written and compared as text
 * sketches, where a number after a piece is its stage. The fixture's helpers work on a single row,
 * with the piece in column 0 and the run in columns 1 to 3; the other tests lay their own boards.
 */
#include "data/progress/AchievementInfo.h"
#include "level/LevelTest.h"

namespace qv::test {
namespace {

using enum ElementType;
// The piece under test stands in the corner; `hit` clears a row of fish beside it.
class Hits : public LevelTest {
protected:
    void startWith(const std::string& piece) { start({piece + " _ _ _"}); }

    // Whatever an earlier blow left in the three cells is replaced, so hits can follow one another
    // without laying the board again. The run touches the corner only through column 1.
    void hit() {
        for (const int column : {1, 2, 3}) {
            const int cell = cellAt({column, 0});
            level().discard(cell);
            level().board.replace(cell, level().addPiece(FishRed, cell));
        }
        passTurn();
    }

    std::string corner() const { return drawSketch(level().board, 1, 1).front(); }
};

TEST_F(Hits, EachObstacleGoesThroughItsStages) {
    // The first entry is laid and each later one is expected after one more hit. A repeated entry,
    // as for puff, means that the hit changes nothing. Ice below three layers no longer fills the
    // cell, so ice3 turns into an empty cell over ice2.
    const std::vector<std::string> lives[] = {
        {"ice5", "ice4", "ice3", "_+ice2"},
        {"crab", "crab1", "crab2", "_"},
        {"egg", "egg1", "_"},
        {"shark", "shark1", "_"},
        {"coin", "_"},
        {"ink", "_"},
        {"seed", "_+coral"},
        {"b^", "b"},
        {"eel", "_"},
        {"shell", "shell1", "shell2", "shell3", "shell"}, // it throws onto the run that opens it
        {"puff", "puff"},
        {"octo", "octo"},
        {"coin+door", "coin+door"},
    };
    for (const auto& stages : lives) {
        startWith(stages.front());
        for (std::size_t stage = 1; stage < stages.size(); ++stage) {
            hit();
            EXPECT_EQ(corner(), stages[stage]) << stages.front();
        }
    }
}

// clang-format off
TEST_F(Hits, IceUnderAFishThinsAndGrassTakesTheBlow) {
    file.properties.targets = {{IceBlock, 9}};
    start({"r+ice r+ice2 g r . b b+grass y b"});
    move({3, 0}, {2, 0});
    move({8, 0}, {7, 0});
    expectBoard({"_ _+ice1 _ g . _ b _ y"});
    // Only the cell whose last layer melts counts: ice goes from 1 to 0, while ice2 merely drops
    // to ice1.
    EXPECT_EQ(realized(IceBlock), 1);
}

TEST_F(Hits, ABlastReachesBehindAClosedDoorAndPassesOverHolesAndEmptyCells) {
    // The r- in the run sweeps the whole row. Unlike a plain run, its blast takes both the grass
    // and the fish in it.
    start({"r- r g r . _ coin+door b+grass"});
    move({3, 0}, {2, 0});
    expectBoard({"_ _ _ _ . _ _+door _"});
}

TEST_F(Hits, AnEelFleesFromHouseToHouseAndIsCaughtInTheLast) {
    file.properties.targets = {{ElectricEel, 9}};
    start({"eel . . b+house g"});
    useProp(PropsType::Anchor, {0, 0});
    expectBoard({"_ . . eel+house g!"});
    // The target still shows all 9, because an eel that finds another house has not been caught.
    EXPECT_TRUE(findText("9"));
    useProp(PropsType::Anchor, {3, 0});
    expectBoard({"_ . . _ g!"});
    EXPECT_EQ(realized(ElectricEel), 1);
}

TEST_F(Hits, OpenShellsThrowFishOntoPlainOnesEvenWhileAnotherShellsFishAreInTheAir) {
    start({"shell3 r r g r shell3 . b y b y . b y g"});
    useProp(PropsType::Anchor, {0, 0});
    EXPECT_TRUE(block({0, 0}).holds(Shell, ShellStatus::Shut));

    // The run's last fish opens both shells: the second throws onto the two fish that the first has just thrown.
    start({"g b shell3 .",
           "r r r      shell3"});
    expectBoard({"_ _ shell .",
                 "p p _     shell"});
}

TEST_F(Hits, WhatAShellOrAPinkJellyfishPutsOntoTheRunBeingClearedGoesWithTheRun) {
    file.properties.targets = {{FishRed, 9}, {FishGreen, 9}, {FishWhite, 9}};
    start({"r .",
           "r .",
           "r shell3"});
    expectBoard({"_ .",
                 "_ .",
                 "_ shell"});
    EXPECT_EQ(realized(FishRed), 1);
    EXPECT_EQ(realized(FishWhite), 2) << "thrown onto the two red fish still to be cleared, and cleared in their place";

    // The jellyfish splits into (0, 0) and (1, 1) and so takes one fish out of each run. That
    // leaves 2 of the 3 green ones to count.
    start({".  g",
           "r  g",
           "r  g",
           "r  pink1"});
    expectBoard({". _",
                 "_ _",
                 "_ jelly",
                 "jelly _"});
    EXPECT_EQ(realized(FishGreen), 2) << "the one that the jellyfish took counts for nothing";
}

TEST_F(Hits, ANewSpecialIsLostWhereAJellyfishHasBuddedMeanwhile) {
    // Four in a row would leave a special behind, but the jellyfish has put its bud into that
    // cell.
    start({". . pink1 .",
           "r r r     r"});
    expectBoard({". . _     .",
                 "_ _ jelly _"});
}

TEST_F(Hits, APinkJellyfishSplitsInTwoAndAGaudyOneTakesFourHits) {
    file.properties.targets = {{Jellyfish, 9}};
    start({"b pink g"});
    useProp(PropsType::Anchor, {1, 0});
    expectBoard({"jelly _ jelly"});
    EXPECT_EQ(realized(Jellyfish), 0) << "only plain ones count for the target";

    start({"gaudy2 . r- r g r"});
    move({5, 0}, {4, 0});
    expectBoard({"gaudy3 . _ _ _ _"});
}

TEST_F(Hits, AnEelThatFleesIntoAFadingPinkJellyfishStaysThereAndTheJellyfishStillCounts) {
    // The achievement record is shared and may already hold progress from other tests, so only the
    // difference is compared.
    const auto caught = [] { return AchievementInfo::getInstance().recordOf(AchievementType::Jellyfish).progress; };
    const auto caughtBefore = caught();
    // The left fish of the run hits the jellyfish above it, while r| sweeps column 2 and drives
    // the eel to the only house, which is the jellyfish's own cell.
    start({".           . eel",
           "pink1+house . .",
           "r           r r|"});
    expectBoard({".         . _",
                 "eel+house . .",
                 "jelly     _ _"});
    EXPECT_EQ(caught(), caughtBefore + 1);
    EXPECT_EQ(level().score, 3 * 20 + 20);
}

TEST_F(Hits, AVolcanoEruptsWhenItsLastPlateBreaks) {
    // The rock is written at its lower left cell and covers two by two cells, including those
    // drawn here as holes.
    start({".    . . ice4  . .",
           "rock . . g+ice . b!"});
    for (const At plate : {At{0, 0}, At{1, 0}, At{0, 1}}) useProp(PropsType::Anchor, plate);
    expectBoard({"rubble rock   . ice4  . .",
                 "rubble rubble . g+ice . b!"});
    useProp(PropsType::Anchor, {1, 1});
    expectBoard({"_ _ . ice3 . .",
                 "_ _ . g    . b"});
    EXPECT_TRUE(level().board.bigElements.empty());
}
// clang-format on

} // namespace
} // namespace qv::test
