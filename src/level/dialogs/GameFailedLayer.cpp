/*
 * Builds the dialog for a lost level on the shared result frame: a looping picture, one icon and
 * count per target, and a retry button. Retrying goes through offerLevel and closing through
 * goMenuScene, both with the index of the level just played.
 */
#include "level/dialogs/GameFailedLayer.h"

#include <fmt/core.h>

#include "engine/nodes/Timeline.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/ui/Buttons.h"
#include "foundation/ui/Labels.h"
#include "level/Sounds.h"
#include "level/board/LevelNames.h"
#include "level/hud/TargetRow.h"

namespace qv {

GameFailedLayer::GameFailedLayer(const Level& level, Menus& menus)
    : ResultLayer(level.index, menus, {.boxTitleKey = "Target", .sound = Sound::fail, .adSlot = "2", .lift = 250}) {
    panel->addAt(make<Timeline>("end.csb"), {Panel::width / 2, panel->height() - 288})->loop();
    box->setZ(1); // its title plate overlaps the picture
    addTargets(level.targets);
    panel->addAt(greenButton("RetryAgain", [this] { retryBtnTouchUpInside(); }), buttonRowCentre());
}

void GameFailedLayer::addTargets(const Targets& targets) {
    TargetRow row(box->width(), cellSize, targets.size());
    for (const auto& [type, target] : targets) {
        const auto icon =
            box->addAt(sprite(GameUtils::targetSpriteFrameName(type)), {row.nextX(), box->height() / 2 + 5});
        // The count reads realized over wanted, so 7 of 12 gives 7/12; the colour tells met
        // targets from unmet ones.
        const auto progress = label(fmt::format("{}/{}", target.realized, target.target), FontSize::medium,
                                    target.met() ? Palette::body : Palette::white);
        progress->setBold(true);
        // Half of both heights plus 5 leaves a gap of 5 between icon and count, whatever size the
        // icon has.
        box->addAt(progress, icon->position() - Vec2(0, (icon->height() + progress->height()) / 2 + 5));
    }
}

void GameFailedLayer::retryBtnTouchUpInside() {
    CommonUtils::playClickSound();
    offerLevel(levelIndex);
}

void GameFailedLayer::closeBtnTouchUpInside() {
    CommonUtils::playClickSound();
    goMenuScene(levelIndex);
}

} // namespace qv
