/*
 * Loads the installed levels and judges them as one campaign: each must pass the audit, pieces,
 * targets and boosters must recur often enough, and new things must arrive at a steady pace. Each
 * test loads the levels afresh through campaign(). The last two walk them in playing order and
 * remember what earlier levels brought, so there the order of the levels decides the result.
 */
#include <set>

#include <gmock/gmock.h>

#include "data/progress/LevelGroup.h"
#include "data/props/PropsInfo.h"
#include "level/board/LevelNames.h"
#include "levelgen/design/Audit.h"
#include "levelgen/design/Survey.h"
#include "playtest/play/Session.h"

namespace qv::levelgen {
namespace {

// Counted in levels, not pieces: a level with three crabs adds one use.
constexpr int fewestUses = 10;

// A level that cannot be loaded is reported and left out. Those after it then move up a place, so
// the level numbers in later messages are right only when all have loaded.
std::vector<LevelFile> campaign() {
    std::vector<LevelFile> levels;
    for (int index = 0; index < LevelGroup::getMaxLevel(); ++index) {
        const auto trial = playtest::installedTrial(index);
        EXPECT_TRUE(trial) << trial.failure().reason;
        if (trial) levels.push_back(trial->file);
    }
    return levels;
}

TEST(Campaign, EveryLevelIsSoundAndDiffersFromTheOthers) {
    const auto levels = campaign();
    EXPECT_THAT(auditCampaign(levels), testing::IsEmpty());

    // The width belongs to the key because the cells are one flat list: twelve filled cells may be
    // 3 by 4 or 4 by 3. The set drops repeats, so its size is the number of distinct outlines.
    std::set<std::pair<int, std::vector<bool>>> outlines;
    for (const LevelFile& level : levels) outlines.emplace(level.columns, outlineOf(level).cells);
    EXPECT_GE(outlines.size(), 80u);
}

TEST(Campaign, EveryKindTargetAndBoosterHasItsShare) {
    const auto levels = campaign();
    const auto uses = [&](auto condition) { return std::ranges::count_if(levels, condition); };
    for (const auto& piece : pieceNames()) {
        if (piece.type == ElementType::Random) continue;
        EXPECT_GE(uses([&](auto& level) { return countPlaced(level, piece.type) > 0; }), fewestUses) << piece.name;
    }
    for (const auto& target : targetNames())
        EXPECT_GE(uses([&](auto& level) { return level.properties.targets.contains(target.type); }), fewestUses)
            << target.name;
    // A level without a recommended booster compares unequal to each type and so counts for none.
    for (const auto& booster : boosterNames())
        EXPECT_GE(uses([&](auto& level) { return level.properties.recommended == booster.type; }), fewestUses)
            << booster.name;
}

// The level-start dialog gives a booster the first time that it shows it, and points the player to it. The booster
// must not win the level before its first move, nor take away all of a new piece that the level then brings in.
TEST(Campaign, TheLevelThatGivesABoosterIsStillPlayedWithIt) {
    std::set<PropsType> given;
    std::set<ElementType> met;
    for (int index = 0; const LevelFile& level : campaign()) {
        // What is new must be gathered before met takes it in, and for levels without a booster
        // too, or a later level would seem to bring in an old piece.
        std::set<ElementType> fresh;
        for (const Placement& placed : level.placements) {
            if (!met.contains(placed.type)) fresh.insert(placed.type);
        }
        met.insert(fresh.begin(), fresh.end());
        const auto booster = level.properties.recommended;
        // insert() reports true only for the first level that recommends this booster; later ones
        // are not started.
        if (booster && given.insert(*booster).second) {
            playtest::Session session;
            session.start({level, index, {.useRecommendedProp = true}}, 1);
            const Board& board = session.level().board;
            // Starting the level gives the booster and uses it at once, so none may be left over.
            EXPECT_EQ(PropsInfo::numOfProps(*booster), 0) << "level " << index + 1 << " leaves its booster unused";
            EXPECT_EQ(session.fault, std::nullopt) << "level " << index + 1;
            EXPECT_FALSE(session.isOver()) << "level " << index + 1 << " is decided before a move";
            for (const ElementType type : fresh) {
                if (level.properties.weights.contains(type)) continue; // more are on their way
                EXPECT_TRUE(std::ranges::any_of(board.blocks,
                                                [&](auto& block) { return block.holds(type) || block.layer(type); }))
                    << "level " << index + 1 << " has none left of what it brings in";
            }
        }
        ++index;
    }
    EXPECT_EQ(given.size(), boosterNames().size());
}

TEST(Campaign, SomethingNewComesEveryFewLevelsUntilAllIsMet) {
    std::set<std::pair<ElementType, bool>> met; // ice is new twice: as a layer and as a block
    int lastNovelty = 0;
    for (int number = 1; const LevelFile& level : campaign()) {
        const std::size_t before = met.size();
        for (const Placement& placed : level.placements) met.emplace(placed.type, placed.isMain());
        // Level 1 fills met but does not move lastNovelty, which stays 0. The next novelty is thus
        // measured from 0: in level 6 it gives 6 and passes, in level 3 it gives 3 and fails.
        if (met.size() > before && number > 1) {
            EXPECT_THAT(number - lastNovelty, testing::AllOf(testing::Ge(5), testing::Le(15))) << "level " << number;
            lastNovelty = number;
        }
        ++number;
    }
    EXPECT_LE(lastNovelty, 320);
}

} // namespace
} // namespace qv::levelgen
