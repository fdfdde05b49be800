/*
 * Tests how a level ends, by a win, a loss, a lack of steps or the pause dialog, and what that
 * does to lives, diamonds, records, tasks and the menu that follows. Many tests go through
 * playOneMove(), where the steps and the reds needed decide the outcome. Dialogs are then answered
 * by tapping their texts or pictures, and the menus that were asked for are read from
 * menus.visits. Results and props carry over from one level to the next within a test, so the
 * order of its moves matters.
 */
#include "data/progress/AchievementInfo.h"
#include "data/progress/LifeUtils.h"
#include "data/progress/PassInfo.h"
#include "data/progress/TaskInfo.h"
#include "data/props/PropsInfo.h"
#include "foundation/host/Device.h"
#include "foundation/store/StoredValue.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Palette.h"
#include "level/LevelTest.h"
#include "level/dialogs/GameFailedLayer.h"
#include "level/dialogs/GameSuccessLayer.h"
#include "level/dialogs/Podium.h"
#include "level/dialogs/StepOverLayer.h"

namespace qv::test {
namespace {

using enum ElementType;
using Outcome = GameScene::Outcome;
using testing::ElementsAre;

class Ending : public LevelTest {
protected:
    // The red fish from column 3 joins those in columns 0 and 1, which makes one run of 3 reds for
    // 45 points. It wins if redsNeeded is 3; with 9 needed and a single step, the steps run out.
    // The wait at the end gives the next dialog time to open.
    void playOneMove(int steps, int redsNeeded, const std::string& rest = "") {
        file.properties.steps = steps;
        file.properties.targets = {{FishRed, redsNeeded}};
        start({"r r g r" + rest});
        move({3, 0}, {2, 0});
        device.wait(1);
    }

    void press(std::string_view key) {
        tapText(device, localized(key));
        device.wait(1);
    }

    // The reward comes in through the host, and a frame is stepped so that it can take effect. In
    // the tests below it is worth five steps.
    void finishVideo() {
        VideoAds::show(VideoAds::storeTag);
        device.host.callBack("videoReward");
        device.step();
    }

    static void passLevels(int levels, int stars) {
        for (int level = 0; level < levels; ++level) PassInfo::getInstance().pass(level, stars, 10);
    }

