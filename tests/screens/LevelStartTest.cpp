/*
 * Follows a level from its button on the map through the start dialog into play, and checks what
 * each step costs in lives, boosters and diamonds. The dialog gives way to the store or to the
 * refill of lives when something is lacking, and comes back when they close, so many tests tap a
 * chain of windows and then count what the player still owns. Level indices start at 0 while the
 * numbers on screen start at 1. Saved progress is arranged before launch(), and balances may also
 * be changed while a dialog is open.
 */
#include <fmt/format.h>

#include "data/progress/LevelGroup.h"
#include "data/progress/LifeUtils.h"
#include "engine/ui/ScrollView.h"
#include "foundation/cipher/Cipher.h"
#include "foundation/course/CourseUtils.h"
#include "level/GameScene.h"
#include "level/board/LevelFile.h"
#include "level/dialogs/PropsPurchaseLayer.h"
#include "level/dialogs/StepOverLayer.h"
#include "level/rules/Hint.h"
#include "screens/GameTest.h"
#include "screens/map/MenuScene.h"
#include "screens/start/LevelSelectedLayer.h"
#include "screens/start/LivesPurchaseLayer.h"

namespace qv::test {
namespace {

using enum PropsType;

class LevelStart : public GameTest {
protected:
    // The pieces of a nine-slice drawn as one.
    static Rect holeIn(const std::vector<Rect>& pieces) {
        // Without this, front() would be called on an empty vector. The empty rectangle makes the
        // caller's comparison fail instead.
        if (pieces.empty()) return {};
        Rect hole = pieces.front();
        for (const Rect& piece : pieces) {
            // The right and top edges are taken before x and y move, since they are computed from
            // them. With a hole from 10 to 20 and a piece from 0 to 10, right is 20, x becomes 0
            // and the width 20; moving x first would give a right edge of 10 and lose half of it.
            const float right = std::max(hole.right(), piece.right());
            const float top = std::max(hole.top(), piece.top());
            hole.x = std::min(hole.x, piece.x);
            hole.y = std::min(hole.y, piece.y);
            hole.width = right - hole.x;
            hole.height = top - hole.y;
        }
        return hole;
    }

    static testing::AssertionResult introducesBooster(PropsType type) {
        return shows(PropsInfo::getName(type) + " - " + PropsInfo::getIntro(type));
    }

    void spendLives(int count) {
        while (count-- > 0) LifeUtils::useOneLife();
    }

