/*
 * Animates obstacles that gather, land, grow, crumble or throw fire. growCoral and eruption start
 * their action on the element layer themselves; the other functions return it for the caller to
 * run or combine. Sprites are added when a function is called, not when its action starts.
 */
#include "level/effects/Obstacles.h"

#include "foundation/sound/AudioEngine.h"
#include "level/Sounds.h"
#include "level/effects/Motions.h"

namespace qv::effects {

Action gather(const Level& level, const std::vector<Piece>& pieces, int cell) {
    Actions moves;
    for (const Piece& piece : pieces) {
        moves.push_back(on(piece, sequence(moveTo(1.f / 12, level.board[cell].position), removeSelf())));
    }
    return together(std::move(moves));
}

Action landOn(const Level& level, int cell, const Piece& replaced, float seconds) {
    const Block& block = level.board[cell];
    // The old piece goes only after the move, so the cell does not look empty meanwhile. The zero
    // delay stands for nothing to remove.
    return sequence(on(block.element, moveTo(seconds, block.position)),
                    replaced ? on(replaced, removeSelf()) : delay(0));
}

void growCoral(Level& level, const Piece& coral) {
    coral->setScale(0);
    // The coral starts to grow after 5 frames, while the burst of 7 is still playing, and has its
    // full size after 9.
    level.elementLayer->run(together(flash(*level.effectLayer, coral->position(), playFrames("game-fish-coral3", 7)),
                                     on(coral, sequence(delay(5.f / 24), scaleTo(1.f / 6, 1)))));
    AudioEngine::playEffectOneByOne(Sound::coralNew);
}

Action crumble(Level& level, const GameElement& plate) {
    const auto rubble = level.effectLayer->addAt(make<Sprite>(), plate.position());
    // The status of the plate is its corner, so the rubble is mirrored the same way.
    mirrorForCorner(*rubble, plate.getElementStatus());
    return on(rubble, sequence(playFrames("game-fish-fire1", 5), removeSelf()));
}

void eruption(Level& level, Vec2 crater, Callback throwFireballs) {
    // The crater spins for 1/3 second before the callback runs, and then shrinks away in 1/8.
    level.elementLayer->run(
        flash(*level.effectLayer, crater,
              sequence(playFrames("game-fish-fire-spin", 4, 1.f / 12), std::move(throwFireballs), scaleTo(0.125f, 0))));
    AudioEngine::playEffectOneByOne(Sound::fire);
}

Action fireball(Level& level, Vec2 from, Vec2 to) {
    // The ball is an empty sprite that holds the flight's rotation. Its child at x = -25 therefore
    // trails behind in whatever direction it flies.
    const auto ball = level.effectLayer->addAt(make<Sprite>(), from);
    ball->setRotation(aim(from, to));
    ball->addAt(make<Sprite>(), {-25, 0})->run(playFrames("game-fish-fire5", 6, 1.f / 16));
    ball->add(sprite("game-fish-fire5.png"))->run(spin(0.375f));
    // The children are taken off on landing, so that only the explosion shows, played by the ball
    // itself.
    return on(ball, sequence(
                        moveTo(0.375f, to), [&ball = *ball] { ball.removeChildren(); },
                        playFrames("game-fish-fire5-bomb", 4), removeSelf()));
}

} // namespace qv::effects
