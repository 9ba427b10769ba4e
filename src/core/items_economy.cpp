/*
 * Carries out each wallet change as a read, add and write on a stored preference, then runs the
 * side effects tied to that currency. Prices and timers go through a table generated from one
 * macro list, so a single reader and a single writer serve every property. The object must claim
 * the single instance in awake before start loads the level table and selects the first job into
 * its inherited fields.
 */
#include "core/items_economy.h"

#include <climits>
#include <cstdint>

#include "core/game_constants.h"
#include "frontend/daily_task_manager.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "progression/achievement_manager.h"
#include "services/custom_analytics.h"
#include "services/google_game_center.h"

namespace {
using GC = GameConstants;

// Currency names for analytics only; the balances are stored under the GameConstants keys.
constexpr std::string_view kCoins = "coins";
constexpr std::string_view kGems = "gems";
constexpr std::string_view kEnergy = "energy";

// A key never written reads as 0, so a new player needs no setup step.
int stored(std::string_view key) { return eng::prefs().getInt(key, 0); }

// Adds to a stored balance and returns the new value. Balances have no floor, but a sum past
// the int range sticks at its end instead of wrapping to the opposite sign.
int addTo(std::string_view key, int amount) {
    // Summed in 64 bits so that an overflow can be seen: 2147483647 + 1 gives 2147483648 here, and
    // 2147483647 is stored.
    const int64_t sum = int64_t{stored(key)} + amount;
    const int value = sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
    eng::prefs().setInt(key, value);
    return value;
}

// Adds the negated amount, so the same capping applies: taking 80 from 50 stores -30.
int subtractFrom(std::string_view key, int amount) {
    // -INT_MIN does not exist; taking INT_MIN away is adding INT_MAX + 1, capped anyway.
    return amount == INT_MIN ? addTo(key, INT_MAX) : addTo(key, -amount);
}
}  // namespace

ItemsEconomy* ItemsEconomy::instance() { return eng::SingleInstance<ItemsEconomy>::instance(); }

// The result is kept because start relies on it: an object that failed to claim the instance loads
// nothing.
void ItemsEconomy::awake() { registered_ = eng::SingleInstance<ItemsEconomy>::claim(*this); }

void ItemsEconomy::start() {
    if (!registered_) return;
    // Must come before the job is selected, since the job is read from this table. If loading
    // fails, the selection still runs and clears the job fields.
    loadLevelTable();
    initializeData(kStartLevel, kStartJob);
}

// Coins.
int ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME() const { return stored(GC::totalCoins); }

void ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME(int amount) {
    addTo(GC::totalCoins, amount);
    // Spending never lowers this lifetime total: with 100 in hand and 500 earned, adding 120 gives
    // 220 and 620, and spending 80 then leaves 140 and 620.
    addTo(GC::totalEarnedCoins, amount);
    if (amount > 0)
        if (auto* tasks = DailyTaskManager::instance()) tasks->CoinsEarned(amount);
}

void ItemsEconomy::SUBTRACT_TOTAL_COINS_OF_GAME(int amount) {
    const int spent = addTo(GC::SpentTotalCoins, amount);
    // The comparison is >= because a purchase can jump over the mark: 79950 + 80 gives 80030. The
    // stored flag keeps later purchases from paying again.
    if (spent >= kCoinsSpentForReward && stored(GC::achievment80000CoinsSpent) == 0) {
        eng::debugLog("unlocked");
        eng::prefs().setInt(GC::achievment80000CoinsSpent, 1);
        // The same constant is the preference key of the flag and the achievement id, so changing
        // it affects both.
        GoogleGameCenter::unlockAchievement(GC::achievment80000CoinsSpent);
        // Paid through the ordinary gem call, so the reward also reaches the gem statistics,
        // leaderboard and analytics.
        SET_GET_TOTAL_GEMS_OF_GAME(kGemsForCoinsSpent);
    }
    eng::debugLog("Hello " + std::to_string(spent));
    subtractFrom(GC::totalCoins, amount);
    CustomAnalytics::spent_virtual_currency(kCoins, amount);
}

// Gems.
int ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME() const { return stored(GC::totalGems); }

void ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME(int amount) {
    // Keeps the capped balance that was stored, which is the score submitted below; analytics gets
    // only the amount added.
    const int total = addTo(GC::totalGems, amount);
    if (auto* record = achievementManager::instance()) {
        auto& earned = record->data.statistics.gems_earned;
        // Uses the same widening and capping as addTo, since this count lives in the achievement
        // record and not in a preference.
        const int64_t sum = int64_t{earned} + amount;
        earned = sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
        record->saveData();
    }
    if (GoogleGameCenter::isSignedIn()) GoogleGameCenter::SubmitScore(GC::gemsLeaderBoard, total);
    CustomAnalytics::earn_virtual_currency(kGems, amount);
}

// Leaves gems_earned alone and submits no score, so the leaderboard hears of a lower balance only
// with the next gem gain.
void ItemsEconomy::SUBTRACT_TOTAL_GEMS_OF_GAME(int amount) {
    subtractFrom(GC::totalGems, amount);
    CustomAnalytics::spent_virtual_currency(kGems, amount);
}

// Energy: analytics counts each change as one, whatever its size.
int ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME() const { return stored(GC::totalEnergy); }

void ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME(int amount) {
    addTo(GC::totalEnergy, amount);
    CustomAnalytics::earn_virtual_currency(kEnergy, 1);
}

void ItemsEconomy::SUBTRACT_TOTAL_ENERGY_OF_GAME(int amount) {
    subtractFrom(GC::totalEnergy, amount);
    CustomAnalytics::spent_virtual_currency(kEnergy, 1);
}

