/*
 * Loads, draws, advances and pays out the daily set. getInstance() fills an empty object through
 * refreshDailyTask(), which loads the stored set or, if that is too old or unreadable, draws and
 * saves another. Progress arrives through realizeDailyTask() and is written a frame later, while a
 * claim in rewardDailyTask() is committed at once. The tasks and their draw time are stored
 * together, and listeners are told only after a write has succeeded.
 */
#include "data/progress/TaskInfo.h"

#include <algorithm>

#include "data/Events.h"
#include "data/progress/DeferredSave.h"
#include "engine/core/Random.h"
#include "foundation/cipher/Cipher.h"
#include "foundation/host/Device.h"
#include "foundation/store/StoredValue.h"
#include "foundation/text/LocalLanguage.h"

namespace qv {
namespace {

using enum DailyTaskType;

// Two items: when the set was drawn, and the list of its tasks.
constexpr StoredValue storedSet{StoreGroup::base, "FEF396D5-CFD8-41DE-B6AA-8CEBBD2FEF10"};
constexpr int tasksDrawn = 5;

struct Entry {
    DailyTaskType type;
    int condition;
    int diamonds;
    std::string_view picture;
};

constexpr Entry catalogue[] = {
    {Rate, 1, 5, "window-task-rate.png"},          {FinishAll, 0, 0, "window-x-box.png"},
    {WinNewLevels, 3, 3, "window-task-level.png"}, {UseProps, 1, 5, "window-task-props.png"},
    {ThreeStars, 3, 5, "window-task-perfect.png"}, {Invite, 1, 5, "window-task-invite.png"},
    {Share, 1, 3, "window-task-share.png"},        {CollectRed, 100, 2, "target-r.png"},
    {CollectYellow, 100, 2, "target-y.png"},       {CollectBlue, 100, 2, "target-b.png"},
    {CollectGreen, 100, 2, "target-g.png"},        {CollectWhite, 100, 2, "target-w.png"},
    {CollectPurple, 100, 2, "target-p.png"},       {MakeMagic, 2, 7, "window-task-effects.png"},
    {MakeLine, 6, 5, "window-task-effects.png"},   {MakeBomb, 3, 5, "window-task-effects.png"},
    {MakeCombo, 3, 5, "window-task-effects.png"},
};

// A type without a row gets a zeroed entry: condition 0, no diamonds and no picture name.
Entry entryOf(DailyTaskType type) {
    const auto* entry = std::ranges::find(catalogue, type, &Entry::type);
    return entry == std::end(catalogue) ? Entry{} : *entry;
}

std::optional<std::int64_t> storedDrawTime() {
    const Value stored = storedSet.value();
    const auto& items = stored.asList();
    // Anything but a list of two reads as no set at all. loadSet() relies on this check when it
    // takes the second item.
    if (items.size() != 2) return std::nullopt;
    return leadingNumber<std::int64_t>(CommonUtils::decrypt(items[0].asString()));
}

void announce() {
    engine().events().dispatch(events::dailyTaskRefresh);
    engine().events().dispatch(events::task);
}

} // namespace

// Not filled by a constructor: a new set is announced, and whoever hears of it asks for this object.
TaskInfo& TaskInfo::getInstance() {
    auto& tasks = engine().service<TaskInfo>();
    if (tasks.dailyTasks.empty()) tasks.refreshDailyTask();
    return tasks;
}

bool TaskInfo::isCompleted(const DailyTask& task) {
    return task.progress >= getDailyTaskConditions(task.type);
}

bool TaskInfo::haveNewDailyTask() const {
    const auto drawn = storedDrawTime();
    // False when nothing is stored; refreshDailyTask() then finds nothing to load and draws
    // anyway. A set exactly 86400 seconds old already counts as expired.
    return drawn && CommonUtils::deviceTime() - secondsPerSet >= *drawn;
}

void TaskInfo::refreshDailyTask() {
    dailyTasks.clear();
    if (!haveNewDailyTask()) loadSet();
    if (!dailyTasks.empty()) return;
    // The set must be filled before it is saved: saving announces it, and a listener that calls
    // getInstance() while the list is empty would start another refresh.
    drawSet();
    saveDailyTasks();
}

void TaskInfo::loadSet() {
    const auto drawn = storedDrawTime();
    if (!drawn) return;
    dailyTaskTime = *drawn;
    for (const auto& record : decryptEach(storedSet.value().asList()[1])) {
        const auto fields = splitFields(record, 3);
        if (fields.empty()) continue;
        dailyTasks.push_back({DailyTaskType{leadingNumber(fields[0]).value_or(0)}, leadingNumber(fields[1]).value_or(0),
                              fields[2] == "1"});
    }
}

void TaskInfo::drawSet() {
    dailyTaskTime = CommonUtils::deviceTime();
    // This task comes on top of the five, so a set holds six or seven tasks with FinishAll.
    if (CommonUtils::needRateUs()) dailyTasks.push_back({Rate, 0});

    std::vector<DailyTaskType> pool;
    for (const auto& entry : catalogue) {
        if (entry.type != Rate && entry.type != FinishAll) pool.push_back(entry.type);
    }
    auto random = seededRandomEngine();
    for (int i = 0; i < tasksDrawn; ++i) {
        const auto drawn = pool.begin() + randomInt(random, 0, static_cast<int>(pool.size()) - 1);
        // Copy the type first, since erasing invalidates the iterator. Erasing keeps a type from
        // being drawn twice: the pool shrinks from 15 to 10.
        dailyTasks.push_back({*drawn, 0});
        pool.erase(drawn);
    }
    dailyTasks.push_back({FinishAll, 0});
}

void TaskInfo::realizeDailyTask(DailyTaskType type, int amount) {
    auto* task = find(type);
    // A completed task takes no more progress, but the last step may overshoot: 98 plus 5 is kept
    // as 103 of 100.
    if (amount <= 0 || !task || task->rewarded || isCompleted(*task)) return;
    task->progress = task->progress + amount;

    if (auto* finishAll = find(FinishAll)) {
        const auto counts = [](const DailyTask& other) { return other.type != FinishAll && isCompleted(other); };
        // Counted afresh from the whole set instead of added to, so it cannot drift from the tasks
        // it sums up.
        finishAll->progress = static_cast<int>(std::ranges::count_if(dailyTasks, counts));
    }
    // The callback reads the tasks when it runs, so the write includes progress made after this
    // call.
    saveNextFrame("SaveDailyTasks", [this] { saveDailyTasks(); });
}

bool TaskInfo::rewardDailyTask(DailyTaskType type) {
    auto* task = find(type);
    if (!task || task->rewarded || !isCompleted(*task)) return false;
    // Set before the commit, because storedForm() writes the flags as they stand in memory.
    task->rewarded = true;
    if (!storedSet.commitValue(storedForm())) {
        task->rewarded = false; // nothing was paid, so the claim stays open
        return false;
    }
    announce();
    return true;
}

bool TaskInfo::saveDailyTasks() const {
    if (!storedSet.setValue(storedForm())) return false;
    announce();
    return true;
}

// The first item is the encrypted draw time, the second the encrypted records of type, progress
// and claim. A red task at 40, unclaimed, becomes 7|40|0. loadSet() reads the fields in this
// order, so change both together.
Value TaskInfo::storedForm() const {
    std::vector<std::string> records;
    for (const auto& [type, progress, rewarded] : dailyTasks) {
        records.push_back(fmt::format("{}|{}|{:d}", static_cast<int>(type), progress.value(), rewarded));
    }
    auto items = encryptEach({std::to_string(dailyTaskTime)});
    items.emplace_back(encryptEach(records));
    return items;
}

DailyTask* TaskInfo::find(DailyTaskType type) {
    const auto task = std::ranges::find(dailyTasks, type, &DailyTask::type);
    return task == dailyTasks.end() ? nullptr : &*task;
}

int TaskInfo::getDailyTaskConditions(DailyTaskType type) {
    // FinishAll needs every task but itself: 5 in a set of six, 6 in a set of seven. Its row in
    // the catalogue therefore holds 0.
    return type == FinishAll ? static_cast<int>(getInstance().dailyTasks.size()) - 1 : entryOf(type).condition;
}

int TaskInfo::getDailyTaskDiamonds(DailyTaskType type) {
    return entryOf(type).diamonds;
}

std::string TaskInfo::getDailyTaskIntro(DailyTaskType type) {
    return localized(fmt::format("DailyTaskIntro_{}", static_cast<int>(type)));
}

std::string TaskInfo::getDailyTaskSpriteName(DailyTaskType type) {
    return std::string(entryOf(type).picture);
}

} // namespace qv
