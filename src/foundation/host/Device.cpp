/*
 * Passes the game's requests to the host and keeps two facts in the store: the device's id and the
 * time of the first start.
 */
#include "foundation/host/Device.h"

#include <fmt/format.h>

#include "BuildSettings.h"
#include "engine/nodes/Layer.h"
#include "foundation/host/HostCall.h"
#include "foundation/store/StoredValue.h"

namespace qv::CommonUtils {
namespace {

constexpr StoredValue storedDeviceId{StoreGroup::base, "F19F9339-0F0A-435C-AA73-0EE0671AC349"};
constexpr StoredValue storedFirstStart{StoreGroup::base, "C7670FC6-71B0-4989-B108-A2A8C624B3FD"};
constexpr int newcomerSeconds = 8 * 3600;
constexpr float shareCallbackDelay = 0.1f;

} // namespace

std::int64_t deviceTime() {
    return engine().platform().clock.wallSeconds();
}

std::string getDeviceUID() {
    // The stored id comes first, so it stays the same even if the host's answer changes. Without
    // an answer nothing is stored, and the next call asks again.
    if (auto stored = storedDeviceId.text(); !stored.empty()) return stored;
    const auto answer = askHost("getMobileId");
    if (answer) storedDeviceId.setText(*answer);
    return answer.value_or("");
}

std::string getVersion() {
    return askHost("getVersion").value_or("");
}

bool appInstalledRegist() {
    // With a first start at 1000, the result is false at 29800 and true from 29801, since 29801 -
    // 28800 = 1001. The first call only notes the time.
    if (const auto first = storedFirstStart.number<std::int64_t>()) return deviceTime() - newcomerSeconds > *first;
    storedFirstStart.setNumber(deviceTime());
    return false;
}

bool rateUs() {
    tellHost("skipMarket");
    return true;
}

void copyToPasteboard(std::string_view text) {
    tellHost("setClipboard", text);
}

void share(std::string_view text, Callback callback) {
    tellHost("appShare", fmt::format("{}{}", text, settings::gamePage));
    Scene* scene = engine().runningScene();
    // The delay runs on the current scene; with no scene running, the callback is dropped.
    if (callback && scene) scene->after("CommonUtilsShareCallback", shareCallbackDelay, std::move(callback));
}

} // namespace qv::CommonUtils