    // Wins the level with three stars, after the levels before it were won with `starsBefore`.
    void winWithTheLifeSpent(int starsBefore) {
        // Passes the levels from 0 up to the one before levelIndex, so that the win itself is a
        // new one.
        passLevels(levelIndex, starsBefore);
        LifeUtils::useOneLife();
        // The run's 45 points just reach the third star, and no step is left to add a bonus.
        file.properties.starScores = {10, 20, 45};
        playOneMove(1, 3);
        device.wait(4);
        EXPECT_EQ(LifeUtils::getLives(), 5) << "the win gives the life back";
    }
};

TEST_F(Ending, WithNothingLeftTheLevelIsWonWithoutABanner) {
    playOneMove(1, 3);
    EXPECT_TRUE(find<GameSuccessLayer>());
    EXPECT_FALSE(played("v_bonustime"));
}

TEST_F(Ending, BonusTimeTurnsStepsIntoSpecialsAndTheRestIntoScore) {
    playOneMove(11, 3, " . b+snow");
    EXPECT_EQ(game->outcome(), Outcome::Won);
    EXPECT_EQ(level().steps, 0);
    EXPECT_EQ(count(FishGreen), 0);
    // The move takes 1 of the 11 steps and 9 are paid out, each with 20 points for every column.
    // That leaves one for a special.
    const int spareSteps = 9 * level().board.columns() * 20;
    EXPECT_THAT(level().score - 45 - spareSteps - 100, testing::AnyOf(20, 40))
        << "the green fish, and perhaps the blue";
    EXPECT_EQ(realized(FishRed), 3);
}

TEST_F(Ending, AWinIsRecordedAndGivesTheLifeBack) {
    winWithTheLifeSpent(3);
    EXPECT_EQ(PassInfo::getInstance().getPassed().at(levelIndex).stars, 3);
    EXPECT_TRUE(played("star_3") && played("highscore"));
    press("Next");

    playOneMove(1, 3);
    EXPECT_TRUE(findText(localized("HistoryScore", 45)));
    // Still 1, although the level has been won twice by now.
    EXPECT_EQ(AchievementInfo::getInstance().recordOf(AchievementType::ThreeStars).progress, 1);
    tapPicture(device, "common-close.png");

    levelIndex = 7;
    playOneMove(1, 3);
    press("Next");
    // Next leads on to level 41 and closing the dialog to the map there. Level 7 has many passed
    // levels after it, and there Next goes to the map at 7, not to the start of 8.
    EXPECT_THAT(menus.visits, ElementsAre("start 41", "map 41", "map 7"));
}

// The life was spent on the way in: a win gives it back, a loss keeps it.
TEST_F(Ending, AWinCountsForTodaysTasksAndALossCostsTheLifeAndNothingElse) {
    using enum DailyTaskType;
    // Stores a set of four tasks under the current device time, so that the tasks and their order
    // are known and count as today's.
    auto set = encryptEach({std::to_string(CommonUtils::deviceTime())});
    set.emplace_back(encryptEach({"2|0|0", "4|0|0", "7|0|0", "14|0|0"}));
    StoredValue{StoreGroup::base, "FEF396D5-CFD8-41DE-B6AA-8CEBBD2FEF10"}.setValue(set);
    const auto progress = [] {
        std::vector<std::pair<DailyTaskType, int>> amounts;
        for (const auto& task : TaskInfo::getInstance().getDailyTasks()) amounts.emplace_back(task.type, task.progress);
        return amounts;
    };
    winWithTheLifeSpent(1);
    EXPECT_THAT(progress(), ElementsAre(std::pair(WinNewLevels, 1), std::pair(ThreeStars, 1), std::pair(CollectRed, 3),
                                        std::pair(MakeLine, 0)));

    const int diamonds = PropsInfo::numOfProps(PropsType::Diamonds);
    LifeUtils::useOneLife();
    playOneMove(1, 9);
    // Closes the offer of more steps, which is what turns this into a loss.
    tapPicture(device, "common-close.png");
    EXPECT_TRUE(find<GameFailedLayer>());
    EXPECT_EQ(LifeUtils::getLives(), 4);
    EXPECT_EQ(PropsInfo::numOfProps(PropsType::Diamonds), diamonds);
    EXPECT_EQ(PassInfo::getInstance().getPassed().at(levelIndex).stars, 3);
    // The reds of a lost level count as well: 3 from the win and 3 from this move.
    EXPECT_THAT(progress(), ElementsAre(std::pair(WinNewLevels, 1), std::pair(ThreeStars, 1), std::pair(CollectRed, 6),
                                        std::pair(MakeLine, 0)));
}

TEST_F(Ending, NextLeadsToTheLockWhenTheNextGroupIsClosed) {
    // Also sets the level to be played: 0 to 28 are passed, 29 is won here, and 30 lies behind the
    // lock.
    passLevels(levelIndex = 29, 1);
    playOneMove(1, 3);
    press("Next");
    EXPECT_THAT(menus.visits, ElementsAre("select 30"));
}

TEST_F(Ending, ANewBestScoreMovesUpTheCachedRanking) {
    // Enters 50 as the player's own score, where 0 means that the rows give it no new place. It
    // comes second between 90 and 10 in place of the old 5, and third after two scores of 90.
    // After three of them it gets no place, and an own score of 70 is not replaced by it.
    const auto placeAmong = [](std::vector<RankPlayer> rows) { return enterOwnScore(rows, 50).value_or(0); };
    const RankPlayer high{.score = 90};
    const RankPlayer low{.score = 10};
    EXPECT_EQ(placeAmong({high, low, {.did = "headless-device", .score = 5}}), 2);
    EXPECT_EQ(placeAmong({high, high}), 3);
    EXPECT_EQ(placeAmong({high, high, high}), 0);
    EXPECT_EQ(placeAmong({{.did = "headless-device", .score = 70}, low}), 0);

    RankInfo::getInstance().ranks[levelIndex] = {{.name = "Marina", .score = 10}};
    playOneMove(1, 3);
    EXPECT_TRUE(findText("Marina") && findText(localized("Me")));
    EXPECT_EQ(findText(localized("Rank"))->color(), Palette::body);
    // The dialog has shown the player among the cached rows, yet the list itself is dropped after
    // the win.
    EXPECT_FALSE(RankInfo::getInstance().ranks.contains(levelIndex));
}

TEST_F(Ending, OutOfStepsSellsFiveMoreForExactlyTheirPrice) {
    // Leaves the player one diamond short of 120. The first tap therefore leads to the store, and
    // after one more diamond the same tap spends them all.
    PropsInfo::changeNumOfProps(PropsType::Diamonds, 59);
    playOneMove(1, 9);
    tapText(device, "120");
    EXPECT_THAT(menus.visits, ElementsAre("store"));
    PropsInfo::changeNumOfProps(PropsType::Diamonds, 1);
    tapText(device, "120");
    EXPECT_EQ(PropsInfo::numOfProps(PropsType::Diamonds), 0);
    EXPECT_EQ(level().steps, 5);
    EXPECT_FALSE(find<StepOverLayer>() || game->isBusy());
}

// clang-format off
// Steps are sold only where they can still be used: while a move is left, or a deal can make one.
TEST_F(Ending, OutOfStepsOnABoardThatNoDealMendsIsLostAtOnce) {
    spareMove = false;
    const struct { Sketch board; At from, to; bool offered; } cases[] = {
        {{"r r g r . b b y b"},         {3, 0}, {2, 0}, true},  // a move is left
        {{"r r g r . b y b . b"},       {3, 0}, {2, 0}, true},  // the blues can be dealt into a line
        {{"r r g r . b y b"},           {3, 0}, {2, 0}, false}, // no three of a kind
        {{"puff puff1 puff . r r g r"}, {7, 0}, {6, 0}, false}, // pufferfish of two sizes never line up
        {{"r* g . b . b . b"},          {0, 0}, {1, 0}, false}, // no three cells in a line
    };
    for (const auto& [board, from, to, offered] : cases) {
        SCOPED_TRACE(board.front());
        // Brings the diamonds to exactly 120, whatever the last case left, so that 0 or 120 at the
        // end tells whether steps were sold.
        PropsInfo::changeNumOfProps(PropsType::Diamonds, 120 - PropsInfo::numOfProps(PropsType::Diamonds));
        file.properties.steps = 1;
        file.properties.targets = {{FishRed, 9}};
        start(board);
        move(from, to);
        device.wait(1);
        EXPECT_EQ(game->outcome(), offered ? Outcome::OutOfSteps : Outcome::Lost);
        EXPECT_EQ(find<GameFailedLayer>() != nullptr, !offered);
        if (find<StepOverLayer>()) tapText(device, "120");
        EXPECT_EQ(PropsInfo::numOfProps(PropsType::Diamonds), offered ? 0 : 120);
        EXPECT_EQ(level().steps, offered ? 5 : 0);
        settle();
    }
}
// clang-format on

TEST_F(Ending, DecliningTheOfferLosesAndALateVideoOpensNothing) {
    playOneMove(1, 9);
    tapPicture(device, "common-close.png");
    EXPECT_TRUE(findText("3/9"));
    // The offer has been declined by now. The five steps are still added, but the level stays lost
    // and its dialog stays open.
    finishVideo();
    EXPECT_EQ(level().steps, 5);
    EXPECT_EQ(game->relifeCount, 1);
    EXPECT_TRUE(game->isBusy() && find<GameFailedLayer>());
    press("RetryAgain");
    EXPECT_THAT(menus.visits, ElementsAre("start 40"));
}

TEST_F(Ending, AVideoTakesBackTheOfferButNeverOpensInputInMidMove) {
    playOneMove(1, 9, " . b b y b");
    finishVideo();
    EXPECT_FALSE(find<StepOverLayer>() || game->isBusy());
    swipe({8, 0}, {7, 0});
    // This one ends while the swipe is still being played out. The steps go from 0 to 5, to 4 with
    // the swipe and to 9 with the second video, and the game stays busy.
    finishVideo();
    EXPECT_TRUE(game->isBusy());
    settle();
    EXPECT_EQ(level().steps, 9);
    EXPECT_EQ(game->relifeCount, 2);
}

TEST_F(Ending, AVideoInBonusTimeIsPaidOutAsBonus) {
    std::vector<int> scores;
    for (const bool watched : {false, true}) {
        file.properties.steps = 4;
        file.properties.targets = {{FishRed, 3}};
        start({"r r g r"});
        swipe({3, 0}, {2, 0});
        ASSERT_TRUE(device.waitUntil([&] { return level().levelEnded; }));
        if (watched) finishVideo();
        // The move leaves 3 of the 4 steps. The video adds its 5 before bonus time has spent any,
        // so they are paid out with the rest.
        EXPECT_EQ(level().steps, watched ? 8 : 3);
        ASSERT_TRUE(device.waitUntil([&] { return find<GameSuccessLayer>() != nullptr; }));
        EXPECT_EQ(level().steps, 0);
        EXPECT_EQ(game->relifeCount, watched ? 1 : 0);
        scores.push_back(level().score);
    }
    EXPECT_EQ(scores[1] - scores[0], 5 * level().board.columns() * 20) << "a spare step is worth a line";
}

// The move that takes a butterfly to the top might still have met the targets.
TEST_F(Ending, AVideoGivesStepsWhileAButterflyIsAtTheTop) {
    spareMove = false;
    file.properties.steps = 5;
    // The shark serves as a clock: it enters column 8 only when the turn ends, so the video falls
    // between the turn end and the loss.
    start({"fly . r r g r . shark b"});
    swipe({5, 0}, {4, 0});
    ASSERT_TRUE(device.waitUntil([&] { return block({8, 0}).holds(Shark); })); // the turn has ended
    finishVideo();
    EXPECT_EQ(level().steps, 9);
    EXPECT_EQ(game->relifeCount, 1);
    device.wait(1);
    EXPECT_TRUE(find<GameFailedLayer>());
}

TEST_F(Ending, PauseLeadsBackToTheLevelToARetryOrToTheMap) {
    start({"r"});
    // Cancel has to come first, as it must lead back to a level that can be paused again. It
    // leaves no visit behind, so only the two confirmed ways are listed.
    for (const auto& [wayOut, answer] : {std::pair("Quit", "Cancel"), {"Retry", "Confirm"}, {"Quit", "Confirm"}}) {
        tapPicture(device, "play-pause.png");
        device.wait(1);
        press(wayOut);
        EXPECT_TRUE(findText(localized("LostALife")));
        press(answer);
    }
    EXPECT_THAT(menus.visits, ElementsAre("start 40", "map 40"));
}

TEST_F(Ending, FewStepsWarnOnceAndMoreStepsCalmTheCounter) {
    file.properties.steps = 6;
    start({"r"});
    passTurn();
    passTurn();
    EXPECT_EQ(std::ranges::count(device.audio.played, "stepless"), 1);
    // Two turns took the steps from 6 to 4, with a single warning. The video makes them 9, and the
    // counter must then have no action running.
    finishVideo();
    EXPECT_EQ(findText("9")->actionCount(), 0);
}

} // namespace
} // namespace qv::test
