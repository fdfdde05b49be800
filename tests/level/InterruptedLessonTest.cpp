#include "data/props/PropsInfo.h"
#include "foundation/text/LocalLanguage.h"
#include "level/LevelTest.h"

namespace qv::test {
namespace {

// The first level, in the moment between the introduction of its pieces and its first lesson.
class InterruptedLesson : public LevelTest {
protected:
    void SetUp() override {
        game = *GameScene::create(0, {}, menus);
        engine().replaceScene(game);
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

} // namespace
} // namespace qv::test
