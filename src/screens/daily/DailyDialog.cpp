#include "screens/daily/DailyDialog.h"

#include "data/online/Player.h"
#include "engine/nodes/Label.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/text/NumberFormats.h"
#include "foundation/ui/Toast.h"

namespace qv {

DailyDialog::DailyDialog(std::string_view titleKey)
    : MenuDialog(localized(titleKey), 888), serverTimeKnown(Player::hasServerTime()) {}

bool DailyDialog::hasServerOrSaysSo() const {
    const bool connected = serverTimeKnown && Player::hasServerTime();
    if (!connected) CommonUtils::showMsg(localized("NeedServer"));
    return connected;
}

void DailyDialog::countDown(Label& display, std::string_view textKey, std::int64_t deadline) {
    const auto showTimeLeft = [&display, textKey, deadline] {
        const auto left = std::max<std::int64_t>(deadline - Player::getServerTime(), 0);
        display.setText(localized(textKey, CommonUtils::formatTime(left)));
    };
    showTimeLeft();
    display.every("TimeRefresh", 1, [this, deadline, showTimeLeft] {
        if (!Player::hasServerTime()) return;
        showTimeLeft();
        // A store would go with the dialog, and never hear that its video has been watched.
        if (Player::getServerTime() >= deadline && !isStoreOpen()) refresh();
    });
}

} // namespace qv
