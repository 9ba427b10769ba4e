// Ends of a level that must happen once: one fail, one payment per customer, one answer per
// offer, one bonus end; and counters that stay inside the order lists.
#include <gtest/gtest.h>

#include "core/level_driver.h"
#include "core/targeted_script.h"
#include "core/ui_manager.h"
#include "progression/power_up.h"

using namespace level_test;

namespace {

const char* kBuy = "Dialogs/WarningOverlay/WarningDialogue/Buy";
const char* kRefuse = "Dialogs/WarningOverlay/WarningDialogue/No";

Job customers(int n, int coins, int customerTime, int time = 0, int sideRule = 0) {
    Job j;
    j.coins = coins;
    j.customerTime = customerTime;
    j.time = time;
    j.sideTarget = sideRule;
    j.customers.assign(n, {"A1"});
    return j;
}

int levelsFailed() { return achievementManager::instance()->data.statistics.levels_failed; }

// Serves the first guest (10 coins) and plays until it has paid.
void earnTenCoins(LevelDriver& d) {
    ASSERT_TRUE(d.runUntil([&] { return d.waitingCount(1); }));
    d.serve("A1", 10);
    ASSERT_TRUE(d.runUntil([&] { return d.gm().currentCoins == 10; }, 5));
}

struct BreachCase {
    const char* name;
    int clock;  // the job's time limit
    std::function<void(GameManager&)> afterFirstBreach;
};
void PrintTo(const BreachCase& c, std::ostream* os) { *os << c.name; }

const BreachCase kBreaches[] = {
    {"SameRuleAgain", 0, [](GameManager& gm) { gm.setSideTargetStatus(3); }},
    {"OtherRuleAfter", 0, [](GameManager& gm) { gm.setSideTargetStatus(1); }},
    // The clock runs out during the 4 s wait: its verdict must not fail the level again.
    {"ClockRunsOutMeanwhile", 0, [](GameManager& gm) { gm.timeEndOfLevel(); }},
};

class SideRuleBreach : public ::testing::TestWithParam<BreachCase> {};

}  // namespace

TEST_P(SideRuleBreach, FailsOnceTakesOneEnergyCreditsCoinsOnce) {
    LevelDriver d;
    d.start(customers(4, 1000, 600, GetParam().clock, 3));
    earnTenCoins(d);
    d.gm().setSideTargetStatus(3);
    d.run(1);
    GetParam().afterFirstBreach(d.gm());
    EXPECT_TRUE(d.gm().sideTargetStatus);  // another rule's report never clears the breach
    d.run(20);
    EXPECT_TRUE(d.gm().hasLevelFailed());
    EXPECT_EQ(levelsFailed(), 1);
    EXPECT_EQ(d.eco().SET_GET_TOTAL_ENERGY_OF_GAME(), -1);
    EXPECT_EQ(d.eco().SET_GET_TOTAL_COINS_OF_GAME(), 10);
    EXPECT_FALSE(d.gm().isSucceeded);
    EXPECT_FALSE(d.panelShown("WarningDialogue"));
}

