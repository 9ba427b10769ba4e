/*
 * Checks how energy runs out, refills and is bought in the menu. Each missing point adds ten
 * minutes to one countdown, and at its end the energy is full again. Leaving the menu stores the
 * seconds left, and the next start takes the time away off them. Tests put values in the store
 * first and then open the menu, since the countdown is set up at that point; after that they
 * advance it in frames.
 */
#include <gtest/gtest.h>

#include "frontend/localization_manager.h"
#include "frontend/menu_fixture.h"

using namespace menu_test;

namespace {

struct EnergyTest : MenuFixture {
    void SetUp() override {
        MenuFixture::SetUp();
        // A scene with nothing of the menu in it, so that a test can leave the menu and come back.
        h.engine->world.registerScene("Elsewhere", [](eng::Scene& s) { s.createRoot("Nothing"); });
    }
    // A menu start with `e` energy, the first-run grant already given.
    void openWithEnergy(int e) {
        set(GC::firstTimeGiveAssets, 1);
        set(GC::totalEnergy, e);
        // Both values must be stored before this call. Without the first-run mark the menu would
        // grant full energy and replace `e`.
        openMenu(1);
    }
    // The dialog's text starts with " : " and the bar's does not, so the expected strings differ
    // for the same time left.
    std::string dialogTimer() { return energy().textForEnergyRefillTimer->text; }
    std::string barTimer() { return energy().textForEnergyTimer->text; }
    int stored() { return eco().SET_GET_TOTAL_ENERGY_OF_GAME(); }
    void leaveMenu() {
        // Leaving the scene is what writes the remaining countdown to the store.
        h.engine->world.loadSceneNow("Elsewhere");
        h.step(1);
    }
    // One second of countdown is 60 frames.
    void seconds(int s) { h.step(60 * s); }
};

TEST_F(EnergyTest, FirstRunGrantsFullEnergyWithNoCountdown) {
    openMenu();
    EXPECT_EQ(stored(), energy().energyBuyAndAdd);
    EXPECT_EQ(get(GC::firstTimeGiveAssets), 1);
    EXPECT_FALSE(energy().countdownRunning());
    EXPECT_EQ(energy().textForEnergy->text, std::to_string(energy().energyBuyAndAdd));
}

TEST_F(EnergyTest, OneMissingEnergyRefillsAfterTenMinutesCountingMinutesOfSixtyTicks) {
    openWithEnergy(4);
    EXPECT_EQ(dialogTimer(), " : 10:0");
    seconds(1);
    EXPECT_EQ(dialogTimer(), " : 9:60");
    seconds(1);
    EXPECT_EQ(dialogTimer(), " : 9:59");
    // The first tick only turns 10:0 into 9:60, which is the same 600 seconds. So 600 ticks end at
    // 0:1, and the refill comes with tick 601.
    seconds(598);
    EXPECT_EQ(dialogTimer(), " : 0:1");
    EXPECT_EQ(stored(), 4);
    seconds(1);
    EXPECT_EQ(stored(), 5);
    EXPECT_EQ(dialogTimer(), " : ---");
    EXPECT_EQ(get(GC::isTimerRunningForEnergy), 0);
}

TEST_F(EnergyTest, TheCountdownGrowsWithTheMissingEnergy) {
    openWithEnergy(2);
    // Three of five points are missing, and 3 x 10 minutes gives 30:0.
    EXPECT_EQ(dialogTimer(), " : 30:0");
}

TEST_F(EnergyTest, TimeAwayIsTakenOffTheCountdown) {
    struct Case {
        int awaySeconds;
        const char* shown;
        bool fillsNextTick;
    };
    // Of the 450 seconds left, 200 away leave 250, shown as 4:10. Being away for exactly 450, or
    // for 3000, gives 0:0 and never a negative time; the energy then arrives with the next tick.
    for (Case c : {Case{200, " : 4:10", false}, Case{450, " : 0:0", true}, Case{3000, " : 0:0", true}}) {
        SCOPED_TRACE(c.awaySeconds);
        // Each case starts from an empty store, or the countdown saved by the one before would
        // carry over.
        eng::prefs().deleteAll();
        openWithEnergy(4);
        energy().minForCountDown = 7;
        energy().secForCountDown = 30;
        // The fields are set by hand just before leaving, and 7 x 60 + 30 gives the 450 seconds
        // checked next.
        leaveMenu();
        EXPECT_EQ(get(GC::energyTimeToStore), 450);
        clock->advanceMillis(int64_t{c.awaySeconds} * 1000);
        openMenu(1);
        EXPECT_EQ(dialogTimer(), c.shown);
        seconds(1);
        EXPECT_EQ(stored(), c.fillsNextTick ? 5 : 4);
    }
}

TEST_F(EnergyTest, EmptyEnergyShowsTheCountdownOnTheBarAndEndsFull) {
    openWithEnergy(0);
    EXPECT_TRUE(energy().textForEnergyTimer->gameObject().parent()->activeSelf());
    EXPECT_FALSE(energy().textForEnergy->gameObject().parent()->activeSelf());
    EXPECT_EQ(barTimer(), "50:0");
    // 50 minutes are 3000 seconds; because of the extra first tick the bar still shows 0:1 here.
    seconds(3000);
    EXPECT_EQ(barTimer(), "0:1");
    seconds(1);
    EXPECT_EQ(stored(), 5);
    EXPECT_TRUE(energy().textForEnergy->gameObject().parent()->activeSelf());
    EXPECT_EQ(energy().textForEnergy->text, "5");
}

TEST_F(EnergyTest, BuyingTheMissingEnergyWithEnoughAndTooFewGems) {
    struct Case {
        int gems;
        bool bought;
    };
    // Three missing points cost 12 gems, so 12 is just enough and 11 is one short. The dialog
    // decides on opening: it shows either the price or the word for Buy, and in the second case
    // the button leads to the shop with the gems untouched.
    for (Case c : {Case{12, true}, Case{11, false}}) {
        SCOPED_TRACE(c.gems);
        eng::prefs().deleteAll();
        eng::prefs().setInt(GC::totalGems, c.gems);
        openWithEnergy(2);
        ui().clickOnBuyEnergyDialogue();
        EXPECT_EQ(energy().buyStatus, c.bought ? 0 : 1);
        EXPECT_EQ(energy().energyBuyInfo->text, c.bought ? "12" : LocalizationManager::lookup("Buy"));
        ui().clickOnBuyEnergyButton();
        h.step(20);
        EXPECT_EQ(stored(), c.bought ? 5 : 2);
        EXPECT_EQ(eco().SET_GET_TOTAL_GEMS_OF_GAME(), c.bought ? 0 : c.gems);
        EXPECT_EQ(active("Popups/ShopOverlay/ShopDialog"), !c.bought);
        EXPECT_FALSE(active("Popups/EnergyOverlay/EnergyDialog"));
    }
}

TEST_F(EnergyTest, AFullBarOffersNothingToBuy) {
    openWithEnergy(5);
    // With gems to spare, a refusal can only come from the full bar.
    eng::prefs().setInt(GC::totalGems, 50);
    ui().clickOnBuyEnergyDialogue();
    EXPECT_TRUE(active("Popups/EnergyOverlay/EnergyDialog/Full"));
    EXPECT_FALSE(active("Popups/EnergyOverlay/EnergyDialog/BuyButton"));
    // Called directly because the button is hidden; the handler has to refuse by itself.
    energy().clickOnBuyEnergyButton();
    EXPECT_EQ(eco().SET_GET_TOTAL_GEMS_OF_GAME(), 50);
}

TEST_F(EnergyTest, AMissingQuitClockCountsNoTimeAway) {
    openWithEnergy(4);
    energy().minForCountDown = 3;
    energy().secForCountDown = 0;
    leaveMenu();
    // Without the time of leaving, the absence cannot be measured. The countdown goes on from the
    // stored 3:00 although the clock has moved by 100 seconds.
    eng::prefs().deleteKey(GC::energyTimeInMiliSecondsToStore);
    clock->advanceMillis(100000);
    openMenu(1);
    EXPECT_EQ(dialogTimer(), " : 3:0");
}

}  // namespace

