#pragma once

#include <string>
#include <vector>

namespace qv {

// Levels: one invitee has passed that many. Paid: one invitee has spent that much.
enum class InviteRewardType {
    NewInvitee = 0,
    Levels30 = 1,
    Paid300 = 2,
    Levels80 = 3,
    Paid500 = 4,
    Levels180 = 5,
    Paid1000 = 6,
    Levels300 = 7,
    Paid2000 = 8,
    Levels450 = 9,
    Paid5000 = 10,
    Levels600 = 11,
    Paid10000 = 12,
};

// Which invitation rewards the player may claim. NewInvitee pays for every new invitee, the others once.
namespace InviteInfo {

inline constexpr int kinds = 13;

int getConditions(InviteRewardType type);
std::vector<InviteRewardType> getRewardeds(); // in the order claimed
bool isClaimable(InviteRewardType type);
// Marks the reward claimed. The caller credits it.
bool reward(InviteRewardType type);

std::string getIntro(InviteRewardType type);
std::string getSpriteName(InviteRewardType type);

} // namespace InviteInfo
} // namespace qv
