#pragma once

#include <cstdint>

#include "screens/common/MenuDialog.h"

namespace qv {

class Label;

// A dialog that shows one day of the server's clock, and is built anew for the next.
class DailyDialog : public MenuDialog {
protected:
    explicit DailyDialog(std::string_view titleKey);

    virtual void refresh() = 0;

    // What the dialog offers holds only if the time was known when it was built, and still is.
    bool hasServerOrSaysSo() const;
    // Counts the seconds to the server's `deadline` down on the label, and refreshes the dialog when they are out.
    // Without the server the count goes on by the dialog's own clock.
    void countDown(Label& display, std::string_view textKey, std::int64_t deadline, std::int64_t& remainSeconds);

    const bool serverTimeKnown;
};

} // namespace qv
