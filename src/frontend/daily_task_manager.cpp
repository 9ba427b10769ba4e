/*
 * Counts the player's actions per day in the preference store and judges the day's three tasks
 * from those counts. Counting, and opening the page, goes through CheckDayPassed first, so an
 * amount lands on the current day even when the date changed during play. Completion is not stored
 * but worked out by comparing a counter with its target; only the collected flag is kept beside
 * the counter. _day builds the store keys and _randomTaskNo picks the set, and both are mirrored
 * in the store so that a new instance carries on from them.
 */
#include "frontend/daily_task_manager.h"

#include <charconv>
#include <climits>
#include <string>

#include "core/game_constants.h"
#include "frontend/daily_task_ui.h"
#include "frontend/localization_manager.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {
using TaskType = TaskModel::TaskType;
// Has to hold each TaskType: DeletingPrefs walks this list, and a type left out would keep its old
// keys in the store.
constexpr std::array<TaskType, 7> kAllTypes = {TaskType::UpgradeItems, TaskType::EarnCoins,
                                               TaskType::ServeCustomers, TaskType::ServeDishes,
                                               TaskType::ServeDrinks, TaskType::UseBoosts,
                                               TaskType::TrashDishes};

int64_t dayIndex(const eng::UtcDate& d) { return eng::daysFromCivil(d.year, d.month, d.day); }

// Adds in 64 bits and then clamps, because int overflow is undefined: INT_MAX plus 5 stays
// INT_MAX.
int clampedSum(int a, int b) {
    const int64_t s = int64_t{a} + b;
    return s > INT_MAX ? INT_MAX : s < INT_MIN ? INT_MIN : static_cast<int>(s);
}
}  // namespace

DailyTaskManager* DailyTaskManager::instance() { return eng::SingleInstance<DailyTaskManager>::instance(); }

void DailyTaskManager::awake() {
    registered_ = eng::SingleInstance<DailyTaskManager>::claim(*this, true);
    // Read at once, not at start: a count that arrives before the first frame must land on
    // the stored day, not on day 0.
    if (registered_) {
        _day = eng::prefs().getInt(GameConstants::DaysPassedForDailyChallenges, 0);
        // Today's set is the stored one, also when the first day check finds the clock set back.
        _randomTaskNo = eng::prefs().getInt(GameConstants::RandomTaskNoForDailyChallenges, 0);
    }
}

void DailyTaskManager::start() {
    // An instance that did not get the claim never read the stored day, so a day check here could
    // write a count based on day 0.
    if (!registered_) return;
    CheckDayPassed();
    SettingTasksUI();
}

std::string_view DailyTaskManager::nameOf(TaskType type) {
    switch (type) {
        case TaskType::UpgradeItems: return GameConstants::upgradeItemsTask;
        case TaskType::EarnCoins: return GameConstants::earnCoinsTask;
        case TaskType::ServeCustomers: return GameConstants::serveCustomersTask;
        case TaskType::ServeDishes: return GameConstants::serveDishesTask;
        case TaskType::ServeDrinks: return GameConstants::serveDrinksTask;
        case TaskType::UseBoosts: return GameConstants::useBoostsTask;
        case TaskType::TrashDishes: return GameConstants::trashDishesTask;
    }
    return {};
}

std::optional<eng::UtcDate> DailyTaskManager::parseShortDate(std::string_view text) {
    int parts[3] = {0, 0, 0};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        // from_chars stops at the first character that is not part of the number and takes a minus
        // sign, so negative parts get through here and fail the range test below.
        auto r = std::from_chars(p, end, parts[i]);
        if (r.ec != std::errc() || r.ptr == p) return std::nullopt;
        p = r.ptr;
        if (i < 2) {
            if (p == end || *p != '/') return std::nullopt;
            ++p;
        }
    }
    if (p != end) return std::nullopt;
    // The text has the month first, the struct the year: "3/9/2024" is read as 3, 9, 2024 and
    // becomes {2024, 3, 9}.
    eng::UtcDate d{parts[2], parts[0], parts[1]};
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.year < 1) return std::nullopt;
    // Reject dates that do not exist (2/30) by a round trip through the day count.
    if (!(eng::civilFromDays(dayIndex(d)) == d)) return std::nullopt;
    return d;
}

