/*
 * Pins down the reward tables and the rules for paying invitation rewards. Fixed tables are
 * compared entry by entry, while rewards that involve chance are drawn many times and checked by
 * their shape or their average. The invitation tests set the player's figures through `Player` and
 * then call `InviteInfo::reward`, which pays when a condition is met and the result can be saved.
 */
#include "data/Events.h"
#include "data/online/Player.h"
#include "data/rewards/Rewards.h"
#include "support/InterfaceTest.h"

namespace qv {
namespace {

using enum PropsType;
using enum InviteRewardType;
using testing::ElementsAre;
using RewardTables = test::InterfaceTest;
using Invitations = test::InterfaceTest;

TEST_F(RewardTables, StarRewardsCycleAndGrow) {
    // The stars needed follow 3 * (n + 1) * (n + 10): 30 for n = 0, 66 for n = 1 and 3 * 12 * 21 =
    // 756 for n = 11. The six kinds repeat, with n / 6 + 1 pieces, so reward 6 is two primary
    // lives and reward 12 three. A negative n yields 0 stars and an empty bundle.
    const std::tuple<int, int, RewardBundle> rewards[] = {{0, 30, {{LifePrimary, 1}}},   {1, 66, {{Anchor, 1}}},
                                                          {2, 108, {{Net, 1}}},          {3, 156, {{Magic, 1}}},
                                                          {4, 210, {{Force, 1}}},        {5, 270, {{Shuffle, 1}}},
                                                          {6, 336, {{LifePrimary, 2}}},  {11, 756, {{Shuffle, 2}}},
                                                          {12, 858, {{LifePrimary, 3}}}, {-1, 0, {}}};
    for (const auto& [n, stars, bundle] : rewards) {
        EXPECT_EQ(Rewards::starsOfReward(n), stars);
        EXPECT_EQ(Rewards::starRewards(n), bundle);
    }
}

TEST_F(RewardTables, InvitationRewardsHaveTheirConditionsPaymentsAndPictures) {
    // The row's position is the number of the reward type, so rows cannot be reordered or inserted
    // freely. Two rows share the condition 300, one for payment and one for levels. The last row,
    // number 13, lies past the real types and expects empty results.
    const std::tuple<int, RewardBundle, const char*> rows[] = {
        {1, {{LifePrimary, 1}, {Shuffle, 1}}, "window-rewards-invite.png"},
        {30, {{LifePrimary, 1}, {Anchor, 2}}, "window-rewards-level.png"},
        {300, {{Diamonds, 30}}, "window-rewards-dmd.png"},
        {80, {{LifePrimary, 2}, {Net, 2}}, "window-rewards-level.png"},
        {500, {{Diamonds, 60}}, "window-rewards-dmd.png"},
        {180, {{LifeIntermediate, 1}, {Magic, 3}}, "window-rewards-level.png"},
        {1000, {{Diamonds, 150}}, "window-rewards-dmd.png"},
        {300, {{LifeIntermediate, 1}, {Force, 3}}, "window-rewards-level.png"},
        {2000, {{Diamonds, 350}}, "window-rewards-dmd.png"},
        {450, {{LifeAdvanced, 1}, {Shuffle, 3}}, "window-rewards-level.png"},
        {5000, {{Diamonds, 900}}, "window-rewards-dmd.png"},
        {600, {{LifeAdvanced, 2}, {Magic, 2}}, "window-rewards-level.png"},
        {10000, {{Diamonds, 2000}}, "window-rewards-dmd.png"},
        {0, {}, ""},
    };
    for (int number = 0; number < std::ssize(rows); ++number) {
        SCOPED_TRACE(number);
        const InviteRewardType type{number};
        const auto& [condition, bundle, picture] = rows[number];
        EXPECT_EQ(InviteInfo::getConditions(type), condition);
        EXPECT_EQ(Rewards::inviteRewards(type), bundle);
        EXPECT_EQ(InviteInfo::getSpriteName(type), picture);
    }
    // `ElementsAre` fixes the order as well as the contents of the lottery.
    EXPECT_THAT(Rewards::lotteryRewards(),
                ElementsAre(Shuffle, Force, LifeIntermediate, Magic, Net, Anchor, LifePrimary, Diamonds));
}

TEST_F(RewardTables, SpecialSignInDaysDrawDifferentKinds) {
    EXPECT_EQ(Rewards::signInRewards(7), (RewardBundle{{Diamonds, 7}}));
    EXPECT_EQ(Rewards::signInRewards(30), RewardBundle());
    // The columns are the day, the number of different kinds and the amount when diamonds are
    // among them. Other kinds come as single pieces.
    const std::tuple<int, std::size_t, int> specialDays[] = {{2, 2, 30}, {9, 3, 60}, {18, 3, 60}, {29, 4, 90}};
    for (const auto& [day, kinds, diamonds] : specialDays) {
        // A bundle is keyed by kind, so drawing the same kind twice would make it smaller or raise
        // an amount above 1. Repeating the draw gives such a collision a chance to show.
        for (int draw = 0; draw < 50; ++draw) {
            const auto bundle = Rewards::signInRewards(day);
            EXPECT_EQ(bundle.size(), kinds);
            for (const auto& [type, amount] : bundle) EXPECT_EQ(amount, type == Diamonds ? diamonds : 1);
        }
    }
}

TEST_F(RewardTables, FinishingAllTasksPaysByItsOdds) {
    constexpr int draws = 10'000;
    RewardBundle total;
    for (int draw = 0; draw < draws; ++draw) {
        for (const auto& [type, amount] : Rewards::dailyTaskAllFinishRewards()) total[type] += amount;
    }
    // Average pieces per draw. Primary lives come in twos in 65% of draws and one intermediate
    // life in the other 35%; the five remaining shares add up to 1, one such prop per draw. The
    // tolerance of 0.025 allows a total to be off by 250 pieces in 10'000 draws.
    const std::pair<PropsType, double> perDraw[] = {
        {LifePrimary, 2 * 0.65}, {LifeIntermediate, 0.35}, {Anchor, 0.2}, {Net, 0.15}, {Magic, 0.15}, {Force, 0.2},
        {Shuffle, 0.3}};
    // Has to precede the lookups below, because `total[type]` would insert a kind that was not
    // drawn.
    EXPECT_EQ(total.size(), std::size(perDraw));
    for (const auto& [type, share] : perDraw) EXPECT_NEAR(total[type] / double{draws}, share, 0.025);
}

TEST_F(Invitations, NewInviteesPayAgainAndAgain) {
    listenTo({events::inviteReward});
    // The reward is due when the number of invited players exceeds the recorded one, and paying
    // moves the record up to it. Going from 1 to 3 pays once, not twice, which gives two events
    // over both rounds. This reward does not enter the list of milestones already paid.
    for (const int invited : {1, 3}) {
        EXPECT_FALSE(InviteInfo::reward(NewInvitee));
        Player::setInvitePlayers(invited);
        EXPECT_TRUE(InviteInfo::reward(NewInvitee));
        EXPECT_EQ(Player::getRecordInvitePlayers(), invited);
    }
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_THAT(InviteInfo::getRewardeds(), ElementsAre());
}

TEST_F(Invitations, MilestonesPayOnceAndOnlyWhenSaved) {
    Player::setInviteeHighPassed(179);
    Player::setInviteeMostPaid(300);
    // 179 levels miss the 180 and 300 paid misses the 500, while 13 is no real type. Conditions
    // are inclusive: exactly 180 and exactly 300 are enough further down.
    for (const auto type : {Levels180, Paid500, InviteRewardType{13}}) EXPECT_FALSE(InviteInfo::reward(type));
    Player::setInviteeHighPassed(180);
    failWrites(true);
    // The condition is met here, so the refusal comes from the failed write. The same reward must
    // remain payable afterwards.
    EXPECT_FALSE(InviteInfo::reward(Levels180));
    failWrites(false);
    for (const auto type : {Levels180, Paid300, Levels30}) EXPECT_TRUE(InviteInfo::reward(type));

    restart();
    EXPECT_FALSE(InviteInfo::reward(Paid300));
    // The list keeps the order of payment, not the order of the type numbers, and survives the
    // restart.
    EXPECT_THAT(InviteInfo::getRewardeds(), ElementsAre(Levels180, Paid300, Levels30));
    EXPECT_THAT(InviteInfo::getIntro(Paid10000), testing::HasSubstr("10000"));
}

} // namespace
} // namespace qv
