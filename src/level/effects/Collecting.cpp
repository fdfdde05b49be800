/*
 * Shows pieces leaving the board: as an icon that flies to the target bar, as a burst that suits
 * their kind, or as points floating up. flyToTarget adds a new sprite to the bar, and countOnBar
 * updates the display when it arrives. vanish picks one of splash, tearGrass, dissolveVenom and
 * puff. The piece itself is only read here; taking it off the board is left to the caller.
 */
#include "level/effects/Collecting.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/Timeline.h"
#include "foundation/sound/AudioEngine.h"
#include "level/Sounds.h"
#include "level/board/LevelNames.h"
#include "level/effects/Motions.h"

namespace qv::effects {
namespace {

using enum ElementType;

struct Splash {
    Color tint;
    std::string_view particles;
};

// By the kind of fish, from the first.
constexpr Splash splashes[] = {
    {{246, 68, 88}, "b_bome1.plist"},  {{106, 214, 100}, "b_bome3.plist"}, {{53, 152, 255}, "b_bome2.plist"},
    {{251, 212, 54}, "b_bome4.plist"}, {{254, 146, 71}, "b_bome5.plist"},  {{212, 102, 255}, "b_bome0.plist"},
};

void countOnBar(const TargetAndRealized& target) {
    // The numbers are read when an icon lands, not when it starts. With a target of 20 and 15
    // realized, the label says 5.
    if (!target.met()) return target.countLabel->setText(std::to_string(target.target - target.realized));
    target.countLabel->setVisible(false);
    target.doneMark->setVisible(true);
    target.doneMark->setScale(0);
    // Another icon can land while the mark is still popping up. Stopping the old action keeps two
    // of them from setting the scale at once.
    target.doneMark->stopActions();
    target.doneMark->run(sequence(scaleTo(1.f / 6, 1.5f), scaleTo(0.125f, 1)));
}

Action splash(Node& layer, const GameElement& fish) {
    // Type value 1 takes the first entry and 6 the last. The range is not checked here, so vanish
    // calls this for fish only.
    const Splash& look = splashes[static_cast<int>(fish.getElementType()) - 1];
    const auto ring = layer.addAt(sprite("game_bomb.png"), fish.position());
    ring->setScale(0.8f);
    ring->setColor(look.tint);
    const auto drops = layer.addAt(make<Particles>(look.particles), fish.position());
    return together(on(ring, sequence(together(scaleTo(1.f / 3, 1.4f), fadeOut(1.f / 3)), removeSelf())),
                    on(drops, sequence(delay(5.f / 24), removeSelf())));
}

Action dissolveVenom(Node& layer, Vec2 position) {
    const auto ink = layer.addAt(make<Timeline>("npc_octopus3.csb"), position);
    ink->setSpeed(4);
    // The sprite goes after 1/4 second, whichever picture it has reached by then.
    ink->play(60, ink->lastFrame());
    AudioEngine::playEffectOneByOne(Sound::venomClear);
    return on(ink, sequence(delay(0.25f), removeSelf()));
}

Action tearGrass(Node& layer, Vec2 position) {
    AudioEngine::playEffectOneByOne(Sound::grassClear);
    return flash(layer, position, playFrames("game-map-wrack", 6));
}

} // namespace

// The flight keeps a reference to the target, which must therefore outlive it. The icon must
// already have a parent, since the new sprite flies in that parent's coordinates.
void flyToTarget(const GameElement& piece, const TargetAndRealized& target) {
    Node& bar = *target.icon->parent();
    const Vec2 start = bar.toLocal(piece.worldPosition());
    const float seconds = flightSeconds(start, target.icon->position());
    // Only a black pearl makes this drop of one frame; other pieces get an empty step in its
    // place. The flight time is measured from the start, before the drop.
    const Action dropIntoCollector = together(moveBy(frameSeconds, {0, -58.5f}), scaleTo(frameSeconds, 0.33f));

    bar.addAt(sprite(GameUtils::targetSpriteFrameName(piece.getElementType())), start)
        ->run(sequence(
            piece.is(BlackPearl) ? dropIntoCollector : delay(0),
            together(moveTo(seconds, target.icon->position()), scaleTo(seconds, 0.8f)),
            [&target] { countOnBar(target); }, together(scaleTo(1.f / 6, 1.5f), fadeOut(1.f / 6)), removeSelf()));
}

void vanish(Level& level, const GameElement& piece) {
    Node& layer = *level.effectLayer;
    // Only the chosen branch is evaluated, which matters because these functions add sprites, and
    // some play sounds, as soon as they are called. The action runs on the element layer although
    // its sprites are on the effect layer.
    level.elementLayer->run(piece.isFish()       ? splash(layer, piece)
                            : piece.is(SeaGrass) ? tearGrass(layer, piece.position())
                            : piece.is(Venom)    ? dissolveVenom(layer, piece.position())
                                                 : puff(level, piece.position()));
}

Action puff(Level& level, Vec2 position) {
    return flash(*level.effectLayer, position, playFrames("game-remove", 5));
}

// The label climbs 60, rests, then climbs another 40 while it fades to a fifth, 2/3 second in all.
void floatScore(Level& level, Vec2 position, int points) {
    level.effectLayer
        ->addAt(make<CharMapLabel>(std::to_string(points), "digit-game-clear.png", Size{21, 27}), position, 1)
        ->run(sequence(moveBy(0.25f, {0, 60}), delay(0.25f), together(moveBy(1.f / 6, {0, 40}), fadeTo(1.f / 6, 51)),
                       removeSelf()));
}

} // namespace qv::effects
