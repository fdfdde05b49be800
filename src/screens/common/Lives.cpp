#include "screens/common/Lives.h"

#include "data/Events.h"
#include "data/progress/LifeUtils.h"
#include "data/props/PropsInfo.h"
#include "engine/core/Engine.h"

namespace qv {

void watchLives(Node& owner, std::function<void(int, const std::string&)> show) {
    owner.watch(events::changeLife, [&owner, show = std::move(show)] {
        constexpr std::string_view timer = "RenewLife";
        const int lives = LifeUtils::getLives();
        owner.cancelTimer(timer);
        if (lives >= LifeUtils::getMaxLives()) return show(lives, "");

        const auto tick = [lives, show] {
            if (LifeUtils::getLives() != lives) return engine().events().dispatch(events::changeLife);
            show(lives, LifeUtils::renewLifeTimeFormat(LifeUtils::getRenewFullLivesTime()));
        };
        owner.every(timer, 1, tick);
        tick();
    });
}

void useLifePack(PropsType pack) {
    if (PropsInfo::changeNumOfProps(pack, -1)) LifeUtils::addLife(PropsInfo::livesInPack(pack));
}

} // namespace qv
