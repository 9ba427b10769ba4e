#include "frontend/daily_task_manager.h"

#include <charconv>
#include <climits>
#include <string>

#include "core/game_constants.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {
using TaskType = TaskModel::TaskType;
constexpr std::array<TaskType, 7> kAllTypes = {TaskType::UpgradeItems, TaskType::EarnCoins,
                                               TaskType::ServeCustomers, TaskType::ServeDishes,
                                               TaskType::ServeDrinks, TaskType::UseBoosts,
                                               TaskType::TrashDishes};

int64_t dayIndex(const eng::UtcDate& d) { return eng::daysFromCivil(d.year, d.month, d.day); }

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
    if (registered_) _day = eng::prefs().getInt(GameConstants::DaysPassedForDailyChallenges, 0);
}

void DailyTaskManager::start() {
    if (registered_) CheckDayPassed();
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
        auto r = std::from_chars(p, end, parts[i]);
        if (r.ec != std::errc() || r.ptr == p) return std::nullopt;
        p = r.ptr;
        if (i < 2) {
            if (p == end || *p != '/') return std::nullopt;
            ++p;
        }
    }
    if (p != end) return std::nullopt;
    eng::UtcDate d{parts[2], parts[0], parts[1]};
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.year < 1) return std::nullopt;
    // Reject dates that do not exist (2/30) by a round trip through the day count.
    if (!(eng::civilFromDays(dayIndex(d)) == d)) return std::nullopt;
    return d;
}

bool DailyTaskManager::CheckDayPassed() {
    auto& prefs = eng::prefs();
    const eng::UtcDate today = eng::wallClock().utcDate();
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
    prefs.setString(GameConstants::LastDateSaved, today.toShortString());

    const int64_t t = dayIndex(today), s = dayIndex(saved);
    if (t > s) {
        _day += 1;
        prefs.setInt(GameConstants::DaysPassedForDailyChallenges, _day);
        ResetTask();
        eng::debugLog("date is nextDate");
        return true;
    }
    if (t == s) {
        _randomTaskNo = prefs.getInt(GameConstants::RandomTaskNoForDailyChallenges, 0);
        eng::debugLog("date is sameDate");
    }
    // The clock went back: keep today's set as held in memory.
    return false;
}

void DailyTaskManager::ResetTask() {
    const int sets = static_cast<int>(_tasksList.size());
    int n = _day;
    if (n >= sets) n = sets > 0 ? eng::random().range(0, sets) : 0;
    _randomTaskNo = n;
    eng::prefs().setInt(GameConstants::RandomTaskNoForDailyChallenges, n);
    DeletingPrefs();
}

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

void DailyTaskManager::count(TaskType type, int amount) {
    CheckDayPassed();
    const std::string k = GameConstants::key(nameOf(type), _day);
    auto& prefs = eng::prefs();
    prefs.setInt(k, clampedSum(prefs.getInt(k, 0), amount));
}

void DailyTaskManager::ItemUpgrades(int Number) { count(TaskType::UpgradeItems, Number); }
void DailyTaskManager::CoinsEarned(int Number) { count(TaskType::EarnCoins, Number); }
void DailyTaskManager::CustomerServed(int Number) { count(TaskType::ServeCustomers, Number); }
void DailyTaskManager::ServeDishes(int Number) { count(TaskType::ServeDishes, Number); }
void DailyTaskManager::ServeDrinks(int Number) { count(TaskType::ServeDrinks, Number); }
void DailyTaskManager::TrashDishes(int Number) { count(TaskType::TrashDishes, Number); }
void DailyTaskManager::UseBoosts(int Number) { count(TaskType::UseBoosts, Number); }
