#pragma once

#include <vector>

#include "data/progress/TaskInfo.h"
#include "data/props/PropsType.h"
#include "data/rewards/InviteInfo.h"

// What the game pays outside the levels.
namespace qv::Rewards {

int starsOfReward(int n); // the stars needed in all for star reward n, counted from 0
RewardBundle starRewards(int n);

bool signInRewardSpecial(int day);
RewardBundle signInRewards(int day); // drawn at random on a special day

std::vector<PropsType> lotteryRewards(); // the wheel's slots, in order
RewardBundle inviteRewards(InviteRewardType type);

int dailyTaskRewardCoins(DailyTaskType type);
RewardBundle dailyTaskAllFinishRewards(); // drawn at random

} // namespace qv::Rewards
