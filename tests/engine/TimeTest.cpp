/*
 * Checks how actions, timers and posted work share out the time of a frame. The device's clock
 * moves only when a test calls step or wait, so durations are exact and no real time passes.
 * Callbacks write to the diary, whose order shows what ran and when, and actionCount tells whether
 * an action is still held by its runner.
 */
#include <thread>

#include "engine/Stage.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using Time = Stage;

TEST_F(Time, ActionsAndTimersWaitOffStage) {
    const auto node = make<Node>();
    node->run(sequence(delay(0.5f), note("action")));
    node->after("timer", 0.5f, note("timer"));
    // This second is twice what the action and the timer need, but neither counts it, because the
    // node is not in the scene yet. Their 0.5 s start when it is added.
    device.wait(1);
    scene.add(node);
    device.wait(0.45f);
    EXPECT_THAT(diary, ElementsAre());
    device.wait(0.05f);
    EXPECT_THAT(diary, ElementsAre("action", "timer"));
}

TEST_F(Time, AnAimedActionCountsForItsRunnerAndKeepsItsTargetAlive) {
    const auto runner = scene.add(make<Node>());
    auto target = make<Node>();
    const std::weak_ptr<Node> watcher = target;
    // Moving the target in leaves the action as its sole owner. The target is in no scene, so its
    // motion is driven by the runner alone.
    runner->run(on(std::move(target), moveTo(1, {60, 0})));

    device.wait(0.5f);
    EXPECT_EQ(runner->actionCount(), 1);
    EXPECT_EQ(scene.actionCount(), 0);
    EXPECT_EQ(watcher.lock()->actionCount(), 0);
    EXPECT_THAT(watcher.lock()->position(), IsAt(30, 0));

    device.wait(0.5f);
    EXPECT_EQ(runner->actionCount(), 0);
    // The finished action is dropped and takes the target with it.
    EXPECT_TRUE(watcher.expired());
}

TEST_F(Time, EveryCallbackRunsOnceAndInOrderHoweverLongTheFrame) {
    // The whole sequence lasts 0.1 + 2 * 0.1 + 0.2 = 0.5 s. The frames are far shorter than its
    // steps, a little shorter than one step, and longer than everything together.
    for (const float frame : {0.001f, 0.07f, 100.f}) {
        diary.clear();
        scene.run(sequence(note("a"), delay(0.1f), repeat(2, sequence(note("b"), delay(0.1f))),
                           together(sequence(delay(0.1f), note("c")), delay(0.2f)), note("d")));
        while (scene.actionCount() > 0) device.step(frame);
        EXPECT_THAT(diary, ElementsAre("a", "b", "b", "c", "d")) << frame;
    }
}

TEST_F(Time, ACallbackMayStopItsOwnActionAndStartAnother) {
    // Stops the very sequence it is called from, along with its sibling and the other action. The
    // action it starts has its first turn in the next frame, hence the empty diary after one step.
    const auto replace = [this] {
        scene.stopActions();
        scene.run(note("new"));
    };
    scene.run(together(sequence(replace, note("rest")), note("sibling")));
    scene.run(note("other"));
    device.step();
    EXPECT_THAT(diary, ElementsAre());
    device.step();
    EXPECT_THAT(diary, ElementsAre("new"));
}

TEST_F(Time, RelativeMovesAddUpAndAbsoluteOnesLandExactly) {
    const auto node = scene.add(make<Node>());
    node->run(moveBy(1, {100, 0}, Ease::BackOut));
    node->run(curveBy(0.5f, {5, 5}, {-9, 3}, {10, 20}));
    device.wait(1);
    // Both moves change the same position at once, so their distances add up: 100 + 10 = 110 and 0
    // + 20 = 20. The easing must not alter the total.
    EXPECT_THAT(node->position(), IsAt(110, 20));

    node->run(moveTo(1.f / 12, {0.1f, 42.5f}));
    for (int frame = 0; frame < 5; ++frame) device.step();
    // Compared without tolerance: adding up a distance in floats could miss 0.1 by a rounding
    // error, so the end must be set to the target itself.
    EXPECT_EQ(node->position(), Vec2(0.1f, 42.5f));
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(Time, AnEndlessRepeatOfNothingRunsOnceAFrame) {
    // The repeated action takes no time, so without a limit of one round a frame the first step
    // would never return.
    scene.run(forever(note("tick")));
    device.step();
    device.step();
    EXPECT_EQ(diary.size(), 2u);
}

TEST_F(Time, ATimerIsReplacedByItsKeyCatchesUpAndMayCancelItself) {
    scene.every("key", 0.1f, note("replaced"));
    scene.every("key", 1, [this] {
        diary.push_back("tick");
        if (diary.size() == 4) scene.cancelTimer("key");
    });
    // Ticks fall due at 1, 2 and 3 s and all come in this one frame. The next step would owe ten
    // more, but the fourth tick cancels the timer and the rest are dropped.
    device.step(3.5f);
    EXPECT_THAT(diary, ElementsAre("tick", "tick", "tick"));
    device.step(10);
    EXPECT_EQ(diary.size(), 4u);
}

TEST_F(Time, PostsAndRepliesArriveInTheNextFrameOnTheMainThread) {
    // Joined at once, so the post is surely queued before the frame that is to deliver it.
    std::thread([&] { device.engine().post(note("posted")); }).join();
    device.http.server = [](const HttpRequest& request) { return HttpReply{true, request.body + "!"}; };
    engine().send({.body = "reply"}, [this](const HttpReply& reply) { diary.push_back(reply.body); });
    EXPECT_THAT(diary, ElementsAre());
    device.step();
    EXPECT_THAT(diary, ElementsAre("posted", "reply!"));
}

} // namespace
} // namespace qv::test
