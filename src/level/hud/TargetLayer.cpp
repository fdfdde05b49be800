/*
 * Builds the whole greeting in the constructor: one pass over the targets fills a list of actions
 * for each stage, and the lists then run one after another. The target bar must exist before this
 * layer, because its icons are hidden here and serve as the destinations of the flight.
 */
#include "level/hud/TargetLayer.h"

#include "foundation/sound/AudioEngine.h"
#include "foundation/ui/Labels.h"
#include "foundation/ui/Panels.h"
#include "level/Sounds.h"
#include "level/board/LevelNames.h"
#include "level/effects/Motions.h"
#include "level/hud/TargetRow.h"

namespace qv {

TargetLayer::TargetLayer(const Targets& targets, Callback onDone) : ColorLayer(Palette::shade) {
    constexpr float beat = 1.f / 6;
    constexpr float gap = 5;
    swallowTouches();
    const auto box = addCentred(messageStrip(260));

    Actions greet;
    Actions fade{fadeOut(beat)}; // the shade only: the box stays under the icons until they have flown
    Actions fly;
    Actions land;
    TargetRow row(box->width(), cellSize, targets.size());
    for (int turn = 1; const auto& [type, target] : targets) {
        const auto count = bodyLabel(std::to_string(target.target));
        // Icon and number are centred as one block. In a box 260 high, an icon of 80 and a number
        // of 40 with the gap of 5 fill 67.5 to 192.5, which puts the icon at 152.5.
        const auto icon = box->addAt(sprite(GameUtils::targetSpriteFrameName(type)),
                                     {row.nextX(), (box->height() + count->height() + gap) / 2});
        box->addAt(count, icon->position() - Vec2(0, (icon->height() + count->height()) / 2 + gap));
        target.icon->setVisible(false);

        // The icon in the bar has another parent, so its place is converted to the box's
        // coordinates, in which the flying icon moves.
        const Vec2 destination = box->toLocal(target.icon->worldPosition());
        greet.push_back(on(icon, sequence(delay(turn / 12.f), pulse(1.4f, beat))));
        fade.push_back(on(count, fadeOut(beat)));
        // The icons leave 1/24 second apart and shrink to the scale of those in the bar, so that
        // the change to the bar's own icons doesn't show.
        fly.push_back(on(icon, sequence(delay(turn / 24.f), together(moveTo(beat, destination), scaleTo(beat, 0.8f)))));
        land.push_back(on(target.icon, show()));
        ++turn;
    }
    run(sequence(
        delay(frameSeconds), together(greet), [] { AudioEngine::playEffect(Sound::gameStart); }, together(fade),
        together(fly), together(land), std::move(onDone), removeSelf()));
}

} // namespace qv
