/*
 * Drives the stepper and the sound switches with simulated touches in a real scene. Both fixtures
 * put their control on screen in the constructor, and the tests then read back what is shown,
 * stored or sent to the fake audio device. Repeating and sliding take time, so tests wait between
 * touch and check. Some also lay a message over the control to see that touches beneath it don't
 * count.
 */
#include "foundation/dialogs/SoundSwitches.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/ui/Labels.h"
#include "foundation/ui/QVControlStepper.h"
#include "foundation/ui/QVControlSwitch.h"
#include "foundation/ui/Toast.h"
#include "support/InterfaceTest.h"

namespace qv {
namespace {

using test::worldCentre;

class Stepper : public test::InterfaceTest {
protected:
    // The minimum is set before the handler, so raising the first value to 1 is not counted as a
    // change.
    Stepper() {
        scene().addCentred(stepper);
        stepper->setMinimumValue(1);
        stepper->onValueChanged([this] { ++changes; });
    }
    // Leaves the finger down. The test has to end or move the touch itself.
    void holdPlus(float seconds) {
        engine().touches().begin(plus());
        device.wait(seconds);
    }
    Vec2 plus() const { return worldCentre(*stepper->getPlusSprite()); }
    std::string shown() const { return stepper->getValueLabel()->text(); }

