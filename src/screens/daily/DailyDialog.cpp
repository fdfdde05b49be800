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

void DailyDialog::countDown(Label& display, std::string_view textKey, std::int64_t deadline,
                            std::int64_t& remainSeconds) {
    const auto showTimeLeft = [&display, textKey, &remainSeconds] {
        display.setText(localized(textKey, CommonUtils::formatTime(std::max<std::int64_t>(remainSeconds, 0))));
    };
    remainSeconds = deadline - Player::getServerTime();
    showTimeLeft();
    display.every("TimeRefresh", 1, [this, deadline, &remainSeconds, showTimeLeft] {
        // The server's clock, when it is back, also counts the time spent away from the game.
        remainSeconds = Player::hasServerTime() ? deadline - Player::getServerTime() : remainSeconds - 1;
        if (remainSeconds > 0) return showTimeLeft();
        // A store would go with the dialog, and never hear that its video has been watched.
        if (!isStoreOpen()) refresh();
    });
}

} // namespace qv
