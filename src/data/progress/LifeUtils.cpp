/*
 * Works out the lives on request from two stored numbers, so no timer has to run: the time when
 * the basic five are full, and a count of extras. Spending moves that time 900 seconds later,
 * refilling moves it earlier.
 */
#include "data/progress/LifeUtils.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/Events.h"
#include "engine/core/Engine.h"
#include "foundation/host/Device.h"
#include "foundation/store/StoredValue.h"

namespace qv::LifeUtils {
namespace {

constexpr StoredValue renewFullTime{StoreGroup::base, "E22476B2-022A-46C1-B04E-C63ED7F56175"};
constexpr StoredValue extraLives{StoreGroup::base, "F41AE034-2E56-46B5-8C65-95C032344E6C"};
constexpr int longestWait = getMaxLives() * secondsPerLife;

int secondsUntilFull() {
    return static_cast<int>(std::max<std::int64_t>(getRenewFullLivesTime(), 0));
}

// Rounds up, for a life is missing until its wait is over: 1 second gives 1, 901 give 2.
int livesReturningIn(int seconds) {
    return (seconds + secondsPerLife - 1) / secondsPerLife;
}

} // namespace

int getLives() {
    return std::max(getMaxLives() - livesReturningIn(secondsUntilFull()) + getExtraLives(), 0);
}

int getExtraLives() {
    return extraLives.number().value_or(0);
}

std::int64_t getRenewFullLivesTime() {
    const auto fullAt = renewFullTime.number<std::int64_t>();
    if (!fullAt) return -1;
    const auto now = CommonUtils::deviceTime();
    if (*fullAt <= now + longestWait) return *fullAt - now;
    renewFullTime.setNumber(now + longestWait); // the device's clock was set back
    return longestWait;
}

bool useOneLife() {
    if (getLives() <= 0) return false;
    const int extra = getExtraLives();
    // Extras go first. Otherwise the wait is counted from now, as the stored time may be long
    // past: 600 seconds left become 1500.
    const bool taken =
        extra > 0 ? extraLives.commitNumber(extra - 1)
                  : renewFullTime.commitNumber(CommonUtils::deviceTime() + secondsUntilFull() + secondsPerLife);
    if (taken) engine().events().dispatch(events::changeLife);
    return taken;
}

void addLife(int count) {
    const int wait = secondsUntilFull();
    // Missing lives are refilled before the rest become extras. With 1000 seconds left, a count of
    // 3 refills 2 and adds 1 extra.
    const int refilled = std::clamp(count, 0, livesReturningIn(wait));
    if (refilled > 0) renewFullTime.setNumber(CommonUtils::deviceTime() + wait - refilled * secondsPerLife);
    if (count > refilled) extraLives.setNumber(std::int64_t{getExtraLives()} + count - refilled);
    engine().events().dispatch(events::changeLife);
}

void renewOneLife() {
    addLife(1);
}

void renewFullLives() {
    if (renewFullTime.setNumber(CommonUtils::deviceTime())) engine().events().dispatch(events::changeLife);
}

std::string renewLifeTimeFormat(std::int64_t secondsUntilFull) {
    // Shifting by 1 around the remainder shows a whole wait as 15:00, not 00:00: 1800 gives 900,
    // and 901 gives 1.
    const auto seconds = secondsUntilFull > 0 ? (secondsUntilFull - 1) % secondsPerLife + 1 : 0;
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

} // namespace qv::LifeUtils
