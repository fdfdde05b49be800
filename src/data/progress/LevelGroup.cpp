#include "data/progress/LevelGroup.h"

#include <algorithm>

#include "data/progress/PassInfo.h"
#include "engine/core/Engine.h"
#include "foundation/store/StoredValue.h"

namespace qv {
namespace {

constexpr StoredValue storedGroups{StoreGroup::passed, "C6E60654-1136-4505-AFF9-94AAD39B470C"};

// Groups get shorter as the levels get harder.
struct Stretch {
    int firstLevel;
    int firstGroup;
    int levelsPerGroup;
};
constexpr Stretch early{0, 0, 30}, middle{180, 6, 20}, late{360, 15, 15};

int levelsBefore(int group) {
    const auto& stretch = group >= late.firstGroup ? late : group >= middle.firstGroup ? middle : early;
    return stretch.firstLevel + (group - stretch.firstGroup) * stretch.levelsPerGroup;
}

// In single precision on purpose: the thresholds that players know depend on its rounding.
float starsPerLevel(int group) {
    if (group <= 2) return 2.75f;
    if (group <= 9) return 2.725f;
    return std::max(static_cast<float>(group - 9) * -0.025f + 2.725f, 2.f);
}

} // namespace

LevelGroup::LevelGroup() {
    for (const auto& text : storedGroups.texts()) {
        if (const auto group = leadingNumber(text)) unlockedGroups.push_back(*group);
    }
}

LevelGroup& LevelGroup::getInstance() {
    return engine().service<LevelGroup>();
}

int LevelGroup::getGroupIndex(int level) {
    const auto& stretch = level >= late.firstLevel ? late : level >= middle.firstLevel ? middle : early;
    return stretch.firstGroup + (level - stretch.firstLevel) / stretch.levelsPerGroup;
}

int LevelGroup::getGroupUnlockStars(int group) {
    return static_cast<int>(starsPerLevel(group) * static_cast<float>(levelsBefore(group)));
}

bool LevelGroup::isLocked(int group) const {
    return PassInfo::getInstance().getStars() < getGroupUnlockStars(group) && !wasPaidFor(group);
}

// A group that cannot be saved is taken back out, here and in the store, for its diamonds are given back.
bool LevelGroup::unlock(int group) {
    if (wasPaidFor(group)) return false;
    unlockedGroups.push_back(group);
    std::vector<std::string> texts;
    for (int each : unlockedGroups) texts.push_back(std::to_string(each));
    if (storedGroups.commitValue(encryptEach(texts))) return true;
    unlockedGroups.pop_back();
    return false;
}

bool LevelGroup::wasPaidFor(int group) const {
    return std::ranges::count(unlockedGroups, group) > 0;
}

} // namespace qv
