/*
 * Plays through the lessons of the first levels and checks that their words and spotlights lie
 * where they should. Each test puts a level on the screen, waits for the tutorial to show
 * something and then taps or swipes to get to the next page. While the tutorial shows but has no
 * current page, it is introducing pieces, and a tap moves it on. Positions are compared in window
 * coordinates, so the cell size has to be scaled first.
 */
#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "level/LevelTest.h"
#include "level/hud/TopBar.h"

namespace qv::test {
namespace {

using Shows = Page::Shows;

// The first three levels as a new player meets them, on a normal and on a tall frame, in both languages.
class LessonPages : public InterfaceTest, public testing::WithParamInterface<std::tuple<Size, const char*>> {
protected:
    // The frame and the language are given to the base class, so both are in place before a test
    // creates its level.
    LessonPages() : InterfaceTest({.frame = std::get<0>(GetParam()), .language = std::get<1>(GetParam())}) {}

    Rect cellRect(const Level& level, int cell) const {
        // cellSize is measured inside the board, while worldPosition is not, so the side is
        // multiplied by the scale at which the board is drawn.
        const float side = cellSize * level.elementLayer->parent()->scale().x;
        return Rect::around(level.worldPosition(cell), {side, side});
    }

    void tapAway() {
        engine().touches().begin({1, 1});
        engine().touches().end({1, 1});
        device.wait(0.5f);
    }

    RecordingMenus menus;
};

// Words move off the cells that they talk about only when they would hide them where the script puts them.
TEST_P(LessonPages, NoMessageHidesTheCellsThatItIsAbout) {
    std::vector<std::string> seen;
    std::vector<std::string> inPlace; // of the swipe pages, which have no prompt to tap under their words
    for (int index = 0; index < 3; ++index) {
        const auto game = *GameScene::create(index, {}, menus);
        engine().replaceScene(game);
        const Tutorial& tutorial = game->tutorial;
        // The limit of 40 ends the loop even if a page refuses to go away.
        for (int step = 0; step < 40 && game->outcome() == GameScene::Outcome::Playing; ++step) {
            // No page within the waiting time means that this level has nothing more to teach.
            if (!device.waitUntil([&] { return tutorial.isShowing(); }, 20)) break;
            if (!tutorial.currentPage()) { // the new pieces are introduced
                tapAway();
                continue;
            }
            const Page& page = *tutorial.currentPage();
            if (seen.empty() || seen.back() != page.key) seen.emplace_back(page.key);
            if (page.shows == Shows::Cells || page.shows == Shows::Swipe) {
                const Rect message = tutorial.messageBounds();
                // An empty box would overlap no cell and let the check below pass without testing
                // anything.
                EXPECT_FALSE(message.empty()) << page.key;
                const auto hides = [&](const Rect& box) {
                    // The box is copied because the returned function is used after the parameter
                    // is gone.
                    return [&, box](int cell) { return box.overlaps(cellRect(game->level, cell)); };
                };
                for (const int cell : page.cells) EXPECT_FALSE(hides(message)(cell)) << page.key << " hides " << cell;

                // The script gives the height as a share of the window: 0.5 in a window 1000 high
                // means 500.
                const float scripted = page.messageHeight * engine().windowSize().height;
                const Rect there = Rect::around({message.centre().x, scripted}, message.size());
                // If the message would hide none of the cells at its scripted height, it has to be
                // found there, within half a unit.
                if (page.shows == Shows::Swipe && std::ranges::none_of(page.cells, hides(there))) {
                    EXPECT_NEAR(message.centre().y, scripted, 0.5f) << page.key << " moves without need";
                    inPlace.emplace_back(page.key);
                }
            }
            if (page.shows == Shows::Swipe) {
                // A swipe page waits for the very swipe that it shows, so a tap in the corner
                // would not get past it.
                device.swipe(game->level.worldPosition(page.cells[0]), game->level.worldPosition(page.cells[1]));
            } else {
                tapAway();
            }
            device.wait(0.5f);
        }
    }
    // The lists make sure that the loop has really met these pages, since it would also pass if it
    // ended early.
    EXPECT_THAT(seen,
                testing::IsSupersetOf({"Course_1", "Course_4", "Course_9", "Course_13", "Course_16", "Course_17"}));
    EXPECT_THAT(inPlace, testing::IsSupersetOf({"Course_1", "Course_4", "Course_6"}));
}

// The spotlight's ring is a quarter larger than what it shows.
TEST_P(LessonPages, TheFirstPageLightsTheStepsAcrossTheirWidthAndEachTargetAsACell) {
    const auto game = *GameScene::create(0, {}, menus);
    engine().replaceScene(game);
    const Tutorial& tutorial = game->tutorial;
    for (int taps = 0; taps < 10 && !tutorial.currentPage(); ++taps) {
        device.waitUntil([&] { return tutorial.isShowing(); }, 20);
        if (!tutorial.currentPage()) tapAway();
    }
    ASSERT_TRUE(tutorial.currentPage());
    ASSERT_EQ(tutorial.currentPage()->key, "Course_0");

    const auto ring = engine().assets().picture("course-shade-circle2.png");
    // The picture has a clear border, and the pieces found are measured without it. If 80 of 100
    // are opaque, the share is 0.8, and a ring drawn 100 wide belongs to a picture of 125, which
    // lights 125 / 1.25 = 100.
    const float drawnShare = ring->opaquePart.width / ring->size.width;
    std::vector<std::pair<Vec2, float>> lit;
    for (const Rect& piece : drawnPiecesOf("course-shade-circle2.png"))
        lit.emplace_back(piece.centre(), piece.width / drawnShare / 1.25f);
    const Node& steps = *game->level.topBar->stepsLabel;
    // The ring for the steps comes first, followed by one for each target in the level.
    ASSERT_EQ(lit.size(), 1 + game->level.targets.size());
    EXPECT_NEAR(lit[0].first.x, worldCentre(steps).x, 1);
    EXPECT_NEAR(lit[0].second, steps.width(), 1);
    for (std::size_t target = 1; target < lit.size(); ++target) EXPECT_NEAR(lit[target].second, cellSize, 1);
}

// Two frames and two languages make four runs of each test, with names such as 768x1366_en.
INSTANTIATE_TEST_SUITE_P(, LessonPages,
                         testing::Combine(testing::Values(Size{768, 1366}, Size{768, 1663}),
                                          testing::Values("en", "zh")),
                         [](const auto& run) {
                             return fmt::format("{}x{}_{}", std::get<0>(run.param).width, std::get<0>(run.param).height,
                                                std::get<1>(run.param));
                         });

} // namespace
} // namespace qv::test
