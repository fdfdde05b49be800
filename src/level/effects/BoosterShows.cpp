/*
 * Builds the scene that announces a start booster as one action. showBooster puts a hidden overlay
 * on the screen, hands a Stage in its middle to the function found in the scenes table, and wraps
 * the result between showing and removing the overlay. A scene function adds its sprites as soon
 * as it is called; the action it returns only animates them later. The sprites sit under the
 * overlay and go with it, so the scenes need not clean up.
 */
#include "level/effects/BoosterShows.h"

#include "data/props/PropsButton.h"
#include "engine/nodes/Particles.h"
#include "foundation/course/Shades.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/ui/FrameAnimation.h"
#include "level/Sounds.h"
#include "level/effects/Motions.h"
#include "level/hud/TopBar.h"

namespace qv::effects {
namespace {

// What a scene is built on. Its origin is the middle of the board.
struct Stage {
    // The Stage is a local of showBooster and is gone before the action runs, so actions must
    // capture nodes, not the Stage.
    Node& node;
    const TopBar& topBar;

    Ref<Sprite> add(std::string_view picture, Vec2 position = {}) const {
        return node.addAt(sprite(picture), position);
    }

    Ref<Sprite> addHidden(std::string_view picture) const {
        auto hidden = add(picture);
        hidden->setVisible(false);
        return hidden;
    }
};

constexpr float frames(int count) {
    return count * frameSeconds;
}

// The action keeps only a view of the name, so pass a constant and not a temporary string.
Action sound(std::string_view name) {
    return [name] { AudioEngine::playEffect(name); };
}

// The particles wait in place, stopped, until restart sets them off at the right moment of the
// scene.
Ref<Particles> addStoppedParticles(Node& parent, std::string_view file, float scale, Vec2 fraction, int z = 0) {
    auto particles = parent.addAtFraction(make<Particles>(file), fraction, z);
    particles->setScale(scale);
    particles->stop();
    return particles;
}

Action restart(const Ref<Particles>& particles) {
    return [particles] { particles->restart(); };
}

// The prop bursts into a light that flies to its place in the top bar.
Action sendToBar(const Stage& stage, PropsType prop, std::string_view soundName, const Ref<Node>& receiver) {
    // The receiver belongs to the top bar, so its place is converted to the coordinates of the
    // stage, where the comet starts at the origin.
    const Vec2 destination = stage.node.toLocal(receiver->worldPosition());
    const auto icon = stage.node.add(propsIcon(prop, PropsSize::Large));
    const auto star = stage.addHidden("game-ordinary-light1.png");
    const auto comet = stage.addHidden("game-ordinary-light2.png");
    comet->setAnchor({0.145f, 0.5f});
    // Aiming from the destination back to the origin points the x axis away from the target. For a
    // destination at (300, 0) the angle is -180, which turns the left end to the right.
    comet->setRotation(aim(destination, {})); // its head is on the left
    // The parts follow one another: 4 frames of swelling, 4 of light, 5 of flight and 6 for the
    // receiver's pulse, 19 in all. A receiver that was hidden appears as the comet lands.
    return sequence(on(icon, sequence(scaleTo(frames(4), 1.5f), hide())),
                    on(star, sequence(show(), rotateTo(frames(4), 60), hide())), sound(soundName),
                    on(comet, sequence(show(), moveTo(frames(5), destination), hide())),
                    on(receiver, sequence(show(), pulse(1.2f, frames(3)))));
}

// Both callers make the mist a child of the can, so it rides along as the can rises by 40 and
// sinks back to its start. The mist has its full size halfway up.
Action spray(const Ref<Sprite>& can, const Ref<Particles>& mist, std::string_view soundName) {
    return sequence(sound(soundName), restart(mist),
                    together(on(can, moveBy(0.5f, {0, 40})), on(mist, scaleTo(0.25f, 1))),
                    on(can, moveBy(0.5f, {0, -40})));
}

Action addStep(const Stage& stage) {
    return sendToBar(stage, PropsType::AddStep, Sound::boostAddStep, stage.topBar.stepsLabel);
}

Action doubleScore(const Stage& stage) {
    return sendToBar(stage, PropsType::Double, Sound::boostDouble, stage.topBar.doubleMark);
}

Action defibrillator(const Stage& stage) {
    const auto shock = stage.addHidden("game-hammer-light.png");
    shock->setScale(0.3f);
    const auto paddles = stage.add("game-hammer.png", {52, 27});
    return sequence(on(paddles, sequence(together(rotateBy(frames(5), -30), moveTo(frames(5), {})), hide())),
                    sound(Sound::boostHammer), on(shock, sequence(show(), scaleTo(frames(10), 6), hide())));
}

Action sonar(const Stage& stage) {
    const auto device = stage.add("game-cleaner.png");
    // Depth -1 puts the waves behind the device. As its children they also follow its scale.
    const auto waves = addStoppedParticles(*device, "sonar_p.plist", 0.6f, {0.62f, 0.3f}, -1);
    return on(device,
              sequence(sound(Sound::boostCleaner), scaleTo(frames(5), 1.4f), restart(waves), scaleTo(0.625f, 1)));
}

Action depressant(const Stage& stage) {
    const auto bottle = stage.add("game-antidote.png");
    // Scaling from the bottom keeps the base still during the squash. The position below makes up
    // for the changed anchor, so the bottle is still centred on the stage.
    bottle->setAnchor(Anchor::bottom);
    bottle->setPosition({0, -bottle->height() / 2});
    const auto stopper = bottle->add(sprite("game-antidote1.png"));
    stopper->setPosition({bottle->width() / 2, bottle->height() - stopper->height() / 2});
    // The fizz rises from the lower edge of the stopper: with a bottle 100 high and a stopper 20
    // high, the fraction is 0.8.
    const auto fizz =
        addStoppedParticles(*bottle, "antidote_p.plist", 0.6f, {0.5f, 1 - stopper->height() / bottle->height()});
    // The two actions of zero length make the stopper jump up by its own height before the fizz
    // starts. It then flies on while it turns and fades.
    const Action pop =
        sequence(rotateTo(0, 30), moveTo(0, {stopper->x() * 5 / 3, stopper->y() + stopper->height()}), restart(fizz),
                 together(rotateTo(frames(4), 45), moveBy(frames(4), {30, 15}), fadeOut(frames(4))));
    // The last delay keeps the overlay for another 0.625 second, so the fizz can be seen before
    // everything is removed.
    return sequence(sound(Sound::boostDepressant),
                    on(bottle, sequence(scaleTo(frames(5), 1.1f, 0.8f), scaleTo(frames(1), 1))), on(stopper, pop),
                    delay(0.625f));
}

Action torch(const Stage& stage) {
    const auto stick = stage.add("game-fire1.png");
    // The sprite for the flames is added together with the stick but stays empty until the wobble
    // is over and the picture has changed.
    return sequence(on(stick, sequence(wobbleTwice(6), sound(Sound::boostTorch), showPicture("game-fire2.png"))),
                    flash(stage.node, {}, CommonUtils::createFSAnimate("game-fire2", 5, frameSeconds, true)));
}

Action hammer(const Stage& stage) {
    const auto can = stage.add("game-watering.png");
    return spray(can, addStoppedParticles(*can, "hammer_p.plist", 0.2f, {0.27f, 0.3f}), Sound::boostWatering);
}

Action incubator(const Stage& stage) {
    const auto glow = stage.addHidden("game-incubator2-light.png");
    // The light swings from 77 up to full opacity, back to 77 and up again, 5 frames each way, and
    // ends bright.
    glow->setOpacity(77);
    return sequence(on(stage.add("game-incubator1.png"),
                       sequence(wobbleTwice(6), sound(Sound::boostIncubator), showPicture("game-incubator2.png"))),
                    on(glow, sequence(show(), fadeIn(frames(5)), fadeTo(frames(5), 77), fadeIn(frames(5)))));
}

Action shovel(const Stage& stage) {
    const Vec2 strokes[] = {{-7.5f, -5.5f}, {-3.5f, -5},    {-3.5f, -5},   {-4, -5},
                            {-4, -6},       {-3.5f, -5.5f}, {-3.5f, -6.5f}};
    Actions dig{sound(Sound::boostShovel)};
    // Seven strokes of one frame turn the shovel by 35 degrees and carry it by (-29.5, -38.5) in
    // all.
    for (const Vec2& stroke : strokes) dig.push_back(together(rotateBy(frames(1), 5), moveBy(frames(1), stroke)));
    dig.push_back(together(rotateTo(0, 0), moveTo(0, {}))); // upright where it began
    return on(stage.add("game-shovel.png"), sequence(std::move(dig)));
}

Action somnifacient(const Stage& stage) {
    constexpr float overlap = 9.5f;
    const auto capsule = stage.node.add(make<Node>());
    // Each half turns about the point where they overlap, just under their top.
    const auto open = [&](std::string_view picture, bool left) {
        const auto half = capsule->add(sprite(picture));
        // The anchor is a fraction of the picture. A left half 50 wide and 100 high turns about
        // (40.5, 90.5), which gives (0.81, 0.905). Placed at y = 40.5 it spans -50 to 50, so it is
        // centred in height.
        half->setAnchor(Vec2(left ? half->width() - overlap : overlap, half->height() - overlap) /
                        half->size().extent());
        half->setPosition({0, half->height() / 2 - overlap});
        return on(half, rotateBy(0.25f, left ? 30 : -30));
    };
    const Action powder = flash(*capsule, {0, -103}, playFrames("game-pill", 5));
    // open adds a sprite when called. Naming the two actions fixes the order in which the halves
    // are added, which C++ leaves open for the arguments of one call.
    const Action left = open("game-pill-1.png", true);
    const Action right = open("game-pill-2.png", false);
    return sequence(on(capsule, wobbleTwice(8)), sound(Sound::boostSomnifacient), together(left, right), powder);
}

Action spongia(const Stage& stage) {
    const auto can = stage.add("game-insecticide.png");
    return spray(can, addStoppedParticles(*can, "spongia_p.plist", 0.1f, {0.143f, 0.807f}), Sound::boostInsecticide);
}

Action psychedelic(const Stage& stage) {
    return on(stage.add("game-psychedelic.png"), sequence(sound(Sound::boostPsychedelic), pulse(1.2f, frames(5)),
                                                          together(scaleTo(frames(5), 1.2f), fadeTo(frames(5), 128)),
                                                          together(scaleTo(frames(5), 1), fadeOut(frames(5)))));
}

Action sucker(const Stage& stage) {
    // Depth 1 keeps the pump in front of the ink, although the ink is added later.
    const auto pump = stage.node.add(make<Node>(), 1);
    const auto bulb = pump->add(sprite("game-sucker1_1.png"));
    const auto tube = pump->add(sprite("game-sucker2.png"));
    const auto ink = stage.addHidden("worm5.png");
    // The ink lies where the tube will end after the pump has moved down by 50. A tube 120 high
    // ends at -60 and then at -110, the centre of the ink.
    ink->setPosition({0, -tube->height() / 2 - 50});
    // The bulb is squeezed before the pump goes down. Its release, the tube's 6 frames and the
    // shrinking of the ink last 1/4 second each, so they end together.
    return sequence(on(pump, wobbleTwice(6)), on(bulb, playFrames("game-sucker1", 6)), on(ink, show()),
                    on(pump, moveBy(frames(4), {0, -50})), sound(Sound::boostSucker),
                    together(on(bulb, playFramesBackwards("game-sucker1", 6)), on(tube, playFrames("game-sucker2", 6)),
                             on(ink, scaleTo(0.25f, 0))));
}

Action weeder(const Stage& stage) {
    const auto aura = stage.add("game-weeder3.png");
    const auto tonic = stage.add("game-weeder1.png");
    const auto glow = tonic->addCentred(sprite("game-weeder2.png"));
    glow->setOpacity(127);
    // The glow is a child of the tonic, so it disappears as the tonic shrinks to 0.
    return sequence(
        on(glow, repeat(2, sequence(fadeIn(frames(4)), fadeTo(frames(4), 127)))), sound(Sound::boostWeeder),
        together(on(aura, together(scaleTo(frames(4), 4), fadeTo(frames(5), 77))), on(tonic, scaleTo(frames(3), 0))));
}

// showBooster looks up with at, which throws std::out_of_range for a missing key, so a new booster
// needs both a function and an entry here.
const std::map<PropsType, Action (*)(const Stage&)> scenes = {
    {PropsType::AddStep, addStep},
    {PropsType::Double, doubleScore},
    {PropsType::Defibrillator, defibrillator},
    {PropsType::Sonar, sonar},
    {PropsType::Depressant, depressant},
    {PropsType::Torch, torch},
    {PropsType::Hammer, hammer},
    {PropsType::Incubator, incubator},
    {PropsType::Shovel, shovel},
    {PropsType::Somnifacient, somnifacient},
    {PropsType::Spongia, spongia},
    {PropsType::Psychedelic, psychedelic},
    {PropsType::Sucker, sucker},
    {PropsType::Weeder, weeder},
};

} // namespace

// The scene is built now and stays hidden until the action runs. An action that is not run leaves
// its overlay on the screen layer.
Action showBooster(Level& level, PropsType booster) {
    const auto boosterOverlay = level.screenLayer->add(Shades::full());
    boosterOverlay->setVisible(false);
    const Stage stage{*boosterOverlay->addAt(make<Node>(), level.worldCentre()), *level.topBar};
    return sequence(on(boosterOverlay, show()), scenes.at(booster)(stage), on(boosterOverlay, removeSelf()));
}

} // namespace qv::effects
