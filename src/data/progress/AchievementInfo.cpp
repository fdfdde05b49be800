/*
 * Counts the player's feats and keeps track of which of their three tiers have been claimed. The
 * records are loaded from the store once, by the constructor, and a kind gets one when it is first
 * reported; the thresholds and rewards come from a fixed catalogue. Progress changes in memory and
 * is left to saveNextFrame for writing, whereas a claim is committed within the call, because the
 * caller pays out on its result. Both raise the achievement event once the store has accepted the
 * records.
 */
#include "data/progress/AchievementInfo.h"

#include <algorithm>
#include <array>

#include "data/Events.h"
#include "data/progress/DeferredSave.h"
#include "engine/core/Engine.h"
#include "foundation/store/StoredValue.h"
#include "foundation/text/LocalLanguage.h"

namespace qv {
namespace {

using enum AchievementType;
using PerTier = std::array<int, AchievementInfo::tiers>;

constexpr StoredValue storedRecords{StoreGroup::player, "FF323186-C923-4C95-B2DA-B84CB3BE2524"};

constexpr PerTier modest = {1, 3, 10}, fair = {1, 5, 15}, rich = {2, 10, 30};

// Conditions are lifetime totals, since a claim takes nothing off the progress: MakeLine pays at
// 20, 200 and 2000 lines in all, not at 20 and then 200 more.
struct Entry {
    AchievementType type;
    PerTier conditions;
    PerTier diamonds;
};

constexpr Entry catalogue[] = {
    {ThreeStars, {5, 50, 500}, fair},
    {MakeLine, {20, 200, 2000}, fair},
    {MakeBomb, {20, 200, 2000}, fair},
    {MakeMagic, {10, 100, 1000}, rich},
    {SwapTwoMagics, {10, 100, 1000}, rich},
    {BigCombo, {10, 100, 1000}, rich},
    {ColourfulFish, {50, 500, 5000}, modest},
    {CureSadFish, {50, 500, 5000}, modest},
    {Ice, {50, 500, 5000}, modest},
    {ElectricEel, {5, 50, 500}, modest},
    {Hedgehog, {5, 50, 500}, modest},
    {Shark, {5, 50, 500}, modest},
    {HermitCrab, {5, 50, 500}, modest},
    {BlackPearl, {2, 20, 100}, fair},
    {Snail, {2, 20, 100}, fair},
    {Butterfly, {2, 20, 100}, fair},
    {Coral, {10, 100, 1000}, modest},
    {Jellyfish, {10, 100, 1000}, modest},
    {Money, {10, 100, 1000}, modest},
    {Venom, {10, 100, 1000}, modest},
    {TortoiseEgg, {5, 50, 500}, modest},
    {SeaGrass, {10, 100, 1000}, modest},
};
static_assert(std::size(catalogue) == AchievementInfo::kinds);

// An unknown kind pays like the first.
const Entry& entryOf(AchievementType type) {
    // Rows are found by type, so their order matters only for the first, which also serves unknown
    // kinds.
    const auto* entry = std::ranges::find(catalogue, type, &Entry::type);
    return entry == std::end(catalogue) ? catalogue[0] : *entry;
}

int atTier(const PerTier& values, AchievementLevel level) {
    // Levels count from 1 and the array from 0, so Third reads index 2. There is no range check:
    // the level has to be one of the three, as getAchievementLevel ensures by clamping.
    return values[static_cast<int>(level) - 1];
}

void announce() {
    engine().events().dispatch(events::achievement);
}

} // namespace

AchievementInfo::AchievementInfo() {
    for (const auto& record : storedRecords.texts()) {
        // The fields are type, progress and claimed tiers, in the order that storedForm writes
        // them. A field that is no number reads as 0.
        const auto fields = splitFields(record, 3);
        if (fields.empty()) continue;
        achievementRealizeds.push_back({AchievementType{leadingNumber(fields[0]).value_or(0)},
                                        leadingNumber<std::int64_t>(fields[1]).value_or(0),
                                        leadingNumber<std::int16_t>(fields[2]).value_or(0)});
    }
}

AchievementInfo& AchievementInfo::getInstance() {
    return engine().service<AchievementInfo>();
}

AchievementRealized AchievementInfo::recordOf(AchievementType type) const {
    const auto record = std::ranges::find(achievementRealizeds, type, &AchievementRealized::type);
    // The caller gets a copy, so asking about an unreported kind adds no record, and changing the
    // result changes nothing here.
    return record == achievementRealizeds.end() ? AchievementRealized{type} : *record;
}

bool AchievementInfo::isClaimable(const AchievementRealized& record) {
    // The count is tested first because getAchievementLevel stays at Third once all three are
    // claimed; without this test the last tier could be claimed again and again.
    return record.rewardedCount < tiers &&
           record.progress >= getCondition(record.type, getAchievementLevel(record.rewardedCount));
}

void AchievementInfo::realizeAchievement(AchievementType type, int amount) {
    // Amounts below 1 are ignored, so progress never falls.
    if (amount < 1) return;
    auto record = std::ranges::find(achievementRealizeds, type, &AchievementRealized::type);
    // Inserting may move the records in memory, so the iterator that insert returns replaces the
    // old one.
    if (record == achievementRealizeds.end()) record = achievementRealizeds.insert(record, {type});
    record->progress += amount;
    saveNextFrame("RealizeAchievement", [this] { saveAchievementRealizeds(); });
}

// One call claims one tier. With 250 lines made and nothing claimed, MakeLine succeeds twice, for
// 20 and 200, and the third call fails because 2000 is not reached.
bool AchievementInfo::rewardAchievement(AchievementType type) {
    const auto record = std::ranges::find(achievementRealizeds, type, &AchievementRealized::type);
    if (record == achievementRealizeds.end() || !isClaimable(*record)) return false;
    // Raised before the commit because storedForm writes what is in memory. Progress that still
    // waits for its deferred save is written along with it.
    ++record->rewardedCount;
    if (!storedRecords.commitValue(storedForm())) {
        --record->rewardedCount; // nothing was paid, so the claim stays open
        return false;
    }
    announce();
    return true;
}

// The event follows only a successful write; after a failed one the progress is still in memory
// and goes out with the next save.
bool AchievementInfo::saveAchievementRealizeds() const {
    if (!storedRecords.setValue(storedForm())) return false;
    announce();
    return true;
}

Value AchievementInfo::storedForm() const {
    std::vector<std::string> records;
    for (const auto& [type, progress, rewardedCount] : achievementRealizeds) {
        // ThreeStars with a progress of 12 and one tier claimed becomes "1|12|1". The constructor
        // reads the fields by position, so both have to change together.
        records.push_back(fmt::format("{}|{}|{}", static_cast<int>(type), progress, rewardedCount));
    }
    return encryptEach(records);
}

AchievementLevel AchievementInfo::getAchievementLevel(int rewardedCount) {
    // Counts of 0, 1 and 2 give First, Second and Third; 3 stays at Third, so a finished kind
    // still has a tier to show.
    return AchievementLevel{std::clamp(rewardedCount, 0, tiers - 1) + 1};
}

std::int64_t AchievementInfo::getCondition(AchievementType type, AchievementLevel level) {
    return atTier(entryOf(type).conditions, level);
}

int AchievementInfo::getReward(AchievementType type, AchievementLevel level) {
    return atTier(entryOf(type).diamonds, level);
}

std::string AchievementInfo::getIntro(AchievementType type, AchievementLevel level) {
    // The threshold is passed in for the text: Snail at Second looks up AchievementIntro_15 with
    // 20.
    return localized(fmt::format("AchievementIntro_{}", static_cast<int>(type)), getCondition(type, level));
}

} // namespace qv
