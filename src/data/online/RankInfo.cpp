/*
 * Fetches a level's ranking once and keeps it for later calls in a service that all callers share.
 * loadRank answers from the cache where it can and otherwise asks the server; keep then files the
 * rows and the player's own place before the callback runs, so that the caller can read them from
 * the two public maps.
 */
#include "data/online/RankInfo.h"

#include "data/online/Player.h"
#include "data/online/ReplyReader.h"
#include "data/online/ServerChannel.h"
#include "engine/core/Engine.h"
#include "foundation/host/Device.h"
#include "foundation/text/LocalLanguage.h"

namespace qv {
namespace {

RankPlayer readRow(const ReplyReader& item, const std::string& myDeviceId) {
    RankPlayer row{.did = item["did"].text().value_or(""),
                   .gcid = item["gcid"].text().value_or(""),
                   .name = item["name"].name(),
                   .score = item["score"].shownNumberText().value_or(0)};
    // This comes before the test for an empty name, so the player's own row is named here whatever
    // the server sent.
    if (row.did == myDeviceId) row.name = localized("Me");
    if (row.name.empty()) row.name = localized("Player");
    return row;
}

} // namespace

RankInfo& RankInfo::getInstance() {
    return engine().service<RankInfo>();
}

void RankInfo::loadRank(int level, std::function<void(bool)> callback, bool showWaiting) {
    // Calling an empty std::function throws, so one that does nothing takes its place.
    if (!callback) callback = [](bool) {};
    // A level with an empty list counts as cached too, until clearRank drops it.
    if (ranks.contains(level)) return callback(true);
    if (!Player::hasServerTime()) return callback(false);

    const auto onReply = [this, level, callback](bool success, const std::string& reply) {
        if (success) keep(level, ReplyReader(reply));
        callback(success);
    };
    Player::connect("loadRank", {{"level", std::to_string(level)}, {"did", CommonUtils::getDeviceUID()}}, onReply,
                    {.showWaiting = showWaiting});
}

void RankInfo::keep(int level, const ReplyReader& reply) {
    // Like a count, the place is shown as it is, so one below 0 counts as absent.
    if (const auto place = reply["me"].integer(); place >= 0) myRanks[level] = *place;
    // Without a list the level stays uncached and the next loadRank asks again, though this
    // callback still reports success.
    if (!reply["list"].isArray()) return;

    const auto myDeviceId = CommonUtils::getDeviceUID();
    auto& rows = ranks[level];
    rows.clear();
    for (const auto& item : reply["list"].objects()) rows.push_back(readRow(item, myDeviceId));
}

} // namespace qv
