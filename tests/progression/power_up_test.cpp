// Power-ups in a level: what each number switches on and counts, and the bar's slots.
#include <gtest/gtest.h>

#include "core/level_driver.h"
#include "progression/power_up.h"

using namespace level_test;

namespace {

Job plainJob() {
    Job j;
    j.coins = 100;
    j.customerTime = 600;
    j.customers.assign(3, {"A1"});
    return j;
}

int boostsUsed() { return achievementManager::instance()->data.statistics.boosts_used; }

}  // namespace

TEST(PowerUps, EachNumberSwitchesItsEffectAndCountsAUse) {
    struct Case {
        int number;
        const char* counter;  // nullptr: only the daily task counts it
    };
    const Case cases[] = {{0, "noAngryBoostCounter"},
                          {1, "noBurnBoostCounter"},
                          {2, "instantCookingBoostCounter"},
                          {3, "doubleCoinsBoostCounter"},
                          {4, nullptr}};
    for (auto& c : cases) {
        LevelDriver d;
        d.start(plainJob());
        int used = boostsUsed();
        d.gm().activePowerUp(c.number);
        EXPECT_EQ(boostsUsed(), used + (c.counter ? 1 : 0)) << c.number;
        if (c.counter) {
            EXPECT_EQ(d.pref(c.counter), 1) << c.number;
        }
        if (c.number == 0) {
            for (auto& who : d.cm().customer) EXPECT_TRUE(who->isAutoOn);
        }
        EXPECT_EQ(d.gm().doubleCoinsOn, c.number == 3);
    }
}

TEST(PowerUps, ArmedBoostsFillTheSlotsInOrder) {
    LevelDriver d;
    d.h.step();
    for (const char* key : {"isAutoOnOfCustomer", "isAutoOnOfStove", "isInstantCookingOn", "isDoubleCoinsOn"})
        eng::prefs().setInt(key, 1);
    d.start(plainJob());
    auto& bar = *d.gm().powerUps;
    EXPECT_EQ(boostsUsed(), 4);
    EXPECT_EQ(bar.positionStatus, (std::vector<bool>{true, true, true, true}));
    d.run(1.1);
    for (int n = 0; n < 4; ++n) {
        auto icon = bar.powerUpImages[n]->position();
        auto slot = bar.positions[n]->position();
        EXPECT_NEAR(icon.x, slot.x, 0.5) << n;
        EXPECT_NEAR(icon.y, slot.y, 0.5) << n;
    }
    bar.resetPowerUps();
    EXPECT_EQ(bar.positionStatus, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(d.pref("isDoubleCoinsOn"), 0);
    EXPECT_TRUE(d.gm().doubleCoinsOn);  // effects already on stay on
}

TEST(PowerUps, ResumingFromPauseCountsArmedBoostsAgain) {
    LevelDriver d;
    d.h.step();
    eng::prefs().setInt("isDoubleCoinsOn", 1);
    d.start(plainJob());
    EXPECT_EQ(d.pref("doubleCoinsBoostCounter"), 1);
    ASSERT_TRUE(d.tap("GamePlayUI/PauseButton"));
    d.step(20);
    ASSERT_TRUE(d.tap("Dialogs/PauseOverlay/PauseDialogue/Continue"));
    d.step(20);
    EXPECT_EQ(d.pref("doubleCoinsBoostCounter"), 2);
    EXPECT_TRUE(d.gm().doubleCoinsOn);
}

TEST(PowerUps, AutoServeUnlocksFromLevel18AndSwitchesCustomers) {
    for (int level : {17, 18}) {
        LevelDriver d;
        d.start(plainJob(), level);
        d.step();
        auto& button = *d.gm().powerUps->autoServe;
        EXPECT_EQ(button.gameObject().activeSelf(), level >= 18) << level;
        if (level < 18) continue;
        EXPECT_EQ(d.pref("isAutoServeCustomersUnlocked"), 1);
        ASSERT_TRUE(d.tap("GamePlayUI/AutoServe"));
        EXPECT_TRUE(button.isActive);
        for (auto& who : d.cm().customer) EXPECT_TRUE(who->isAutoServeOn);
    }
}
