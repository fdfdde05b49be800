#include <set>

#include <gmock/gmock.h>

#include "data/progress/LevelGroup.h"
#include "level/board/LevelNames.h"
#include "levelgen/design/Audit.h"
#include "levelgen/design/Survey.h"
#include "playtest/play/Session.h"

namespace qv::levelgen {
namespace {

constexpr int fewestUses = 10;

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
    for (const auto& booster : boosterNames())
        EXPECT_GE(uses([&](auto& level) { return level.properties.recommended == booster.type; }), fewestUses)
            << booster.name;
}

TEST(Campaign, SomethingNewComesEveryFewLevelsUntilAllIsMet) {
    std::set<std::pair<ElementType, bool>> met; // ice is new twice: as a layer and as a block
    int lastNovelty = 0;
    for (int number = 1; const LevelFile& level : campaign()) {
        const std::size_t before = met.size();
        for (const Placement& placed : level.placements) met.emplace(placed.type, placed.isMain());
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
