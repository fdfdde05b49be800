/*
 * Keeps the player's profile in the store, one stored value for each fact, with no copy in memory.
 * Getters read the store afresh and fall back to 0, an empty text or the device's name; setters
 * return whether the store took the value. What the server reports goes in through setText and
 * setNumber, while the rewarded invitations and the sign-in and lottery times are committed. The
 * latest sign-in and the latest lottery also raise an event.
 */
#include "data/Events.h"
#include "data/online/Player.h"
#include "engine/core/Engine.h"
#include "foundation/cipher/Cipher.h"
#include "foundation/host/Device.h"
#include "foundation/store/StoredValue.h"

namespace qv::Player {
namespace {

// These texts identify the values in the store, so changing one leaves whatever was saved under it
// unread.
constexpr StoredValue gameCenterId{StoreGroup::player, "FE8A230F-4FB5-4F7B-926E-6115DF0D456F"};
constexpr StoredValue gameCenterName{StoreGroup::player, "DEDA7911-E44A-4862-ADFD-885CDEF0A7E4"};
constexpr StoredValue gameCenterFriends{StoreGroup::player, "A01AD06F-5331-4476-9DDC-DD4218DF39F7"};
constexpr StoredValue idCode{StoreGroup::player, "D8F00588-1401-4A06-A308-56D2DA9D6AC2"};
constexpr StoredValue recordInvitePlayers{StoreGroup::player, "F357F193-494D-4BAD-86BE-83B508195C5A"};
constexpr StoredValue invitePlayers{StoreGroup::player, "CFC6DF92-87AB-41A7-9EDD-2DA1032AE234"};
constexpr StoredValue inviteeHighPassed{StoreGroup::player, "CE99E65E-0F9E-4756-991E-0AB38C3E8B9B"};
constexpr StoredValue inviteeMostPaid{StoreGroup::player, "E3C154CB-9EF4-43E4-8200-A44B38DE4B2B"};
constexpr StoredValue signInBeginTime{StoreGroup::player, "DA0B10BF-2C4C-4A0E-8EBC-A812B5D34E85"};
constexpr StoredValue signInLatestTime{StoreGroup::player, "C8572ACA-13BB-4DE1-B606-9DE19884CEAD"};
constexpr StoredValue lotteryLatestTime{StoreGroup::player, "A7579692-CBAB-42C3-8A69-F792CFC04889"};

// A time that was never stored reads as 0, which callers cannot tell from a stored 0.
std::int64_t timeOf(const StoredValue& stored) {
    return stored.number<std::int64_t>().value_or(0);
}

// The commit comes first, so a listener that reads the time back finds the new one, and a failed
// commit raises no event.
bool setAndAnnounce(const StoredValue& stored, std::int64_t time, std::string_view event) {
    if (!stored.commitNumber(time)) return false;
    engine().events().dispatch(event);
    return true;
}

} // namespace

std::string getIDCode() {
    return idCode.text();
}

bool setIDCode(std::string_view code) {
    return idCode.setText(code);
}

std::string getGameCenterId() {
    return gameCenterId.text();
}

std::string getGameCenterName() {
    const auto name = gameCenterName.text();
    // loadInfo sends this name to the server, so a player without a stored name goes by the
    // device's.
    return name.empty() ? CommonUtils::getDeviceName() : name;
}

std::vector<GameCenterFriend> getGameCenterFriends() {
    std::vector<GameCenterFriend> friends;
    for (const auto& record : gameCenterFriends.texts()) {
        // The four fields are the id, the name in base64, the level and the stars. A record that
        // yields no fields is skipped, which also keeps the indexing below in bounds; a level or
        // star count that is no number becomes 0.
        const auto fields = splitFields(record, 4);
        if (fields.empty()) continue;
        friends.push_back({std::string(fields[0]), CommonUtils::base64Decrypt(fields[1]),
                           leadingNumber(fields[2]).value_or(0), leadingNumber(fields[3]).value_or(0)});
    }
    return friends;
}

// The id is ignored: every player gets the same picture.
std::string getImageFile(std::string_view) {
    return "photo-player.png";
}

int getInvitePlayers() {
    return invitePlayers.number().value_or(0);
}

bool setInvitePlayers(int count) {
    return invitePlayers.setNumber(count);
}

int getRecordInvitePlayers() {
    return recordInvitePlayers.number().value_or(0);
}

// Catches the rewarded count up with the invited one: with 5 invited and 3 recorded it writes 5,
// and the difference of 2 is gone. Whoever needs that difference has to read it before this call.
bool setRecordInvitePlayers() {
    return recordInvitePlayers.commitNumber(getInvitePlayers());
}

int getInviteeHighPassed() {
    return inviteeHighPassed.number().value_or(0);
}

bool setInviteeHighPassed(int levels) {
    return inviteeHighPassed.setNumber(levels);
}

int getInviteeMostPaid() {
    return inviteeMostPaid.number().value_or(0);
}

bool setInviteeMostPaid(int amount) {
    return inviteeMostPaid.setNumber(amount);
}

std::int64_t getSignInBeginTime() {
    return timeOf(signInBeginTime);
}

// Unlike the two latest times, this one changes without an event.
bool setSignInBeginTime(std::int64_t time) {
    return signInBeginTime.commitNumber(time);
}

std::int64_t getSignInLatestTime() {
    return timeOf(signInLatestTime);
}

bool setSignInLatestTime(std::int64_t time) {
    return setAndAnnounce(signInLatestTime, time, events::signIn);
}

std::int64_t getLotteryLatestTime() {
    return timeOf(lotteryLatestTime);
}

bool setLotteryLatestTime(std::int64_t time) {
    return setAndAnnounce(lotteryLatestTime, time, events::lottery);
}

} // namespace qv::Player
