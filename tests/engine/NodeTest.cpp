/*
 * Pins down the rules of the node tree: where nodes stand, how text breaks into lines, and how
 * nodes enter, leave and die. Space and Life are both Stage under another name, so a test starts
 * with an empty scene on a headless device and an empty diary. Positions are compared through
 * IsAt, to within 0.01, while the lifecycle tests let callbacks write to the diary and then check
 * what is in it and in what order.
 */
#include "engine/Stage.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Parallax.h"
#include "engine/render/TextLayout.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using Space = Stage;
using Life = Stage;

// Turns the four lifecycle hooks into diary entries. Being a Scene, it can be hung into the tree
// as a child or handed to replaceScene.
class Witness final : public Scene {
public:
    explicit Witness(std::vector<std::string>& diary) : diary(diary) {}

private:
    void onEnter() override { diary.push_back("entered"); }
    void onEntryFinished() override { diary.push_back("entry finished"); }
    void onExitStart() override { diary.push_back("exit starts"); }
    void onExit() override { diary.push_back("exited"); }

    // Held by reference, so the diary must outlive the witness. Stage declares its diary before
    // the device and therefore destroys it after the device.
    std::vector<std::string>& diary;
};

TEST_F(Space, NodesStandOnTheirCornerLabelsOnTheirCentreAndLayersScaleAboutTheirs) {
    const auto plain = scene.addAt(make<Node>(Size{100, 50}), {10, 20});
    EXPECT_THAT(plain->toWorld({0, 0}), IsAt(10, 20));
    plain->setRotation(90);
    // Y points up, so a quarter turn clockwise carries the point 100 to the right of the corner to
    // 100 below it: 20 - 100 = -80.
    EXPECT_THAT(plain->toWorld({100, 0}), IsAt(10, -80)) << "clockwise";
    EXPECT_THAT(plain->toLocal({10, -80}), IsAt(100, 0));

    EXPECT_THAT(worldCentre(*scene.addAt(make<Label>("Reef", 30), {300, 400})), IsAt(300, 400));

    const auto layer = scene.addAt(make<Layer>(), {10, 20});
    EXPECT_EQ(layer->size(), (Size{768, 1366}));
    layer->setScale(0.5f);
    // The layer's centre is 10 + 768 / 2 = 394 and 20 + 1366 / 2 = 703, and scaling leaves it
    // there. The corner moves instead: 394 - 192 = 202 and 703 - 341.5 = 361.5.
    EXPECT_THAT(worldCentre(*layer), IsAt(394, 703));
    EXPECT_THAT(layer->toWorld({0, 0}), IsAt(202, 361.5f));
}

TEST_F(Space, ANormalisedPositionFollowsTheParentsSize) {
    const auto parent = make<Node>(Size{100, 100});
    const auto child = parent->addAtFraction(make<Node>(), {0.5f, 0.25f});
    // The fraction is kept, not the point it first gave: (50, 25) in the old size becomes 200 *
    // 0.5 = 100 and 400 * 0.25 = 100.
    parent->setSize({200, 400});
    EXPECT_THAT(child->position(), IsAt(100, 100));
    EXPECT_EQ(child->tag(), -1);
}

TEST_F(Space, ChildrenStandByZThenByArrival) {
    const auto first = scene.add(make<Node>());
    const auto front = scene.add(make<Node>(), 1);
    const auto behind = scene.add(make<Node>(), -1);
    const auto second = scene.add(make<Node>());
    EXPECT_THAT(scene.children(), ElementsAre(behind, first, second, front));
    // Going to another z and back must not count as a new arrival, or first would end up behind
    // second in the list.
    first->setZ(1);
    first->setZ(0);
    EXPECT_THAT(scene.children(), ElementsAre(behind, first, second, front));
}

TEST_F(Space, TheWindowKeepsItsDesignHeightAndTakesTheFramesShape) {
    HeadlessDevice wide({.frame = {1000, 1000}});
    // The height is fixed and the width follows from the frame: 1366 * 1000 / 1000 = 1366.
    wide.engine().setDesignHeight(1366);
    EXPECT_EQ(wide.engine().windowSize(), (Size{1366, 1366}));
}

TEST_F(Space, ParallaxLayersFollowTheirShareOfTheMovement) {
    const auto parallax = scene.addAt(make<Parallax>(), {0, -1000});
    const auto far = make<Node>();
    parallax->addLayer(far, 0, {0, 0.1f}, {0, 30});
    parallax->placeLayers();
    // The layer takes a tenth of the parent's movement plus its own offset: -1000 * 0.1 + 30 = -70
    // in world coordinates.
    EXPECT_THAT(far->worldPosition(), IsAt(0, -70));
}

