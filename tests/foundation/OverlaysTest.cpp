/*
 * Drives dialogs, toasts, tutorial pieces and the splash scene with simulated taps, swipes and
 * time. The overlay tests share a counter in the scene beneath: it shows whether a touch was kept
 * by the overlay or got through to the game. The splash tests swap whole scenes through loader
 * functions, including loaders that fail.
 */
#include "engine/ui/ScrollView.h"
#include "foundation/course/CourseUtils.h"
#include "foundation/course/Shades.h"
#include "foundation/dialogs/LayerFullScreen.h"
#include "foundation/dialogs/LayerWithTitle.h"
#include "foundation/splash/LoadingScene.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Labels.h"
#include "foundation/ui/Toast.h"
#include "support/InterfaceTest.h"

namespace qv {
namespace {

using namespace CourseUtils;
using namespace test;
using testing::ElementsAre;

// Counts the touches that get through to the scene.
class Overlays : public InterfaceTest {
protected:
    Overlays() {
        scene().onTouch({.began = [this](const Touch&) { return ++touchesThrough, true; }});
    }
    int touchesThrough = 0;
};

TEST_F(Overlays, ATitledDialogPopsInIsModalAndShrinksAwayDeaf) {
    const auto dialog = scene().add(make<LayerWithTitle>("Title", 520));
    int presses = 0;
    // The panel starts at half size and has grown to full size within the second that follows.
    const auto button = dialog->panel->addAt(greenButton("Confirm", [&] { ++presses; }), buttonRowCentre());
    EXPECT_EQ(dialog->panel->scale().x, 0.5f);
    device.wait(1);
    EXPECT_EQ(dialog->panel->scale().x, 1);

    // This tap beside the panel neither closes the dialog nor reaches the scene. The next one
    // presses the button; after the first tap on the close picture, further taps on it and on the
    // button do nothing while the panel shrinks.
    device.tap({5, 5});
    tapOn(device, button.get());
    tapPicture(device, "common-close.png");
    tapPicture(device, "common-close.png");
    tapOn(device, button.get());
    EXPECT_TRUE(dialog->onStage());
    device.wait(0.2f);
    EXPECT_FALSE(dialog->onStage());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(device.audio.played.size(), 1u);
    EXPECT_EQ(touchesThrough, 0);
}

TEST_F(Overlays, ALockedDialogStaysAndAStillOneGoesAtOnce) {
    // Shared by both kinds of dialog, which have to stand at full size at once. A locked dialog
    // ignores its close picture; once unlocked, it is gone within the tap, without any wait.
    const auto check = [&](const auto& dialog) {
        scene().add(dialog)->closeLocked = true;
        EXPECT_EQ(dialog->panel->scale().x, 1);
        device.tap({5, 5});
        tapPicture(device, "common-close.png");
        EXPECT_TRUE(dialog->onStage());
        dialog->closeLocked = false;
        tapPicture(device, "common-close.png");
        EXPECT_FALSE(dialog->onStage());
    };
    const auto still = make<LayerWithTitle>("Title", 520);
    still->animated = false;
    check(still);
    check(make<LayerFullScreen>("Title", true));
    EXPECT_EQ(device.audio.played.size(), 2u);
    EXPECT_EQ(touchesThrough, 0);
}

TEST_F(Overlays, AToastReplacesTheLastAndLeavesOnTimeOrOnATap) {
    CommonUtils::showMsg("first", 3);
    CommonUtils::showMsg("second");
    // The second message has no duration of its own, and its default ends between 1.4 and 1.6
    // seconds. The first had asked for 3 and would still be visible here had it not been replaced.
    device.wait(1.4f);
    EXPECT_THAT(visibleTexts(), ElementsAre("second"));
    device.wait(0.2f);
    EXPECT_THAT(visibleTexts(), ElementsAre());

    CommonUtils::showMsg(std::string(200, 'w'));
    EXPECT_LT(findPicture("common-tips.png")->width(), scene().width());
    // Unlike a dialog, a toast does not keep the touch: the tap dismisses it and also counts in
    // the scene.
    device.tap({5, 5});
    EXPECT_THAT(visibleTexts(), ElementsAre());
    EXPECT_EQ(touchesThrough, 1);
}

TEST_F(Overlays, EachTutorialIsDueOncePerInstallation) {
    setOver(CourseIdx::TaskList);
    // These calls ask whether the tutorial is due and mark it as done in one go, so the same
    // question after the restart gets no.
    EXPECT_TRUE(propsNeedCourseAndOver(5));
    EXPECT_TRUE(elementNeedCourseAndOver(5));
    restart();
    EXPECT_FALSE(isNeedCourse(CourseIdx::TaskList));
    EXPECT_TRUE(isNeedCourse(CourseIdx::SignIn));
    EXPECT_FALSE(propsNeedCourseAndOver(5));
    EXPECT_FALSE(elementNeedCourseAndOver(5));
}

TEST_F(Overlays, AFlippedMessageMovesTheMascotButStillReadsForwards) {
    EXPECT_EQ(scene().addCentred(createCourseMsgNode("Hello", true, true))->height(), 210);
    EXPECT_GT(worldCentre(*findPicture("window-course-mascot.png")).x, worldCentre(*findText("Hello")).x);
    // Mirroring a parent would mirror its words as well. Each label's own x axis must therefore
    // still point to the right on the stage.
    for (const Label* words : findAll<Label>()) EXPECT_GT(words->toWorld({1, 0}).x, words->toWorld({0, 0}).x);
}

TEST_F(Overlays, TallContentScrollsFromItsTopInABoxThatKeepsItsTouches) {
    const auto content = make<Node>(Size{400, 2000});
    const auto box = scene().addCentred(createCourseBoxNode(content, true, true));
    EXPECT_EQ(box->height(), 683 + 120);
    const auto contentTop = [&] { return content->toWorld({0, 2000}).y; };
    // The visible part is 683 high and centred, so the content's top edge, at 2000 in its own
    // coordinates, starts 341.5 above the centre of the scene.
    EXPECT_NEAR(contentTop(), scene().centre().y + 683 / 2.f, 0.01f);

    const float before = contentTop();
    device.swipe(scene().centre(), scene().centre() + Vec2(0, 100));
    EXPECT_NEAR(contentTop(), before + 100, 0.01f);
    // This tap at the side is kept by the box although the content is only 400 wide; the one near
    // the bottom edge goes through.
    device.tap({760, 683});
    EXPECT_EQ(touchesThrough, 0);
    device.tap({384, 20});
    EXPECT_EQ(touchesThrough, 1);
}

TEST_F(Overlays, TheDragFingerStrokesUprightTowardsItsGoalWithoutDrifting) {
    scene().add(createCourseDrag({100, 300}, {400, 300}));
    const Node& finger = *findPicture("course-finger.png");
    for (int round = 0; round < 20; ++round) {
        device.wait(0.5f);
        EXPECT_NEAR(finger.worldPosition().x, 400, 0.1f);
        // A round lasts 1.25 seconds. The extra frame of the first round carries over, so each
        // later sample here falls one frame after a multiple of that time. Twenty rounds would
        // make a small error per stroke add up to a visible drift.
        device.wait(0.75f + HeadlessDevice::frameSeconds * (round == 0));
        EXPECT_NEAR(finger.worldPosition().x, 316, 7);
        EXPECT_NEAR(finger.worldPosition().y, 300, 0.1f);
    }
    EXPECT_NEAR(finger.toWorld({0, 10}).x, finger.toWorld({0, 0}).x, 0.01f);
}

TEST_F(Overlays, AShadeLetsTouchesThroughOnlyAtItsOpenings) {
    // The 80 measures the opening from side to side: around x 200 it reaches from 160 to 240, so a
    // tap at 250 is stopped and one at 230 passes.
    const Shades::Spot spot{{200, 200}, 80};
    const auto page = scene().add(Shades::withSpotlights({spot}));
    Shades::letThrough(*page, {spot.square()}, [&] { page->remove(); });
    device.tap({250, 200});
    EXPECT_EQ(touchesThrough, 0);
    device.tap({230, 200});
    EXPECT_EQ(touchesThrough, 1);

    int continued = 0;
    Shades::closeOnTap(*scene().add(Shades::withSquareHoles({spot.square()})), [&] { ++continued; });
    // The first tap closes the shade and is not passed on. The second finds no shade left and
    // reaches the scene, which makes two with the earlier one.
    device.tap(spot.centre);
    device.tap(spot.centre);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(touchesThrough, 2);
}

using Splash = InterfaceTest;

// The loader keeps the pointer, not a copy of the text, so the name must outlive it; string
// literals do.
LoadingScene::Loader sceneNamed(const char* name) {
    return [name] {
        auto scene = make<Scene>();
        scene->setName(name);
        return scene;
    };
}

TEST_F(Splash, ShowsForATenthOfASecondBeforeItLoads) {
    LoadingScene::goTo(sceneNamed("level"));
    device.wait(0.1f);
    EXPECT_TRUE(find<LoadingScene>());
    device.step();
    EXPECT_EQ(scene().name(), "level");
}

TEST_F(Splash, AFailedLoaderLeadsHomeAndAFailedHomeEndsTheProgram) {
    const auto fails = [] { return nullptr; };
    // The home loader is the fallback for any other. When it works, the player lands there with a
    // message and the engine reports no failure; when it fails too, nothing is left to show and
    // the engine's failure is set.
    LoadingScene::setHome(sceneNamed("map"));
    LoadingScene::goTo(fails);
    device.wait(0.5f);
    EXPECT_EQ(scene().name(), "map");
    EXPECT_THAT(visibleTexts(), ElementsAre(localized("SceneFailed")));
    EXPECT_EQ(engine().failure(), "");

    LoadingScene::setHome(fails);
    LoadingScene::goTo(fails);
    device.wait(0.5f);
    EXPECT_THAT(engine().failure(), testing::HasSubstr("world map"));
}

} // namespace
} // namespace qv
