/*
 * Drives the ItemsEconomy store through its accessors and compares the value read back, the number
 * saved under its preferences key, and the calls logged for analytics and game services. The
 * fixture tests share `eco`, the store, and `record`, whose saved statistics follow gem changes.
 * For balances and stocks, a call without an argument reads and a call with one adds to what is
 * there; for prices and timers, a call with an argument replaces the value. Those prices and
 * timers are walked through tuningTable(), where a row's index is also its Tuning value. The last
 * tests cover the single live store and the loading of level jobs.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <string>

#include "core/economy_fixture.h"
#include "core/game_constants.h"
#include "core/items_economy.h"

using econ_test::EconomyFixture;
using GC = GameConstants;

namespace {
// A key that was never written reads as 0 here, the same as a stored 0, so a check that must tell
// the two apart has to use hasKey instead.
int stored(std::string_view key) { return eng::prefs().getInt(key, 0); }
}  // namespace

TEST_F(EconomyFixture, FreshInstallReadsZeroForEveryBalanceAndStock) {
    const std::pair<const char*, std::function<int()>> reads[] = {
        {"coins", [&] { return eco->SET_GET_TOTAL_COINS_OF_GAME(); }},
        {"gems", [&] { return eco->SET_GET_TOTAL_GEMS_OF_GAME(); }},
        {"energy", [&] { return eco->SET_GET_TOTAL_ENERGY_OF_GAME(); }},
        {"cupcakes", [&] { return eco->SET_GET_TOTAL_CUPCAKE_OF_GAME(); }},
        {"keys", [&] { return eco->GET_KEYS(); }},
        {"no burn", [&] { return eco->SET_GET_TOTAL_BOOST_NO_BURN(); }},
        {"instant", [&] { return eco->SET_GET_TOTAL_BOOST_INSTANT_COOK(); }},
        {"no angry", [&] { return eco->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(); }},
        {"double", [&] { return eco->SET_GET_TOTAL_BOOST_DOUBLE_COINS(); }},
        {"auto serve", [&] { return eco->SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(); }},
    };
    for (auto& [what, read] : reads) EXPECT_EQ(read(), 0) << what;
}

// The balance and the lifetime total both move by the signed amount, while the day's count skips
// zero and negative amounts. After the four rows the totals are 120 - 50 + 30 = 100 and the day's
// count is 120 + 30 = 150.
TEST_F(EconomyFixture, CoinIncomeFeedsLifetimeTotalAndDailyTasksOnlyWhenPositive) {
    struct Case {
        int amount;
        int coins, earned, dailyTask;
    };
    // Applied in order; each row is the state after its write.
    const Case cases[] = {
        {120, 120, 120, 120},
        {0, 120, 120, 120},
        {-50, 70, 70, 120},  // a debit lowers both totals and counts nothing for the day
        {30, 100, 100, 150},
    };
    for (const auto& c : cases) {
        eco->SET_GET_TOTAL_COINS_OF_GAME(c.amount);
        EXPECT_EQ(eco->SET_GET_TOTAL_COINS_OF_GAME(), c.coins) << c.amount;
        EXPECT_EQ(stored(GC::totalEarnedCoins), c.earned) << c.amount;
        EXPECT_EQ(stored("EarnCoins0"), c.dailyTask) << c.amount;
    }
}

TEST_F(EconomyFixture, GemIncomeRaisesTheSavedStatisticAndIsReported) {
    // Comes before the first change, as in the other tests that count analytics events.
    giveConsent();
    eco->SET_GET_TOTAL_GEMS_OF_GAME(7);
    eco->SET_GET_TOTAL_GEMS_OF_GAME(-3);
    EXPECT_EQ(eco->SET_GET_TOTAL_GEMS_OF_GAME(), 4);
    // The statistic takes the signed amount as well, 7 - 3 = 4, so it is a net figure and not the
    // sum of gems gained.
    EXPECT_EQ(record->data.statistics.gems_earned, 4);

    // The change is on disk, not only in memory.
    record->data.statistics.gems_earned = 999;
    // The load has to replace the 999 just put in memory, so a 4 afterwards can only come from the
    // saved copy.
    record->LoadAchievementsData();
    EXPECT_EQ(record->data.statistics.gems_earned, 4);

    auto earned = analytics("earn_virtual_currency");
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(earned.size(), 2u);
    EXPECT_EQ(earned[0]["params"]["gems"], 7);
    EXPECT_EQ(earned[1]["params"]["gems"], -3) << "a negative amount is still reported";
}

TEST_F(EconomyFixture, GemTotalGoesToTheLeaderboardOnlyWhenSignedIn) {
    eco->SET_GET_TOTAL_GEMS_OF_GAME(10);
    EXPECT_TRUE(ServiceLog::find("games", "reportScore").empty());
    EXPECT_TRUE(ServiceLog::find("games", "authenticate").empty()) << "no sign-in is started for it";

    GoogleGameCenter::setSignedIn(true);
    eco->SET_GET_TOTAL_GEMS_OF_GAME(5);
    auto scores = ServiceLog::find("games", "reportScore");
    // One report and not two: the change made while signed out is not sent later, but its 10 gems
    // are part of the 15 reported now.
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0]["leaderboard"], GC::gemsLeaderBoard);
    EXPECT_EQ(scores[0]["score"], 15) << "the new total, not the amount";
}

TEST_F(EconomyFixture, SpendingPast80000CoinsPaysFiveGemsAndTheAchievementOnce) {
    GoogleGameCenter::setSignedIn(true);
    eco->SET_GET_TOTAL_COINS_OF_GAME(100000);
    // Leaves the spent total one coin short of the mark, where neither the gems nor the flag may
    // appear yet.
    eco->SUBTRACT_TOTAL_COINS_OF_GAME(79999);
    EXPECT_EQ(eco->SET_GET_TOTAL_GEMS_OF_GAME(), 0);
    EXPECT_EQ(stored(GC::achievment80000CoinsSpent), 0);

    // 79999 + 1 lands exactly on 80000, so reaching the mark is enough and it need not be
    // exceeded.
    eco->SUBTRACT_TOTAL_COINS_OF_GAME(1);
    EXPECT_EQ(stored(GC::SpentTotalCoins), 80000);
    EXPECT_EQ(eco->SET_GET_TOTAL_GEMS_OF_GAME(), 5);
    EXPECT_EQ(record->data.statistics.gems_earned, 5) << "the reward goes through the gem income";
    // The same constant serves as the preferences key of the "already paid" flag and as the
    // achievement id reported below.
    EXPECT_EQ(stored(GC::achievment80000CoinsSpent), 1);
    auto unlocks = ServiceLog::find("games", "reportProgress");
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(unlocks[0]["achievement"], GC::achievment80000CoinsSpent);
    EXPECT_EQ(unlocks[0]["percent"], 100);

    // The spent total is now 85000 and still past the mark, so a check of the total alone would
    // pay again; the reward has to depend on the flag or on the crossing itself.
    eco->SUBTRACT_TOTAL_COINS_OF_GAME(5000);
    EXPECT_EQ(eco->SET_GET_TOTAL_GEMS_OF_GAME(), 5);
    EXPECT_EQ(ServiceLog::find("games", "reportProgress").size(), 1u);
    EXPECT_EQ(eco->SET_GET_TOTAL_COINS_OF_GAME(), 100000 - 85000);
}

TEST_F(EconomyFixture, OneLargeSpendCrossingTheMarkAlsoPaysOnce) {
    // The total jumps from 0 to 250000 without ever equalling 80000, so a test for equality would
    // miss it. The amount also holds the mark three times over (3 * 80000 = 240000), yet five gems
    // are paid, not fifteen.
    eco->SUBTRACT_TOTAL_COINS_OF_GAME(250000);
    eco->SUBTRACT_TOTAL_COINS_OF_GAME(10);
    EXPECT_EQ(eco->SET_GET_TOTAL_GEMS_OF_GAME(), 5);
    EXPECT_EQ(eco->SET_GET_TOTAL_COINS_OF_GAME(), -250010) << "the store does not refuse an overdraft";
}

TEST_F(EconomyFixture, SpendingIsReportedAfterTheBalanceChanged) {
    giveConsent();
    eco->SET_GET_TOTAL_COINS_OF_GAME(500);
    eco->SUBTRACT_TOTAL_COINS_OF_GAME(400);
    auto spent = analytics("spend_virtual_currency");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0]["params"]["coins"], 400);
    EXPECT_EQ(eco->SET_GET_TOTAL_COINS_OF_GAME(), 100);
    // The log text carries the amount spent, 400, and not the 100 coins left.
    EXPECT_TRUE(logged("Hello 400"));
}

TEST_F(EconomyFixture, EnergyChangesAreReportedAsOneWhateverTheAmount) {
    giveConsent();
    eco->SET_GET_TOTAL_ENERGY_OF_GAME(3);
    eco->SUBTRACT_TOTAL_ENERGY_OF_GAME(5);
    EXPECT_EQ(eco->SET_GET_TOTAL_ENERGY_OF_GAME(), -2);
    auto earned = analytics("earn_virtual_currency");
    auto spent = analytics("spend_virtual_currency");
    ASSERT_EQ(earned.size(), 1u);
    ASSERT_EQ(spent.size(), 1u);
    // Three gained and five spent are both sent as 1, one event per call, so the balance of -2
    // cannot be worked out from the events.
    EXPECT_EQ(earned[0]["params"]["energy"], 1);
    EXPECT_EQ(spent[0]["params"]["energy"], 1);
}

TEST_F(EconomyFixture, StocksAddSubtractAndMayGoNegativeWithoutSideEffects) {
    giveConsent();
    struct Stock {
        const char* key;
        std::function<int()> read;
        std::function<void(int)> add, take;
    };
    // The keys are spelled out here, so moving a stock to another key fails this test even if its
    // reads and writes still agree with each other.
    const Stock stocks[] = {
        {"TotalCupCakesOfTheGame", [&] { return eco->SET_GET_TOTAL_CUPCAKE_OF_GAME(); },
         [&](int n) { eco->SET_GET_TOTAL_CUPCAKE_OF_GAME(n); }, [&](int n) { eco->SUBTRACT_TOTAL_CUPCAKE_OF_GAME(n); }},
        {"TotalNumberOFNoBurnBoosts", [&] { return eco->SET_GET_TOTAL_BOOST_NO_BURN(); },
         [&](int n) { eco->SET_GET_TOTAL_BOOST_NO_BURN(n); }, [&](int n) { eco->SUBTRACT_TOTAL_BOOST_NO_BURN(n); }},
        {"TotalNumberOFInstantBoosts", [&] { return eco->SET_GET_TOTAL_BOOST_INSTANT_COOK(); },
         [&](int n) { eco->SET_GET_TOTAL_BOOST_INSTANT_COOK(n); }, [&](int n) { eco->SUBTRACT_TOTAL_BOOST_INSTANT_COOK(n); }},
        {"TotalNumberOFCustomersBoosts", [&] { return eco->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(); },
         [&](int n) { eco->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(n); },
         [&](int n) { eco->SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY(n); }},
        {"TotalNumberOFDoubleCoinsBoosts", [&] { return eco->SET_GET_TOTAL_BOOST_DOUBLE_COINS(); },
         [&](int n) { eco->SET_GET_TOTAL_BOOST_DOUBLE_COINS(n); }, [&](int n) { eco->SUBTRACT_TOTAL_BOOST_DOUBLE_COINS(n); }},
        {"TotalNumberOFAutoServeCustomerBoosts", [&] { return eco->SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(); },
         [&](int n) { eco->SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(n); },
         [&](int n) { eco->SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(n); }},
    };
    // Each stock starts at 0, so adding 3 and taking 5 must leave -2 both through the accessor and
    // under the key; a stock clamped at zero would fail.
    for (const auto& s : stocks) {
        s.add(3);
        s.take(5);
        EXPECT_EQ(s.read(), -2) << s.key;
        EXPECT_EQ(stored(s.key), -2) << s.key << " is where the stock lives";
    }
    // Unlike gem and energy changes, these twelve calls may leave no service event at all, even
    // with consent given.
    EXPECT_TRUE(ServiceLog::events().empty());
}

TEST_F(EconomyFixture, SumsPastTheIntRangeStickAtItsEndInsteadOfWrapping) {
    eco->SET_GET_TOTAL_COINS_OF_GAME(INT_MAX - 5);
    eco->SET_GET_TOTAL_COINS_OF_GAME(10);
    EXPECT_EQ(eco->SET_GET_TOTAL_COINS_OF_GAME(), INT_MAX);
    // Taking INT_MIN from 0 gives 2147483648, one more than an int can hold. Negating the amount
    // as an int would already overflow, so the sum has to be formed in a wider type or checked
    // beforehand.
    eco->SUBTRACT_TOTAL_GEMS_OF_GAME(INT_MIN);
    EXPECT_EQ(eco->SET_GET_TOTAL_GEMS_OF_GAME(), INT_MAX);
}

TEST(ItemsEconomyVideoBonus, BandsOfCoinsEarned) {
    // The rows sit on both sides of each band edge. Between 501 and 2000 the values fit a top-up
    // to the next multiple of 500, for example 1000 - 501 = 499 and 1500 - 1500 = 0; outside that
    // range the bonus is a flat 2 or 100.
    const std::pair<int, int> cases[] = {
        {INT_MIN, 2}, {-10, 2}, {0, 2},     {500, 2},    {501, 499},  {1000, 0},
        {1001, 499},  {1500, 0}, {1501, 499}, {2000, 0}, {2001, 100}, {INT_MAX, 100},
    };
    for (auto [coins, bonus] : cases) EXPECT_EQ(ItemsEconomy::coinsForWatchVideo(coins), bonus) << coins;
}

TEST_F(EconomyFixture, EveryPriceAndTimerReadsItsDefaultUntilWritten) {
    for (const auto& row : ItemsEconomy::tuningTable()) {
        // The index comes from the row's address, so `row` must stay a reference into the table;
        // with a copy the subtraction would be meaningless. It also needs tuningTable() to return
        // the same table on each call.
        const auto t = static_cast<ItemsEconomy::Tuning>(&row - ItemsEconomy::tuningTable().data());
        EXPECT_EQ(eco->tuning(t), row.defaultValue) << row.property;
        EXPECT_EQ(eco->*row.member, row.defaultValue) << row.field;
        // A stored value wins over the design field, so a read that stored its result would freeze
        // the default and later changes to the field would have no effect.
        EXPECT_FALSE(eng::prefs().hasKey(row.key)) << "reading does not store " << row.key;
    }
}

TEST_F(EconomyFixture, EachPropertyWritesItsOwnKeyAndNoOther) {
    const auto& table = ItemsEconomy::tuningTable();
    // All rows are written before any is read. If two rows shared a key or a field, the earlier
    // one would then hold the later one's number and fail below, for instance 1005 where 1002 was
    // expected.
    for (size_t i = 0; i < table.size(); ++i) eco->setTuning(static_cast<ItemsEconomy::Tuning>(i), 1000 + int(i));
    std::set<std::string_view> keys;
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(stored(table[i].key), 1000 + int(i)) << table[i].property;
        EXPECT_EQ(eco->*table[i].member, 1000 + int(i)) << "the write also sets " << table[i].field;
        EXPECT_TRUE(keys.insert(table[i].key).second) << "shared key " << table[i].key;
    }
}

TEST_F(EconomyFixture, NamedPropertiesReachTheirStoredKeys) {
    struct Case {
        // The exact text under which the value is saved, odd capitals and trailing underscore
        // included; changing it would leave values stored earlier unread.
        const char* key;
        std::function<int()> read;
        std::function<void(int)> write;
    };
    // Includes the keys whose text differs from the property's name.
    const Case cases[] = {
        {"priceOfSausages", [&] { return eco->PRICE_OF_FISH(); }, [&](int v) { eco->PRICE_OF_FISH(v); }},
        {"priceOfVegitable_LEmon_Salad", [&] { return eco->PRICE_OF_VEGITABLE_LETTUCE_SALAD(); },
         [&](int v) { eco->PRICE_OF_VEGITABLE_LETTUCE_SALAD(v); }},
        {"priceOfNoodlesRedSouce", [&] { return eco->PRICE_OF_SKEWER_SAUCE(); }, [&](int v) { eco->PRICE_OF_SKEWER_SAUCE(v); }},
        {"timerOfCookingNoodleStove", [&] { return eco->TIMER_OF_COOKING_SKEWER_NOODLES_STOVE(); },
         [&](int v) { eco->TIMER_OF_COOKING_SKEWER_NOODLES_STOVE(v); }},
        {"timerOfBurningMandiRiceCookerStove", [&] { return eco->TIMER_OF_BURNIG_RICE_STOVE(); },
         [&](int v) { eco->TIMER_OF_BURNIG_RICE_STOVE(v); }},
        {"timerOfSOdaMachine", [&] { return eco->TIMER_OF_SODA_MACHINE(); }, [&](int v) { eco->TIMER_OF_SODA_MACHINE(v); }},
        {"timerOfCookingDosaStove_", [&] { return eco->TIMER_OF_COOKING_DOSA_STOVE(); },
         [&](int v) { eco->TIMER_OF_COOKING_DOSA_STOVE(v); }},
        {"priceOfPatty", [&] { return eco->PRICE_OF_PATTY(); }, [&](int v) { eco->PRICE_OF_PATTY(v); }},
    };
    for (const auto& c : cases) {
        // Written past the store, straight into the preferences, so the accessor must look there
        // when it is called and not rely on a value it kept.
        eng::prefs().setInt(c.key, 33);
        EXPECT_EQ(c.read(), 33) << "a value already stored under " << c.key << " is read back";
        c.write(-4);
        EXPECT_EQ(stored(c.key), -4) << "zero and negative values are stored unchanged";
        // A stored 0 must come back as 0 and not as the default, so the store cannot treat zero as
        // "nothing written".
        c.write(0);
        EXPECT_EQ(c.read(), 0) << c.key;
    }
}

TEST_F(EconomyFixture, AWrittenTimerOverridesTheDesignFieldOfALaterStore) {
    eco->TIMER_OF_COOKING_PATTY_STOVE(7);
    // The step lets the destruction take effect and clears instance(). `eco` dangles from here on
    // and must not be used again, and without the cleared instance the next store would destroy
    // itself as a duplicate.
    eng::destroy(&eco->gameObject());
    h.step();
    ASSERT_EQ(ItemsEconomy::instance(), nullptr);

    auto& again = spawn<ItemsEconomy>("ItemsEconomy");
    // Set after spawning but before the next frame, so that 99 is already in place when the store
    // first runs; the stored 7 must still win.
    again.timerOfCookingPattyStove = 99;
    h.step();
    EXPECT_EQ(again.TIMER_OF_COOKING_PATTY_STOVE(), 7);
    EXPECT_EQ(again.TIMER_OF_COOKING_FISH_STOVE(), again.timerOfCookingFishStove) << "an unwritten one follows the field";
}

TEST(ItemsEconomyDefaults, FollowTheKitchenRules) {
    const auto& table = ItemsEconomy::tuningTable();
    auto find = [&](std::string_view property) {
        for (auto& r : table)
            if (r.property == property) return r.defaultValue;
        // A name missing from the table has to fail here by itself: the 0 returned for a missing
        // cooking time would let the comparison with the burning time pass.
        ADD_FAILURE() << property;
        return 0;
    };
    constexpr int kUpgradeSteps = 2;  // each cuts a stove's or machine's time by 1 s
    for (const auto& r : table) {
        switch (r.kind) {
            case ItemsEconomy::TuningKind::Price:
                EXPECT_GT(r.defaultValue, 0) << r.property;
                break;
            case ItemsEconomy::TuningKind::Cooking:
                // In whole seconds the smallest default that passes is 4, which leaves 2 s after
                // both upgrades.
                EXPECT_GT(r.defaultValue - kUpgradeSteps, 1) << r.property << " must not cook instantly when upgraded";
                break;
            case ItemsEconomy::TuningKind::Burning:
                EXPECT_GT(r.defaultValue, 0) << r.property;
                break;
            case ItemsEconomy::TuningKind::Machine: {
                const int steps = r.property == "TIMER_OF_FRYER" ? 0 : kUpgradeSteps;  // not upgraded
                // An upgraded machine needs a default of at least 5, since 5 - 2 = 3 is above 2,
                // while the fryer passes from 3 up.
                EXPECT_GT(r.defaultValue - steps, 2) << r.property;
                break;
            }
        }
    }
    // Three ice-cream steps take 2 s each.
    EXPECT_GT(find("TIMER_OF_ICE_CREAM") - 6, 2);
    // Food waits longer than it cooked before it burns, stove by stove.
    const std::pair<const char*, const char*> stoves[] = {
        {"TIMER_OF_COOKING_PATTY_STOVE", "TIMER_OF_BURNING_PATTY_STOVE"},
        {"TIMER_OF_COOKING_FISH_STOVE", "TIMER_OF_BURNING_FISH_STOVE"},
        {"TIMER_OF_COOKING_SHASHLIK_STOVE", "TIMER_OF_BURNING_SHASHLIK_STOVE"},
        {"TIMER_OF_COOKING_CHINIES_RICE_STOVE", "TIMER_OF_BURNING_CHINIES_RICE_STOVE"},
        {"TIMER_OF_COOKING_BHAJI_STOVE", "TIMER_OF_BURNING_BHAJI_STOVE"},
        {"TIMER_OF_COOKING_POORI_STOVE", "TIMER_OF_BURNING_POORI_STOVE"},
        {"TIMER_OF_COOKING_DOSA_STOVE", "TIMER_OF_BURNING_DOSA_STOVE"},
        {"TIMER_OF_COOKING_JALAIBI_STOVE", "TIMER_OF_BURNING_JALAIBI_STOVE"},
        {"TIMER_OF_COOKING_KABAB_STOVE", "TIMER_OF_BURNING_KABAB_STOVE"},
        {"TIMER_OF_COOKING_PRATHA_STOVE", "TIMER_OF_BURNING_PRATHA_STOVE"},
        {"TIMER_OF_COOKING_SHAWARMA_STOVE", "TIMER_OF_BURNING_SHAWARMA_STOVE"},
        {"TIMER_OF_COOKING_SHAWARMA_MEAT_STOVE", "TIMER_OF_BURNING_SHAWARMA_MEAT_STOVE"},
        {"TIMER_OF_COOKING_RICE_STOVE", "TIMER_OF_BURNIG_RICE_STOVE"},
        {"TIMER_OF_COOKING_MANDI_MEAT_STOVE", "TIMER_OF_BURNING_MANDI_MEAT_STOVE"},
        {"TIMER_OF_COOKING_SKEWER_NOODLES_STOVE", "TIMER_OF_BURNING_SKEWER_NOODLES_STOVE"},
        {"TIMER_OF_COOKING_SKEWER_MEAT_STOVE", "TIMER_OF_BURNING_SKEWER_MEAT_STOVE"},
        {"TIMER_OF_COOKING_TEMPORA_RICE_STOVE", "TIMER_OF_BURNIG_TEMPORA_RICE_STOVE"},
        {"TIMER_OF_COOKING_TEMPORA_MEAT_STOVE", "TIMER_OF_BURNING_TEMPORA_MEAT_STOVE"},
    };
    // Equal times fail too. The names are matched as text, so spellings such as BURNIG and CHINIES
    // must stay as they are in the table.
    for (auto [cook, burn] : stoves) EXPECT_GT(find(burn), find(cook)) << burn;
}

TEST_F(EconomyFixture, ALaterStoreDestroysItselfAndTheFirstKeepsServing) {
    eco->SET_GET_TOTAL_COINS_OF_GAME(40);
    // The reference dies with the step below, so the copy is looked up by name in the world
    // instead of being touched again.
    auto& copy = spawn<ItemsEconomy>("ItemsEconomy copy");
    h.step();
    EXPECT_EQ(ItemsEconomy::instance(), eco);
    EXPECT_EQ(h.engine->world.find("ItemsEconomy copy"), nullptr);
    (void)copy;
}

TEST_F(EconomyFixture, SelectsAJobOfTheLoadedTableIntoItsFields) {
    // The outer array holds one list of levels. Its entry 0 is empty so that level 1 sits at index
    // 1, and each job is an array around a single object.
    const char* table = R"([[
        [],
        [[{"Time": 90, "Dishes": 0, "Thumbs Up": 0, "Coins": 150, "Key": 0, "Customer Time": 30,
           "Side Target Number": 1, "GP_NO": 2, "Unlock Items": [4, 7],
           "Customers": [{"Order 2": "B1", "Order 1": "A1"}, {"Order 1": "C1"}]}],
         [{"Time": 0, "Dishes": 12, "Thumbs Up": 0, "Coins": 0, "Key": 1, "Customer Time": 25,
           "Side Target Number": 0, "GP_NO": 2, "Unlock Items": [], "Customers": []}]]
    ]])";
    ASSERT_TRUE(eco->loadLevelTable(table));
    eco->initializeData(1, 1);
    EXPECT_EQ(eco->levelNumber, 1);
    // Jobs are requested counting from 1 but kept counting from 0, while the level number is kept
    // as given.
    EXPECT_EQ(eco->subLevelNumber, 0);
    EXPECT_EQ(eco->targetTime, 90);
    EXPECT_EQ(eco->targetCoins, 150);
    // The job holds "Key": 0 while the field reads 1, so this one is not a plain copy like the
    // time and coins above.
    EXPECT_EQ(eco->keyNumber, 1);
    EXPECT_EQ(eco->sideTarget, 1);
    EXPECT_EQ(eco->gpNumber, 2);
    EXPECT_EQ(eco->unlockItemNumbers, (std::vector<int>{4, 7}));
    ASSERT_EQ(eco->totalCustomerOfLevel, 2);
    // The JSON lists "Order 2" before "Order 1", yet the orders must come out by number.
    EXPECT_EQ(eco->levelDataList[0], (std::vector<std::string>{"A1", "B1"}));

    eco->initializeData(1, 2);
    EXPECT_EQ(eco->targetDishes, 12);
    EXPECT_EQ(eco->totalCustomerOfLevel, 0);
    EXPECT_TRUE(eco->levelDataList.empty()) << "no list of the previous job is left behind";
}

// Nothing is loaded or selected in this test, so the values must come from the store's own start.
// Job 1 shows as subLevelNumber 0.
TEST_F(EconomyFixture, StartReadsTheBuiltInTableAndSelectsLevel161Job1) {
    EXPECT_FALSE(eco->readerJsonData().empty());
    EXPECT_TRUE(eco->orderData().is_array());
    EXPECT_EQ(eco->levelNumber, 161);
    EXPECT_EQ(eco->subLevelNumber, 0);
    EXPECT_GT(eco->totalCustomerOfLevel, 0);
}
