/*
 * Checks the world map: where it opens, what it draws while it scrolls, how its top bar and side
 * buttons follow the player's progress, and how it guides a newcomer's hand. Scroll offsets run
 * from 0 at the bottom, where the first level lies, to the negative minOffset() at the top. Values
 * set before launch() are found by the map as it is built, while changes to lives and diamonds
 * afterwards must reach the bar that is already on screen. The last test starts the game by hand,
 * because there the start is meant to fail.
 */
#include <fmt/format.h>

#include "app/GameApplication.h"
#include "data/progress/AchievementInfo.h"
#include "data/progress/LifeUtils.h"
#include "data/progress/PassInfo.h"
#include "engine/core/Assets.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Timeline.h"
#include "engine/render/DrawList.h"
#include "engine/ui/ScrollView.h"
#include "foundation/cipher/Cipher.h"
#include "foundation/store/StoredValue.h"
#include "screens/GameMenus.h"
#include "screens/GameTest.h"
#include "screens/map/Decorations.h"
#include "screens/map/MenuScene.h"
#include "screens/start/LevelLockedLayer.h"
#include "screens/start/LevelSelectedLayer.h"

namespace qv::test {
namespace {

using WorldMap = GameTest;
IN_BOTH_LANGUAGES(WorldMap);

// Judges by the centre alone, so a node that is half cut off still counts while its middle is
// inside. The node must exist.
bool isOnScreen(const Node* node) {
    return engine().runningScene()->contains(worldCentre(*node));
}

TEST_P(WorldMap, ANewPlayerIsLedToTheFirstLevelAndNoOther) {
    launch();
    EXPECT_EQ(device.audio.music, "bgm_menu");
    EXPECT_TRUE(handIsOn(levelButton(0)));
    EXPECT_EQ(countPictures("map-level-lock.png"), 32);

    tapLevel(1);
    const Vec2 first = worldCentre(*levelButton(0));
    // The drag starts on the one open level and moves 30 units, so nothing but its length keeps it
    // from counting as a tap.
    device.swipe(first, first - Vec2(0, 30));
    EXPECT_FALSE(find<LevelSelectedLayer>()) << "neither a closed level nor a drag opens anything";

    wait(3);
    // The drag may have moved the map, so it is put back to the bottom, where the first level is.
    find<ScrollView>()->setOffset(0);
    tapLevel(0);
    EXPECT_TRUE(handIsOn(findText(localized("Start"))));
    // The hand has moved from the map to the dialog; a second finger would mean that the one on
    // the level was left behind.
    EXPECT_EQ(countPictures("course-finger.png"), 1);
    close();
    EXPECT_TRUE(handIsOn(levelButton(0)));
}

TEST_P(WorldMap, ShowsTheResultsAndOpensOnTheLevelAskedFor) {
    win(20, 2);
    launch();
    // Twenty levels with two stars of three each give 20 × 2 = 40 filled stars and 20 × 1 = 20
    // empty ones.
    EXPECT_EQ(countPictures("common-star-2.png"), 40);
    EXPECT_EQ(countPictures("common-star-1.png"), 20);
    // The next level to play, index 20, stands at half the height of the window.
    EXPECT_NEAR(worldCentre(*levelButton(20)).y, 683, 1);

    GameMenus::getInstance().showMap(9, Menus::Arrival::Select);
    putLevel(9);
    wait(1);
    EXPECT_NEAR(worldCentre(*levelButton(9)).y, 683, 1);
    EXPECT_TRUE(says("Level", 10));
}

TEST_P(WorldMap, ThreePicturesCoverTheWindowAllTheWayToTheTop) {
    win(616);
    launch();
    EXPECT_TRUE(isOnScreen(levelButton(615)));
    EXPECT_TRUE(isOnScreen(findPicture(LocalLanguage::isChinese() ? "map-soon-cn.png" : "map-soon-en.png")));
    EXPECT_FALSE(findPicture("map-levelbg.png"));

    // Looks for a visible picture that uses the given texture and contains a point in the middle
    // column. A sprite may have no frame, so that is tested before its texture is read.
    const auto covers = [](std::string_view name, float y) {
        return std::ranges::any_of(findAll<Sprite>(), [&](const Sprite* picture) {
            return picture->frame() && picture->frame()->texture == engine().assets().texture(name) &&
                   picture->contains({384, y});
        });
    };
    auto& map = *find<ScrollView>();
    // Shares of the way from the bottom to the top, mixing long jumps with tiny steps in both
    // directions, as the few pictures have to be put in place again after either.
    for (const float share : {0.99f, 0.5f, 0.49f, 0.7f, 0.71f, 0.72f, 0.1f, 0.02f}) {
        SCOPED_TRACE(share);
        map.setOffset(share * map.minOffset());
        // One point just inside the lower edge of the window and one just inside the upper edge; a
        // gap between pictures would show at one of them.
        for (const float y : {1.f, 1365.f}) {
            EXPECT_TRUE(covers("map-level.pvr.ccz", y));
            EXPECT_TRUE(covers("map-bg-1.pvr.ccz", y) || covers("map-bg-2.pvr.ccz", y) ||
                        covers("map-bg-3.pvr.ccz", y) || covers("map-bg-4.pvr.ccz", y));
        }
        EXPECT_LE(engine().draw().drawCalls(), 25);
    }
    // The loop has ended at a share of 0.02, so the lowest background must be the one in view.
    EXPECT_TRUE(covers("map-bg-1.pvr.ccz", 1));
}

TEST_P(WorldMap, TheSkyHasABalloonAndABirdThatCanBeStartled) {
    launch();
    wait(35);
    // Even after 35 seconds no balloon has come at the foot of the map; it appears further up.
    EXPECT_FALSE(find<Balloon>());

    auto& map = *find<ScrollView>();
    map.setOffset(map.minOffset() / 2);
    EXPECT_TRUE(device.waitUntil([] { return find<Balloon>() && isOnScreen(find<Balloon>()); }, 45));

    // The bird is a matter of chance, which fresh pictures take anew.
    for (int tries = 0; tries < 100 && !find<Timeline>(); ++tries) {
        // The remainder is 0 or 1, so the map jumps between its bottom and its top, and each jump
        // brings other pictures into view.
        map.setOffset(tries % 2 * map.minOffset());
        wait(0.1f);
    }
    Timeline* bird = find<Timeline>();
    ASSERT_TRUE(bird);
    bird->stopActions();
    // The flight is stopped and the bird put in the middle of the window, so that the tap does not
    // have to chase it.
    bird->setPosition(bird->parent()->toLocal({384, 683}));
    // The point is given in the bird's own coordinates and converted, so it stays on the bird
    // whatever its place and scale.
    device.tap(bird->toWorld({130, -20}));
    // The tap sends the timeline to frame 40 or later, and a second afterwards it is back in the
    // frames up to 32.
    EXPECT_GE(bird->currentFrame(), 40);
    wait(1);
    EXPECT_LE(bird->currentFrame(), 32);
}

TEST_P(WorldMap, FriendsFanOutOnATapAndFoldOnTheNext) {
    const auto record = [](const char* name, int level) {
        return fmt::format("id|{}|{}|7", CommonUtils::base64Encrypt(name), level);
    };
    // The friends have to be stored before the launch. The third one is at a level that the map
    // does not have, and must not keep the others from being shown.
    StoredValue{StoreGroup::player, "A01AD06F-5331-4476-9DDC-DD4218DF39F7"}.setValue(
        encryptEach({record("ann", 2), record("bob", 2), record("lost", 9999)}));
    launch();
    EXPECT_FALSE(shows("ann"));

    device.tap(worldCentre(*levelButton(2)) + Vec2(0, 100));
    wait(1);
    ASSERT_TRUE(shows("ann") && shows("bob"));
    // Fanned out, the two at the same level stand more than 60 units apart in height, so both can
    // be read.
    EXPECT_GT(findText("bob")->worldPosition().y, findText("ann")->worldPosition().y + 60);
    tapAnywhere();
    EXPECT_FALSE(shows("ann"));
}

TEST_P(WorldMap, TheTopBarFollowsLivesDiamondsAndStars) {
    win(2);
    launch();
    EXPECT_TRUE(says("Full"));
    // Two levels with three stars each make 6, and 30 is the goal of the next star reward.
    EXPECT_TRUE(shows("6/30"));
    own(PropsType::Diamonds, 99'999);
    EXPECT_TRUE(shows("99999"));
    // Five digits are written out, and from 100,000 on the count is given in thousands.
    own(PropsType::Diamonds, 100'000);
    EXPECT_TRUE(shows("100k"));

    LifeUtils::useOneLife();
    LifeUtils::useOneLife();
    EXPECT_TRUE(shows("15:00"));
    const auto* count = dynamic_cast<Label*>(findPicture("map-top-power.png")->children().front().get());
    EXPECT_EQ(count->text(), "3");
    // Two seconds more than the 15 minutes of one life, so the count has gone from 3 to 4. The
    // same label is read again, as the bar changes its text in place.
    wait(902);
    EXPECT_EQ(count->text(), "4");
    stayAway(900);
    EXPECT_TRUE(says("Full"));
    EXPECT_FALSE(count->visible());
}

// A reading is made smaller only where it would run past the icon beside it or the end of its button.
TEST_P(WorldMap, TheTopBarShrinksOnlyAReadingThatWouldLeaveItsButton) {
    const auto fitsWhole = [](std::string_view text, std::string_view icon) -> testing::AssertionResult {
        const Node* reading = findText(std::string(text));
        if (!reading) return testing::AssertionFailure() << text << " is not shown";
        const Rect box = reading->boundingBox();
        // The box of the reading and that of the icon are compared in the coordinates of the
        // button that holds both.
        const float iconEdge = findPicture(icon)->boundingBox().right();
        if (box.x < iconEdge || box.right() > reading->parent()->width())
            return testing::AssertionFailure() << text << " runs from " << box.x << " to " << box.right();
        return testing::AssertionResult(reading->scale().x == 1) << text << " at the scale " << reading->scale().x;
    };
    win(130);
    // Each reward taken raises the goal, so two of them lead to 108, while 130 levels with three
    // stars give the 390.
    for (int taken = 0; taken < 2; ++taken) ASSERT_TRUE(PassInfo::getInstance().starReward());
    own(PropsType::Diamonds, 99'999);
    launch();
    EXPECT_TRUE(fitsWhole("390/108", "map-top-star.png"));
    EXPECT_TRUE(fitsWhole("99999", "map-top-diamond.png"));
    // The short form cuts off and does not round: 999,999 becomes 999k, and the largest 32-bit
    // integer 2b.
    for (const auto& [count, shown] : {std::pair{100'000, "100k"}, {999'999, "999k"}, {2'147'483'647, "2b"}}) {
        own(PropsType::Diamonds, count);
        EXPECT_TRUE(fitsWhole(shown, "map-top-diamond.png"));
    }

    // These wins add to the 130 before: 616 levels with three stars each give 1848.
    win(486);
    // Takes rewards until one is refused, which brings the goal up to its highest value.
    while (PassInfo::getInstance().starReward()) {
    }
    launch();
    const Node* stars = findText("1848/1890");
    ASSERT_TRUE(stars);
    EXPECT_LT(stars->scale().x, 1) << "eight characters are too many";
    EXPECT_GE(stars->boundingBox().x, findPicture("map-top-star.png")->boundingBox().right());
    EXPECT_LE(stars->boundingBox().right(), stars->parent()->width());
}

TEST_P(WorldMap, TheHandVisitsEachSideButtonThatHasSomethingToTeach) {
    win(3);
    AchievementInfo::getInstance().realizeAchievement(AchievementType::Ice, 1'000'000);
    launch();
    EXPECT_TRUE(hasBadge("map-lable-sign.png") && hasBadge("map-lable-turntable.png") && hasBadge("map-lable-ah.png"));
    EXPECT_FALSE(hasBadge("map-lable-task.png") || hasBadge("map-lable-awards.png"));

    // The order is part of the test: after each lesson the hand must stand on the next icon of
    // this list.
    const std::pair<const char*, const char*> lessons[] = {
        {"map-lable-sign.png", "SignIn"}, {"map-lable-turntable.png", "Start"}, {"map-lable-ah.png", "Get"}};
    for (const auto& [icon, button] : lessons) {
        SCOPED_TRACE(icon);
        EXPECT_TRUE(handIsOn(findPicture(icon)));
        tapPicture(icon);
        EXPECT_TRUE(handIsOn(findText(localized(button))->parent()));
        tapText(button);
        wait(8);
        tapAnywhere();
        close();
    }
    // The awards have no badge, yet the hand goes there next, so it follows what is still to be
    // taught and not the badges alone.
    EXPECT_TRUE(handIsOn(findPicture("map-lable-awards.png")));
    EXPECT_FALSE(hasBadge("map-lable-sign.png") || hasBadge("map-lable-turntable.png"));

    stayAway(day + 60);
    EXPECT_TRUE(hasBadge("map-lable-sign.png") && hasBadge("map-lable-turntable.png") &&
                hasBadge("map-lable-task.png"));
}

// As after winning the last level before a locked group.
TEST_P(WorldMap, TheHandOnASideButtonStandsOverTheDialogThatTheMapOpensWith) {
    win(30, 1);
    launch();
    GameMenus::getInstance().showMap(30, Menus::Arrival::Select);
    wait(1);
    ASSERT_TRUE(find<LevelLockedLayer>());
    EXPECT_TRUE(handIsOn(findPicture("map-lable-sign.png")));
    const auto drawn = visibleNodes();
    // A node's place in the drawing order; a later one lies on top.
    const auto order = [&](const Node* node) { return std::ranges::find(drawn, node) - drawn.begin(); };
    EXPECT_GT(order(findPicture("course-finger.png")), order(find<LevelLockedLayer>()));
}

TEST_P(WorldMap, ALockedGroupOpensForDiamonds) {
    win(30, 1);
    skipTutorials();
    putLevel(30);
    // One less than the 40 that the group costs, so the first attempt must change nothing and
    // offer free diamonds.
    own(PropsType::Diamonds, 39);
    launch();
    tapLevel(30);
    EXPECT_TRUE(says("StarsFar", 52));
    tapText("Unlock");
    EXPECT_TRUE(says("FreeCoinByVideo"));
    EXPECT_EQ(diamonds(), 39);
    close();

    own(PropsType::Diamonds, 40);
    tapText("Unlock");
    EXPECT_EQ(diamonds(), 0);
    EXPECT_FALSE(find<LevelLockedLayer>());
    // Paying closes the lock's dialog and goes straight on to the level that was asked for, index
    // 30.
    EXPECT_TRUE(says("Level", 31));
    EXPECT_TRUE(shows("31"));
    // A new player's map has 32 locks, so exactly one group has been opened.
    EXPECT_EQ(countPictures("map-level-lock.png"), 31);

    // A fresh start shows that the unlocking was saved and not just drawn.
    launch();
    tapLevel(30);
    EXPECT_TRUE(find<LevelSelectedLayer>());
}

TEST_P(WorldMap, AMapFileWithoutPlacesEndsStartUpWithTheReason) {
    const std::pair<const char*, const char*> files[] = {
        {"", "missing"},
        {R"(<map width="24" height="53" tilewidth="32" tileheight="32"><objectgroup name="map"/></map>)", "no places"}};
    for (const auto& [text, reason] : files) {
        // The map file is read in its encrypted form, so the text is encrypted first; the start
        // then fails over what it says and not over how it is stored.
        device.files.putAsset("data/levels.tmx.bin", CommonUtils::encryptBytes(text));
        device.restart();
        startGame(engine());
        device.wait(0.5f);
        EXPECT_THAT(engine().failure(), testing::HasSubstr("world map"));
        // Emptying the log here keeps the complaint of one case from satisfying the check of the
        // next.
        EXPECT_THAT(std::exchange(device.log.badAssets, {}), testing::Contains(testing::HasSubstr(reason)));
    }
}

} // namespace
} // namespace qv::test
