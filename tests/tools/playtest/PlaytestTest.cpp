/*
 * Tests the playtester that plays levels without a player: its bots, its replays and its search
 * for faults. Odd boards, random or very large, are played to see that no fault turns up; then
 * boards are spoiled on purpose to see that the fault is found. A run is fixed by its trial, its
 * bot and its seed, which is why the failure messages give the seed and the moves. Most tests go
 * through play(), while others drive a Session themselves with start() and swipe().
 */
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include "data/props/PropsInfo.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "level/board/LevelNames.h"
#include "playtest/play/Reports.h"
#include "playtest/play/RestChecks.h"

namespace qv::playtest {
namespace {

using enum ElementType;
using testing::HasSubstr;
using testing::Optional;

// Takes the number a player sees, from 1, while installedTrial() counts from 0. If loading fails,
// the test is marked as failed but goes on with an empty trial.
Trial level(int number) {
    const auto trial = installedTrial(number - 1);
    EXPECT_TRUE(trial) << trial.failure().reason;
    return trial ? *trial : Trial{};
}

// A board that no designer would make: any kind anywhere, on top of any other.
Trial jumble(std::uint32_t seed) {
    // Seeds 1 to 200 differ in few bits; seed_seq spreads them out, so that neighbouring seeds do
    // not give similar boards.
    std::seed_seq scrambled{seed};
    RandomEngine random(scrambled);
    LevelFile file{{.targets = {{FishRed, 60}}, .steps = 15, .starScores = {1, 2, 3}}, 9, 9};
    for (const auto type : {FishRed, FishGreen, FishBlue, FishYellow}) file.properties.weights[type] = 0;
    for (const auto type : {SadFish, ColorfulFish, Hedgehog, CoralSeed, Numismatics}) file.properties.weights[type] = 2;
    file.blackPearlCreatorColumns = {2, 6};
    // Each call draws a number. Adding, removing or reordering calls therefore changes the board
    // behind a given seed, and seeds noted from earlier failures no longer lead to the same board.
    const auto place = [&](ElementType type, int status, int column, int row) {
        file.placements.push_back({type, status, randomInt(random, 1, 2), column, row});
    };

    const int beltRow = randomInt(random, 0, 8);
    const int wayColumn = randomInt(random, 0, 8);
    for (int i = 0; i < 9; ++i) {
        // Row -1 lies just outside the grid, so the collectors take no cell from the board.
        place(BlackPearlCollector, 0, i, -1);
        place(Conveyor, static_cast<int>(GEOrientation::Right), i, beltRow);
        // i % 8 is 0 for the two ends, 0 and 8, which get the marks; the cells between get the
        // way. i == 8 gives the far end status 1 and the others 0.
        place(i % 8 == 0 ? SnailWayMark : SnailWay, i == 8, wayColumn, i);
        for (int row = 0; row < 9; ++row) {
            // Both bounds are included, so one cell in 21 is left out: about 4 of the 81.
            if (randomInt(random, 0, 20) > 0) place(Random, 0, i, row);
        }
    }
    place(ConveyorEnd, static_cast<int>(GEOrientation::Left), 0, beltRow);
    place(ConveyorEnd, static_cast<int>(GEOrientation::Right), 8, beltRow);
    for (int i = 0; i < 36; ++i) {
        const PieceName& piece = randomOneOf(random, pieceNames());
        // Keeps a fire stack from being placed in the last column or row; other pieces may stand
        // there.
        const int last = piece.type == FireStack ? 7 : 8;
        const int column = randomInt(random, 0, last);
        // The collectors already have their place at row -1. Skipping one here means that fewer
        // than 36 extra pieces may be added.
        if (piece.type != BlackPearlCollector) place(piece.type, piece.status, column, randomInt(random, 0, last));
    }
    return {file};
}

TEST(Playtest, BoardsThatMixEveryKindShowNoFault) {
    int moves = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        const auto run = play(jumble(seed), randomBot, seed);
        ASSERT_EQ(run.fault, std::nullopt) << "seed " << seed << ", moves " << movesAsText(run.moves);
        moves += std::ssize(run.moves);
    }
    // 200 boards of 15 steps offer about 3000 moves, so this asks for half. Without it the test
    // would also pass if most boards ended before a move.
    EXPECT_GT(moves, 1500) << "most of these boards should be playable";
}

// Scaled down to fit the screen, the cells of these stand closer than a swipe must run to start a swap. Six colours
// keep the first refills from lining up again and again, and a target out of reach has every step played.
TEST(Playtest, BoardsScaledFarDownArePlayedToTheirEnd) {
    for (const auto& [columns, rows] : {std::pair{44, 5}, {5, 44}, {12, 30}, {20, 20}}) {
        LevelFile file{{.targets = {{FishRed, 1000}}, .steps = 10, .starScores = {1, 2, 3}}, columns, rows};
        for (const auto type : {FishRed, FishGreen, FishBlue, FishYellow, FishPurple, FishWhite})
            file.properties.weights[type] = 0;
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < rows; ++row) file.placements.push_back({Random, 0, 0, column, row});
        }
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            Session session;
            const auto run = play(session, {file}, randomBot, seed);
            const Level& played = session.level();
            const auto board = fmt::format("{} x {}, seed {}", columns, rows, seed);
            // Cells 0 and 1 are neighbours, so their distance is the size of a cell on the screen.
            // This proves that the board really was scaled down to less than half, which is the
            // case to be tested.
            EXPECT_LT(glm::distance(played.worldPosition(0), played.worldPosition(1)), cellSize / 2) << board;
            EXPECT_EQ(run.fault, std::nullopt) << board << ", moves " << movesAsText(run.moves);
            EXPECT_EQ(run.moves.size(), 10u) << board;
        }
    }
}

