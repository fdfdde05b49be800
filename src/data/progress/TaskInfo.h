#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/MaskedInt.h"

namespace qv {

class Value;

enum class DailyTaskType {
    Rate = 0,
    FinishAll = 1,
    WinNewLevels = 2,
    UseProps = 3,
    ThreeStars = 4,
    Invite = 5,
    Share = 6,
    CollectRed = 7,
    CollectYellow = 8,
    CollectBlue = 9,
    CollectGreen = 10,
    CollectWhite = 11,
    CollectPurple = 12,
    MakeMagic = 13,
    MakeLine = 14,
    MakeBomb = 15,
    MakeCombo = 16,
};

struct DailyTask {
    DailyTaskType type;
    MaskedInt progress;
    bool rewarded = false;
};

// Today's tasks: five drawn at random and one for finishing those, kept for 24 hours of device time.
class TaskInfo final {
public:
    static constexpr int secondsPerSet = 86400;

    static TaskInfo& getInstance();

    const std::vector<DailyTask>& getDailyTasks() const { return dailyTasks; }
    std::int64_t getDailyTaskTime() const { return dailyTaskTime; } // when the set was drawn
    static bool isCompleted(const DailyTask& task);
    bool haveNewDailyTask() const;
    // Keeps the stored set while it is young enough, else draws a new one.
    void refreshDailyTask();

    void realizeDailyTask(DailyTaskType type, int amount);
    // Marks a completed task claimed. The caller credits the reward.
    bool rewardDailyTask(DailyTaskType type);
    // Writes the set now and, when that succeeds, announces it.
    bool saveDailyTasks() const;

    static int getDailyTaskConditions(DailyTaskType type);
    static int getDailyTaskDiamonds(DailyTaskType type);
    static std::string getDailyTaskIntro(DailyTaskType type);
    static std::string getDailyTaskSpriteName(DailyTaskType type);

private:
    DailyTask* find(DailyTaskType type);
    void loadSet();
    void drawSet();
    Value storedForm() const;

    std::vector<DailyTask> dailyTasks;
    std::int64_t dailyTaskTime = 0;
};

} // namespace qv
