#pragma once
// Daily tasks: one progress counter per task type and day in the preference store, keyed
// by the type's name and the day counter ("EarnCoins3"). The day rolls over with the UTC
// date. Single instance; a newer copy (the menu scene's) replaces the older one.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/object.h"

class DailyTaskUI;

struct TaskModel {
    // The names are part of the stored keys.
    enum class TaskType { UpgradeItems, EarnCoins, ServeCustomers, ServeDishes, ServeDrinks, UseBoosts, TrashDishes };
    TaskType _tType = TaskType::UpgradeItems;
    int _quantity = 0;  // target count
};
struct RewardModel {
    enum class RewardType { Coins, Gems, Boost };
    enum class BoostType { NoAngryCustomer, IntantCook, NoBurn, DoubleCoins };
    RewardType _rType = RewardType::Coins;
    BoostType _bType = BoostType::NoAngryCustomer;  // when _rType is Boost
    int _quantity = 0;
};
struct DailyTask {
    TaskModel _taskModel;
    RewardModel _rewardModel;
    // Today's stored progress of its type has reached the target.
    bool IsTaskCompleted() const;
    // Today's reward of its type was collected.
    bool IsRewardCollected() const;
};
struct TaskPerDay {
    DailyTask _task1, _task2, _task3;
};

class DailyTaskManager : public eng::Component {
    ENG_COMPONENT(DailyTaskManager)
public:
    static DailyTaskManager* instance();

    // Scene data: one set of three tasks per entry; day n uses set n while the table lasts.
    std::vector<TaskPerDay> _tasksList;
    // The three rows of the menu's daily-challenges page; empty outside the menu.
    eng::Ref<DailyTaskUI> _task1, _task2, _task3;
    // Today's set; empty while the table is.
    std::optional<TaskPerDay> _todaysTasks;
    int _day = 0;
    int _randomTaskNo = 0;

    void awake() override;
    void start() override;
    bool wantsUpdate() const override { return false; }

    // Decides the day and today's set; true when a new day began.
    bool CheckDayPassed();
    void ResetTask();
    void DeletingPrefs();
    // Fills the three rows from today's set.
    void SettingTasksUI();
    // The menu opens the daily-challenges page.
    void OpenDailyChallenges();
    // Task 1 to 3 of today's set; nullptr when there is none.
    const DailyTask* todaysTask(int taskNo) const;
    // Marks today's reward of the task's type collected; false when it is not completed or
    // was collected already, so a reward is paid once.
    bool markCollected(const DailyTask& task);

    // Counting operations; each checks the day first.
    void ItemUpgrades(int Number);
    void CoinsEarned(int Number);
    void CustomerServed(int Number);
    void ServeDishes(int Number);
    void ServeDrinks(int Number);
    void TrashDishes(int Number);
    void UseBoosts(int Number);

    // Today's stored progress of a task type, and whether its reward was collected.
    int progressOf(TaskModel::TaskType type) const;
    bool collectedOf(TaskModel::TaskType type) const;

    static std::string_view nameOf(TaskModel::TaskType type);
    // Reads a stored "M/D/YYYY" date; nullopt when it does not parse.
    static std::optional<eng::UtcDate> parseShortDate(std::string_view text);

private:
    void count(TaskModel::TaskType type, int amount);
    // Today's set from _randomTaskNo, kept inside the table.
    void pickTodaysSet();
    DailyTaskUI* row(int taskNo) const;
    bool registered_ = false;
};
