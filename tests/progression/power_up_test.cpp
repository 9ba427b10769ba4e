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

// A running total, so a test compares it before and after, or knows how many boosts it armed.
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
        // Each number gets its own driver, so an effect switched on by one can't pass for that of
        // the next.
        LevelDriver d;
        d.start(plainJob());
        // Read after start, so the difference below comes from the one power-up alone.
        int used = boostsUsed();
        d.gm().activePowerUp(c.number);
        EXPECT_EQ(boostsUsed(), used + (c.counter ? 1 : 0)) << c.number;
        if (c.counter) {
            EXPECT_EQ(d.pref(c.counter), 1) << c.number;
        }
        // This effect is kept on the customers themselves, so each of them has to carry it.
        if (c.number == 0) {
            for (auto& who : d.cm().customer) EXPECT_TRUE(who->isAutoOn);
        }
        // Checked for every number: 3 must switch it on and the others must leave it off.
        EXPECT_EQ(d.gm().doubleCoinsOn, c.number == 3);
    }
}

TEST(PowerUps, ArmedBoostsFillTheSlotsInOrder) {
    LevelDriver d;
    d.h.step();
    // Stored before start, which applies the armed boosts and counts each as a use.
    for (const char* key : {"isAutoOnOfCustomer", "isAutoOnOfStove", "isInstantCookingOn", "isDoubleCoinsOn"})
        eng::prefs().setInt(key, 1);
    d.start(plainJob());
    auto& bar = *d.gm().powerUps;
    EXPECT_EQ(boostsUsed(), 4);
    EXPECT_EQ(bar.positionStatus, (std::vector<bool>{true, true, true, true}));
    // The icons travel to their slots, so their positions are compared only after they have had
    // time to arrive.
    d.run(1.1);
    for (int n = 0; n < 4; ++n) {
        // With all four armed, icon n lands in slot n, within half a unit.
        auto icon = bar.powerUpImages[n]->position();
        auto slot = bar.positions[n]->position();
        EXPECT_NEAR(icon.x, slot.x, 0.5) << n;
        EXPECT_NEAR(icon.y, slot.y, 0.5) << n;
    }
    // Resetting frees the slots and clears the stored flags, so the boosts won't be armed again by
    // them.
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
    // Start counted the boost once and resuming applies the still armed flag again, so one boost
    // reads 2.
    EXPECT_EQ(d.pref("doubleCoinsBoostCounter"), 2);
    EXPECT_TRUE(d.gm().doubleCoinsOn);
}

namespace {

constexpr const char* kAutoServe = "GamePlayUI/AutoServe";
constexpr const char* kBuyDialog = "Dialogs/AutoServeOverlay/AutoServeBuyDialogue";

// A level with the auto-serve button in a chosen state. The button pointer is taken from the
// driver's power-up bar, so it must not be used once the driver is gone.
struct AutoServeRig {
    LevelDriver d;
    AutoServeCustomerBoost* button = nullptr;
    AutoServeRig(int level, int gems, int stock = 0, bool freeUsed = true) {
        d.h.step();
        eng::prefs().setInt("noAutoServeBoostFirstUse", freeUsed ? 1 : 0);
        eng::prefs().setInt("TotalNumberOFAutoServeCustomerBoosts", stock);
        d.start(plainJob(), level);
        // The call adds its argument to the total, so the difference is passed: wanting 50 with 10
        // held adds 40.
        d.eco().SET_GET_TOTAL_GEMS_OF_GAME(gems - d.eco().SET_GET_TOTAL_GEMS_OF_GAME());
        d.step(2);
        button = d.gm().powerUps->autoServe.get();
    }
    // True only if the effect reached every customer and the button itself counts as active; one
    // without the other is not serving.
    bool serving() {
        for (auto& who : d.cm().customer)
            if (!who->isAutoServeOn) return false;
        return button->isActive;
    }
    int gems() { return d.eco().SET_GET_TOTAL_GEMS_OF_GAME(); }
    eng::GameObject* find(const std::string& path) { return d.h.engine->world.find(path); }
    bool shown(const std::string& path) {
        auto* g = find(path);
        return g && g->activeInHierarchy();
    }
};

}  // namespace

TEST(AutoServe, IsInvisibleAndDeafBeforeLevel18AndUnlockedFromThenOn) {
    {
        // The inner scope ends this level before the next rig starts its own.
        AutoServeRig rig(17, 100, 0, false);
        auto* img = rig.button->gameObject().getComponent<eng::Image>();
        EXPECT_EQ(img->color.a, 0.f);
        EXPECT_FALSE(img->raycastTarget);
        // The result is ignored because the button takes no touches; what matters is that nothing
        // starts serving.
        rig.d.tap(kAutoServe);
        EXPECT_FALSE(rig.serving());
        EXPECT_EQ(rig.d.pref("isAutoServeCustomersUnlocked"), 0);
    }
    AutoServeRig rig(18, 100);
    EXPECT_EQ(rig.d.pref("isAutoServeCustomersUnlocked"), 1);
    EXPECT_EQ(rig.button->gameObject().getComponent<eng::Image>()->color.a, 1.f);
}