    // Taps through the level's introductions.
    GameScene& play() {
        tapText("Start");
        GameScene& game = *find<GameScene>();
        // At most 200 taps of 0.3 seconds, so a level that never becomes free ends the loop after
        // a minute of game time instead of hanging the test.
        for (int taps = 0; taps < 200 && game.isBusy(); ++taps) {
            device.tap({5, 5});
            wait(0.3f);
        }
        return game;
    }
};
IN_BOTH_LANGUAGES(LevelStart);

TEST_P(LevelStart, TakesALifeAndOnlyTheChosenBoosters) {
    win(9);
    skipTutorials();
    putLevel(9);
    for (const auto type : {AddStep, Double}) CourseUtils::propsNeedCourseAndOver(static_cast<int>(type));
    own(Double, 1);
    // Enough for exactly one AddStep, so a balance of 0 later on proves both the purchase and its
    // price.
    own(Diamonds, PropsInfo::priceOfCoins(AddStep));
    launch();
    tapLevel(9);
    const int steps = readLevel(9)->properties.steps;
    EXPECT_TRUE(says("TargetInSteps", steps));

    tapProp(Double);
    EXPECT_EQ(countPictures("window-start-select.png"), 1);
    // The second tap takes the choice back. That is why this booster is still owned after the
    // level has started.
    tapProp(Double);
    // None is owned, so the tap opens the store in place of the dialog.
    tapProp(AddStep);
    EXPECT_FALSE(find<LevelSelectedLayer>());
    close();
    ASSERT_TRUE(find<LevelSelectedLayer>()) << "it comes back when nothing was bought, too";
    EXPECT_EQ(countPictures("window-start-select.png"), 0);

    tapProp(AddStep);
    tapPicture("common-diamond-s.png");
    wait(1);
    close();
    EXPECT_EQ(diamonds(), 0);
    // The booster that was just bought comes back already chosen, without another tap.
    EXPECT_EQ(countPictures("window-start-select.png"), 1);

    // The chosen AddStep is worth five steps on top of the number in the level's file. It is used
    // up, and the start has taken one life of the five.
    EXPECT_EQ(play().level.steps, steps + 5);
    EXPECT_EQ(LifeUtils::getLives(), 4);
    EXPECT_EQ(PropsInfo::numOfProps(AddStep), 0);
    EXPECT_EQ(PropsInfo::numOfProps(Double), 1);
}

TEST_P(LevelStart, TheFourthLevelGivesAndExplainsEachBoosterOnce) {
    win(3);
    putLevel(3, "Torch");
    launch();
    // The third level, index 2, must not give anything yet; the gift belongs to index 3.
    tapLevel(2);
    EXPECT_EQ(PropsInfo::numOfProps(AddStep), 0);
    close();

    tapLevel(3);
    EXPECT_TRUE(says("Course_23"));
    const Node& box = *findPicture("common-mg1.png");
    // The shade is drawn in pieces around a square hole. Joined together, the pieces of the square
    // must match the box exactly in place and size.
    EXPECT_EQ(holeIn(drawnPiecesOf("course-shade-square.png")), Rect::around(worldCentre(box), box.size()));
    tapAnywhere();
    for (const auto type : {AddStep, Double, Torch}) {
        EXPECT_TRUE(shows(PropsInfo::getName(type) + " - " + PropsInfo::getIntro(type)));
        // This tap must have no effect while a booster is being explained. If it started the
        // level, the next tapProp would find no dialog.
        tapText("Start"); // under the shade
        // Tapping the booster ends its explanation, brings up the next one and chooses the
        // booster, which is why three marks are counted afterwards.
        tapProp(type);
    }
    EXPECT_EQ(countPictures("window-start-select.png"), 3);
    close();
    // A second visit neither teaches nor gives again: no finger appears, and the player still has
    // one of each.
    tapLevel(3);
    EXPECT_FALSE(findPicture("course-finger.png"));
    for (const auto type : {AddStep, Double, Torch}) EXPECT_EQ(PropsInfo::numOfProps(type), 1);
}

// A finger that comes down on a free booster while the dialog pops in may lift when a lesson stands already.
TEST_P(LevelStart, ABoosterHeldThroughThePopInWaitsForTheBoostersLesson) {
    win(3);
    putLevel(3, "Torch");
    launch();
    tapOn(device, levelButton(3));
    // The dialog is still popping in at this moment, and the finger comes down before the lesson
    // exists.
    wait(0.4f);
    const Vec2 button = worldCentre(*findPicture(PropsInfo::getSpriteName(AddStep, PropsSize::Medium)));
    engine().touches().begin(button);
    ASSERT_TRUE(device.waitUntil([] { return says("Course_23"); }));
    // The finger lifts after the lesson has come up. The booster takes the tap, but the
    // introduction of the next one has to wait its turn.
    engine().touches().end(button);
    wait(0.1f);
    EXPECT_FALSE(introducesBooster(Double)) << "over the boosters' lesson";

    tapAnywhere();
    EXPECT_FALSE(says("Course_23"));
    // AddStep is passed over because the held tap has already dealt with it, so the introductions
    // go on with Double.
    EXPECT_TRUE(introducesBooster(Double));
    for (const auto type : {Double, Torch}) tapProp(type);
    close();
    EXPECT_FALSE(find<LevelSelectedLayer>());
}

TEST_P(LevelStart, AFreeBoosterTappedWhileTheDialogPopsInLeavesTheDialogClosable) {
    win(3);
    putLevel(3, "Torch");
    // Marks the boosters' common lesson as over but leaves the introductions of the single
    // boosters, so the early tap meets those directly.
    CourseUtils::setOver(CourseIdx::Boosters);
    launch();
    tapOn(device, levelButton(3));
    wait(0.4f);
    tapProp(AddStep);
    ASSERT_TRUE(introducesBooster(Double));
    for (const auto type : {Double, Torch}) tapProp(type);
    EXPECT_FALSE(findPicture("course-finger.png"));
    // Closing works only if no introduction is left over the dialog, whose shade would swallow the
    // tap.
    close();
    EXPECT_FALSE(find<LevelSelectedLayer>());
}

// A gift that cannot be written yet is kept for the next write, and so the player holds it.
TEST_P(LevelStart, AFreeBoosterIsShownAsOwnedWhileItWaitsToBeWritten) {
    win(3);
    putLevel(3, "Torch");
    launch();
    failWritesFrom(0);
    tapLevel(3);
    for (const auto type : {AddStep, Double, Torch}) EXPECT_EQ(PropsInfo::numOfProps(type), 1);
    EXPECT_THAT(visibleTexts(), testing::Not(testing::Contains("＋")));
}

TEST_P(LevelStart, TheLevelsNumberOverItsStepsIsShownWhole) {
    win(368);
    // Wins alone do not open the group of this level, so it is unlocked separately.
    LevelGroup::getInstance().unlock(LevelGroup::getGroupIndex(368));
    skipTutorials();
    for (const auto type : {AddStep, Double}) CourseUtils::propsNeedCourseAndOver(static_cast<int>(type));
    putLevel(368);
    launch();
    tapLevel(368);
    play();
    const Node* number = findText(localized("Level", 369));
    ASSERT_TRUE(number);
    // A scale of 1 means that the three digits fit without being shrunk. The box is in the
    // parent's coordinates, so it runs from 0 to the parent's width.
    EXPECT_EQ(number->scale().x, 1);
    const Rect box = number->boundingBox();
    EXPECT_GE(box.x, 0) << "inside the score panel";
    EXPECT_LE(box.right(), number->parent()->width());
}

TEST_P(LevelStart, WithoutALifeItOffersPacksAndARefill) {
    spendLives(5);
    own(LifeIntermediate, 1);
    // One short of the 100 that a refill costs, so the first attempt must lead to the offer of
    // free diamonds and leave the lives alone.
    own(Diamonds, 99);
    launch();
    tapLevel(0);
    tapText("Start");
    EXPECT_FALSE(find<LevelSelectedLayer>());
    EXPECT_TRUE(shows("(0/5)"));

    // The only LifeIntermediate raises the lives from 0 to 3. The next tap finds none left and
    // opens its purchase.
    tapProp(LifeIntermediate);
    EXPECT_TRUE(shows("(3/5)"));
    tapProp(LifeIntermediate);
    EXPECT_TRUE(find<PropsPurchaseLayer>());
    close();

    tapText("LifeRefull");
    EXPECT_TRUE(says("FreeCoinByVideo"));
    close();
    own(Diamonds, 100);
    tapText("LifeRefull");
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(LifeUtils::getLives(), 5);
    EXPECT_FALSE(find<LivesPurchaseLayer>());

    // The refill has closed its own window and the start dialog is back, so the level can be
    // started without returning to the map.
    tapText("Start");
    EXPECT_TRUE(find<GameScene>());
    EXPECT_FALSE(CourseUtils::isNeedCourse(CourseIdx::FirstLevel));
}

TEST_P(LevelStart, LivesThatFillUpByThemselvesAreNotSold) {
    own(Diamonds, 200);
    launch();
    tap(findPicture("map-top-power.png")->parent());
    EXPECT_TRUE(shows("(5/5)"));
    EXPECT_TRUE(says("LifeHaveFull"));
    EXPECT_FALSE(says("LifeRefull"));
    // The button for full lives must do nothing, although the 200 diamonds would pay for a refill.
    tapText("LifeHaveFull");
    EXPECT_EQ(diamonds(), 200);
    close();

    // Filled while the dialog is open, the button only greys: its price stays on it.
    spendLives(1);
    tap(findPicture("map-top-power.png")->parent());
    EXPECT_TRUE(shows("(4/5)"));
    // 900 seconds are the 15 minutes that one life takes, so the fifth comes back while the dialog
    // stays open.
    stayAway(900);
    EXPECT_TRUE(says("LifeFull"));
    EXPECT_FALSE(says("LifeHaveFull"));
    tapText("LifeRefull");
    EXPECT_EQ(diamonds(), 200);
    EXPECT_TRUE(find<LivesPurchaseLayer>());
}

TEST_P(LevelStart, ALevelThatCannotBeReadCostsNoLife) {
    const auto breakLevel = [this] { device.files.putAsset("data/level_1.tmx.bin", "rubbish"); };
    launch();
    tapLevel(0);
    // The file is spoilt after the dialog has read it, so the failure comes when the level itself
    // is loaded. The player must land on the map again with the life unspent.
    breakLevel();
    tapText("Start");
    EXPECT_TRUE(find<MenuScene>());
    EXPECT_TRUE(says("SceneFailed"));
    EXPECT_EQ(LifeUtils::getLives(), 5);

    wait(2);
    // This time the file is already bad when the dialog opens, and the dialog reports it both on
    // opening and on Start.
    tapLevel(0);
    EXPECT_TRUE(says("LevelUnreadable"));
    wait(2);
    tapText("Start");
    EXPECT_TRUE(says("LevelUnreadable"));
    EXPECT_EQ(LifeUtils::getLives(), 5);
    // The exchange takes the expected complaints out of the log while checking that they all
    // concern this one file.
    EXPECT_THAT(std::exchange(device.log.badAssets, {}), testing::Each(testing::StartsWith("level_1.tmx.bin")));
}

TEST_P(LevelStart, TheRankingListsTheBestOrSaysWhyNot) {
    win(1);
    // The rivals score 400, 800, 1200 and 1600 in the first level. A third place therefore means
    // that just 1600 and 1200 beat the player.
    for (int rival = 1; rival <= 4; ++rival) {
        askServer("loadInfo", fmt::format(R"({{"did":"rival{}","gid":"","nick":""}})", rival));
        askServer("syncPassed",
                  fmt::format(R"({{"did":"rival{}","gcid":"","levels":"0|","scores":"{}|","stars":"1|"}})", rival,
                              400 * rival));
    }
    launch();
    const auto openRanking = [this](int level) {
        tapLevel(level);
        tapPicture("window-start-rank.png");
    };
    const auto back = [this] { close(), close(); };

    openRanking(0);
    EXPECT_TRUE(says("UserRank", 3));
    EXPECT_TRUE(says("Score", 1600) && says("Score", 400) && says("Me"));
    // The medal and the name must belong to the same row, so their heights may differ by no more
    // than 69.
    EXPECT_NEAR(findPicture("window-rank-3.png")->worldPosition().y, findText(localized("Me"))->worldPosition().y, 69);
    back();
    // Nobody has a result in the second level, so the list and the player's own place each need
    // their own message.
    openRanking(1);
    EXPECT_TRUE(says("LevelNoRank") && says("UserNoRank"));

    launch();
    // The order of launching and going offline decides the message: a game that was online reports
    // a failed load, while the one launched offline below asks for the server.
    goOffline();
    openRanking(0);
    EXPECT_TRUE(says("LoadRankFailed"));
    launch();
    openRanking(0);
    EXPECT_TRUE(says("NeedServer"));
}

TEST_P(LevelStart, TheRankingShowsNoPlaceOrScoreBelowZero) {
    win(1);
    launch();
    // A place of -1 must read as no place at all, and a score of -40 as 0.
    lieAbout("loadRank", R"({"status":"ok","me":-1,"list":[{"name":"Ym9i","score":"-40"}]})");
    tapLevel(0);
    tapPicture("window-start-rank.png");
    EXPECT_TRUE(says("UserNoRank") && says("Score", 0));
}

TEST_P(LevelStart, ALongNameInTheRankingWrapsBesideThePhoto) {
    win(1);
    // The second name has no spaces, so it can be broken only between its characters.
    const std::string names[] = {"Bartholomew Maximilian Quintus", "海底探险家小明和他的朋友们一起玩耍", "Bo Li"};
    for (int rival = 0; rival < std::ssize(names); ++rival) {
        askServer("loadInfo", fmt::format(R"({{"did":"rival{}","gid":"","nick":"{}"}})", rival,
                                          CommonUtils::base64Encrypt(names[rival])));
        askServer("syncPassed",
                  fmt::format(R"({{"did":"rival{}","gcid":"","levels":"0|","scores":"400|","stars":"1|"}})", rival));
    }
    launch();
    tapLevel(0);
    tapPicture("window-start-rank.png");
    const float half = find<TableView>()->width() / 2;
    EXPECT_TRUE(wrapsBesidePhoto(names[0], names[2], 20, half));
    EXPECT_TRUE(wrapsBesidePhoto(names[1], names[2], 20, half));
}

// The menus' own pictures are not loaded during a level, so this also shows that these dialogs need none of them.
TEST_P(LevelStart, OverALevelTheStorePaysAndTheDialogsLeadBackToTheMap) {
    win(9);
    skipTutorials();
    putLevel(9);
    for (const auto type : {AddStep, Double}) CourseUtils::propsNeedCourseAndOver(static_cast<int>(type));
    // Leaves one life, which the start of the level takes. The retry at the end therefore meets an
    // empty count.
    spendLives(4);
    own(Diamonds, 0);
    launch();
    tapLevel(9);
    GameScene& game = play();

    // Spends the last step on a real move, found by the game's own hint, so the level notices the
    // end of its steps in the usual way.
    const auto runOutOfSteps = [&] {
        game.level.steps = 1;
        const auto move = findHint(game.level.board);
        game.swapBlock(move->from, move->to);
    };
    // A target that the last move cannot reach; otherwise that move might win the level instead of
    // ending it.
    game.level.targets.begin()->second.target = 9999;
    runOutOfSteps();
    ASSERT_TRUE(device.waitUntil(find<StepOverLayer>));
    wait(1);
    tapPicture("common-diamond-m.png");
    tapText("FreeGet");
    // Stands for the host reporting that the video has been watched, which is what the store waits
    // for before it pays.
    device.host.callBack("videoReward");
    wait(2);
    EXPECT_FALSE(find<StepOverLayer>());
    EXPECT_EQ(game.level.steps, 5);
    EXPECT_EQ(diamonds(), 10) << "the level has removed the store, which pays all the same";

    game.lose();
    wait(2);
    tapText("RetryAgain");
    tapPicture("window-start-rank.png");
    close();
    tapText("Start");
    EXPECT_TRUE(shows("(0/5)"));
    close();
    // One close for the lives and one for the start dialog. With the level already lost, the
    // second leads back to the map.
    close();
    EXPECT_TRUE(find<MenuScene>());
}

} // namespace
} // namespace qv::test
