/*
 * Plays the daily spin through the real main menu: when the wheel opens, where it stops, and what
 * it pays. Whether it opens is decided at menu start from a first-start flag and a time stamp,
 * both kept in preferences, so tests set these or move the clock before calling openMenu().
 * Opening writes a new stamp, which means the next spin is counted from the opening and not from
 * the claim. Most payment checks follow the same path: open, spin to the end, claim, and compare
 * two wallets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frontend/menu_fixture.h"
#include "frontend/spin_wheel.h"

using namespace menu_test;

namespace {

constexpr int64_t kDayMs = 86400000;

struct DailySpinTest : MenuFixture {
    // Dereferences the current wheel without a check, so a menu must have been opened first.
    SpinWheel& wheel() { return *SpinWheel::spinWheel(); }
    bool wheelOpen() { return active("Popups/DailySpin"); }
    int64_t nowLocal() { return eng::wallClock().localTicksMillis(); }
    std::string stamp() { return eng::prefs().getString(GC::dailySpinInMiliSecondsToStore); }
    // A later menu start: the first one has already run.
    void openAfterFirstStart(int64_t stampAgoMs) {
        set(GC::isDailySpinForFirstTime, 1);
        // A negative age puts the stamp in the future, which stands for a clock that was set back.
        eng::prefs().setString(GC::dailySpinInMiliSecondsToStore, std::to_string(nowLocal() - stampAgoMs));
        openMenu();
    }
    // Counted by message, because reminders from other features may be pending at the same time.
    size_t spinNotifications() {
        size_t n = 0;
        for (auto& p : LocalNotifications::pending())
            if (p.message == "You Daily Free Reward is Ready to be Collected.") ++n;
        return n;
    }
    // Spins and plays on until the claim dialog is up.
    void spinToTheEnd() {
        ASSERT_TRUE(tap("Popups/DailySpin/Panel/SpinButton"));
        // randomTime is read after the tap, since the tap draws it. The extra 1.5 leaves room for
        // the claim dialog to appear.
        h.run(wheel().randomTime + 1.5);
        ASSERT_TRUE(active("Popups/DailySpin/ClaimDialog"));
    }
    // The prize whose slice is under the pointer at the top of the wheel.
    int prizeUnderPointer() {
        auto& w = obj("Popups/DailySpin/Panel/WheelBack/Wheel");
        const eng::Vec2 centre = w.position();
        int best = -1;
        // Starts larger than any real offset so that the first prize above the hub is taken. If
        // none lies above it, the result stays -1 and matches no prize.
        float bestDy = 1e9f;
        for (int i = 0; i < 8; ++i) {
            auto* p = w.find("Prize" + std::to_string(i));
            // The slice at the bottom has almost the same horizontal offset as the one at the top.
            // Only the sign of d.y tells them apart; negative is up.
            const eng::Vec2 d = p->position() - centre;
            // Straight above the hub: smallest horizontal offset among those above it.
            if (d.y < 0 && std::fabs(d.x) < bestDy) {
                bestDy = std::fabs(d.x);
                best = i;
            }
        }
        return best;
    }
    // The rows in the tests and wallet() fill these fields by position, so changing their order
    // silently swaps boosts. The default comparison covers all six, which catches a payment into
    // the wrong one.
    struct Wallet {
        int coins, gems, noBurn, instant, doubleCoins, noAngry;
        bool operator==(const Wallet&) const = default;
    };
    Wallet wallet() {
        auto& e = eco();
        return {e.SET_GET_TOTAL_COINS_OF_GAME(),          e.SET_GET_TOTAL_GEMS_OF_GAME(),
                e.SET_GET_TOTAL_BOOST_NO_BURN(),          e.SET_GET_TOTAL_BOOST_INSTANT_COOK(),
                e.SET_GET_TOTAL_BOOST_DOUBLE_COINS(),     e.SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY()};
    }
};

}  // namespace

TEST_F(DailySpinTest, TheFirstStartStampsTheClockAndSchedulesTheReminderWithoutOpening) {
    openMenu();
    EXPECT_EQ(get(GC::isDailySpinForFirstTime), 1);
    EXPECT_EQ(stamp(), std::to_string(nowLocal()));
    EXPECT_EQ(spinNotifications(), 1u);
    // The reminder is the last notification scheduled during this start, one day ahead.
    EXPECT_EQ(LocalNotifications::pending().back().delaySeconds, 86400);
    EXPECT_FALSE(wheelOpen());
}

TEST_F(DailySpinTest, TheWheelOpensOnceADayHasPassedSinceTheStamp) {
    struct Case {
        const char* name;
        int64_t agoMs;
        bool opens;
    };
    // The limit is inclusive: exactly 86400000 ms opens the wheel, one minute less does not. A
    // stamp in the future keeps it closed.
    const Case cases[] = {
        {"same day", 3600000, false},
        {"23 h 59 min", kDayMs - 60000, false},
        {"24 h 0 min 0 s", kDayMs, true},
        {"three days", 3 * kDayMs, true},
        {"clock a day behind the stamp", -kDayMs, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Pending notifications pile up over the cases, so only the difference shows what this
        // start added.
        const size_t before = spinNotifications();
        openAfterFirstStart(c.agoMs);
        EXPECT_EQ(wheelOpen(), c.opens);
        EXPECT_EQ(spinNotifications() - before, c.opens ? 1u : 0u);
        if (c.opens) EXPECT_EQ(stamp(), std::to_string(nowLocal())) << "restamped";
    }
}

TEST_F(DailySpinTest, AClockSetBackAndForwardAgainGivesNoExtraSpin) {
    openAfterFirstStart(0);
    const std::string stamped = stamp();
    // With the stamp at T, the clock goes to T - 24 h, then to T + 1 h, then to T + 25 h, and only
    // the last opens the wheel. Had the start at T - 24 h written a new stamp, T + 1 h would look
    // like 25 hours later and give a free spin.
    clock->advanceMillis(-kDayMs);
    openMenu();
    EXPECT_FALSE(wheelOpen());
    clock->advanceMillis(kDayMs + 3600000);
    openMenu();
    EXPECT_FALSE(wheelOpen());
    EXPECT_EQ(stamp(), stamped);
    clock->advanceMillis(kDayMs);
    openMenu();
    EXPECT_TRUE(wheelOpen());
}

TEST_F(DailySpinTest, AMissingOrUnreadableClockMakesOneSpinDueAndStampsAReadableOne) {
    // "1e12" would be a number in floating-point notation, but only plain whole digits are
    // accepted. A lone minus sign fails too.
    for (const char* stored : {"", "yesterday", "1e12", "-"}) {
        SCOPED_TRACE(stored);
        set(GC::isDailySpinForFirstTime, 1);
        eng::prefs().setString(GC::dailySpinInMiliSecondsToStore, stored);
        openMenu();
        EXPECT_TRUE(wheelOpen());
        EXPECT_EQ(stamp(), std::to_string(nowLocal()));
        openMenu();
        EXPECT_FALSE(wheelOpen()) << "not a free spin every start";
    }
    set(GC::isDailySpinForFirstTime, 1);
    // A key that does not exist is a separate case from the empty text above and must behave the
    // same way.
    eng::prefs().deleteKey(GC::dailySpinInMiliSecondsToStore);
    openMenu();
    EXPECT_TRUE(wheelOpen());
    EXPECT_TRUE(logged("is not a number"));
}

TEST_F(DailySpinTest, TheSpinStopsOnTheDrawnPrizeAndPaysWhatTheWheelShows) {
    // The prize is drawn at random, so several rounds give the check a chance to see different
    // slices.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        openAfterFirstStart(kDayMs);
        ASSERT_TRUE(wheelOpen());
        const Wallet before = wallet();
        spinToTheEnd();
        const int prize = wheel().itemNumber;
        EXPECT_GE(wheel().randomTime, 5);
        EXPECT_LE(wheel().randomTime, 7);
        // Compares the drawn number with the slice found from screen positions, so a wrong
        // stopping angle fails even when the payment is right.
        EXPECT_EQ(prizeUnderPointer(), prize);
        EXPECT_EQ(obj("Popups/DailySpin/ClaimDialog/Prize").getComponent<eng::Image>()->sprite,
                  wheel().reward[static_cast<size_t>(prize)]);
        EXPECT_EQ(obj("Popups/DailySpin/ClaimDialog/Amount").getComponent<eng::Text>()->text,
                  "+" + std::to_string(SpinWheel::prizes()[static_cast<size_t>(prize)].amount));
        tap("Popups/DailySpin/ClaimDialog/ClaimButton");
        const Wallet after = wallet();
        const auto row = SpinWheel::prizes()[static_cast<size_t>(prize)];
        // Only the drawn kind is raised. Comparing whole wallets then also proves that nothing
        // else was paid.
        Wallet expected = before;
        switch (row.kind) {
            case SpinWheel::Prize::Gems: expected.gems += row.amount; break;
            case SpinWheel::Prize::Coins: expected.coins += row.amount; break;
            case SpinWheel::Prize::NoBurn: expected.noBurn += row.amount; break;
            case SpinWheel::Prize::InstantCook: expected.instant += row.amount; break;
            case SpinWheel::Prize::DoubleCoins: expected.doubleCoins += row.amount; break;
            case SpinWheel::Prize::NoAngryCustomer: expected.noAngry += row.amount; break;
        }
        EXPECT_EQ(after, expected);
        h.run(0.5);
        EXPECT_FALSE(wheelOpen()) << "claiming closes the wheel";
        clock->advanceMillis(kDayMs);
    }
}

TEST_F(DailySpinTest, EveryPrizeOfTheTablePaysItsAmount) {
    struct Case {
        int prize;
        Wallet delta;
    };
    const Case cases[] = {
        {0, {0, 20, 0, 0, 0, 0}}, {1, {0, 0, 1, 0, 0, 0}}, {2, {500, 0, 0, 0, 0, 0}}, {3, {0, 0, 0, 1, 0, 0}},
        {4, {0, 0, 0, 0, 1, 0}},  {5, {0, 0, 0, 0, 0, 1}}, {6, {0, 30, 0, 0, 0, 0}}, {7, {300, 0, 0, 0, 0, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.prize);
        openAfterFirstStart(kDayMs);
        spinToTheEnd();
        // Replaces the drawn prize after the spin so that each row of the table is reached without
        // depending on chance. An opening pays once, which is why each case opens and spins anew.
        wheel().itemNumber = c.prize;
        const Wallet before = wallet();
        wheel().giveReward();
        const Wallet after = wallet();
        EXPECT_EQ(after.coins - before.coins, c.delta.coins);
        EXPECT_EQ(after.gems - before.gems, c.delta.gems);
        EXPECT_EQ(after.noBurn - before.noBurn, c.delta.noBurn);
        EXPECT_EQ(after.instant - before.instant, c.delta.instant);
        EXPECT_EQ(after.doubleCoins - before.doubleCoins, c.delta.doubleCoins);
        EXPECT_EQ(after.noAngry - before.noAngry, c.delta.noAngry);
    }
}

TEST_F(DailySpinTest, TargetAnglesRestOnThePrizeWhateverTheTurns) {
    openAfterFirstStart(kDayMs);
    EXPECT_FLOAT_EQ(wheel().anglePerItem, 45);
    // The angle is full turns, plus 45 for each prize index, plus 20 to rest inside the slice: 6 ×
    // 360 + 3 × 45 + 20 = 2315. Taking off the turns leaves 155. Prize 0 with 5 turns gives 1800 +
    // 20 = 1820.
    EXPECT_FLOAT_EQ(wheel().targetAngleFor(3, 6), 2315);
    EXPECT_FLOAT_EQ(std::fmod(wheel().targetAngleFor(3, 6), 360.f), 155);
    EXPECT_FLOAT_EQ(wheel().targetAngleFor(0, 5), 1820);
}

TEST_F(DailySpinTest, TappingSpinOrClaimAgainPaysOneSpinOnce) {
    openAfterFirstStart(kDayMs);
    const Wallet before = wallet();
    tap("Popups/DailySpin/Panel/SpinButton");
    tap("Popups/DailySpin/Panel/SpinButton");
    // Noted after both taps. The final check against it shows that no later tap drew another
    // prize.
    const int prize = wheel().itemNumber;
    h.run(wheel().randomTime + 1.5);
    tap("Popups/DailySpin/ClaimDialog/ClaimButton");
    const Wallet once = wallet();
    // Makes sure the first claim paid at all; otherwise the equality at the end would prove
    // nothing.
    EXPECT_FALSE(once == before);
    // The claim dialog and the wheel are still closing: more taps change nothing.
    wheel().giveReward();
    tap("Popups/DailySpin/ClaimDialog/ClaimButton");
    h.step(4);
    tap("Popups/DailySpin/Panel/SpinButton");
    EXPECT_FALSE(wheel().spinning) << "no second spin from the same opening";
    // Longer than the longest spin of 7, so a second spin started by the last tap would have
    // finished and could pay through giveReward().
    h.run(10);
    wheel().giveReward();
    EXPECT_EQ(wallet(), once);
    EXPECT_EQ(wheel().itemNumber, prize);
}

TEST_F(DailySpinTest, ClosingWithoutSpinningForfeitsTheDay) {
    openAfterFirstStart(kDayMs);
    tap("Popups/DailySpin/Panel/Close");
    h.run(0.5);
    EXPECT_FALSE(wheelOpen());
    // Opening had already moved the stamp, so closing unused does not bring the wheel back at the
    // next menu start.
    openMenu();
    EXPECT_FALSE(wheelOpen()) << "the next spin comes a day after the wheel opened";
    clock->advanceMillis(kDayMs);
    openMenu();
    EXPECT_TRUE(wheelOpen());
}

TEST_F(DailySpinTest, TheWheelCannotBeClosedOnADrawnPrize) {
    openAfterFirstStart(kDayMs);
    tap("Popups/DailySpin/Panel/SpinButton");
    // Once the spin has begun, the close button must have no effect. Closing here would lose a
    // prize that is already drawn.
    tap("Popups/DailySpin/Panel/Close");
    h.run(wheel().randomTime + 1.5);
    EXPECT_TRUE(active("Popups/DailySpin/ClaimDialog")) << "the prize waits to be claimed";
}