TEST(AutoServe, TheFirstUseStopsPlayUntilTappedAndCostsNothing) {
    AutoServeRig rig(18, 3, 0, false);
    // Time is stopped, yet taps and dialogs must still work, or the player could never get past
    // the button.
    EXPECT_EQ(eng::timeScale(), 0.f) << "play waits on the button";
    EXPECT_TRUE(rig.shown("GamePlayUI/AutoServeHighlight"));
    // The free use is marked as soon as it is offered, before the player accepts it.
    EXPECT_EQ(rig.d.pref("noAutoServeBoostFirstUse"), 1);
    ASSERT_TRUE(rig.d.tap(kAutoServe));
    rig.d.step(20);
    ASSERT_TRUE(rig.shown(kBuyDialog));
    EXPECT_EQ(rig.button->priceText->text, "0");
    EXPECT_EQ(eng::timeScale(), 0.f) << "the open dialog stops play";
    ASSERT_TRUE(rig.d.tap(std::string(kBuyDialog) + "/Free"));
    rig.d.step(20);
    EXPECT_TRUE(rig.serving());
    // Three gems would not cover the usual price of 20, so an unchanged total shows the use was
    // free.
    EXPECT_EQ(rig.gems(), 3);
    EXPECT_EQ(eng::timeScale(), 1.f);
    EXPECT_FALSE(rig.shown("GamePlayUI/AutoServeHighlight"));
    EXPECT_FALSE(rig.shown("Dialogs/AutoServeOverlay"));
}

TEST(AutoServe, AnAnswerFasterThanTheDialogOpensLeavesPlayRunning) {
    AutoServeRig rig(18, 3, 0, false);
    ASSERT_TRUE(rig.d.tap(kAutoServe));
    // Two steps catch the dialog still opening, where the other tests wait 20. Its opening must
    // not stop time again after the answer has started it.
    rig.d.step(2);
    ASSERT_TRUE(rig.d.tap(std::string(kBuyDialog) + "/Free"));
    rig.d.step(30);
    EXPECT_TRUE(rig.serving());
    EXPECT_EQ(eng::timeScale(), 1.f);
}

TEST(AutoServe, ClosingTheFreeOfferLeavesItOffAndSpendsTheFreeUse) {
    AutoServeRig rig(18, 3, 0, false);
    ASSERT_TRUE(rig.d.tap(kAutoServe));
    rig.d.step(20);
    ASSERT_TRUE(rig.d.tap(std::string(kBuyDialog) + "/Cross"));
    rig.d.step(20);
    EXPECT_FALSE(rig.serving());
    // The free use was spent by the offer itself, so closing the dialog doesn't save it for later.
    EXPECT_FALSE(rig.button->isFreeForUse);
    EXPECT_EQ(eng::timeScale(), 1.f);
    // The next tap sells it at the price.
    ASSERT_TRUE(rig.d.tap(kAutoServe));
    rig.d.step(20);
    EXPECT_EQ(rig.button->priceText->text, "0") << "this level's price stays at the free one";
}

TEST(AutoServe, BuyingWithTooFewAndEnoughGems) {
    struct Case {
        const char* name;
        int gems;
        bool bought;
    };
    for (const Case& c : {Case{"TooFew", 5, false}, Case{"Enough", 50, true}}) {
        AutoServeRig rig(19, c.gems);
        ASSERT_TRUE(rig.d.tap(kAutoServe)) << c.name;
        rig.d.step(20);
        ASSERT_TRUE(rig.shown(kBuyDialog)) << c.name;
        EXPECT_EQ(rig.shown(std::string(kBuyDialog) + "/MoreGems"), !c.bought) << c.name;
        // Shows the gems still lacking at a price of 20: with 5 held it reads 15.
        if (!c.bought) EXPECT_EQ(rig.button->textOfInformation->text, std::to_string(20 - c.gems)) << c.name;
        const std::string ok = std::string(kBuyDialog) + (c.bought ? "/Buy" : "/GetGems");
        ASSERT_TRUE(rig.d.tap(ok)) << c.name;
        rig.d.tap(ok);  // a second tap while it closes buys nothing more
        rig.d.step(20);
        EXPECT_EQ(rig.serving(), c.bought) << c.name;
        // A single charge takes 50 to 30; paying for the second tap as well would leave 10.
        EXPECT_EQ(rig.gems(), c.bought ? c.gems - 20 : c.gems) << c.name;
        EXPECT_EQ(rig.shown("Dialogs/ShopOverlay/ShopDialogue"), !c.bought) << c.name;
        EXPECT_FALSE(rig.shown("Dialogs/AutoServeOverlay")) << c.name;
        // Time runs again in both cases, even with the shop left open.
        EXPECT_EQ(eng::timeScale(), 1.f) << c.name;
    }
}

TEST(AutoServe, AStockedOneSwitchesOnAtATapWithoutADialog) {
    // With no gems, only the stock of 2 can pay for this.
    AutoServeRig rig(19, 0, 2);
    ASSERT_TRUE(rig.d.tap(kAutoServe));
    rig.d.step();
    EXPECT_TRUE(rig.serving());
    EXPECT_FALSE(rig.shown(kBuyDialog));
    EXPECT_EQ(rig.d.pref("TotalNumberOFAutoServeCustomerBoosts"), 1);
    ASSERT_TRUE(rig.d.tap(kAutoServe));  // already on: nothing more is taken
    EXPECT_EQ(rig.d.pref("TotalNumberOFAutoServeCustomerBoosts"), 1);
}