namespace {

// The top bar's energy box stays: at 0 it swaps the count for the countdown, and back at a refill.
TEST_F(EnergyTest, AtZeroTheBoxShowsTheCountdownInsteadOfTheCount) {
    openWithEnergy(0);
    auto* box = h.engine->world.find("TopBar/Energy");
    auto* count = h.engine->world.find("TopBar/Energy/CountHolder");
    auto* timer = h.engine->world.find("TopBar/Energy/TimerHolder");
    ASSERT_TRUE(box && count && timer);
    EXPECT_TRUE(box->activeInHierarchy());
    EXPECT_FALSE(count->activeInHierarchy());
    EXPECT_TRUE(timer->activeInHierarchy());
    EXPECT_EQ(barTimer(), "50:0");
    // 50 minutes plus the one tick that turns 50:0 into 49:60.
    seconds(50 * 60 + 1);
    EXPECT_EQ(stored(), energy().energyBuyAndAdd);
    EXPECT_TRUE(box->activeInHierarchy());
    EXPECT_TRUE(count->activeInHierarchy());
    EXPECT_FALSE(timer->activeInHierarchy());
}

}  // namespace

namespace {

// Too few gems: Buy hands over to the shop, and once the shop closes nothing of the energy
// dialog is left catching taps.
TEST_F(EnergyTest, BuyWithTooFewGemsLeavesNoOverlayBehindTheShop) {
    set(GC::totalGems, 0);
    openWithEnergy(2);
    // Real taps are used instead of handler calls, so the test also fails when something in front
    // takes the tap.
    ASSERT_TRUE(h.tap("TopBar/Energy"));
    h.step(30);
    ASSERT_TRUE(h.engine->world.find("Popups/EnergyOverlay")->activeInHierarchy());
    ASSERT_TRUE(h.tap("Popups/EnergyOverlay/EnergyDialog/BuyButton"));
    h.step(30);
    auto* shop = h.engine->world.find("Popups/ShopOverlay/ShopDialog");
    ASSERT_TRUE(shop && shop->activeInHierarchy());
    // The overlay is the dialog's parent. Checking only the dialog would miss an overlay left
    // active around a hidden one.
    EXPECT_FALSE(h.engine->world.find("Popups/EnergyOverlay")->activeInHierarchy());
}

}  // namespace