    Ref<QVControlStepper> stepper = QVControlStepper::create(sprite("button_sub.png"), sprite("button_add.png"),
                                                             label("0"), make<Node>(Size{225, 71}), 0);
    int changes = 0;
};

TEST_F(Stepper, StepsOnATapAndStaysWithinItsBounds) {
    test::tapOn(device, stepper->getMinusSprite().get());
    EXPECT_EQ(changes, 0);
    device.tap(plus());
    EXPECT_EQ(shown(), "2");
    stepper->setValue(150);
    EXPECT_EQ(shown(), "100");
    stepper->setMaximumValue(40);
    test::tapOn(device, stepper->getMinusSprite().get());
    EXPECT_EQ(shown(), "39");
    // The tap at the minimum doesn't count. The four are the step to 2, the value cut to 100, the
    // new maximum pulling it down to 40, and the step to 39.
    EXPECT_EQ(changes, 4);
}

TEST_F(Stepper, RepeatsSlowlyThenFastWhileHeld) {
    holdPlus(0.2f);
    EXPECT_EQ(stepper->getPlusSprite()->color(), Palette::grey);
    engine().touches().end(plus());
    EXPECT_EQ(shown(), "4");
    EXPECT_EQ(stepper->getPlusSprite()->color(), Palette::white);

    holdPlus(1); // three slow steps, then one every 0.03 s from 0.36 s on
    // From 4, the slow steps lead to 7. The fast ones come at 0.36, 0.39 and so on up to 0.99,
    // which makes 22 more, so 29.
    EXPECT_EQ(shown(), "29");
}

TEST_F(Stepper, StopsWhenTheFingerLeavesOrNeverStayed) {
    holdPlus(0.1f);
    // Leaving the button ends the repetition although the finger is still down, and coming to the
    // end elsewhere adds no step.
    engine().touches().move({0, 0});
    device.wait(1);
    engine().touches().end({0, 0});

    CommonUtils::showMsg("in the way");
    device.tap(plus());
    device.wait(1);
    EXPECT_EQ(shown(), "2");
}

TEST_F(Stepper, IsMadeOfItsFourPartsWhichCanBeReplaced) {
    EXPECT_FALSE(QVControlStepper::create(sprite("button_sub.png"), nullptr, label("0"), make<Node>(), 0));
    const auto stepper = QVControlStepper::create(sprite("button_sub.png"), sprite("button_add.png"), label("0"),
                                                  make<Node>(Size{225, 71}), 2);
    stepper->setMaximumValue(10);
    // The last argument of create is the number of decimals: 2 shows "2.50", where the fixture's 0
    // shows whole numbers.
    stepper->setValue(2.5);
    EXPECT_EQ(stepper->getValueLabel()->text(), "2.50");
    EXPECT_EQ(stepper->getBackgroundNode()->size(), (Size{225, 71}));

    const auto oldPlus = stepper->getPlusSprite();
    const auto newPlus = sprite("button_add.png");
    // The new sprite takes over parent and position, and the old one leaves the tree.
    stepper->setPlusSprite(newPlus);
    EXPECT_EQ(stepper->getPlusSprite(), newPlus);
    EXPECT_EQ(newPlus->parent(), stepper.get());
    EXPECT_EQ(newPlus->position(), oldPlus->position());
    EXPECT_FALSE(oldPlus->parent());

    const auto newLabel = label("");
    stepper->setValueLabel(newLabel);
    // A new label shows the current value at once, without waiting for the next change.
    EXPECT_EQ(newLabel->text(), "2.50");
    // The fixture's own stepper is in the same place. This one is added later and lies in front,
    // so it gets the tap.
    scene().addCentred(stepper);
    device.tap(worldCentre(*newPlus));
    EXPECT_EQ(newLabel->text(), "3.50");
}

class SoundSwitches : public test::InterfaceTest {
protected:
    SoundSwitches() { addSoundSwitches(scene()); }
    // Looked up afresh on each call, because a restart replaces the scene and its switches. The
    // music switch comes first.
    static QVControlSwitch& music() { return *test::findAll<QVControlSwitch>().at(0); }
    static QVControlSwitch& sound() { return *test::findAll<QVControlSwitch>().at(1); }
    // A point at a share of the control's width. Shares below 0 or above 1 lie outside it.
    static Vec2 along(const Node& control, float share) { return control.toWorld({control.width() * share, 10}); }
};

TEST_F(SoundSwitches, NeedTheirBackgroundsAndThumbAndStartOnWithTheThumbAgainstAnEnd) {
    const auto part = [](float width, float height) { return make<Node>(Size{width, height}); };
    EXPECT_FALSE(QVControlSwitch::create({part(80, 40), nullptr, part(30, 30)}));
    EXPECT_FALSE(QVControlSwitchNode::create({part(80, 40), part(60, 40), nullptr}));
    const auto control = QVControlSwitch::create({part(80, 40), part(60, 44), part(30, 30)});
    EXPECT_TRUE(control->isOn());
    // The control is as large as its largest background in each direction: 80 wide from the first,
    // 44 high from the second.
    EXPECT_EQ(control->size(), (Size{80, 44}));
    const auto look = QVControlSwitchNode::create({part(80, 40), part(60, 40), part(30, 30)});
    EXPECT_EQ(look->sliderXPosition(), -20) << "a new switch node rests at the off end";
    EXPECT_EQ(look->restingPosition(true), 20);
    // Positions beyond the ends are held at the end, here 20.
    look->setSliderXPosition(99);
    EXPECT_EQ(look->sliderXPosition(), 20);
}

TEST_F(SoundSwitches, ATapAppliesAtOnceAndLasts) {
    test::tapOn(device, &music());
    EXPECT_EQ(device.audio.musicVolume, 0);
    // The setting changes with the tap, but the text changes only once the thumb has slid across.
    EXPECT_FALSE(test::findText(localized("OFF"))) << "still sliding";
    device.wait(0.25f);
    EXPECT_TRUE(test::findText(localized("OFF")));

    restart();
    // Counted after the restart, so it shows that building the switches from stored settings
    // writes nothing back.
    const int writes = device.files.changes;
    addSoundSwitches(scene());
    EXPECT_FALSE(music().isOn());
    EXPECT_TRUE(sound().isOn());
    EXPECT_EQ(device.files.changes, writes);
}

TEST_F(SoundSwitches, ADragEndsOnTheSideWhereItIsLetGo) {
    // The side of the middle where the finger lifts decides, whatever the state before: 0.51 is on
    // and 0.4 is off. At -3 the finger is far outside the switch and still counts.
    const std::pair<float, bool> drags[] = {{0.6f, true}, {-3, false}, {0.4f, false}, {0.51f, true}};
    for (const auto& [share, on] : drags) {
        device.swipe(worldCentre(sound()), along(sound(), share));
        device.wait(0.25f);
        EXPECT_EQ(CommonUtils::getSoundAvailable(), on) << share;
        // Switched-off effects play at 0.001 and not at 0, unlike the music.
        EXPECT_EQ(device.audio.effectsVolume, on ? 1 : 0.001f);
        const auto& look = *test::find<QVControlSwitchNode>();
        EXPECT_EQ(look.sliderXPosition(), look.restingPosition(on));
    }
}

TEST_F(SoundSwitches, OnlyARealTouchOnAnEnabledSwitchCounts) {
    sound().setEnabled(false);
    test::tapOn(device, &sound());
    EXPECT_TRUE(sound().isOn());

    CommonUtils::showMsg("in the way");
    test::tapOn(device, &music());
    EXPECT_TRUE(music().isOn());

    engine().touches().begin(worldCentre(music()));
    device.step();
    // A touch that is cancelled after it began on the switch still turns it over, like one that
    // ends.
    engine().touches().cancel();
    EXPECT_FALSE(music().isOn());
}

} // namespace
} // namespace qv
