/*
 * Sends a beam of light from the steps counter to the score or to a cell. Each public function
 * returns a sequence that first winds up the steps label and then calls shoot, which looks up the
 * positions at that moment. The caller's callback runs once the beam has arrived.
 */
#include "level/effects/Beams.h"

#include "engine/nodes/Particles.h"
#include "foundation/sound/AudioEngine.h"
#include "level/Sounds.h"
#include "level/effects/Motions.h"
#include "level/hud/TopBar.h"

namespace qv::effects {
namespace {

void shoot(Level& level, Vec2 target, Action onArrival) {
    Node& layer = *level.screenLayer;
    const Vec2 start = level.topBar->stepsLabel->worldPosition();
    const float seconds = flightSeconds(start, target);

    const auto trail = layer.addAt(make<Particles>(ParticleConfig{.picture = "game-light.png",
                                                                  .blend = Blend::Additive,
                                                                  .count = 24,
                                                                  .life = {0.16f, 0.05f},
                                                                  .startSize = {44, 14},
                                                                  .endSize = {8, 0},
                                                                  .startColor = {255, 235, 150},
                                                                  .positionVariance = {12, 12}}),
                                   start);
    // The flight's velocity, distance over time: 600 units in half a second make 1200 per second.
    // The move below covers the same path in the same time.
    trail->leaveTrail((target - start) / seconds);
    trail->run(sequence(moveTo(seconds, target), removeSelf()));

    const auto beam = layer.addAt(sprite("game-bonus.png"), start);
    beam->setAnchor({0.74f, 0.5f});
    beam->setRotation(aim(start, target));
    beam->setScale({0.4f, 1});
    // A quarter, a half and a quarter of the flight time add up to the whole, so the beam is short
    // again just as it arrives.
    const Action stretch = sequence(scaleTo(seconds / 4, 1), delay(seconds / 2), scaleTo(seconds / 4, 0.4f, 1));
    // Run on the layer and not on the beam, because the beam removes itself before onArrival has
    // its turn.
    layer.run(
        sequence(on(beam, sequence(together(moveTo(seconds, target), stretch), removeSelf())), std::move(onArrival)));
    AudioEngine::playEffectOneByOne(Sound::bonusFly);
}

Action windUp(const Level& level, float seconds) {
    // The label grows and fades, then returns to normal at once, so it is ready for the next beam.
    return on(level.topBar->stepsLabel,
              sequence(together(scaleTo(seconds, 1.5f), fadeTo(seconds, 51)), scaleTo(0, 1), fadeIn(0)));
}

} // namespace

Action beamToScore(Level& level, Callback onArrival) {
    return sequence([] { AudioEngine::playEffect(Sound::bonusScore); }, windUp(level, 1.f / 6),
                    [&level, onArrival] { shoot(level, level.topBar->scoreLabel->worldPosition(), onArrival); });
}

Action beamToFish(Level& level, int cell, Callback onArrival) {
    return sequence(windUp(level, 0.25f), [&level, cell, onArrival] {
        // The callback runs as soon as the glare's picture is set, so its effect begins under the
        // flash and not after it.
        const Action glare = sequence(showPicture("game-bonus-bomb.png"), onArrival, scaleTo(1.f / 12, 1),
                                      together(scaleTo(1.f / 12, 1.5f), fadeTo(1.f / 12, 77)));
        shoot(level, level.worldPosition(cell), flash(*level.effectLayer, level.board[cell].position, glare, 0.3f));
    });
}

} // namespace qv::effects
