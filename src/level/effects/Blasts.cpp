/*
 * Animates special fish as they appear, go off and catch other fish. The three blasts build their
 * sprites on the effect layer at once, start the actions there and return without waiting.
 * whirlpool combines drawIn for the caught pieces with swirl for the centre. Pieces are only
 * hidden, faded, moved or scaled, so restore can bring back one that is to remain.
 */
#include "level/effects/Blasts.h"

#include "engine/nodes/Particles.h"
#include "foundation/sound/AudioEngine.h"
#include "level/Sounds.h"
#include "level/effects/Motions.h"

namespace qv::effects {
namespace {

constexpr float whirlSeconds = 0.5f;

// Two shakes of 1/3 second and a pull of 1/4 take 11/12 second. A shake ends at 0 degrees, so the
// piece is upright again even though restore leaves rotation alone.
Action drawIn(Vec2 centre) {
    const auto shake = sequence(rotateTo(1.f / 12, -10), rotateTo(1.f / 6, 10), rotateTo(1.f / 12, 0));
    return sequence(repeat(2, shake), moveTo(0.25f, centre), hide());
}

Action swirl(Node& layer, Vec2 centre) {
    const auto arms = layer.addAt(sprite("game-horse-spin1.png"), centre);
    arms->setScale(2.33f);
    arms->run(spin(1.25f));
    const auto eye = layer.addAt(sprite("game-horse-spin2.png"), centre);
    const auto sparks = layer.addAt(make<Particles>(ParticleConfig{.picture = "game-clear.png",
                                                                   .mode = ParticleConfig::Mode::Radius,
                                                                   .count = 90,
                                                                   .life = {0.45f, 0.1f},
                                                                   .startSize = {34, 12},
                                                                   .endSize = {10, 4},
                                                                   .endColor = {255, 240, 170, 140},
                                                                   .startRadius = {140, 35},
                                                                   .turnRate = {-180, 0}}),
                                    centre);
    // The eye pulses for 1/3 second and settles for 1/6, so it starts to shrink together with the
    // arms at whirlSeconds, just as the sparks go.
    return together(on(arms, sequence(delay(whirlSeconds), together(scaleTo(0.25f, 0), fadeOut(0.25f)), removeSelf())),
                    on(eye, sequence(pulse(0.8f, 1.f / 6), scaleTo(1.f / 6, 0.8f), scaleTo(0.25f, 0), removeSelf())),
                    on(sparks, sequence(delay(whirlSeconds), removeSelf())));
}

} // namespace

// Hides the fish at once and shows it after 1/6 second, together with the sound. A fish that is
// neither magic nor a bomb gets the line sound.
void revealSpecial(GameElement& fish) {
    const char* sound = fish.isFish(FishStatus::Magic)  ? Sound::createMagic
                        : fish.isFish(FishStatus::Bomb) ? Sound::createBomb
                                                        : Sound::createLine;
    fish.setVisible(false);
    fish.run(sequence(delay(1.f / 6), show(), [sound] { AudioEngine::playEffectOneByOne(sound); }));
}

void lineBlast(Level& level, int cell, bool vertical) {
    const auto beam = level.effectLayer->addAt(make<Node>(), level.board[cell].position);
    beam->setScale(2);
    beam->setRotation(vertical ? 90 : 0);
    // Both sprites are children of the beam and share its scale and rotation. The streak lasts
    // 9/24 second and the delayed burst 7/24, so the beam is removed after 9/24.
    const Action streak = flash(*beam, {}, playFrames("game-hv1", 9));
    const Action burst = flash(*beam, {}, sequence(delay(1.f / 12), playFrames("game-hv2", 5)));
    level.effectLayer->run(sequence(together(streak, burst), on(beam, removeSelf())));
    AudioEngine::playEffectOneByOne(Sound::clearLine);
}

void bombBlast(Level& level, int cell) {
    const Block& block = level.board[cell];
    // The cell may be empty. A piece in it stays visible for one more frame.
    if (block.element) level.effectLayer->run(on(block.element, sequence(delay(frameSeconds), hide())));
    level.effectLayer->run(flash(*level.effectLayer, block.position, playFrames("game-around", 8), 2));
    AudioEngine::playEffectOneByOne(Sound::clearBomb);
}

void whirlpool(Level& level, int cell, const Cells& caught) {
    const Block& centre = level.board[cell];
    // A magic fish swells and fades, while another kind of piece just disappears. The centre must
    // hold a piece.
    const bool swells = centre.holdsFish(FishStatus::Magic);
    Actions parts{on(centre.element, swells ? together(scaleTo(5.f / 12, 2), fadeOut(5.f / 12)) : hide()),
                  swirl(*level.effectLayer, centre.position)};
    for (const int victim : caught) parts.push_back(on(level.board[victim].element, drawIn(centre.position)));
    level.effectLayer->run(together(std::move(parts)));
    AudioEngine::playEffectOneByOne(Sound::clearMagic);
}

// The block must hold a piece. Running actions are not stopped, so call this once the blast is
// over.
void restore(const Block& block) {
    GameElement& piece = *block.element;
    piece.setVisible(true);
    piece.setOpacity(255);
    piece.setScale(1);
    piece.setPosition(block.position);
}

} // namespace qv::effects
