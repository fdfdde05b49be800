/*
 * Decides which invitation rewards can be claimed and remembers the claims. A reward's number
 * picks its threshold and, through measureOf, the Measure that counts towards it and supplies its
 * text and picture. Claims are kept as one stored list of numbers, except NewInvitee, which Player
 * records. A claim is stored before the event goes out, so listeners already see it.
 */
#include "data/rewards/InviteInfo.h"

#include <algorithm>

#include "data/Events.h"
#include "data/online/Player.h"
#include "engine/core/Engine.h"
#include "foundation/store/StoredValue.h"
#include "foundation/text/LocalLanguage.h"

namespace qv::InviteInfo {
namespace {

constexpr StoredValue storedClaims{StoreGroup::base, "B02ADD7E-305A-4B3E-824A-F64D73FF8A61"};
// Indexed by the enum's number, so both must keep the same order: Levels80 is 3 and finds 80,
// Paid500 is 4 and finds 500.
constexpr int conditions[kinds] = {1, 30, 300, 80, 500, 180, 1000, 300, 2000, 450, 5000, 600, 10000};

// What a reward's condition is compared with.
struct Measure {
    int (*count)();
    std::string_view introKey;
    const char* picture;
};

int newInvitees() {
    const int invited = Player::getInvitePlayers(), rewarded = Player::getRecordInvitePlayers();
    // With 5 invited and 3 rewarded this gives 2; it never drops below 0.
    return invited > rewarded ? invited - rewarded : 0;
}

constexpr Measure invitees{newInvitees, "InviteRewardIntro_1", "window-rewards-invite.png"};
constexpr Measure levels{Player::getInviteeHighPassed, "InviteRewardIntro_2", "window-rewards-level.png"};
constexpr Measure payments{Player::getInviteeMostPaid, "InviteRewardIntro_3", "window-rewards-dmd.png"};

const Measure* measureOf(InviteRewardType type) {
    const int number = static_cast<int>(type);
    // Keeps numbers outside the enum away from the table. Callers turn the null into 0, false or
    // an empty string.
    if (number < 0 || number >= kinds) return nullptr;
    if (type == InviteRewardType::NewInvitee) return &invitees;
    // Relies on the enum alternating: odd numbers are levels, even ones payments.
    return number % 2 == 1 ? &levels : &payments;
}

bool recordClaim(InviteRewardType type) {
    if (type == InviteRewardType::NewInvitee) return Player::setRecordInvitePlayers();
    auto claims = splitNumbers(storedClaims.text());
    claims.push_back(static_cast<int>(type));
    return storedClaims.commitText(joinNumbers(claims));
}

} // namespace

int getConditions(InviteRewardType type) {
    return measureOf(type) ? conditions[static_cast<int>(type)] : 0;
}

std::vector<InviteRewardType> getRewardeds() {
    std::vector<InviteRewardType> claims;
    for (int number : splitNumbers(storedClaims.text())) claims.push_back(InviteRewardType{number});
    return claims;
}

bool isClaimable(InviteRewardType type) {
    const auto* measure = measureOf(type);
    // recordClaim never lists NewInvitee, so its count alone decides whether it can be claimed
    // again.
    return measure && measure->count() >= getConditions(type) && std::ranges::count(getRewardeds(), type) == 0;
}

bool reward(InviteRewardType type) {
    if (!isClaimable(type) || !recordClaim(type)) return false;
    engine().events().dispatch(events::inviteReward);
    return true;
}

std::string getIntro(InviteRewardType type) {
    const auto* measure = measureOf(type);
    return measure ? localized(measure->introKey, getConditions(type)) : "";
}

std::string getSpriteName(InviteRewardType type) {
    const auto* measure = measureOf(type);
    return measure ? measure->picture : "";
}

} // namespace qv::InviteInfo
