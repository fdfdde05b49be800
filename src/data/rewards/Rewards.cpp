/*
 * Works out what each occasion outside the levels pays, and credits nothing itself. Star and
 * invitation rewards follow from the argument alone, while special sign-in days and the prize for
 * finishing all daily tasks are drawn from weighted lists through drawFrom. A second call draws
 * again, so a caller that shows a bundle before crediting it must keep the one it got.
 */
#include "data/rewards/Rewards.h"

#include "engine/core/Random.h"

namespace qv::Rewards {
namespace {

using enum PropsType;

constexpr int lastSignInDay = 29;
constexpr int diamondsPerExtraDraw = 30;

// Weights count only relative to one another and need not add up to 100.
struct Chance {
    PropsType type;
    double weight;
};

// Whatever is drawn cannot be drawn again.
PropsType drawFrom(std::vector<Chance>& chances, RandomEngine& random) {
    std::vector<double> weights;
    for (const auto& chance : chances) weights.push_back(chance.weight);
    auto& drawn = chances[std::discrete_distribution(weights.begin(), weights.end())(random)];
    // The entry stays in the list with no chance left. Another draw needs some weight above zero:
    // the seven sign-in entries suffice for four draws.
    drawn.weight = 0;
    return drawn.type;
}

// Zero means a plain day, paid in diamonds without a draw.
int signInDraws(int day) {
    switch (day) {
    case 2: return 2;
    case 9:
    case 18: return 3;
    case lastSignInDay: return 4;
    default: return 0;
    }
}

} // namespace

int starsOfReward(int n) {
    // Gives 30, 66, 108 and 156 for n from 0 to 3: each step is 6 longer than the last.
    return (3 * n + 30) * (n + 1);
}

RewardBundle starRewards(int n) {
    constexpr PropsType cycle[] = {LifePrimary, Anchor, Net, Magic, Force, Shuffle};
    constexpr int length = std::size(cycle);
    if (n < 0) return {};
    // Each full round of the cycle adds one: n = 7 gives 2 of Anchor.
    return {{cycle[n % length], n / length + 1}};
}

bool signInRewardSpecial(int day) {
    return signInDraws(day) > 0;
}

RewardBundle signInRewards(int day) {
    if (day > lastSignInDay) return {};
    const int draws = signInDraws(day);
    if (draws == 0) return {{Diamonds, day}};

    std::vector<Chance> chances = {{Diamonds, 30}, {LifePrimary, 20}, {Anchor, 10}, {Net, 10},
                                   {Magic, 10},    {Force, 10},       {Shuffle, 10}};
    auto random = seededRandomEngine();
    RewardBundle bundle;
    for (int i = 0; i < draws; ++i) {
        const auto type = drawFrom(chances, random);
        // Diamonds grow with the day's draws: 30 for two, 60 for three, 90 for four. No type comes
        // up twice, so nothing is overwritten.
        bundle[type] = type == Diamonds ? diamondsPerExtraDraw * (draws - 1) : 1;
    }
    return bundle;
}

std::vector<PropsType> lotteryRewards() {
    return {Shuffle, Force, LifeIntermediate, Magic, Net, Anchor, LifePrimary, Diamonds};
}

RewardBundle inviteRewards(InviteRewardType type) {
    using enum InviteRewardType;
    switch (type) {
    case NewInvitee: return {{LifePrimary, 1}, {Shuffle, 1}};
    case Levels30: return {{LifePrimary, 1}, {Anchor, 2}};
    case Levels80: return {{LifePrimary, 2}, {Net, 2}};
    case Levels180: return {{LifeIntermediate, 1}, {Magic, 3}};
    case Levels300: return {{LifeIntermediate, 1}, {Force, 3}};
    case Levels450: return {{LifeAdvanced, 1}, {Shuffle, 3}};
    case Levels600: return {{LifeAdvanced, 2}, {Magic, 2}};
    case Paid300: return {{Diamonds, 30}};
    case Paid500: return {{Diamonds, 60}};
    case Paid1000: return {{Diamonds, 150}};
    case Paid2000: return {{Diamonds, 350}};
    case Paid5000: return {{Diamonds, 900}};
    case Paid10000: return {{Diamonds, 2000}};
    }
    return {};
}

int dailyTaskRewardCoins(DailyTaskType type) {
    return TaskInfo::getDailyTaskDiamonds(type);
}

RewardBundle dailyTaskAllFinishRewards() {
    auto random = seededRandomEngine();
    auto bundle = std::bernoulli_distribution(0.65)(random) ? RewardBundle{{LifePrimary, 2}}
                                                            : RewardBundle{{LifeIntermediate, 1}};
    std::vector<Chance> chances = {{Anchor, 20}, {Magic, 15}, {Net, 15}, {Shuffle, 30}, {Force, 20}};
    // The list holds no life pack, so this adds a second entry and never replaces the first.
    bundle[drawFrom(chances, random)] = 1;
    return bundle;
}

} // namespace qv::Rewards
