/*
 * Drives DailyTaskManager against a clock the tests move by hand and checks what it keeps in
 * memory and in the stored preferences. Counts come in through its reporting calls and land under
 * keys made of a task type and a day number. A later UTC date moves the day on by one, picks a set
 * of tasks and clears the old day's keys. The remaining tests put bad or unusual values in the
 * store first, so those have to be written before the manager's first frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/economy_fixture.h"
#include "frontend/daily_task_manager.h"

using econ_test::kDayMs;
using econ_test::ServicesFixture;

namespace {
struct DailyFixture : ServicesFixture {
    // The table is sized between the spawn and the first frame, because the manager's start-up
    // runs in that frame and checks the stored set index against the table's size. The sets
    // themselves are default ones; these tests look only at which index is chosen.
    DailyTaskManager& start(int sets = 3) {
        auto& m = spawn<DailyTaskManager>("DailyTaskManager");
        m._tasksList.resize(sets);
        h.step();
        return m;
    }
    // A missing key also reads as 0, so a deleted key has to be checked with hasKey instead.
    int stored(const std::string& key) { return eng::prefs().getInt(key, 0); }
    std::string savedDate() { return eng::prefs().getString("LastDateSaved"); }
};

// Key prefixes as stored: with the day appended they give "EarnCoins0", and with the suffix after
// that "EarnCoins0CollectedReward".
const char* const kTypes[] = {"UpgradeItems", "EarnCoins", "ServeCustomers", "ServeDishes",
                              "ServeDrinks",  "UseBoosts", "TrashDishes"};
}  // namespace

TEST_F(DailyFixture, FirstStartIsDayZeroWithSetZeroAndStoresTodaysDate) {
    auto& m = start();
    EXPECT_EQ(m._day, 0);
    EXPECT_EQ(m._randomTaskNo, 0);
    EXPECT_EQ(savedDate(), "3/10/2027");
}

TEST_F(DailyFixture, CountsGoUnderTheTypeAndDay) {
    auto& m = start();
    m.CoinsEarned(120);
    m.CoinsEarned(30);
    m.UseBoosts(1);
    EXPECT_EQ(stored("EarnCoins0"), 150);
    EXPECT_EQ(stored("UseBoosts0"), 1);
    EXPECT_EQ(m.progressOf(TaskModel::TaskType::EarnCoins), 150);
}

TEST_F(DailyFixture, ANewUtcDateStartsTheNextDayAndDeletesTheOldDaysKeys) {
    auto& m = start();
    for (const char* t : kTypes) {
        eng::prefs().setInt(std::string(t) + "0", 5);
        eng::prefs().setInt(std::string(t) + "0CollectedReward", 1);
    }
    clock->advanceMillis(3 * kDayMs);  // three dates later: still one day on
    // No check is called and no frame is stepped after the clock moves, so the count itself has to
    // notice the new date. It must roll over before it adds: the 10 coins would otherwise go to
    // "EarnCoins0" and be deleted with the old day.
    m.CoinsEarned(10);
    EXPECT_EQ(m._day, 1);
    EXPECT_EQ(stored("DaysPassedForDailyChallenges"), 1);
    EXPECT_EQ(m._randomTaskNo, 1);
    EXPECT_EQ(stored("RandomTaskNoForDailyChallenges"), 1);
    for (const char* t : kTypes) {
        EXPECT_FALSE(eng::prefs().hasKey(std::string(t) + "0")) << t;
        EXPECT_FALSE(eng::prefs().hasKey(std::string(t) + "0CollectedReward")) << t;
    }
    EXPECT_EQ(stored("EarnCoins1"), 10) << "counted on the new day";
    EXPECT_EQ(savedDate(), "3/13/2027");
}

TEST_F(DailyFixture, TheDayFollowsTheUtcDateNotTheLocalOne) {
    clock->set(econ_test::kNoonUtc + 11 * 3600000LL);  // 23:00 UTC
    // Local time is now 02:00 on the 11th while UTC is still on the 10th. A manager going by the
    // local date would store the 11th at its start and see no change at 00:30 UTC, so the last
    // check would fail.
    clock->setOffset(3 * 3600000LL);                   // already the next day locally
    auto& m = start();
    clock->advanceMillis(30 * 60000);  // 23:30 UTC
    EXPECT_FALSE(m.CheckDayPassed());
    clock->advanceMillis(60 * 60000);  // 00:30 UTC
    EXPECT_TRUE(m.CheckDayPassed());
}

TEST_F(DailyFixture, AClockSetBackAndForwardAgainKeepsTheDayAndItsProgress) {
    auto& m = start();
    eng::prefs().setInt("RandomTaskNoForDailyChallenges", 2);
    // Field and stored value are changed together, so the set is 2 whichever of them the manager
    // goes by.
    m._randomTaskNo = 2;
    m.ServeDishes(7);
    clock->advanceMillis(-kDayMs);
    EXPECT_FALSE(m.CheckDayPassed());
    EXPECT_EQ(m._day, 0);
    EXPECT_EQ(m._randomTaskNo, 2) << "the set held stays";
    // Keeping the later date is what stops a second roll-over: if the 9th were stored here, the
    // return to the 10th would look like a new day and delete the 7 + 1 dishes.
    EXPECT_EQ(savedDate(), "3/10/2027") << "the stored date does not move back";
    m.ServeDishes(1);
    clock->advanceMillis(kDayMs);
    EXPECT_FALSE(m.CheckDayPassed()) << "back on the same date: no new day";
    EXPECT_EQ(m._day, 0);
    EXPECT_EQ(stored("ServeDishes0"), 8) << "today's progress survives";
    clock->advanceMillis(kDayMs);
    EXPECT_TRUE(m.CheckDayPassed());
    EXPECT_EQ(m._day, 1);
}

TEST_F(DailyFixture, AFirstCheckWithTheClockSetBackUsesTheStoredSet) {
    // The stored date is two days ahead of the fixture's clock, which stands at 3/10/2027. Day 2
    // and set 2, the last index in a table of three, must be taken over as they are.
    eng::prefs().setString("LastDateSaved", "3/12/2027");
    eng::prefs().setInt("DaysPassedForDailyChallenges", 2);
    eng::prefs().setInt("RandomTaskNoForDailyChallenges", 2);
    auto& m = start();
    EXPECT_EQ(m._day, 2);
    EXPECT_EQ(m._randomTaskNo, 2);
    ASSERT_TRUE(m._todaysTasks.has_value());
}

TEST_F(DailyFixture, SetsFollowTheDaysWhileTheTableLastsThenComeAtRandom) {
    auto& m = start(5);
    for (int day = 1; day <= 12; ++day) {
        clock->advanceMillis(kDayMs);
        ASSERT_TRUE(m.CheckDayPassed());
        // With five sets, days 1 to 4 use the set of the same number. From day 5 on there is no
        // such index, so only the range 0 to 4 can be checked.
        if (day < 5)
            EXPECT_EQ(m._randomTaskNo, day);
        else
            EXPECT_TRUE(m._randomTaskNo >= 0 && m._randomTaskNo < 5) << m._randomTaskNo;
    }
}

TEST_F(DailyFixture, AnEmptyTaskTableStillRollsOverWithNoSetForToday) {
    auto& m = start(0);
    clock->advanceMillis(kDayMs);
    EXPECT_TRUE(m.CheckDayPassed());
    EXPECT_EQ(m._randomTaskNo, 0);
    // Index 0 is kept although the table has no entry 0, so callers must test today's set for a
    // value before using it. The two calls at the end only have to return without touching a
    // missing set.
    EXPECT_FALSE(m._todaysTasks.has_value());
    EXPECT_EQ(m.todaysTask(1), nullptr);
    m.SettingTasksUI();
    m.OpenDailyChallenges();
}

TEST_F(DailyFixture, ATableThatShrankBelowTheStoredIndexFallsBackInsideIt) {
    // 3 is the first index past a table of three, 7 lies well past it and -2 below it.
    for (int storedIndex : {3, 7, -2}) {
        SCOPED_TRACE(storedIndex);
        eng::prefs().setString("LastDateSaved", "3/10/2027");
        eng::prefs().setInt("RandomTaskNoForDailyChallenges", storedIndex);
        auto& m = start(3);
        EXPECT_GE(m._randomTaskNo, 0);
        EXPECT_LT(m._randomTaskNo, 3);
        // The replacement is written back, so the next start reads a valid index.
        EXPECT_EQ(stored("RandomTaskNoForDailyChallenges"), m._randomTaskNo);
        ASSERT_NE(m.todaysTask(3), nullptr);
        // The manager is removed and a frame stepped, so the next round starts without an older
        // one in the scene.
        eng::destroy(&m.gameObject());
        h.step();
    }
    EXPECT_TRUE(logged("is not in a table of 3"));
}

TEST_F(DailyFixture, AStoredDateThatDoesNotReadCountsAsToday) {
    eng::prefs().setString("LastDateSaved", "10.03.2027");
    eng::prefs().setInt("EarnCoins0", 40);
    auto& m = start();
    EXPECT_EQ(m._day, 0);
    EXPECT_EQ(stored("EarnCoins0"), 40) << "no roll-over, the day's progress stays";
    EXPECT_TRUE(logged("does not parse"));
    EXPECT_EQ(savedDate(), "3/10/2027");
}

// The two objects have different names, so looking up the first name can find only the older one.
// Its reference must not be used after the step.
TEST_F(DailyFixture, ANewerManagerReplacesTheOlder) {
    auto& old = start();
    auto& newer = spawn<DailyTaskManager>("DailyTaskManager newer");
    h.step();
    EXPECT_EQ(DailyTaskManager::instance(), &newer);
    (void)old;
    EXPECT_EQ(h.engine->world.find("DailyTaskManager"), nullptr) << "the older one is gone";
}

// The order is month/day/year. 2/29 is accepted for 2028, a leap year, and refused for 2027;
// trailing characters, a missing year and a minus sign are refused as well.
TEST(DailyTaskDates, ShortDatesReadBackOnlyWhenWellFormed) {
    const std::pair<const char*, std::optional<eng::UtcDate>> cases[] = {
        {"3/10/2027", eng::UtcDate{2027, 3, 10}},
        {"12/31/2026", eng::UtcDate{2026, 12, 31}},
        {"2/29/2028", eng::UtcDate{2028, 2, 29}},
        {"2/29/2027", std::nullopt},
        {"13/1/2027", std::nullopt},
        {"0/1/2027", std::nullopt},
        {"3/10/2027x", std::nullopt},
        {"3/10", std::nullopt},
        {"", std::nullopt},
        {"-3/10/2027", std::nullopt},
    };
    for (auto& [text, expected] : cases) EXPECT_EQ(DailyTaskManager::parseShortDate(text), expected) << text;
}

TEST_F(DailyFixture, ACountBeforeTheFirstFrameLandsOnTheStoredDay) {
    eng::prefs().setInt("DaysPassedForDailyChallenges", 4);
    eng::prefs().setString("LastDateSaved", "3/10/2027");
    auto& m = spawn<DailyTaskManager>("DailyTaskManager");
    // The stored day has to be loaded by the count itself. A manager still at its initial day
    // would write to "EarnCoins0" instead of "EarnCoins4".
    m.CoinsEarned(25);  // same frame as its creation: start() has not run yet
    EXPECT_EQ(stored("EarnCoins4"), 25);
    EXPECT_EQ(stored("DaysPassedForDailyChallenges"), 4);
}
