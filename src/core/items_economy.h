#pragma once
// The economy store: the player's wallet and boost stock, the kitchen's prices and timers,
// and the current level's job. One process-wide instance that survives scene loads; every
// balance lives in the preference store and is read afresh at each access.
//
// Reading and writing. Each stored value is a pair of overloads under the name the game's
// design gives it: the call without an argument reads, the call with one writes.
//
//     auto* eco = ItemsEconomy::instance();
//     int coins = eco->SET_GET_TOTAL_COINS_OF_GAME();    // the coins in hand
//     eco->SET_GET_TOTAL_COINS_OF_GAME(120);             // ADDS 120 (wallet writes add)
//     eco->SUBTRACT_TOTAL_COINS_OF_GAME(80);             // takes 80 away
//     int t = eco->TIMER_OF_COOKING_DOSA_STOVE();        // stored value, else the default
//     eco->TIMER_OF_COOKING_DOSA_STOVE(t - 1);           // REPLACES the value and stores it
//
// Wallet writes add and carry side effects (lifetime totals, daily tasks, achievements,
// leaderboard, analytics); price and timer writes replace and have none. Neither checks
// bounds: callers check a balance before spending, and a balance may go negative.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/economy_defaults.h"
#include "core/level_job.h"
#include "platform/object.h"

class ItemsEconomy : public eng::Component, public LevelJobFields {
    ENG_COMPONENT(ItemsEconomy)
public:
    static ItemsEconomy* instance();

    void awake() override;
    void start() override;  // loads the level table and selects level 161, job 1
    bool wantsUpdate() const override { return false; }

    // Wallet.
    int SET_GET_TOTAL_COINS_OF_GAME() const;
    void SET_GET_TOTAL_COINS_OF_GAME(int amount);
    void SUBTRACT_TOTAL_COINS_OF_GAME(int amount);
    int SET_GET_TOTAL_GEMS_OF_GAME() const;
    void SET_GET_TOTAL_GEMS_OF_GAME(int amount);
    void SUBTRACT_TOTAL_GEMS_OF_GAME(int amount);
    int SET_GET_TOTAL_ENERGY_OF_GAME() const;
    void SET_GET_TOTAL_ENERGY_OF_GAME(int amount);
    void SUBTRACT_TOTAL_ENERGY_OF_GAME(int amount);
    int SET_GET_TOTAL_CUPCAKE_OF_GAME() const;
    void SET_GET_TOTAL_CUPCAKE_OF_GAME(int amount);
    void SUBTRACT_TOTAL_CUPCAKE_OF_GAME(int amount);
    int GET_KEYS() const;  // the level map writes the key count itself

    // Boost stock: read, add, subtract; no side effects.
    int SET_GET_TOTAL_BOOST_NO_BURN() const;
    void SET_GET_TOTAL_BOOST_NO_BURN(int amount);
    void SUBTRACT_TOTAL_BOOST_NO_BURN(int amount);
    int SET_GET_TOTAL_BOOST_INSTANT_COOK() const;
    void SET_GET_TOTAL_BOOST_INSTANT_COOK(int amount);
    void SUBTRACT_TOTAL_BOOST_INSTANT_COOK(int amount);
    int SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY() const;
    void SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(int amount);
    void SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY(int amount);
    int SET_GET_TOTAL_BOOST_DOUBLE_COINS() const;
    void SET_GET_TOTAL_BOOST_DOUBLE_COINS(int amount);
    void SUBTRACT_TOTAL_BOOST_DOUBLE_COINS(int amount);
    int SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER() const;
    void SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(int amount);
    void SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(int amount);

    // The rewarded-video bonus the results screen offers for the coins earned in a level;
    // 2 means "double the coins".
    static int coinsForWatchVideo(int coins);

    // Lifetime coins spent that earn the one-time reward, and the gems it pays.
    static constexpr int kCoinsSpentForReward = 80000;
    static constexpr int kGemsForCoinsSpent = 5;

    // Side-rule numbers reported by stoves, the bin and customers.
    int burnStatusNumber = 1;
    int binStatusNumber = 2;
    int customerAngryStatusNumber = 3;

    // Prices and timers. One row per value: property name, stored key, design-time field.
    enum class Tuning {
#define SK_TUNING_ENUM(property, key, field, def, kind) property,
        SK_ECONOMY_TUNING(SK_TUNING_ENUM)
#undef SK_TUNING_ENUM
    };
    enum class TuningKind { Price, Cooking, Burning, Machine };
    struct TuningRow {
        std::string_view property;
        std::string_view key;
        std::string_view field;
        int defaultValue;
        TuningKind kind;
        int ItemsEconomy::*member;
    };
    static constexpr std::size_t kTuningCount = 0
#define SK_TUNING_COUNT(property, key, field, def, kind) +1
        SK_ECONOMY_TUNING(SK_TUNING_COUNT)
#undef SK_TUNING_COUNT
        ;
    static const std::array<TuningRow, kTuningCount>& tuningTable();

    // Read: the stored value once written, else the design-time field. Write: sets the field
    // and stores the value.
    int tuning(Tuning t) const;
    void setTuning(Tuning t, int value);

    // The design-time fields (scene content; defaults in economy_defaults.h).
#define SK_TUNING_FIELD(property, key, field, def, kind) int field = def;
    SK_ECONOMY_TUNING(SK_TUNING_FIELD)
#undef SK_TUNING_FIELD

    // The named properties: PRICE_OF_PATTY() reads, PRICE_OF_PATTY(v) writes.
#define SK_TUNING_ACCESSORS(property, key, field, def, kind)         \
    int property() const { return tuning(Tuning::property); } \
    void property(int value) { setTuning(Tuning::property, value); }
    SK_ECONOMY_TUNING(SK_TUNING_ACCESSORS)
#undef SK_TUNING_ACCESSORS

    // The level table ("GameData") and the selected job (the LevelJobFields above).
    bool loadLevelTable();                     // from the built-in resource
    // Starts parsing the built-in table on a worker thread, so that the scene after the one
    // calling it (the splash) finds it parsed.
    static void preloadLevelTable();
    bool loadLevelTable(std::string_view json);  // from text
    // Selects job `job` (counted from 1) of `level` into the job fields.
    void initializeData(int level, int job);
    const LevelTable& levelTable() const { return levelTable_; }
    const std::string& readerJsonData() const { return levelTable_.readerJsonData(); }
    const eng::Json& orderData() const { return levelTable_.orderData(); }

    static constexpr int kStartLevel = 161;
    static constexpr int kStartJob = 1;

private:
    LevelTable levelTable_;
    mutable std::array<bool, kTuningCount> tuningComplained_{};  // out-of-range values already logged
    bool registered_ = false;
};
