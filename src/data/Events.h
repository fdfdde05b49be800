#pragma once

#include <string_view>

// What the player's data announces when it changes. A prop's count has an event of its own: PropsInfo::getTheKey().
namespace qv::events {

inline constexpr std::string_view changeLife = "ChangeLife";
inline constexpr std::string_view signIn = "SignIn";
inline constexpr std::string_view lottery = "Lottery";
inline constexpr std::string_view task = "Task";
inline constexpr std::string_view dailyTaskRefresh = "DailyTaskRefresh";
inline constexpr std::string_view achievement = "Achievement";
inline constexpr std::string_view starsReward = "StarsReward";
inline constexpr std::string_view inviteReward = "InviteReward";

} // namespace qv::events
