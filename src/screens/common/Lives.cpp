/*
 * Shows the lives at each life event and, while some are missing, counts down with a timer of one
 * second. The timer sends the same event at each whole life, which leads back to the handler and a
 * fresh count.
 */
#include "screens/common/Lives.h"

#include "data/Events.h"
#include "data/progress/LifeUtils.h"
#include "data/props/PropsInfo.h"
#include "engine/core/Engine.h"

namespace qv {

void watchLives(Node& owner, std::int64_t& lifeRenewSeconds, std::function<void(int, const std::string&)> show) {
    // The handler and the timer both keep `lifeRenewSeconds` by reference, so it has to outlive
    // their use by the owner.
    owner.watch(events::changeLife, [&owner, &lifeRenewSeconds, show = std::move(show)] {
        constexpr std::string_view timer = "RenewLife";
        const int lives = LifeUtils::getLives();
        // Cancelled before the check for full lives, or the old countdown would go on over a full
        // display.
        owner.cancelTimer(timer);
        if (lives >= LifeUtils::getMaxLives()) return show(lives, "");

        lifeRenewSeconds = LifeUtils::getRenewFullLivesTime();
        show(lives, LifeUtils::renewLifeTimeFormat(lifeRenewSeconds));
        // At each whole life the lives are read again, and the count starts again from the stored time.
        owner.every(timer, 1, [lives, &lifeRenewSeconds, show] {
            if (--lifeRenewSeconds % LifeUtils::secondsPerLife <= 0)
                return engine().events().dispatch(events::changeLife);
            show(lives, LifeUtils::renewLifeTimeFormat(lifeRenewSeconds));
        });
    });
}

void useLifePack(PropsType pack) {
    // Lives are added only if a pack could be taken away.
    if (PropsInfo::changeNumOfProps(pack, -1)) LifeUtils::addLife(PropsInfo::livesInPack(pack));
}

} // namespace qv