TEST_F(Space, TextWrapsBetweenWordsAndInsideChineseAndOverlongWords) {
    const float line = Label("x", 20).height();
    // Gives the number of lines as a multiple of one line's height, and checks on the way that the
    // label respects its limit.
    const auto linesOf = [&](const char* text, float width) {
        Label label(text, 20);
        label.limitWidth(width);
        EXPECT_LE(label.width(), width);
        return label.height() / line;
    };
    const float word = Label("fishes", 20).width();
    EXPECT_EQ(linesOf("fishes", word), 1);
    // Two words and a space need more than 1.9 word widths, so each word gets its own line. The
    // single long word in the next case has no space to break at and is split inside.
    EXPECT_EQ(linesOf("fishes fishes fishes", word * 1.9f), 3);
    EXPECT_EQ(linesOf("fishesfishes", word * 1.5f), 2);
    // The empty line between the two breaks counts as well.
    EXPECT_EQ(linesOf("a\n\nb", 100), 3);
    // Three characters of 20 fit into 61, and no space is needed to break between them.
    EXPECT_EQ(linesOf("一二三四五六", 61), 2);
    // The last two bytes are the start of a three-byte UTF-8 character. Text cut there must still
    // be laid out.
    EXPECT_EQ(linesOf("cut \xe4\xb8", 100), 1);
}

TEST_F(Space, AParagraphDoesNotEndOnALoneCharacterAndItsStop) {
    constexpr float em = 20;
    // Groups the glyphs by the height of their pen. The map runs from the greatest y down, so the
    // counts come out from the top line to the bottom one.
    const auto glyphsPerLine = [](const char* text, float ems) {
        const auto layout = layOutText(engine().fonts(), text, {.size = em, .width = ems * em});
        std::map<float, int, std::greater<>> perLine;
        for (const auto& placed : layout.glyphs) ++perLine[placed.pen.y];
        std::vector<int> counts;
        for (const auto& [y, count] : perLine) counts.push_back(count);
        return counts;
    };
    // Thirteen of the fifteen characters would fit, leaving one character and its stop for the
    // last line. One more is carried down, which gives 12 and 3.
    EXPECT_THAT(glyphsPerLine("把它和同色小鱼连起来就能发动。", 13.5f), ElementsAre(12, 3));
    // The rule holds for each paragraph: the first fits whole, and the second would break into 4
    // and 2, so it becomes 3 and 3.
    EXPECT_THAT(glyphsPerLine("一二三。\n四五六七八。", 4.5f), ElementsAre(4, 3, 3));
    EXPECT_THAT(glyphsPerLine("一二三四五六。", 4.5f), ElementsAre(4, 3)) << "no runt, nothing carried";
    EXPECT_THAT(glyphsPerLine("一二三。", 2.5f), ElementsAre(2, 2)) << "three would not fit";
}

TEST_F(Life, ANodeHearsItsFourHooksInOrder) {
    // The node between scene and witness is the one removed, so the witness hears its exit through
    // its parent.
    scene.add(make<Node>())->add(make<Witness>(diary))->parent()->remove();
    EXPECT_THAT(diary, ElementsAre("entered", "entry finished", "exit starts", "exited"));
}

TEST_F(Life, ARemovedNodeLosesEverythingButLivesUntilTheFrameEnds) {
    auto node = scene.add(make<Node>());
    // The action holds a reference to the node that owns it. Unless removal drops the action, this
    // cycle keeps the node alive and the watcher below never expires.
    node->run([node] { ADD_FAILURE(); });
    node->after("timer", 0, note("timer"));
    node->listen("event", note("event"));
    node->onTouch({.ended = [this](const Touch&) { diary.push_back("touch"); }});
    const auto reply = node->whileAlive(note("reply"));
    const std::weak_ptr<Node> watcher = node;

    // Gives up the test's own reference, so that from here on the test no longer keeps the node
    // alive.
    std::exchange(node, nullptr)->remove();
    EXPECT_FALSE(watcher.expired());
    // The node still exists at this point, yet the wrapped callback must already be silent:
    // removal is what counts, not destruction.
    reply();
    engine().events().dispatch("event");
    device.tap({1, 1});

    EXPECT_TRUE(watcher.expired());
    EXPECT_THAT(diary, ElementsAre());
}

TEST_F(Life, ASceneIsReplacedBetweenFrames) {
    // The replacement is asked for in the middle of a sequence. The rest of the sequence still
    // runs in that frame, before the new scene enters.
    scene.run(sequence([&] { engine().replaceScene(make<Witness>(diary)); }, note("old scene goes on")));
    device.step();
    EXPECT_THAT(diary, ElementsAre("old scene goes on", "entered", "entry finished"));
}

TEST_F(Life, AListenerMayRemoveOthersAndAddNewOnes) {
    const auto second = make<Node>();
    // Registered before the other node's listener, so the removal happens while that one is still
    // waiting for its turn in the same dispatch.
    scene.listen("event", [&] {
        second->remove();
        scene.listen("event", note("added"));
    });
    scene.add(second)->listen("event", note("removed"));
    engine().events().dispatch("event");
    EXPECT_THAT(diary, ElementsAre());
    // The first listener runs again and adds another one, but a listener added during a dispatch
    // waits for the next, so "added" appears once.
    engine().events().dispatch("event");
    EXPECT_THAT(diary, ElementsAre("added"));
}

} // namespace
} // namespace qv::test
