#pragma once

#include <algorithm>

namespace qv {

// Where the player stands in the 29 days of the sign-in. Day 0 is the start, before any has been signed.
struct SignInCycle {
    static constexpr int lastDay = 29;

    // Clears the stored cycle if it has run out.
    static SignInCycle load();
    static bool clear();

    // The days that one press would sign: those missed, and today.
    int pendingDays() const { return std::max(today - lastSigned, 0); }
    bool hasMissedDays() const { return pendingDays() > 1; }
    // A missed day costs as many diamonds as its number.
    int priceOfMissedDays() const;
    // Stores that every day up to today is signed.
    bool signPendingDays() const;

    int lastSigned = 0;
    int today = 1;
};

} // namespace qv
