#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

// What the game asks of the device that it runs on.
namespace qv::CommonUtils {

std::int64_t deviceTime(); // seconds since the epoch, by a clock that the player can set
std::string getDeviceUID();
std::string getVersion(); // the host application's, which the game does not use; empty when the host has none
// Notes the time of the first start. True once that is more than eight hours ago.
bool appInstalledRegist();

bool rateUs(); // opens the game's store page
void copyToPasteboard(std::string_view text);
// Shares the text and the game's link. The callback runs shortly after, whatever the player does with the share sheet.
void share(std::string_view text, Callback callback = {});

// No host offers these.
inline std::string getDeviceName() {
    return "";
}
inline bool needRateUs() {
    return false;
}
inline bool canFeedback() {
    return false;
}
inline void feedback() {}
inline void scheduleLocalNotification() {}

} // namespace qv::CommonUtils
