/*
 * Animates the props that a player uses on a cell. The functions add their sprite and start the
 * sound at once, and return an action that ends by removing the sprite, so the caller has to run
 * it.
 */
#include "level/effects/PropShows.h"

#include "engine/nodes/Timeline.h"
#include "foundation/sound/AudioEngine.h"
#include "level/Sounds.h"
#include "level/effects/Motions.h"

namespace qv::effects {
namespace {

Action playOnCell(Level& level, int cell, std::string_view file) {
    constexpr float speed = 1.5f;
    const auto timeline = level.effectLayer->addAt(make<Timeline>(file), level.board[cell].position);
    timeline->setSpeed(speed);
    timeline->play();
    // The delay matches the running time at the raised speed: at 60 frames a second, 90 frames
    // would take 1 second instead of 1.5.
    return on(timeline, sequence(delay(timeline->lastFrame() / (TimelineData::framesPerSecond * speed)), removeSelf()));
}

} // namespace

Action dropAnchor(Level& level, int cell) {
    AudioEngine::playEffect(Sound::propAnchor);
    return playOnCell(level, cell, "prop_anchor35.csb");
}

Action throwNet(Level& level, int cell) {
    const auto net = level.effectLayer->add(sprite("game-net.png"));
    net->setAnchor(Anchor::bottom);
    // The net stands on its lower edge, so it is lowered by half its height to lie centred on the
    // cell.
    net->setPosition(level.board[cell].position - Vec2(0, net->height() / 2));
    // The cell must hold a piece. It is hidden at once and not shown again here.
    level.board[cell].element->setVisible(false);
    AudioEngine::playEffect(Sound::propNet);
    return on(net, sequence(repeat(2, sequence(scaleTo(1.f / 6, 1.1f, 0.8f), scaleTo(1.f / 6, 1))), removeSelf()));
}

Action waveWand(Level& level, int cell) {
    AudioEngine::playEffect(Sound::propMagic);
    return playOnCell(level, cell, "prop_magic70.csb");
}

} // namespace qv::effects
