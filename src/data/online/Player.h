#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct GameCenterFriend {
    std::string id;
    std::string name;
    int level = 0;
    int stars = 0;
};

// The player's profile, and what keeps it in step with the game server. The channel itself is in ServerChannel.h.
namespace Player {

// Asks for the id code, the invitation counters and the server's clock, and again a minute after every answer.
void loadInfo();
// Sends the results that the server has yet to confirm.
void syncPassed();

// Seconds since the epoch by the server's clock, which the player cannot set; 0 while it is unknown.
std::int64_t getServerTime();
void setServerTime(std::int64_t time);
bool hasServerTime();

std::string getIDCode(); // the player's invite code; empty until the server has answered once
bool setIDCode(std::string_view code);
std::string getGameCenterId();
std::string getGameCenterName();
std::vector<GameCenterFriend> getGameCenterFriends();
std::string getImageFile(std::string_view gameCenterId);

int getInvitePlayers();
bool setInvitePlayers(int count);
int getRecordInvitePlayers(); // how many of them have been rewarded
bool setRecordInvitePlayers();
int getInviteeHighPassed();
bool setInviteeHighPassed(int levels);
int getInviteeMostPaid();
bool setInviteeMostPaid(int amount);

// All in server time.
std::int64_t getSignInBeginTime();
bool setSignInBeginTime(std::int64_t time);
std::int64_t getSignInLatestTime();
bool setSignInLatestTime(std::int64_t time);
std::int64_t getLotteryLatestTime();
bool setLotteryLatestTime(std::int64_t time);

} // namespace Player
} // namespace qv
