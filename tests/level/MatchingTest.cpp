/*
 * Plays sketched boards and compares the board, score, steps and target counts with values worked
 * out by hand. The first group of tests covers what lines up: plain runs, the specials that longer
 * shapes leave, chains, cascades and merging pufferfish. The second swaps two specials and looks
 * at the cells marked for clearing, or at the flashes of the blasts, while the move is still under
 * way. Sketches list the top row first, whereas cells count rows from the bottom. Since the
 * fixture spawns nothing, emptied cells stay empty and the expected boards are exact.
 */
#include <map>
#include <set>

#include "data/progress/AchievementInfo.h"
#include "level/LevelTest.h"
#include "level/rules/Scoring.h"

namespace qv::test {
namespace {

using enum ElementType;
using Matching = LevelTest;
using Combining = LevelTest;

// clang-format off
TEST_F(Matching, ThreeInARowAreClearedScoredAndCounted) {
    file.properties.targets = {{FishRed, 10}};
    start({"b y r",
           "r r g"});
    move({2, 1}, {2, 0});
    expectBoard({"_ _ _",
                 "b y g"});
    EXPECT_EQ(level().steps, 19);
    EXPECT_EQ(level().score, 45);
    device.wait(1);
    EXPECT_EQ(level().targets.at(FishRed).realized, 3);
    // 10 red fish wanted less the 3 cleared leaves 7 on the counter.
    EXPECT_TRUE(findText("7"));
}

TEST_F(Matching, ASwapThatLinesNothingUpOrMeetsAWallCostsNothing) {
    start({"b y r+wallv",
           "r r g"});
    move({0, 1}, {1, 1});
    EXPECT_FALSE(played("unswap"));
    move({2, 0}, {2, 1});
    EXPECT_TRUE(played("unswap"));
    expectBoard({"b y r",
                 "r r g"});
    EXPECT_EQ(level().steps, 20);
}

// The special appears on the cell the swipe ends on. Four in a row leave a column blast and four
// in a column a row blast, five in a line a magic, and five round a corner a bomb. In the third
// case the special then drops from row 1 to row 0, as the fish below it was cleared too.
TEST_F(Matching, TheShapeOfAGroupDecidesItsSpecial) {
    const struct { Sketch before; At from, to; Sketch after; int score; } cases[] = {
        {{"r g r r",
          ". r . ."}, {1, 0}, {1, 1}, {"_ r| _ _",
                                       ". g  . ."}, 4 * 30},
        {{"r r g r r",
          ". . r . ."}, {2, 0}, {2, 1}, {"_ _ r* _ _",
                                         ". . g  . ."}, 5 * 50},
        {{". r", ". r", "r g", ". r"}, {0, 1}, {1, 1}, {". _", ". _", "g _", ". r-"}, 4 * 30},
        {{". r . .",
          ". r . .",
          "r g r r"}, {0, 0}, {1, 0}, {". _  . .",
                                       ". _  . .",
                                       "g r@ _ _"}, 5 * 40},
    };
    for (const auto& [before, from, to, after, score] : cases) {
        start(before);
        move(from, to);
        expectBoard(after);
        EXPECT_EQ(level().score, score);
    }
}

TEST_F(Matching, AGreatCrossFiresABombAndAMagicAtOnce) {
    start({". . r . . . r",
           ". . r . . . .",
           "r r g r r . b",
           ". . r . . . ."});
    // The red fish moved up completes five in a row and three in a column. The bomb takes the
    // green fish just below, the magic takes the lone red one in the far corner, and the blue one,
    // in reach of neither, stays.
    move({2, 0}, {2, 1});
    expectBoard({". . _ . . . _",
                 ". . _ . . . .",
                 "_ _ _ _ _ . b",
                 ". . _ . . . ."});
}

TEST_F(Matching, SpecialsFireInAChain) {
    start({". .  . . . y  .",
           "r r- g r w b| p",
           ". .  . . . g  y"});
    // The swap completes three red fish, one of them a row blast. It sweeps row 1 and so sets off
    // the column blast in column 5, which takes the fish above and below it. The yellow fish in
    // column 6 lies outside both lines.
    move({3, 1}, {2, 1});
    expectBoard({". . . . . _ .",
                 "_ _ _ _ _ _ _",
                 ". . . . . _ y"});
}

TEST_F(Matching, MagicAndFrozenFishAndClosedDoorsBreakARun) {
    // A full run would clear at the start without a move. In each group of three just the middle
    // piece differs, so an unchanged board shows that this piece breaks the run.
    start({"r r* r . g g^ g . b b+door b . puff puff1 puff"});
    expectBoard({"r r* r . g g^ g . b b+door b . puff puff1 puff"});
}

TEST_F(Matching, SadOrChargedFishSpoilTheirGroup) {
    file.properties.targets = {{FishRed, 10}};
    start({". r .  .",
           "r g r~ r"});
    move({1, 1}, {1, 0});
    // The sad fish joins the run, so four are cleared, but at the plain rate of 4 * 15 = 60 and
    // without counting towards the target.
    EXPECT_EQ(count(FishRed), 0) << "four, but no special";
    EXPECT_EQ(level().score, 60);
    EXPECT_EQ(realized(FishRed), 0);

    start({"r! r g r"});
    move({3, 0}, {2, 0});
    // The charged fish stays and loses its charge, while the two beside it go without being
    // counted.
    expectBoard({"r _ _ g"});
    EXPECT_EQ(realized(FishRed), 0);
}

TEST_F(Matching, MultiplesComboAndDoubleAllMultiplyTheScore) {
    start({"b b y",
           "r r g",
           ". . r",
           ". . b"});
    move({2, 1}, {2, 2});
    EXPECT_EQ(level().score, 45);
    // The blue fish fell here from just above the cleared row. Lying next to a clear gave it a
    // multiple of 1.
    EXPECT_EQ(block({0, 2}).element->getMultiple(), 1);
    passTurn();
    EXPECT_EQ(block({0, 2}).element->getMultiple(), 0) << "it lasts through the next move's clear only";

    level().doubleFactor = 2;
    level().move.combo = 3;
    block({0, 2}).element->setMultiple(2);
    realizeTarget(level(), level().board.take(cellAt({0, 2})), 30);
    // A multiple of 2 means three times the points, so the piece brings 30 * 3 for the multiple, *
    // 3 for the combo and * 2 for the double factor: 540.
    EXPECT_EQ(level().score, 45 + 540);
}

TEST_F(Matching, ACascadeScoresDoubleWithItsOwnSound) {
    start({". . g . .",
           "r r b g g",
           ". . r . ."});
    move({2, 0}, {2, 1});
    // The green fish above the cleared cell (2, 1) and the one to its right count twice, the
    // outermost once: 5 shares of 15, doubled as the second clear of the move, make 150.
    EXPECT_EQ(level().score, 45 + (2 + 2 + 1) * 15 * 2) << "two of the green fish lay beside the first clear";
    EXPECT_TRUE(played("combo_1"));
}

TEST_F(Matching, PufferfishMergeWhereTheyWereSwappedAndAreCollectedFullGrown) {
    file.properties.targets = {{Hedgehog, 9}};
    start({"puff r puff puff . puff1 puff1 b puff1"});
    move({0, 0}, {1, 0});
    expectBoard({"r puff1 _ _ . puff1 puff1 b puff1"});
    EXPECT_EQ(level().score, 0);
    move({8, 0}, {7, 0});
    expectBoard({"r puff1 _ _ . _ _ _ b"});
    // Three full-grown pufferfish are collected as one, not as three.
    EXPECT_EQ(realized(Hedgehog), 1);
}

// A row merges into its middle first, and the cross that shares a cell with it merges as if it were alone: it swallows
// the piece that the row has just grown, or takes in pieces that another group took in too.
TEST_F(Matching, APufferfishInTwoGroupsGoesWithBoth) {
    const struct { Sketch before, after; } cases[] = {
        {{"puff puff puff",
          ".    puff .",
          "puff puff puff"}, {"_ _ _",
                              ". _ .",
                              "_ puff1 _"}},
        {{"puff puff puff",
          "g    puff b",
          "puff puff puff"}, {"_ _ _",
                              "_ _ _",
                              "g puff1 b"}},
        // Each cell of the cross but its middle is in a run of its own too, so that the cross keeps no three to
        // itself. The top row's pufferfish then slides down where the cross has emptied its cells.
        {{"puff puff puff .    .",
          ".    .    puff .    .",
          ".    .    puff puff puff",
          ".    .    .    puff puff",
          ".    .    .    puff puff"}, {"_ _ _     . .",
                                       ". . _     . .",
                                       ". . puff1 _     _",
                                       ". . .     puff1 _",
                                       ". . .     puff1 puff1"}},
    };
    // No move is needed, as the groups are complete from the start. In the second case the g and
    // the b drop into the corners that the bottom row has emptied.
    for (const auto& [before, after] : cases) {
        start(before);
        expectBoard(after);
    }
}

TEST_F(Matching, MergingPufferfishKeepTheirCellsUntilTheyArrive) {
    // The jellyfish splits in the same clear step: of the two cells beside it only the run's is free.
    start({".     puff .",
           ".     puff .",
           "pink1 puff .",
           "r     r    r"});
    expectBoard({".     _     .",
                 ".     _     .",
                 "_     _     .",
                 "jelly puff1 _"});

    // The eel flees into the house under one that is still on its way, and stays there.
    start({". . eel  .          .",
           "r r puff .          .",
           ". . r    puff+house puff"});
    // One swap completes two groups: the red fish goes up to the end of the middle row, and the
    // pufferfish goes down beside the two others.
    move({2, 0}, {2, 1});
    expectBoard({". . _     .         .",
                 "_ r _     .         .",
                 ". . puff1 eel+house _"});
}

// The middle column crosses the bottom row, and the top row stays a group of its own that shares its middle cell with
// the cross. The top row goes first: the cell counts and scores with it, and the cross makes do with the rest.
TEST_F(Matching, AFishInTwoGroupsCountsAndScoresOnce) {
    file.properties.targets = {{FishRed, 20}};
    start({"r r r",
           "g r b",
           "r r r"});
    expectBoard({"_ _  _",
                 "_ _  _",
                 "g r@ b"});
    // The groups have 3 and 5 cells but share one, so 7 fish count and not 8: three at 15 points,
    // then the four that are left at the bomb's 40.
    EXPECT_EQ(realized(FishRed), 7);
    EXPECT_EQ(level().score, 3 * 15 + 4 * 40);
}

TEST_F(Matching, AFishThatAMagicBlastHidButThatStaysIsShownAgain) {
    start({"r r| r+grass r r"});
    // The grass takes the clear in place of the fish inside it, so this fish outlives its group
    // and must be visible again; settle() checks that as well.
    expectBoard({"_ _ r _ _"});
}

// Each row is the one above shifted by one colour, so no two neighbours in a row or column are
// alike. Nothing clears by itself, and the marked cells come from the swapped pair alone.
const Sketch shoal = {"r g b y w p r g b",
                      "g b y w p r g b y",
                      "b y w p r g b y w",
                      "y w p r g b y w p",
                      "w p r g b y w p r",
                      "p r g b y w p r g",
                      "r g b y w p r g b",
                      "g b y w p r g b y",
                      "b y w p r g b y w"};
// clang-format on

TEST_F(Combining, EachPairMarksItsOwnPattern) {
    using namespace FishStatus;
    // Counts on the 9 x 9 shoal: a row and a column share a cell, 9 + 9 - 1 = 17. The magic in row
    // 4 meets yellow, of which there are 14, and is marked itself: 15. A row blast with a bomb in
    // row 8 marks 36 cells from row 5 up, which is the whole of rows 5 to 8. Two magics mark all
    // 81.
    const struct {
        int moved;
        int other;
        int row;
        std::size_t marked;
        int lowestRow;
    } cases[] = {
        {RowBlast, ColumnBlast, 4, 17, 0}, {Bomb, Bomb, 4, 32, 1},     {Bomb, RowBlast, 0, 36, 0},
        {RowBlast, Bomb, 8, 36, 5},        {Bomb, RowBlast, 4, 37, 2}, {Magic, Plain, 4, 15, 0},
        {Magic, Magic, 4, 81, 0},
    };
    spareMove = false;
    for (const auto& [moved, other, row, marked, lowestRow] : cases) {
        SCOPED_TRACE(testing::Message() << moved << " with " << other << " in row " << row);
        Sketch rows = shoal;
        // Column c has its letter at 2 * c, so its sign goes in at 2 * c + 1. Column 5 comes
        // first, since an insertion at column 4 would shift it. The status picks the sign by its
        // number, and a plain fish gets a mere space.
        for (const auto& [column, status] : {std::pair(5, other), std::pair(4, moved)}) {
            rows[8 - row].insert(2 * column + 1, 1, " -|*@"[status]);
        }
        start(rows);
        swipe({4, row}, {5, row});
        // The marks are read while the move is still running; settling first would let the clear
        // go by.
        device.wait(0.2f);
        const auto& cells = level().order.willClear;
        EXPECT_EQ(std::ranges::count_if(cells, [&](int cell) { return level().board[cell].exists; }), marked);
        EXPECT_EQ(level().board[*cells.begin()].row, lowestRow);
        EXPECT_EQ(level().steps, 19);
    }
    // One case in the table swaps two magics, and the record adds up over the whole loop.
    EXPECT_EQ(AchievementInfo::getInstance().recordOf(AchievementType::SwapTwoMagics).progress, 1);
}

TEST_F(Combining, TheSecondOfTwoBombsAlsoGoesOffAsAnOrdinaryBombInTheFirstBlast) {
    spareMove = false;
    Sketch rows = shoal;
    rows[4].insert(2 * 5 + 1, "@").insert(2 * 4 + 1, "@");
    start(rows);
    swipe({4, 4}, {5, 4});
    // A flash is seen in many frames. Keyed by its node it is counted once, with the place where
    // it was first seen.
    std::map<const Node*, Vec2> flashes; // of twice the size, each where it stood
    // 120 frames of 1/60 second watch the blasts for 2 seconds.
    for (int frame = 0; frame < 120; ++frame, device.wait(1.f / 60)) {
        for (const auto& child : level().effectLayer->children()) {
            if (child->scale() == Vec2(2, 2)) flashes.emplace(child.get(), child->position());
        }
    }
    std::multiset<int> blasts;
    for (const auto& [flash, place] : flashes) {
        for (const int cell : {cellAt({4, 4}), cellAt({5, 4})}) {
            if (place == level().board[cell].position) blasts.insert(cell);
        }
    }
    EXPECT_EQ(blasts.size(), 3);
    // The swipe carries the first bomb to column 5 and the other one to column 4. With three
    // blasts in total, one is left for column 5.
    EXPECT_EQ(blasts.count(cellAt({4, 4})), 2) << "the bomb that was not moved goes off twice";
}

TEST_F(Combining, MagicTurnsAWholeColourIntoTheOtherSpecial) {
    start({"b~ . g y", "y . b w", "r* b- . .", "g . w p"});
    move({0, 1}, {1, 1});
    EXPECT_EQ(count(FishBlue), 0);
    EXPECT_EQ(count(FishYellow), 0) << "each lay in a blue fish's row";
    // Blue fish turned row blasts sweep rows 1 to 3. The white fish in row 0, which holds no blue
    // one, is left.
    EXPECT_EQ(count(FishWhite), 1);
}

TEST_F(Combining, MagicDoesNothingWithAFrozenFish) {
    start({"r* b^"});
    move({0, 0}, {1, 0});
    expectBoard({"r* b^"});
    EXPECT_EQ(level().steps, 20);
}

} // namespace
} // namespace qv::test
