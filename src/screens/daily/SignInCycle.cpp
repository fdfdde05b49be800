/*
 * Converts two stored times, the start of the cycle and the latest sign-in, into day numbers on
 * the board, and moves them on when days are signed.
 */
#include "screens/daily/SignInCycle.h"

#include <cstdint>

#include "data/online/Player.h"
#include "screens/daily/Days.h"

namespace qv {
namespace {

int sumUpTo(int day) {
    return day * (day + 1) / 2;
}

} // namespace

SignInCycle SignInCycle::load() {
    const auto begin = Player::getSignInBeginTime();
    if (begin < 1) return {};

    // Counts from 1: `begin` itself falls on day 1, and a time exactly `secondsPerDay` later on
    // day 2.
    const auto dayAt = [begin](std::int64_t time) { return (time - begin) / secondsPerDay + 1; };
    const auto today = dayAt(Player::getServerTime());
    const auto lastSigned = dayAt(Player::getSignInLatestTime());
    if (today > lastDay && lastSigned < today) {
        clear();
        return {};
    }
    const auto onBoard = [](std::int64_t day) { return static_cast<int>(std::clamp<std::int64_t>(day, 0, lastDay)); };
    return {onBoard(lastSigned), onBoard(today)};
}

bool SignInCycle::clear() {
    return Player::setSignInBeginTime(0) && Player::setSignInLatestTime(0);
}

int SignInCycle::priceOfMissedDays() const {
    // Signed up to day 2 with today day 5, days 3 and 4 are missed: 10 - 3 = 7 diamonds.
    return sumUpTo(today - 1) - sumUpTo(lastSigned);
}

// The latest sign-in moves on by whole days, so that each day begins at the hour of the cycle's first.
bool SignInCycle::signPendingDays() const {
    if (Player::getSignInBeginTime() > 0) {
        return Player::setSignInLatestTime(Player::getSignInLatestTime() + pendingDays() * secondsPerDay);
    }
    // The beginning is written last: if the first write fails, `load` still finds no cycle.
    const auto now = Player::getServerTime();
    return Player::setSignInLatestTime(now) && Player::setSignInBeginTime(now);
}

} // namespace qv
