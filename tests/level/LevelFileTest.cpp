/*
 * Writes small tile maps as XML text, hands them to the level reader and checks what comes back:
 * the parsed properties, the board resolved from them, or a failure with its reason. tmx() fills
 * in a default element list, step count and star scores, so a test names just what it is about.
 * Some tests stop at the parsed result, while others build a GameScene from it and play on with
 * the fixture's helpers. The last three put very long searches to the board code, through a sketch
 * or a Board filled by hand, to see that they end.
 */
#include <cmath>
#include <cstdlib>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/nodes/RadialTimer.h"
#include "foundation/cipher/Cipher.h"
#include "level/LevelTest.h"
#include "level/board/Paths.h"

namespace qv::test {
namespace {

using enum ElementType;
using Reading = LevelTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

struct Tile {
    std::string type;
    int column;
    int row;
};

// A map of 3 x 3 cells, unless told otherwise.
std::string tmx(std::map<std::string, std::string> properties, const std::vector<Tile>& tiles = {}, int columns = 3,
                int rows = 3) {
    // std::map::insert leaves a key alone that is already there, so the caller's values win over
    // these three defaults.
    properties.insert({{"Element", "FishRed,FishBlue"}, {"Step", "9"}, {"Score", "1,2,3"}});
    std::string text =
        fmt::format(R"(<map width="{}" height="{}" tilewidth="10" tileheight="10"><properties>)", columns, rows);
    for (const auto& [name, value] : properties)
        text += fmt::format(R"(<property name="{}" value="{}"/>)", name, value);
    std::string objects;
    text += R"(</properties><tileset firstgid="1">)";
    // The id is raised while its tile is written, so the object that follows uses the next number.
    // With firstgid 1 that is the tile's own gid: the first tile has id 0 and its object gid 1.
    // Two entries of one type still get a tile each.
    for (int id = 0; const auto& [type, column, row] : tiles) {
        text += fmt::format(R"(<tile id="{}"><properties><property name="Type" value="{}"/></properties></tile>)", id++,
                            type);
        // x lies 4 units inside a cell that is 10 wide, so it is no exact multiple of the width.
        // Rows count from the bottom and y from the top: with 3 rows, row 0 gives y 20, row 2
        // gives 0, and row 3, above the board, gives -10.
        objects +=
            fmt::format(R"(<object gid="{}" x="{}" y="{}" height="10"/>)", id, column * 10 + 4, (rows - 1 - row) * 10);
    }
    return text + R"(</tileset><objectgroup name="Elements">)" + objects + "</objectgroup></map>";
}

// FishBlue without a number and FishGreen with 0 share what FishRed leaves of 100: (100 - 40) / 2
// = 30 each. Shark drops out of the spawn list, though it may be a target. Among the targets, the
// unknown name and the one without a count are passed over.
TEST_F(Reading, PropertiesSkipWhatTheyDoNotKnowAndShareTheWeightsLeft) {
    const auto parsed = parseLevel(tmx({{"Target", "FishRed:10,Shark:2,Bogus:5,IceBlock"},
                                        {"Element", "FishRed:40,FishBlue,FishGreen:0,Shark"},
                                        {"Props", "Torch"}}));
    ASSERT_TRUE(parsed);
    EXPECT_THAT(parsed->properties.targets, ElementsAre(Pair(FishRed, 10), Pair(Shark, 2)));
    EXPECT_EQ(parsed->properties.recommended, PropsType::Torch);
    const Level built(0, *parsed);
    EXPECT_THAT(built.spawn.genTypes, ElementsAre(FishRed, FishGreen, FishBlue));
    EXPECT_THAT(built.spawn.genProbabilities, ElementsAre(40, 30, 30));
}

// Where a fish shares a cell with a shark or a snail the fish gives way, whichever record comes
// first, while SadFish and FishBlue join into one sad blue fish. The shark in column 3 lies beyond
// the board's 3 columns and leaves no trace.
TEST_F(Reading, TheRecordsOfACellResolveToOnePiece) {
    const auto parsed = parseLevel(tmx({{"Element", "FishGreen"}}, {{"FishRed", 0, 0},
                                                                    {"Shark", 0, 0},
                                                                    {"Snail", 1, 0},
                                                                    {"FishRed", 1, 0},
                                                                    {"IceBlock_5", 2, 0},
                                                                    {"IceBlock_0", 0, 1},
                                                                    {"SadFish", 1, 1},
                                                                    {"FishBlue", 1, 1},
                                                                    {"SnailWayBegin", 2, 1},
                                                                    {"Line_Left", 0, 2},
                                                                    {"Bogus", 1, 2},
                                                                    {"Shark", 3, 2},
                                                                    {"BlackPearlCreator", 2, 2},
                                                                    {"BlackPearlCollector", 2, 2},
                                                                    {"BlackPearlCreator", 1, 3},
                                                                    {"BlackPearlCollector", 2, -1}}));
    ASSERT_TRUE(parsed);
    game = make<GameScene>(levelIndex, *parsed, boosters, menus);
    expectBoard({"g . .", "ice5 b~ snail", "shark snail g+ice"});
    // Line_Left in column 0 lies on the board's edge and makes no wall. A creator counts in the
    // row just above the board and a collector in the row just below it; the creator inside the
    // board, in column 2, is not listed.
    EXPECT_TRUE(level().board.walls.empty());
    EXPECT_THAT(level().board.blackPearlCreatorColumns, ElementsAre(1));
    EXPECT_THAT(level().board.blackPearlCollectorColumns, ElementsAre(2));
}

// At the start a score of 0 already reaches the marks 0 and -5, yet no star may be lit. The move
// then clears three red fish for 45 points, which passes the third mark of 30 too.
TEST_F(Reading, StarScoresOfZeroOrLessLightAtTheFirstPoints) {
    const auto parsed = parseLevel(tmx({{"Score", "0,-5,30"}}));
    ASSERT_TRUE(parsed);
    EXPECT_THAT(parsed->properties.starScores, ElementsAre(0, -5, 30));
    file.properties.starScores = parsed->properties.starScores;
    start({"r r g r"});
    EXPECT_FALSE(played("getstar") || findPicture("common-star-2.png"));
    move({3, 0}, {2, 0});
    EXPECT_TRUE(played("getstar") && findPicture("common-star-2.png"));
}

// Why the reader refuses a third star score of 0 or less: the gauge and its star marks are drawn in shares of it.
TEST_F(Reading, AThirdStarScoreOfZeroWouldLeaveTheGaugeAndItsStarsNowhere) {
    file.properties.starScores = {0, 0, 0};
    start({"r r g r"});
    const auto* gauge = find<RadialTimer>();
    ASSERT_TRUE(gauge);
    // 0 / 0 in floating point gives NaN, which equals nothing, itself included; hence isnan
    // instead of a comparison.
    EXPECT_TRUE(std::isnan(gauge->percentage()));
    EXPECT_FALSE(std::isfinite(findPicture("common-star-1.png")->x()));
}

// Level index 40 is read from level_41, as the file names count from 1. A board of 4096 x 257 has
// 1052672 cells, one row more than the limit of 1048576; the next test reads 4096 x 256, exactly
// the limit, without failure.
TEST_F(Reading, AFlawedFileFailsWithItsNameAndTheReason) {
    const std::pair<std::string, std::string> flaws[] = {
        {"", "missing"},
        {"<html/>", ""},
        {tmx({{"Target", "Shark:many"}}), "not a number"},
        {tmx({{"Element", "FishRed:nan"}}), "not a number"},
        {tmx({{"Step", ""}}), "not a number"},
        {tmx({{"Score", "5,6"}}), "three star scores"},
        {tmx({{"Score", "5,6,x"}}), "not a number"},
        {tmx({{"Score", "5,6,0"}}), "third star score"},
        {tmx({{"Score", "5,6,-1"}}), "third star score"},
        {tmx({}, {}, 4096, 257), "at most 1048576 cells"},
        {tmx({{"Element", "Numismatics"}}, {{"SeaGrass", 0, 0}}), "names no fish"},
        {tmx({}, {{"Dolphin", 2, 0}}), "sticks out"},
    };
    for (const auto& [text, reason] : flaws) {
        device.files.putAsset("data/level_41.tmx.bin", CommonUtils::encryptBytes(text));
        const auto scene = GameScene::create(levelIndex, {}, menus);
        ASSERT_FALSE(scene) << text;
        EXPECT_THAT(scene.failure().reason, testing::AllOf(HasSubstr("level_41.tmx.bin"), HasSubstr(reason)));
    }
}

TEST_F(Reading, ABoardMayBeAsLargeAsItsCellsFitInMemory) {
    const auto wide =
        parseLevel(tmx({{"Target", "FishRed:30"}},
                       {{"FishRed", 40, 4}, {"FishRed", 41, 4}, {"FishGreen", 42, 4}, {"FishRed", 43, 4}}, 44, 5));
    ASSERT_TRUE(wide);
    game = make<GameScene>(levelIndex, *wide, boosters, menus);
    engine().replaceScene(game);
    // This scene is built without start(), so the wait and the tap that sends the introductions
    // away are repeated here.
    device.waitUntil([&] { return !game->isBusy() || game->tutorial.isShowing(); });
    if (game->tutorial.isShowing()) device.tap({1, 1});
    settle();
    move({43, 4}, {42, 4});
    // The swap lines up red fish in columns 40 to 42. More than 3 may be counted, because this map
    // names red and blue fish to spawn and a cascade can clear further ones.
    EXPECT_GE(realized(FishRed), 3);
    EXPECT_TRUE(parseLevel(tmx({}, {}, 4096, 256)));
}

// Trying every path through the field would take for ever, so the level is laid in a child process that an alarm ends.
TEST_F(Reading, AWayThatLeadsNowhereIsGivenUpQuickly) {
    Sketch field(9, "_+way _+way _+way _+way _+way _+way _+way _+way _+way");
    // "_+way" is five characters long, so this turns the top-left cell into the mark and leaves
    // the steps beside it as they are.
    field[0].replace(0, 5, "mark");
    const auto lay = [&] {
        // The alarm's signal ends the child after 10 seconds, which is not an exit with code 0.
        // Failures noted in the child do not reach the parent, so they are passed on through the
        // exit code, together with the check that the way holds a single cell.
        alarm(10);
        start(field);
        std::exit(HasFailure() || level().board.snailWays.at(0).size() != 1 ? 1 : 0);
    };
    EXPECT_EXIT(lay(), testing::ExitedWithCode(0), "");
}

// Steps fill the board, and the way winds through all of them to an end in the top-left corner.
TEST_F(Reading, AWayAsLongAsTheBoardIsLargeIsFollowedToItsEnd) {
    // Laid row by row, to the right and then back to the left, a way ends on the left side after
    // an even number of rows. An odd number would put the end mark on the wrong side.
    constexpr int columns = 256, rows = 512;
    Board board(columns, rows);
    for (Block& block : board.blocks) {
        block.exists = true;
        block.subElements.push_back(make<GameElement>(SnailWay));
    }
    board[0].subElements.push_back(make<GameElement>(SnailWayMark, SnailWayMarkStatus::Begin));
    const int end = board.cellAt(0, rows - 1);
    // The mark takes the place of the step on this cell, whereas the begin mark above is added to
    // one.
    board[end].subElements = {make<GameElement>(SnailWayMark, SnailWayMarkStatus::End)};
    const Cells way = findSnailWay(board, 0);
    EXPECT_EQ(way.size(), board.blocks.size());
    EXPECT_EQ(way.back(), end);
}

// The board is empty, and its columns are chained from top to bottom by channels: whether its first cell can be fed
// is found by climbing through every cell.
TEST_F(Reading, AClimbThroughEveryCellOfTheLargestBoardComesToItsEnd) {
    constexpr int columns = 256, rows = 4096;
    Board board(columns, rows);
    for (Block& block : board.blocks) block.exists = true;
    // The top of a column is the way out of a channel whose way in is the bottom of the next
    // column, where the climb goes on. 255 channels join the 256 columns, and the tag of an exit
    // repeats its channel's key.
    for (int column = 0; column + 1 < columns; ++column) {
        const int exit = board.cellAt(column, rows - 1);
        board[exit].subElements.push_back(make<GameElement>(Channel, ChannelType::Out));
        board[exit].subElements.back()->setTag(column);
        board.channels[column] = {{ChannelType::Out, exit}, {ChannelType::In, board.cellAt(column + 1, 0)}};
    }
    EXPECT_TRUE(board.isNearbyCanForFull(0));
    // The wall cuts the climb at its first step, between rows 0 and 1 of the first column.
    board.walls.emplace(board.cellAt(0, 1), 0);
    EXPECT_FALSE(board.isNearbyCanForFull(0));
}

} // namespace
} // namespace qv::test
