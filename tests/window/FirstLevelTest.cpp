#include <chrono>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "data/progress/LifeUtils.h"
#include "data/progress/PassInfo.h"
#include "foundation/text/LocalLanguage.h"
#include "level/GameScene.h"
#include "screens/map/LevelButton.h"
#include "support/Saves.h"
#include "support/Screen.h"
#include "window/VirtualDesktop.h"

namespace qv::test {
namespace {

using namespace std::chrono_literals;

Gesture clickOn(const Node* node) {
    EXPECT_TRUE(node) << "nothing to click among " << testing::PrintToString(visibleTexts());
    const Vec2 place = node ? worldCentre(*node) : Vec2();
    return {place, place};
}

// The real program, seen from outside only: by its screen and by its save folder. A headless twin on a copy of that
// folder tells what is saved, and where things are to be clicked.
class RealGame : public testing::Test {
protected:
    void start() {
        ASSERT_TRUE(waitFor([&] { return desktop.coloursAlongEdge() == 1; })) << "the last window is still there";
        game.emplace(std::vector<std::string>{GAME_PROGRAM, "--save-dir", saves.path, "--lang", "en"});
        ASSERT_TRUE(waitFor([&] { return desktop.coloursAlongEdge() > 10; })) << "the map does not show";
    }

    void quit() {
        EXPECT_EQ(game->stop(SIGTERM), 0);
        game.reset();
    }

    // Leaves the twin in the same level.
    void enterLevel(int level) {
        restartOnCopyOf(saves.path, twin);
        const int lives = LifeUtils::getLives();
        startGame(engine());
        twin.wait(1);
        const Gesture select = clickOn(findAll<LevelButton>().rbegin()[level]);
        twin.tap(select.from);
        twin.wait(1);
        const Gesture start = clickOn(findText(localized("Start")));
        twin.tap(start.from);
        twin.wait(1);

        desktop.perform(select);
        ASSERT_TRUE(repeatUntilSaved({start}, [&] { return LifeUtils::getLives() < lives; })) << "no life is taken";
    }

    // A click in the corner closes a page that waits for a tap. One that waits for a swipe lets only its own through.
    std::vector<Gesture> tutorialGestures() {
        twin.engine().makeCurrent();
        const Level& level = find<GameScene>()->level;
        std::vector<Gesture> gestures{{{5, 5}, {5, 5}}};
        for (const Lesson& lesson : scriptOf(level.index)->lessons) {
            const Cells& cells = lesson.back().cells;
            gestures.push_back({level.worldPosition(cells[0]), level.worldPosition(cells[1])});
        }
        return gestures;
    }

    // What comes too early is ignored by the game, so nothing depends on how fast it runs.
    bool repeatUntilSaved(const std::vector<Gesture>& gestures, const std::function<bool()>& isSaved) {
        HeadlessDevice reader;
        std::size_t turn = 0;
        return waitFor([&] {
            restartOnCopyOf(saves.path, reader);
            if (isSaved()) return true;
            if (!gestures.empty()) desktop.perform(gestures[turn++ % gestures.size()]);
            return false;
        });
    }

    bool waitFor(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 4min;
        for (; !condition(); std::this_thread::sleep_for(50ms)) {
            if (HasFailure() || (game && !game->isRunning()) || std::chrono::steady_clock::now() > deadline)
                return false;
        }
        return true;
    }

    VirtualDesktop desktop;
    ScratchFolder saves;
    HeadlessDevice twin;
    std::optional<ChildProcess> game;
};

bool isFirstLevelWonAndConfirmed() {
    const auto& results = PassInfo::getInstance();
    return results.getPassedNum() == 1 && results.getStars() > 0 && results.getUnsyncs().empty();
}

TEST_F(RealGame, KeepsLevelOneWonWithTheMouse) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(enterLevel(0));
    ASSERT_TRUE(repeatUntilSaved(tutorialGestures(), [] { return PassInfo::getInstance().getPassedNum() > 0; }));
    ASSERT_TRUE(repeatUntilSaved({}, isFirstLevelWonAndConfirmed));
    quit();

    // The second level opens only to a game that knows of the win.
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(enterLevel(1));
    quit();
    restartOnCopyOf(saves.path, twin);
    EXPECT_TRUE(isFirstLevelWonAndConfirmed());
}

} // namespace
} // namespace qv::test
