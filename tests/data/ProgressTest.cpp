/*
 * Exercises saved level results, star rewards, level groups and lives by playing a short history
 * and then calling `restart()`, so that what is read afterwards has to come from the store. The
 * two fixture aliases name the same class and serve to split the tests into suites. `failWrites`
 * makes saving fail, which shows whether a refused change leaves traces in memory. Time passes by
 * moving `device.clock.wallAtStart`, so no test has to wait for lives to return.
 */
#include "data/Events.h"
#include "data/progress/LevelGroup.h"
#include "data/progress/LifeUtils.h"
#include "data/progress/PassInfo.h"
#include "foundation/store/StoredValue.h"
#include "support/InterfaceTest.h"

namespace qv {
namespace {

using namespace LifeUtils;
using Results = test::InterfaceTest;
using Lives = test::InterfaceTest;

PassInfo& results() {
    return PassInfo::getInstance();
}

// Levels must be won from 0 upwards, because a win beyond the next unpassed level is ignored.
// Calling this again with a larger count replays the earlier levels without gaining stars on them.
void winWithThreeStars(int levels) {
    for (int level = 0; level < levels; ++level) results().pass(level, 3, 1000);
}

// `pass` returns the previous best score, or 0 when there is none. After 1200, the 1100 is dropped
// despite its extra star, while 1500 with one star replaces both score and stars. Level 2 is
// refused because level 1 has not been passed, and a negative level is refused too.
TEST_F(Results, KeepOnlyBetterScoresOfLevelsInReach) {
    EXPECT_EQ(results().pass(0, 2, 1200), 0);
    EXPECT_EQ(results().pass(0, 3, 1100), 1200);
    EXPECT_EQ(results().pass(0, 1, 1500), 1200);
    EXPECT_EQ(results().pass(2, 3, 900), 0);
    EXPECT_EQ(results().pass(-1, 3, 900), 0);

    restart();
    ASSERT_EQ(results().getPassedNum(), 1);
    EXPECT_EQ(results().getPassed()[0].score, 1500);
    EXPECT_EQ(results().getStars(), 1);
    EXPECT_EQ(results().getUnsyncs().size(), 1u);
    results().sync({0, 7}); // the first win is confirmed, the better one still waits
    EXPECT_EQ(results().getUnsyncs().size(), 1u);
    results().sync({0});
    restart();
    EXPECT_EQ(results().getUnsyncs().size(), 0u);
}

TEST_F(Results, SkipMalformedRecordsButDistrustAListWithAGap) {
    // A record that does not parse is skipped, so the first list still yields levels 0 and 1. Once
    // parsed, the levels have to run 0, 1, 2 and so on: a missing level 1 or a repeated level 0
    // discards the whole list.
    const std::pair<std::vector<std::string>, int> lists[] = {
        {{"0|3|900", "", "junk", "1|2", "1|2|800"}, 2}, {{"0|3|900", "2|3|900"}, 0}, {{"0|3|900", "0|3|900"}, 0}};
    for (const auto& [records, loaded] : lists) {
        StoredValue{StoreGroup::passed, "FB6E9A97-795C-4CCA-BDC9-E742359D659F"}.setValue(encryptEach(records));
        restart();
        EXPECT_EQ(results().getPassedNum(), loaded);
    }
}

TEST_F(Results, AStarRewardIsTakenOnceAndOnlyWhenSaved) {
    listenTo({events::starsReward});
    // Nine levels give 27 stars, short of the 30 that the first reward needs; the tenth brings
    // exactly 30. The refused write must leave the reward available, and one event in total shows
    // that the failed attempt announced nothing.
    winWithThreeStars(9);
    EXPECT_FALSE(results().starReward());
    winWithThreeStars(10);
    failWrites(true);
    EXPECT_FALSE(results().starReward());
    failWrites(false);
    EXPECT_TRUE(results().starReward());
    EXPECT_FALSE(results().starReward());
    EXPECT_EQ(heard.size(), 1u);
    restart();
    EXPECT_EQ(results().getStarRewarded(), 1);
}

TEST(LevelGroups, HaveTheirBoundsAndThresholds) {
    const int stars[] = {0,    82,   165,  245,  327,  408,  490,  545,  599,  654,  701,
                         749,  794,  840,  883,  926,  956,  984,  1012, 1039, 1065, 1091,
                         1115, 1140, 1163, 1185, 1207, 1228, 1248, 1268, 1286, 1305, 1322};
    for (int group = 0; group < std::ssize(stars); ++group) {
        EXPECT_EQ(LevelGroup::getGroupUnlockStars(group), stars[group]) << group;
    }
    // The pairs sit on both sides of the places where group sizes change. Levels 0 to 179 fill 6
    // groups, an average of 30; 180 to 359 fill 9, an average of 20; 360 to 614 fill 17, an
    // average of 15. Level 615 therefore opens group 32, the last index in the table above.
    const std::pair<int, int> groups[] = {{29, 0},   {30, 1},   {179, 5},  {180, 6},
                                          {359, 14}, {360, 15}, {614, 31}, {615, 32}};
    for (const auto& [level, group] : groups) EXPECT_EQ(LevelGroup::getGroupIndex(level), group) << level;
}

TEST_F(Results, AGroupOpensByStarsOrForGood) {
    // 27 levels give 81 stars, one short of the 82 for group 1, so the single star won next opens
    // it. Group 3 is unlocked without its stars and independently of group 2, and unlocking it
    // again reports false.
    winWithThreeStars(27);
    EXPECT_FALSE(LevelGroup::getInstance().isLocked(0));
    EXPECT_TRUE(LevelGroup::getInstance().isLocked(1));
    results().pass(27, 1, 100);
    EXPECT_FALSE(LevelGroup::getInstance().isLocked(1));
    EXPECT_TRUE(LevelGroup::getInstance().unlock(3));

    restart();
    EXPECT_TRUE(LevelGroup::getInstance().isLocked(2));
    EXPECT_FALSE(LevelGroup::getInstance().isLocked(3));
    EXPECT_FALSE(LevelGroup::getInstance().unlock(3));
}

TEST_F(Results, AGroupWhoseUnlockIsNotSavedStaysLockedAndCanBeBoughtAgain) {
    failWrites(true);
    EXPECT_FALSE(LevelGroup::getInstance().unlock(3));
    EXPECT_TRUE(LevelGroup::getInstance().isLocked(3));
    failWrites(false);
    // If the failed unlock were still pending in memory, this write would carry it to disk and the
    // group would be open after the restart.
    results().pass(0, 3, 1000); // writes the same store group
    restart();
    EXPECT_TRUE(LevelGroup::getInstance().isLocked(3));
    EXPECT_TRUE(LevelGroup::getInstance().unlock(3));
    restart();
    EXPECT_FALSE(LevelGroup::getInstance().isLocked(3));
}

TEST_F(Lives, RunOutAndComeBackWhileTheGameIsClosed) {
    EXPECT_EQ(getRenewFullLivesTime(), -1);
    for (int life = 0; life < 5; ++life) EXPECT_TRUE(useOneLife());
    EXPECT_FALSE(useOneLife());

    // The waits add up: 899 s gives nothing, 900 s one life, 4499 s four and 4500 s all five. The
    // last wait shows the cap, and the 900 s expected below shows that time spent at full lives is
    // not credited to the next life.
    const std::pair<int, int> waits[] = {{899, 0}, {1, 1}, {3599, 4}, {1, 5}, {99'999, 5}};
    for (const auto& [seconds, lives] : waits) {
        device.clock.wallAtStart += seconds;
        restart();
        EXPECT_EQ(getLives(), lives);
    }
    useOneLife();
    EXPECT_EQ(getRenewFullLivesTime(), 900);
}

TEST(LifePacks, FillTheRegularLivesFirstAndTheRestAreExtra) {
    // `lives` includes `extra`, which is whatever exceeds five. Once a life has been used,
    // `secondsLeft` is 900 for each missing regular life minus the time waited: two used gives
    // 1800, and one used, 899 s waited and one added gives 0 - 899 = -899. With none used it is
    // -1.
    const struct {
        int used, waited, added, lives, extra, secondsLeft;
    } cases[] = {{2, 0, 1, 4, 0, 900},    {2, 0, 2, 5, 0, 0},  {2, 0, 5, 8, 3, 0},
                 {1, 899, 1, 5, 0, -899}, {0, 0, 3, 8, 3, -1}, {2, 0, 0, 3, 0, 1800}};
    for (const auto& each : cases) {
        HeadlessDevice device;
        for (int life = 0; life < each.used; ++life) useOneLife();
        device.clock.wallAtStart += each.waited;
        addLife(each.added);
        device.restart();
        EXPECT_EQ(std::tuple(getLives(), getExtraLives(), getRenewFullLivesTime()),
                  std::tuple(each.lives, each.extra, each.secondsLeft));
    }
}

TEST_F(Lives, ExtraOnesGoFirstAndNoneGoesUnsaved) {
    addLife(1);
    listenTo({events::changeLife});
    // Starts with six lives, one of them extra. Spending the extra one starts no countdown, so -1
    // still holds on the second round, and a failed spend must not start one either. Two
    // successful spends and the refill make the three events.
    for (const int lives : {6, 5}) {
        failWrites(true);
        EXPECT_FALSE(useOneLife());
        EXPECT_EQ(getLives(), lives);
        EXPECT_EQ(getRenewFullLivesTime(), -1);
        failWrites(false);
        EXPECT_TRUE(useOneLife());
    }
    renewFullLives();
    EXPECT_EQ(getLives(), 5);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(Lives, AClockSetBackCostsAtMostOneFullWait) {
    useOneLife();
    // The clock now lies far before the moment the life was used. The count drops to 0 instead of
    // below it, and recovery runs from the new time, so 900 s later one life is back rather than
    // after the whole 1'000'000 s.
    device.clock.wallAtStart -= 1'000'000;
    EXPECT_EQ(getLives(), 0);
    device.clock.wallAtStart += 900;
    EXPECT_EQ(getLives(), 1);
}

TEST(LifeCountdown, ShowsTheTimeToTheNextLife) {
    // The input is the time until lives are full, and the text shows just the part for the next
    // life: 1800 s means two lives missing, hence 15:00, and 901 s leaves one second before the
    // next.
    const std::pair<int, const char*> cases[] = {{1800, "15:00"}, {901, "00:01"}, {599, "09:59"}, {0, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(renewLifeTimeFormat(seconds), text);
}

} // namespace
} // namespace qv