// Cupcakes, keys and boosts: plain stored counts.
int ItemsEconomy::SET_GET_TOTAL_CUPCAKE_OF_GAME() const { return stored(GC::totalCupCakes); }
void ItemsEconomy::SET_GET_TOTAL_CUPCAKE_OF_GAME(int amount) { addTo(GC::totalCupCakes, amount); }
void ItemsEconomy::SUBTRACT_TOTAL_CUPCAKE_OF_GAME(int amount) { subtractFrom(GC::totalCupCakes, amount); }

int ItemsEconomy::GET_KEYS() const { return stored(GC::keyValue); }

// Writes the reader, adder and subtractor of one boost from its name and key. A new boost needs a
// line here and three matching declarations in the class.
#define SK_STOCK(NAME, KEY)                                                           \
    int ItemsEconomy::SET_GET_TOTAL_BOOST_##NAME() const { return stored(KEY); }     \
    void ItemsEconomy::SET_GET_TOTAL_BOOST_##NAME(int amount) { addTo(KEY, amount); } \
    void ItemsEconomy::SUBTRACT_TOTAL_BOOST_##NAME(int amount) { subtractFrom(KEY, amount); }
SK_STOCK(NO_BURN, GC::totalNumberOFNoBurnBoosts)
SK_STOCK(INSTANT_COOK, GC::totalNumberOFInstantBoosts)
SK_STOCK(NO_CUSTOMER_ANGRY, GC::totalNumberOFCustomersBoosts)
SK_STOCK(DOUBLE_COINS, GC::totalNumberOFDoubleCoinsBoosts)
SK_STOCK(AUTO_SERVE_CUSTOMER, GC::totalNumberOFAutoServeCustomerBoosts)
#undef SK_STOCK

int ItemsEconomy::coinsForWatchVideo(int coins) {
    // Up to 500 the marker 2 comes back. The next three bands return what is missing to their
    // upper bound, so 640 gives 360 and 1600 gives 400; above 2000 it is a flat 100.
    if (coins <= 500) return 2;
    if (coins <= 1000) return 1000 - coins;
    if (coins <= 1500) return 1500 - coins;
    if (coins <= 2000) return 2000 - coins;
    return 100;
}

// Prices and timers.
const std::array<ItemsEconomy::TuningRow, ItemsEconomy::kTuningCount>& ItemsEconomy::tuningTable() {
    // Built once, on first use. The rows come from the same macro list as the Tuning enum, so an
    // enumerator's value is also its row index.
    static const std::array<TuningRow, kTuningCount> table = {{
#define SK_TUNING_ROW(property, key, field, def, kind) \
    {#property, GameConstants::key, #field, def, TuningKind::kind, &ItemsEconomy::field},
        SK_ECONOMY_TUNING(SK_TUNING_ROW)
#undef SK_TUNING_ROW
    }};
    return table;
}

int ItemsEconomy::tuning(Tuning t) const {
    const std::size_t i = static_cast<std::size_t>(t);
    const TuningRow& row = tuningTable()[i];
    // The row holds a pointer to member, which lets one function read the design-time field of
    // whichever property was asked for.
    const int fallback = this->*row.member;
    const int v = eng::prefs().getInt(row.key, fallback);
    // Prices have their own limits; the cooking, burning and machine kinds share the limits in
    // seconds.
    const bool price = row.kind == TuningKind::Price;
    const int lo = price ? kMinStoredPrice : kMinStoredSeconds;
    const int hi = price ? kMaxStoredPrice : kMaxStoredSeconds;
    if (v >= lo && v <= hi) return v;
    // Read at every served item: say it once per key.
    if (!tuningComplained_[i]) {
        // The array is mutable so that this const reader can note the key as reported.
        tuningComplained_[i] = true;
        eng::logWarning("ItemsEconomy: stored " + std::string(row.key) + " = " + std::to_string(v) +
                        " is out of range; using " + std::to_string(fallback));
    }
    // The stored value is left as it is, so the fallback is chosen again at each read until a
    // value in range is written.
    return fallback;
}

void ItemsEconomy::setTuning(Tuning t, int value) {
    const TuningRow& row = tuningTable()[static_cast<std::size_t>(t)];
    // The field changes too, so the fallback in tuning() becomes the last value written instead of
    // the design-time default.
    this->*row.member = value;
    eng::prefs().setInt(row.key, value);
}

// Level table.
bool ItemsEconomy::loadLevelTable() {
    auto text = eng::files::loadResource("GameData");
    // Returns before the table is touched, so a table loaded earlier stays in use; a text that
    // fails to parse leaves it empty instead.
    if (!text) {
        eng::logError("ItemsEconomy: the level table \"GameData\" is missing");
        return false;
    }
    return loadLevelTable(*text);
}

void ItemsEconomy::preloadLevelTable() {
    // A missing resource is passed over without a message, because loadLevelTable reports it when
    // the table is really needed.
    if (auto text = eng::files::loadResource("GameData")) LevelTable::preload(std::move(*text));
}

bool ItemsEconomy::loadLevelTable(std::string_view json) {
    std::string error;
    if (levelTable_.load(json, &error)) return true;
    eng::logError("ItemsEconomy: the level table does not load: " + error);
    return false;
}

// The object passes itself as the LevelJobFields to fill, so the previous job is overwritten in
// place. The success result is dropped here; the table logs the faults.
void ItemsEconomy::initializeData(int level, int job) { levelTable_.initializeData(level, job, *this); }