bool DailyTaskManager::CheckDayPassed() {
    auto& prefs = eng::prefs();
    const eng::UtcDate today = eng::wallClock().utcDate();
    // Without a stored date the first run compares today with today, so it stays on its day
    // instead of starting a new one.
    eng::UtcDate saved = today;
    if (prefs.hasKey(GameConstants::LastDateSaved)) {
        const std::string stored = prefs.getString(GameConstants::LastDateSaved);
        if (auto parsed = parseShortDate(stored))
            saved = *parsed;
        else
            // A date that no longer reads counts as today: the day's progress is kept.
            eng::logWarning("DailyTaskManager: stored date '" + stored + "' does not parse; taken as today");
    }
    eng::debugLog("DateNow: " + today.toShortString());
    eng::debugLog("SaveDate: " + saved.toShortString());

    const int64_t t = dayIndex(today), s = dayIndex(saved);
    // The stored date only moves forward: a clock set back and then forward again finds the
    // same day, and today's progress stays.
    if (t >= s) prefs.setString(GameConstants::LastDateSaved, today.toShortString());
    if (t > s) {
        // One step however long the break was: after five days away, day 3 becomes day 4. It has
        // to come before ResetTask, which draws the set for the new day and deletes the keys of
        // _day - 1.
        _day += 1;
        prefs.setInt(GameConstants::DaysPassedForDailyChallenges, _day);
        ResetTask();
        pickTodaysSet();
        eng::debugLog("date is nextDate");
        return true;
    }
    if (t == s) {
        _randomTaskNo = prefs.getInt(GameConstants::RandomTaskNoForDailyChallenges, 0);
        eng::debugLog("date is sameDate");
    }
    // The clock went back: the day and its set stay as held.
    pickTodaysSet();
    return false;
}

void DailyTaskManager::pickTodaysSet() {
    const int sets = static_cast<int>(_tasksList.size());
    if (sets == 0) {
        _todaysTasks.reset();
        return;
    }
    // In C++ the remainder keeps the sign of the left side, hence the added table size: with 7
    // sets, index 9 becomes 2 and index -1 becomes 6. The result is stored, so the next check
    // finds a valid index.
    if (_randomTaskNo < 0 || _randomTaskNo >= sets) {
        // The table shrank since the index was drawn (or the stored index was damaged).
        const int fixed = ((_randomTaskNo % sets) + sets) % sets;
        eng::logWarning("DailyTaskManager: task set " + std::to_string(_randomTaskNo) + " is not in a table of " +
                        std::to_string(sets) + "; set " + std::to_string(fixed) + " is used");
        _randomTaskNo = fixed;
        eng::prefs().setInt(GameConstants::RandomTaskNoForDailyChallenges, fixed);
    }
    _todaysTasks = _tasksList[static_cast<size_t>(_randomTaskNo)];
}

void DailyTaskManager::ResetTask() {
    const int sets = static_cast<int>(_tasksList.size());
    int n = _day;
    // While the table lasts the day is the index: with 7 sets, days 0 to 6 take sets 0 to 6, and
    // from day 7 on the set is drawn at random. An empty table stores 0.
    if (n >= sets) n = sets > 0 ? eng::random().range(0, sets) : 0;
    _randomTaskNo = n;
    eng::prefs().setInt(GameConstants::RandomTaskNoForDailyChallenges, n);
    // A new day writes its own descriptions.
    for (int i = 1; i <= 3; ++i)
        if (auto* r = row(i); r && r->_descriptionText) r->_descriptionText->text.clear();
    DeletingPrefs();
}

// Relies on _day having been advanced already: on day 4 it removes the keys of day 3. One day back
// is enough because _day grows by one at a time. The reward key built from k must match the one
// markCollected writes, or the flags would pile up.
void DailyTaskManager::DeletingPrefs() {
    auto& prefs = eng::prefs();
    for (TaskType type : kAllTypes) {
        const std::string k = GameConstants::key(nameOf(type), _day - 1);
        prefs.deleteKey(k);
        prefs.deleteKey(GameConstants::key(k, GameConstants::CollectedReward));
    }
}

int DailyTaskManager::progressOf(TaskType type) const {
    return eng::prefs().getInt(GameConstants::key(nameOf(type), _day), 0);
}

// The flag belongs to the type, not to the row, so two tasks of the same type in one set share it,
// as they share the counter.
bool DailyTaskManager::collectedOf(TaskType type) const {
    return eng::prefs().getInt(GameConstants::key(nameOf(type), _day, GameConstants::CollectedReward), 0) != 0;
}