TEST(Playtest, ASeedAndItsMovesReplayARun) {
    const Trial trial = level(600);
    const auto run = play(trial, greedyBot, 7);
    const auto again = play(trial, greedyBot, 7);
    EXPECT_EQ(movesAsText(again.moves), movesAsText(run.moves));
    // Another seed must lead to other moves, or the equality above would say nothing about the
    // seed.
    EXPECT_NE(movesAsText(play(trial, greedyBot, 8).moves), movesAsText(run.moves));

    // Goes through the text form, as someone repeating a reported run would, and then swipes
    // without a bot. Equal frames show that the timing is repeated as well as the score.
    const auto moves = parseMoves(movesAsText(run.moves), trial.file);
    ASSERT_TRUE(moves);
    Session session;
    session.start(trial, 7);
    for (const Swap move : *moves) EXPECT_TRUE(session.swipe(move));
    EXPECT_EQ(session.level().score, run.score);
    EXPECT_EQ(session.frames, run.frames);
}

TEST(Playtest, TheTutorialScriptsRunToTheirLastPageAndTheWin) {
    for (const auto& [number, lastPage] : {std::pair{1, "Course_10"}, {2, "Course_14"}, {3, "Course_18"}}) {
        const Trial trial = level(number);
        int finished = 0;
        for (int seed = 1; seed <= 100; ++seed) {
            Session session;
            // play() comes first and && stops at a lost run, so the last page is looked up only
            // after a win.
            finished += play(session, trial, greedyBot, seed).won && session.pages.back() == lastPage;
        }
        // The bot may lose by bad luck, so five runs in a hundred are allowed to fail.
        EXPECT_GE(finished, 95) << "level " << number;
    }
}

