/*
 * Keeps the profile in step with the server and runs the server's clock between its answers.
 * loadInfo asks, onInfoLoaded stores the answer, has syncPassed send the unconfirmed results and
 * puts the next request on a timer; confirmed levels go back to PassInfo. The clock is a service
 * of the engine: the seconds last received plus the engine time passed since, and setServerTime
 * replaces both together.
 */
#include "data/Events.h"
#include "data/online/Player.h"
#include "data/online/ReplyReader.h"
#include "data/online/ServerChannel.h"
#include "data/progress/PassInfo.h"
#include "engine/core/Engine.h"
#include "foundation/cipher/Cipher.h"
#include "foundation/host/Device.h"

namespace qv::Player {
namespace {

constexpr float pollSeconds = 60;
constexpr std::string_view clockTimer = "ServerTimeScheduler";
constexpr float clockTickSeconds = 0.1f;
// A later time is refused, since counting on from it could overflow the clock.
constexpr std::int64_t latestServerTime = std::int64_t{1} << 62;

struct ServerClock {
    std::int64_t serverTime = 0;
    double elapsedSinceSync = 0;
};

ServerClock& serverClock() {
    return engine().service<ServerClock>();
}

void keepInfo(const ReplyReader& reply) {
    // Whatever is absent from the reply leaves its stored value alone, and an empty id does not
    // wipe the code already held.
    if (const auto id = reply["id"].text(); id && !id->empty()) setIDCode(*id);
    if (const auto count = reply["ips"].numberText()) setInvitePlayers(*count);
    if (const auto levels = reply["ihp"].numberText()) setInviteeHighPassed(*levels);
    if (const auto amount = reply["imp"].numberText()) setInviteeMostPaid(*amount);
    // A time of 0 or less passes this test, but setServerTime then starts no timer and the clock
    // counts as unknown.
    if (const auto time = reply["time"].numberText<std::int64_t>(); time && *time <= latestServerTime) {
        setServerTime(*time);
    }
}

void onInfoLoaded(bool success, const std::string& reply) {
    if (success) {
        keepInfo(ReplyReader(reply));
        syncPassed();
    }
    // Set after a failure too, so that a lost connection does not end the polling.
    engine().timers().every("KeepLoadInfo", pollSeconds, loadInfo);
}

void onResultsConfirmed(bool success, const std::string& reply) {
    if (!success) return;
    std::vector<int> levels;
    for (const auto& item : ReplyReader(reply)["list"].items()) {
        // Items that hold no number are passed over, and the rest still count as confirmed.
        if (const auto level = item.numberText()) levels.push_back(*level);
    }
    PassInfo::getInstance().sync(levels);
}

} // namespace

void loadInfo() {
    const Fields fields = {{"did", CommonUtils::getDeviceUID()},
                           {"gid", getGameCenterId()},
                           {"nick", CommonUtils::base64Encrypt(getGameCenterName())},
                           {"from", "2"}};
    connect("loadInfo", fields, onInfoLoaded);
}

void syncPassed() {
    std::vector<int> levels, scores, stars;
    for (const auto& result : PassInfo::getInstance().getUnsyncs()) {
        levels.push_back(result.level);
        scores.push_back(result.score);
        stars.push_back(result.stars);
    }
    if (levels.empty()) return;

    // The three lists run in step: the first level, the first score and the first stars belong to
    // one result.
    const Fields fields = {{"did", CommonUtils::getDeviceUID()},
                           {"gcid", getGameCenterId()},
                           {"levels", joinNumbers(levels)},
                           {"scores", joinNumbers(scores)},
                           {"stars", joinNumbers(stars)}};
    connect("syncPassed", fields, onResultsConfirmed, {.immediate = false});
}

std::int64_t getServerTime() {
    // The fraction is dropped: 1000 with 2.7 seconds elapsed reads as 1002.
    return serverClock().serverTime + static_cast<std::int64_t>(serverClock().elapsedSinceSync);
}

void setServerTime(std::int64_t time) {
    // The old timer measures from the previous answer, so it has to go before the new base is set,
    // or it would add its longer span to it. With a time of 0 none is started and the clock stays
    // unknown.
    engine().timers().cancel(clockTimer);
    serverClock() = {time};
    if (hasServerTime()) {
        // The span is measured from the start each time, not summed tick by tick, so late ticks
        // cause no drift.
        engine().timers().every(clockTimer, clockTickSeconds, [since = engine().time()] {
            serverClock().elapsedSinceSync = engine().time() - since;
        });
    }
    // Announced for a time of 0 too, so that listeners also learn that the clock has stopped.
    for (const auto event : {events::signIn, events::inviteReward, events::lottery}) engine().events().dispatch(event);
}

bool hasServerTime() {
    return getServerTime() > 0;
}

} // namespace qv::Player