INSTANTIATE_TEST_SUITE_P(LevelFaults, SideRuleBreach, ::testing::ValuesIn(kBreaches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelFaults, ItemLandingAfterPatienceRanOutIsNotPaidAgain) {
    LevelDriver d;
    Job j;
    j.coins = 1000;
    j.customerTime = 6;  // two products: 3 s of patience
    j.customers = {{"A1", "B1"}};
    d.start(j);
    ASSERT_TRUE(d.runUntil([&] { return d.waitingCount(1); }));
    double opened = d.levelTime();
    d.serve("A1", 10);
    d.runTo(opened + 2.7);
    // Lands about 0.5 s later, after the customer has paid for the first item and left.
    auto item = d.serve("B1", 10);
    d.run(3);
    EXPECT_EQ(d.gm().currentCoins, 10);
    EXPECT_EQ(d.gm().customersInOut, 1);
    EXPECT_FALSE(item);  // the item still left its place
}

TEST(LevelFaults, ItemLandingOnCustomerSentAwayIsNotPaid) {
    LevelDriver d;
    d.start(customers(2, 1000, 600, 12));
    ASSERT_TRUE(d.runUntil([&] { return d.waitingCount(1); }));
    d.runTo(11.8);
    d.serve("A1", 10);  // lands after the clock ran out and the guest was sent away
    d.run(3);
    EXPECT_EQ(d.gm().currentCoins, 0);
}

TEST(LevelFaults, CustomerServedInFullPaysWhenTheClockRunsOutDuringItsPayment) {
    for (double servedAt : {11.0, 11.2, 11.4}) {
        LevelDriver d;
        d.start(customers(2, 1000, 600, 12));
        ASSERT_TRUE(d.runUntil([&] { return d.waitingCount(1); }));
        d.runTo(servedAt);
        d.serve("A1", 10);
        // The item lands and the customer is served before the end; its coins are still flying
        // when the clock runs out.
        ASSERT_TRUE(d.runUntil([&] { return d.gm().isTimeOut; }, 3));
        d.run(3);
        EXPECT_EQ(d.gm().currentCoins, 10) << "served at " << servedAt;
    }
}

TEST(LevelFaults, CustomerSentAwayWhileWalkingInNeverSitsDown) {
    LevelDriver d;
    d.start(customers(3, 1000, 6, 4));  // the first guest is still walking in at 4 s
    Customer* first = nullptr;
    ASSERT_TRUE(d.runUntil([&] {
        for (auto& c : d.cm().customer)
            if (c->isSent) first = c.get();
        return d.gm().isTimeOut;
    }));
    ASSERT_NE(first, nullptr);
    // Until the opening's next send at 8 s, when the same guest may come in anew.
    bool satDown = false;
    d.runUntil([&] {
        satDown = satDown || first->isWaiting;
        return d.levelTime() >= 7.9;
    });
    EXPECT_FALSE(satDown);
}

TEST(LevelFaults, RefuseActsOnce) {
    LevelDriver d;
    d.start(customers(2, 1000, 6));
    ASSERT_TRUE(d.runUntil([&] { return d.panelShown("WarningDialogue"); }));
    ASSERT_TRUE(d.tap(kRefuse));
    d.tap(kRefuse);
    d.run(1);
    EXPECT_EQ(levelsFailed(), 1);
    EXPECT_EQ(d.eco().SET_GET_TOTAL_ENERGY_OF_GAME(), -1);
}

TEST(LevelFaults, RefuseAfterBuyDoesNothing) {
    LevelDriver d;
    d.h.step();
    eng::prefs().setInt("TotalGemsOfTheGame", 100);
    d.start(customers(2, 1000, 6));
    ASSERT_TRUE(d.runUntil([&] { return d.panelShown("WarningDialogue"); }));
    ASSERT_TRUE(d.tap(kBuy));
    d.tap(kRefuse);
    d.run(1);
    EXPECT_FALSE(d.gm().hasLevelFailed());
    EXPECT_FALSE(d.gm().isGameCompleted);
    EXPECT_EQ(d.eco().SET_GET_TOTAL_ENERGY_OF_GAME(), 0);
}

// Fewer guests than the customers offer counts on: the counters stay at the first order list
// or above, and the level is decided again.
struct ShortLevel {
    const char* name;
    int level, job, guests;
};
void PrintTo(const ShortLevel& c, std::ostream* os) { *os << c.name; }

const ShortLevel kShortLevels[] = {
    {"TwoGuestsFourSendOpening", 5, 1, 2},
    {"ThreeGuestsTutorialOpening", 1, 1, 3},
};

class CustomersOfferOnShortLevel : public ::testing::TestWithParam<ShortLevel> {};

TEST_P(CustomersOfferOnShortLevel, StaysInsideTheOrderLists) {
    const auto& c = GetParam();
    LevelDriver d;
    d.h.step();
    eng::prefs().setInt("TotalGemsOfTheGame", 100);
    Job j = customers(c.guests, 1000, 6);
    j.customers[0] = {"B1"};
    d.start(j, c.level, c.job);
    ASSERT_TRUE(d.runUntil([&] { return d.panelShown("WarningDialogue"); }, 200));
    ASSERT_TRUE(d.tap(kBuy));
    bool inside = true;
    bool decided = d.runUntil(
        [&] {
            auto& gm = d.gm();
            inside = inside && gm.customerCounter >= 0 && gm.customersInOut >= 0 && !gm.idsOfOrders.empty();
            return gm.isGameCompleted;
        },
        200);
    EXPECT_TRUE(inside);
    EXPECT_TRUE(decided);
    EXPECT_EQ(d.gm().idsOfOrders.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(LevelFaults, CustomersOfferOnShortLevel, ::testing::ValuesIn(kShortLevels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelFaults, TargetBarWithoutTargetShowsFullNotInfinite) {
    testing_support::Harness h;
    auto& obj = h.engine->world.activeScene().createRoot("Target");
    auto& bar = obj.addComponent<TargetedScript>();
    bar.fillBar = &obj.addChild("Fill").addComponent<eng::Image>("bar_fill");
    bar.addToTarget(40);
    h.step(30);
    EXPECT_EQ(bar.difference, 1.f);
    EXPECT_EQ(bar.fillBar->fillAmount, 1.f);
    bar.setTargetIconAndText(0, 80, 0);
    bar.addToTarget(40);
    h.step(30);
    EXPECT_FLOAT_EQ(bar.fillBar->fillAmount, 0.5f);
}

TEST(LevelFaults, JobWithoutTargetPlaysOn) {
    LevelDriver d;
    d.start(customers(2, 0, 600));
    ASSERT_TRUE(d.runUntil([&] { return d.waitingCount(1); }));
    d.serve("A1", 10);
    d.run(3);
    EXPECT_EQ(d.gm().currentCoins, 10);
    EXPECT_TRUE(std::isfinite(d.gm().uiManager->targetedScript->difference));
}

TEST(LevelFaults, BonusLevelEndsOnce) {
    LevelDriver d;
    d.h.step();
    eng::prefs().setInt("BonusLevel", 1);
    d.start(customers(4, 10, 600));
    d.gm().currentCoins = 2500;
    for (int strike = 0; strike < 7; ++strike) d.cm().customerIsAngry(3);
    d.gm().bunusLevelOver();
    d.run(1);
    EXPECT_TRUE(d.gm().hasBonusLevelEnded());
    EXPECT_EQ(d.eco().SET_GET_TOTAL_GEMS_OF_GAME(), 10);
    EXPECT_TRUE(d.panelShown("LevelOverDialogue"));
}
