#include "data/props/PropsInfo.h"
#include "foundation/text/LocalLanguage.h"
#include "level/LevelTest.h"

namespace qv::test {
namespace {

// The first level, from the moment the test shows it.
class FirstLevel : public LevelTest {
protected:
    bool reachSwipePage() {
        return device.waitUntil([&] {
            const Page* page = game->tutorial.currentPage();
            if (page && page->shows != Page::Shows::Swipe) tapCell({0, 0}); // the pages before ask for a tap
            return page && page->shows == Page::Shows::Swipe;
        });
    }

    void show(StartBoosters boosters = {}) {
        game = *GameScene::create(0, boosters, menus);
        engine().replaceScene(game);
    }
};

// Only a swipe page takes the prop away, since the prop would take its swipe: the introduction and the pages that
// wait for a tap leave it armed.
TEST_F(FirstLevel, KeepsAPropArmedDuringTheStartUntilASwipeIsShown) {
    PropsInfo::changeNumOfProps(PropsType::AddStep, 1);
    PropsInfo::changeNumOfProps(PropsType::Anchor, 1);
    show({.addStep = true});
    // The props bar can be reached once the targets have been shown, while the boosters play.
    ASSERT_TRUE(device.waitUntil([&] {
        pressProp(PropsType::Anchor);
        return game->propsBar->propArmed() == PropsType::Anchor;
    }));
    ASSERT_FALSE(game->tutorial.isShowing());
    ASSERT_TRUE(device.waitUntil([&] { return game->tutorial.isShowing(); }));
    EXPECT_EQ(game->propsBar->propArmed(), PropsType::Anchor) << "the introduction";

    engine().touches().begin({1, 1});
    engine().touches().end({1, 1});
    ASSERT_TRUE(device.waitUntil([&] { return game->tutorial.currentPage(); }));
    const Page& page = *game->tutorial.currentPage();
    ASSERT_NE(page.shows, Page::Shows::Swipe) << page.key;
    EXPECT_EQ(game->propsBar->propArmed(), PropsType::Anchor) << page.key;
    ASSERT_TRUE(reachSwipePage());
    EXPECT_EQ(game->propsBar->propArmed(), std::nullopt);
}

// The first level, in the moment between the introduction of its pieces and its first lesson.
class InterruptedLesson : public FirstLevel {
protected:
    void SetUp() override {
        show();
        ASSERT_TRUE(device.waitUntil([&] { return game->tutorial.isShowing(); }));
        engine().touches().begin({1, 1});
        engine().touches().end({1, 1});
        ASSERT_FALSE(game->tutorial.isShowing());
    }
};

TEST_F(InterruptedLesson, WaitsBehindThePause) {
    tapPicture(device, "play-pause.png");
    device.wait(2);
    ASSERT_TRUE(game->tutorial.currentPage());
    for (const auto button : {"Quit", "Confirm"}) {
        tapText(device, localized(button));
        device.wait(1);
    }
    EXPECT_THAT(menus.visits, testing::ElementsAre("map 0"));
}

TEST_F(InterruptedLesson, TakesTheFingerOffAProp) {
    PropsInfo::changeNumOfProps(PropsType::Shuffle, 1);
    const Vec2 button = worldCentre(*findPicture(PropsInfo::getSpriteName(PropsType::Shuffle, PropsSize::Medium)));
    engine().touches().begin(button);
    ASSERT_TRUE(device.waitUntil([&] { return game->tutorial.isShowing(); }));
    engine().touches().end(button);
    EXPECT_EQ(PropsInfo::numOfProps(PropsType::Shuffle), 1);
}

TEST_F(InterruptedLesson, DisarmsAPropSoThatTheShownSwipeCanBeMade) {
    PropsInfo::changeNumOfProps(PropsType::Anchor, 1);
    pressProp(PropsType::Anchor);
    ASSERT_EQ(game->propsBar->propArmed(), PropsType::Anchor);
    ASSERT_TRUE(reachSwipePage());
    EXPECT_EQ(game->propsBar->propArmed(), std::nullopt);

    const Page& page = *game->tutorial.currentPage();
    const int steps = level().steps;
    device.swipe(level().worldPosition(page.cells[0]), level().worldPosition(page.cells[1]));
    settle();
    EXPECT_EQ(level().steps, steps - 1);
    EXPECT_EQ(PropsInfo::numOfProps(PropsType::Anchor), 1);
}

// The swipe may start on the shown cell, but it counts only when it ends within the two.
TEST_F(InterruptedLesson, ASwipePageTakesOnlyTheSwipeThatItShows) {
    ASSERT_TRUE(reachSwipePage());
    const Page& page = *game->tutorial.currentPage();
    const int steps = level().steps;
    const Vec2 from = level().worldPosition(page.cells[0]);
    const Vec2 shown = level().worldPosition(page.cells[1]);
    device.swipe(from, from - (shown - from)); // the other way
    settle();
    EXPECT_EQ(level().steps, steps);
    EXPECT_EQ(game->tutorial.currentPage(), &page);

    device.tap(from); // the refused swipe left the fish selected
    device.swipe(from, shown);
    settle();
    EXPECT_EQ(level().steps, steps - 1);
}

} // namespace
} // namespace qv::test
