/*
 * Checks who gets a touch and what controls make of it. Touches come in through the device's tap
 * and swipe or, where the timing matters, through begin, move and end on the engine's touches.
 * From there they go from the front node to the back until one swallows them. Controls that glide
 * or settle need frames after the finger has gone, so those tests wait before they look.
 */
#include "engine/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

class Touching : public Stage {
protected:
    // A node that writes its name when a touch ends. It has no size of its own and still hears
    // touches, so order, visibility and swallowing decide, not its bounds.
    Ref<Node> listener(const std::string& name, bool swallows) {
        auto node = make<Node>();
        node->onTouch({.ended = [this, name](const Touch&) { diary.push_back(name); }, .swallows = swallows});
        return node;
    }

    // Lets a frame pass before each move, so the movement is spread over time and has a speed when
    // the finger lifts. With no frames the touch begins and ends on the spot without a step
    // between.
    void drag(Vec2 from, Vec2 step, int frames) {
        engine().touches().begin(from);
        for (int frame = 1; frame <= frames; ++frame) {
            device.step();
            engine().touches().move(from += step);
        }
        engine().touches().end(from);
    }
};

TEST_F(Touching, GoesFrontToBackUntilItIsSwallowed) {
    scene.add(listener("hidden by the swallower", false));
    const auto parent = scene.add(listener("parent", false));
    // Z -1 puts this child behind its own parent but still in front of the parent's earlier
    // sibling. It therefore hears the touch last and keeps it from the node added first.
    parent->add(listener("behind the parent", true), -1);
    parent->add(listener("child", false));
    scene.add(listener("invisible", true))->setVisible(false);
    device.tap({1, 1});
    EXPECT_THAT(diary, ElementsAre("child", "parent", "behind the parent"));
}

TEST_F(Touching, ASceneThatIsBeingReplacedTakesNoSecondClick) {
    scene.add(make<Button>(Size{100, 100}, [this] {
        diary.push_back("paid");
        engine().replaceScene(make<Scene>());
    }));
    // Both clicks fall within one frame, while the replacement is still pending and the old button
    // is still there to be hit.
    for (int click = 0; click < 2; ++click) drag({1, 1}, {}, 0);
    EXPECT_THAT(diary, ElementsAre("paid"));
}

TEST_F(Touching, AButtonNeedsBothEndsInsideAndMayRemoveItself) {
    const auto button = scene.addAt(make<Button>(Size{100, 100}, note("pressed")), {100, 100});
    // The first swipe ends outside the button and the second begins outside, so neither is a
    // press.
    device.swipe({100, 100}, {300, 100});
    device.swipe({300, 100}, {100, 100});
    button->setEnabled(false);
    device.tap({100, 100});
    EXPECT_THAT(diary, ElementsAre());

    button->setEnabled(true);
    device.tap({100, 100});
    // Replaces the earlier handler, which is why "pressed" is not written again. The button
    // disappears during its own callback.
    button->onTouchUpInside([&] { button->remove(); });
    device.tap({100, 100});
    EXPECT_THAT(diary, ElementsAre("pressed"));
    EXPECT_FALSE(button->parent());
}

TEST_F(Touching, ABeginningWithoutAnEndLeavesNoButtonStuck) {
    const auto button = scene.addAt(make<Button>(Size{100, 100}, note("pressed")), {100, 100});
    engine().touches().passOn({100, 100});
    EXPECT_FALSE(button->highlighted());
    engine().touches().begin({100, 100});
    EXPECT_TRUE(button->highlighted());
    // A new touch begins although the first never ended. The first must be let go without counting
    // as a press.
    device.tap({500, 500});
    EXPECT_FALSE(button->highlighted());
    EXPECT_THAT(diary, ElementsAre());
}

TEST_F(Touching, AScrollViewClipsTouchesGlidesAndStopsAtItsEnds) {
    const auto content = make<Node>(Size{200, 5000});
    const auto view = scene.addAt(make<ScrollView>(Size{200, 400}, content), {0, 500});
    const auto button = content->addAt(make<Button>(Size{100, 100}, note("pressed")), {100, 4400});
    // The view starts at the top of its content and shows the uppermost 400 of 5000. A button at
    // 4400 is below that, and what is clipped can't be touched either.
    tapOn(device, button.get());
    EXPECT_THAT(diary, ElementsAre()) << "it lies under the view's lower edge";

    drag({20, 600}, {0, 20}, 10);
    EXPECT_TRUE(view->dragged());
    // Ten moves of 20 make 200. The finger has already lifted here, so dragged() stays true beyond
    // the touch.
    EXPECT_FLOAT_EQ(view->offset(), view->minOffset() + 200);
    device.wait(3);
    // The glide after the release must add at least 250 to the 200 that were dragged.
    EXPECT_GT(view->offset(), view->minOffset() + 450);

    engine().touches().wheel({20, 600}, 10'000);
    device.wait(3);
    EXPECT_EQ(view->offset(), view->minOffset());

    scene.add(make<Layer>())->swallowTouches();
    // Turned the other way this time, away from the end. The offset could change, so it stays put
    // just because the layer swallows the wheel.
    engine().touches().wheel({20, 600}, -100);
    device.wait(1);
    EXPECT_EQ(view->offset(), view->minOffset()) << "a dialog stops the wheel";
}

TEST_F(Touching, ATableBuildsOnlyTheRowsInViewAndKeepsItsPlaceOnReload) {
    const auto table = scene.add(make<TableView>(Size{200, 250}, 100, [](Node&, int) {}));
    table->reload(1000);
    // Row 0 is at the top: its lower edge is at 250 - 100 = 150.
    EXPECT_THAT(table->row(0)->worldPosition(), IsAt(0, 150));
    table->centreOn(500);
    table->reload(1000);
    EXPECT_THAT(worldCentre(*table->row(500)), IsAt(100, 125));
    // Row 500 covers 75 to 175 of the 250, which leaves 75 on either side for a part of one
    // neighbour each. Of the thousand rows, three exist.
    EXPECT_EQ(table->content().children().size(), 3u);
}

TEST_F(Touching, APageViewComesToRestOnTheNextPage) {
    const auto pages = scene.add(make<PageView>(Size{400, 400}));
    for (int page = 0; page < 3; ++page) pages->addPage();
    pages->onPageChanged(note("turned"));
    // Ten moves of -30 cover 300 of the 400 that make a page. The view finishes the turn by itself
    // and reports it once.
    drag({390, 100}, {-30, 0}, 10);
    device.wait(1);
    EXPECT_EQ(pages->currentPage(), 1);
    EXPECT_EQ(pages->offset(), -400);
    EXPECT_THAT(diary, ElementsAre("turned"));
}

TEST_F(Touching, AnEditBoxTakesWhatFitsAndGivesUpTheKeyboardWhenItGoes) {
    const auto box = scene.addAt(make<EditBox>(Size{200, 50}, 30), {200, 200});
    tapOn(device, box.get());
    ASSERT_TRUE(engine().typingTarget());
    // The line break is dropped, and deleting takes away the whole last character, which is three
    // bytes long in UTF-8.
    engine().typingTarget()->insertText("a\nb鱼");
    engine().typingTarget()->deleteBackward();
    EXPECT_EQ(box->text(), "ab");
    engine().typingTarget()->insertText(std::string(100'000, 'w'));
    // Text that no longer fits is cut off rather than refused or scrolled.
    EXPECT_LT(box->text().size(), 12u);
    // A removed box must not stay the typing target, or later input would go to a node that has
    // left the scene.
    box->remove();
    EXPECT_FALSE(engine().typingTarget());
}

} // namespace
} // namespace qv::test