TEST(Playtest, ARunTakesTheBoostersThatItIsGiven) {
    Trial trial = level(6);
    const auto iceLayers = [](const Session& session) {
        std::vector<int> statuses;
        for (const Block& block : session.level().board.blocks) {
            if (const GameElement* ice = block.layer(IceBlock)) statuses.push_back(ice->getElementStatus());
        }
        return statuses;
    };
    Session plain;
    plain.start(trial, 1);
    // Started with the same seed as the boosted session, so the two boards can be compared block
    // by block.
    const auto thick = iceLayers(plain);

    trial.boosters = {.addStep = true, .doubleScore = true, .useRecommendedProp = true};
    Session boosted;
    boosted.start(trial, 1);
    EXPECT_EQ(boosted.level().steps, plain.level().steps + 5);
    EXPECT_EQ(boosted.level().doubleFactor, 2);
    // The counts must agree before the layers are compared by index. It also means that no ice in
    // this level is used up by losing one layer.
    ASSERT_EQ(iceLayers(boosted).size(), thick.size());
    for (std::size_t i = 0; i < thick.size(); ++i) EXPECT_EQ(iceLayers(boosted)[i], thick[i] - 1);
    for (const auto type : {PropsType::AddStep, PropsType::Double, PropsType::Torch})
        EXPECT_EQ(PropsInfo::numOfProps(type), 0) << "each was given once and spent";
}

TEST(Playtest, TheChecksAtRestFindWhatIsWrong) {
    const std::pair<void (*)(Level&), const char*> cases[] = {
        {[](Level& level) { level.board[10].element->setVisible(false); }, "cannot be seen"},
        {[](Level& level) { level.board.exchange(10, 11); }, "stands elsewhere"},
        {[](Level& level) { level.board[10].element->remove(); }, "is not on the board"},
        {[](Level& level) { level.board[10].subElements.push_back(level.board[10].element); }, "in two cells"},
        {[](Level& level) { level.addPiece(Shark, 10); }, "without a cell"},
        {[](Level& level) { level.addPiece(BlackPearl, 10); }, "1 pearls are shown and 0 counted"},
        {[](Level& level) {
             // Three neighbours of one colour form a run, which a board at rest should already
             // have cleared.
             for (const int cell : {9, 10, 11}) level.board[cell].element->setElement(FishRed, 0);
         },
         "left standing"},
        {[](Level& level) {
             for (const int cell : level.board.cellsWhere([](auto& block) { return block.exists; }))
                 level.addLayer(SeaGrass, cell);
         },
         "there is none"},
    };
    for (const auto& [spoil, fault] : cases) {
        // The damage stays in the level, so each case gets a new session, which must be free of
        // faults before it is spoiled.
        Session session;
        session.start(level(4), 1);
        ASSERT_EQ(session.fault, std::nullopt);
        // The cast is unchecked and relies on start() having made a GameScene the running scene.
        // No frame passes between the damage and the check, so the game cannot react to it first.
        spoil(static_cast<GameScene*>(engine().runningScene())->level);
        EXPECT_THAT(findFaultAtRest(session.level()), Optional(HasSubstr(fault)));
    }
}

TEST(Playtest, AMissingAssetAndABoardThatNeverRestsAreFaults) {
    Session session;
    session.start(level(4), 1);
    // Looked up again for each swipe, because the first one changes the board.
    const auto anyMove = [&] { return legalSwaps(session.level().board).front(); };
    // Asking for the picture raises nothing here; the session's fault is read after the next
    // swipe.
    sprite("no-such-picture.png");
    session.swipe(anyMove());
    EXPECT_THAT(session.fault, Optional(HasSubstr("no-such-picture.png")));

    // An action without end keeps the layer busy, so swipe() has to give up waiting and report it.
    // This must come last, as the board does not rest again.
    session.level().elementLayer->run(forever(delay(1)));
    session.swipe(anyMove());
    EXPECT_THAT(session.fault, Optional(HasSubstr("does not come to rest")));
}

TEST(Playtest, MovesMustNameNeighbouringCells) {
    const LevelFile file{.columns = 3, .rows = 3};
    EXPECT_TRUE(parseMoves("0-1,4-7", file));
    // Cells are numbered row by row, 0 to 8. 2 and 3 follow each other but lie at the end of one
    // row and the start of the next; 0 and 4 touch only at a corner; 9 and 11 are off the board.
    // The rest are malformed.
    for (const auto* text : {"2-3", "0-4", "8-11", "9-8", "-1-0", "4", "a-b", "0-1,,1-2"})
        EXPECT_FALSE(parseMoves(text, file)) << text;
}

} // namespace
} // namespace qv::playtest