DailyTaskUI* DailyTaskManager::row(int taskNo) const {
    switch (taskNo) {
        case 1: return _task1.get();
        case 2: return _task2.get();
        case 3: return _task3.get();
        default: return nullptr;
    }
}

// Points into _todaysTasks, which the next day check overwrites or empties. Copy the task before
// calling anything that may run that check.
const DailyTask* DailyTaskManager::todaysTask(int taskNo) const {
    if (!_todaysTasks) return nullptr;
    switch (taskNo) {
        case 1: return &_todaysTasks->_task1;
        case 2: return &_todaysTasks->_task2;
        case 3: return &_todaysTasks->_task3;
        default: return nullptr;
    }
}

namespace {
// The icon order is not the enum order: NoAngryCustomer comes first in BoostType but has icon 2,
// so a plain cast would show the wrong picture.
int iconIndexOf(const RewardModel& r) {
    using RT = RewardModel::RewardType;
    using BT = RewardModel::BoostType;
    if (r._rType == RT::Coins) return 5;
    if (r._rType == RT::Gems) return 4;
    switch (r._bType) {
        case BT::IntantCook: return 0;
        case BT::DoubleCoins: return 1;
        case BT::NoAngryCustomer: return 2;
        case BT::NoBurn: return 3;
    }
    return 0;
}

// "Serve 30 customers": the type's wording with the target put in.
std::string describe(const TaskModel& t) {
    std::string text = LocalizationManager::lookup("Task_" + std::string(DailyTaskManager::nameOf(t._tType)));
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(t._quantity));
    return text;
}
}  // namespace

void DailyTaskManager::SettingTasksUI() {
    for (int i = 1; i <= 3; ++i) {
        DailyTaskUI* r = row(i);
        if (!r) continue;
        const DailyTask* task = todaysTask(i);
        // A row without a task is hidden, so an empty table leaves no row with old values on the
        // page.
        r->gameObject().setActive(task != nullptr);
        if (!task) continue;
        r->SetTaskUI(progressOf(task->_taskModel._tType), task->_taskModel._quantity, describe(task->_taskModel),
                     task->_rewardModel._quantity, task->IsTaskCompleted(), task->IsRewardCollected(),
                     iconIndexOf(task->_rewardModel));
    }
}

void DailyTaskManager::OpenDailyChallenges() {
    CheckDayPassed();
    SettingTasksUI();
}

// The flag is stored before the caller pays, so a second tap, or another row of the same type,
// gets false.
bool DailyTaskManager::markCollected(const DailyTask& task) {
    if (!task.IsTaskCompleted() || task.IsRewardCollected()) return false;
    eng::prefs().setInt(GameConstants::key(nameOf(task._taskModel._tType), _day, GameConstants::CollectedReward), 1);
    return true;
}

// Without a manager a task counts as not completed, and a target of 0 is reached from the start.
bool DailyTask::IsTaskCompleted() const {
    auto* m = DailyTaskManager::instance();
    return m && m->progressOf(_taskModel._tType) >= _taskModel._quantity;
}

bool DailyTask::IsRewardCollected() const {
    auto* m = DailyTaskManager::instance();
    return m && m->collectedOf(_taskModel._tType);
}

void DailyTaskManager::count(TaskType type, int amount) {
    CheckDayPassed();
    // Built after the day check, because that check may advance _day and the key contains it.
    const std::string k = GameConstants::key(nameOf(type), _day);
    auto& prefs = eng::prefs();
    prefs.setInt(k, clampedSum(prefs.getInt(k, 0), amount));
}

void DailyTaskManager::ItemUpgrades(int Number) {
    count(TaskType::UpgradeItems, Number);
    // The counters below only store their amount; rows show it when SettingTasksUI next runs.
    SettingTasksUI();
}
void DailyTaskManager::CoinsEarned(int Number) { count(TaskType::EarnCoins, Number); }
void DailyTaskManager::CustomerServed(int Number) { count(TaskType::ServeCustomers, Number); }
void DailyTaskManager::ServeDishes(int Number) { count(TaskType::ServeDishes, Number); }
void DailyTaskManager::ServeDrinks(int Number) { count(TaskType::ServeDrinks, Number); }
void DailyTaskManager::TrashDishes(int Number) { count(TaskType::TrashDishes, Number); }
void DailyTaskManager::UseBoosts(int Number) { count(TaskType::UseBoosts, Number); }
