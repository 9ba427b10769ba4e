/*
 * Checks the upgrade window from the menu side: what a purchase costs, which saved flags and
 * economy timers it changes, and what the window shows afterwards. The tests share one path:
 * openWindow prepares the saved levels and coins and opens the window, then buy or a direct click
 * selects an item and confirms it. Results are read back from the saved values, the economy object
 * and the item itself. The later tests cover tutorial prices, locked items, recommendation
 * markers, achievements and special offers. Offers have to be written before openWindow, as the
 * tests here do.
 */
#include <gtest/gtest.h>

#include "frontend/menu_fixture.h"
#include "frontend/store_upgrade_offer.h"
#include "platform/files.h"
#include "progression/achievement_manager.h"
#include "services/m_offer_service.h"
#include "upgrades/plate_upgrades.h"
#include "upgrades/stove_upgrades.h"

using namespace menu_test;
using T = ItemsEconomy::Tuning;

namespace {

struct UpgradeWindowTest : MenuFixture {
    // The menu with the target screen of `level` open and the upgrade window shown.
    void openWindow(int level, int coins) {
        // Includes `level` itself: openWindow(12, ...) sets the flags of levels 1 to 12.
        for (int n = 1; n <= level; ++n) set(GC::key(GC::levelNumber, n), 1);
        eng::prefs().setInt(GC::totalCoins, coins);
        openMenu();
        // Loads the economy for this level before the target screen is filled and the window
        // opens, so both are built from the level under test.
        eco().initializeData(level, 1);
        map().commonDataOfTargetScreen();
        map().clickOnUpgradeButton();
        h.step(2);
    }
    // Returns a reference to the live component, so a test can keep it and watch its fields change
    // over several purchases. The name must exist in the scene, since the result is dereferenced
    // at once.
    UpgradeItems& item(const std::string& name) {
        return *h.scene().findDeep(name)->getComponent<UpgradeItems>();
    }
    // Selects and confirms without stepping any frames, so checks straight after it see what the
    // two clicks do at once, not what a tween does later.
    void buy(const std::string& name) {
        upgrades().clickOnItemForUpgrade(item(name).gameObject());
        upgrades().clickOnOkButton();
    }
    int coins() { return eco().SET_GET_TOTAL_COINS_OF_GAME(); }
};

struct PurchaseCase {
    const char* name;
    int coins;
    bool bought;
    int coinsAfter;
};
// GoogleTest finds this function through the namespace of the argument type, so it must stay
// beside PurchaseCase. It makes failures print the case name instead of the raw bytes of the
// struct.
void PrintTo(const PurchaseCase& c, std::ostream* os) { *os << c.name; }

class StovePurchase : public UpgradeWindowTest, public ::testing::WithParamInterface<PurchaseCase> {};

// The fish stove on level 12 (no tutorial price): step 1 costs 200.
TEST_P(StovePurchase, BuysWithEnoughCoinsAndOpensTheShopWhenShort) {
    const auto& c = GetParam();
    openWindow(12, c.coins);
    // The timers are read before the purchase and compared by difference: a bought step takes 1
    // off cooking and adds 3 to burning, a refused one leaves both alone.
    const int cook = eco().TIMER_OF_COOKING_FISH_STOVE();
    const int burn = eco().TIMER_OF_BURNING_FISH_STOVE();
    upgrades().clickOnItemForUpgrade(item("FishStoveUpgrade").gameObject());
    // The choice is made when the item is clicked, before OK: 1 means OK will buy, 2 means the
    // coins fall short and OK leads to the shop.
    EXPECT_EQ(upgrades().okStatus, c.bought ? 1 : 2);
    EXPECT_EQ(active("Popups/UpgradeBuyOverlay/UpgradeBuyDialog/MoreCoins"), !c.bought);
    upgrades().clickOnOkButton();
    h.step(20);
    EXPECT_EQ(coins(), c.coinsAfter);
    EXPECT_EQ(get(GC::key(GC::unlockFishStoves, 1)), c.bought ? 1 : 0);
    EXPECT_EQ(eco().TIMER_OF_COOKING_FISH_STOVE(), c.bought ? cook - 1 : cook);
    EXPECT_EQ(eco().TIMER_OF_BURNING_FISH_STOVE(), c.bought ? burn + 3 : burn);
    EXPECT_EQ(active("Popups/ShopOverlay/ShopDialog"), !c.bought);
    EXPECT_EQ(item("FishStoveUpgrade").unlockedNumber, c.bought ? 2 : 1);
}

// The cases surround the price of 200: a wallet of exactly 200 buys and ends at 0, while 199 opens
// the shop and stays at 199.
INSTANTIATE_TEST_SUITE_P(UpgradeWindow, StovePurchase,
                         ::testing::Values(PurchaseCase{"Plenty", 1000, true, 800},
                                           PurchaseCase{"Exact", 200, true, 0},
                                           PurchaseCase{"OneShort", 199, false, 199}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeWindowTest, TwoStepsThenFinishedWithTheButtonDisabled) {
    openWindow(12, 5000);
    const int cook = eco().TIMER_OF_COOKING_PATTY_STOVE();
    const int burn = eco().TIMER_OF_BURNING_PATTY_STOVE();
    auto& steak = item("SteakStoveUpgrade");
    // With nothing bought the item offers the move from quantity 1 to 2. After the first step the
    // same fields must show 2 to 3 at the new price.
    EXPECT_EQ(steak.quantityFrom, 1);
    EXPECT_EQ(steak.advantageFrom, cook);
    EXPECT_EQ(steak.advantageTo, cook - 1);
    buy("SteakStoveUpgrade");
    EXPECT_EQ(steak.priceOfUpgrade, 800);
    EXPECT_EQ(steak.quantityFrom, 2);
    EXPECT_EQ(steak.quantityTo, 3);
    buy("SteakStoveUpgrade");
    EXPECT_EQ(coins(), 5000 - 100 - 800);
    EXPECT_TRUE(steak.isUpgradedComplete);
    EXPECT_EQ(steak.unlockedNumber, 3);
    EXPECT_FALSE(steak.gameObject().getComponent<eng::Button>()->interactable);
    // Flags are numbered by step, so the second purchase sets index 2.
    EXPECT_EQ(get(GC::key(GC::unlockPattyStoves, 2)), 1);
    // The effects add up: two steps of 1 off cooking and two steps of 3 on burning give cook - 2
    // and burn + 6.
    EXPECT_EQ(eco().TIMER_OF_COOKING_PATTY_STOVE(), cook - 2);
    EXPECT_EQ(eco().TIMER_OF_BURNING_PATTY_STOVE(), burn + 6);
    // A finished item sells nothing more.
    buy("SteakStoveUpgrade");
    EXPECT_EQ(coins(), 4100);
}

TEST_F(UpgradeWindowTest, PlateStepsWriteOnlyTheirFlags) {
    openWindow(12, 1000);
    buy("PlatesUpgrade");
    EXPECT_EQ(get(GC::key(GC::unlockPlates, 1)), 1);
    // The second flag stays 0 although the item already offers that step. Offering a step must not
    // write its flag.
    EXPECT_EQ(get(GC::key(GC::unlockPlates, 2)), 0);
    EXPECT_EQ(coins(), 850);
    EXPECT_EQ(item("PlatesUpgrade").priceOfUpgrade, 550);
    EXPECT_EQ(item("PlatesUpgrade").quantityTo, 3);
}

TEST_F(UpgradeWindowTest, ASecondOkWhileTheDialogClosesBuysNothing) {
    openWindow(12, 1000);
    upgrades().clickOnItemForUpgrade(item("FishStoveUpgrade").gameObject());
    // Taps the real button instead of calling the handler, so the dialog's own state decides
    // whether the press counts.
    tap("Popups/UpgradeBuyOverlay/UpgradeBuyDialog/OkButton");
    h.step(2);  // the close tween is still running
    tap("Popups/UpgradeBuyOverlay/UpgradeBuyDialog/OkButton");
    h.step(20);
    // One step costs 200 of the 1000 coins. A second purchase would show up in the balance or in
    // the flag of step 2.
    EXPECT_EQ(coins(), 800);
    EXPECT_EQ(get(GC::key(GC::unlockFishStoves, 2)), 0);
    EXPECT_FALSE(active("Popups/UpgradeBuyOverlay"));
}

struct TutorialCase {
    const char* item;
    int level, coins, price;
};
void PrintTo(const TutorialCase& c, std::ostream* os) { *os << c.item; }

class TutorialPrice : public UpgradeWindowTest, public ::testing::WithParamInterface<TutorialCase> {};

// The price follows the wallet: 250 coins give 242, a margin of 8. With 5 coins the same item
// would come to -3, so it is held at 0 and the purchase is free.
TEST_P(TutorialPrice, FirstPriceIsTheWalletLessTheMarginNeverBelowZero) {
    const auto& c = GetParam();
    openWindow(c.level, c.coins);
    auto& it = item(c.item);
    EXPECT_EQ(it.newPrice(), c.price);
    EXPECT_TRUE(it.marker()->activeSelf());
    buy(c.item);
    EXPECT_EQ(coins(), c.coins - c.price);
    // The marker points at the item until its first step is bought, then goes out.
    EXPECT_FALSE(it.marker()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(UpgradeWindow, TutorialPrice,
                         ::testing::Values(TutorialCase{"SteakStoveUpgrade", 3, 250, 242},
                                           TutorialCase{"FishStoveUpgrade", 5, 300, 293},
                                           TutorialCase{"PlatesUpgrade", 4, 250, 240},
                                           TutorialCase{"FishPlatesUpgrade", 6, 300, 295},
                                           TutorialCase{"SteakStoveUpgrade", 3, 5, 0}),
                         [](const auto& info) {
                             // The coins are part of the name because SteakStoveUpgrade at level 3
                             // appears twice. Without them both cases would get the same name,
                             // which GoogleTest does not accept.
                             return std::string(info.param.item) + "AtLevel" + std::to_string(info.param.level) + "With" +
                                    std::to_string(info.param.coins);
                         });

TEST_F(UpgradeWindowTest, LockedItemsNameTheLevelShown) {
    // The wallet is large, so the refusal can come from the level and not from the price.
    openWindow(12, 100000);
    upgrades().clickOnItemForUpgrade(item("TemporaMeatStoveUpgrade").gameObject());
    EXPECT_TRUE(active("Popups/UpgradeInfoOverlay/UpgradeInfoDialog"));
    EXPECT_FALSE(upgrades().buyDialogOpen());
    EXPECT_NE(upgrades().infoDialogueText->text.find("161"), std::string::npos);
    // Level 160 open (but not 161) unlocks the item.
    set(GC::key(GC::levelNumber, 160), 1);
    // The item was set up while the level was closed, so it is asked to work out its status again
    // after the flag changes.
    item("TemporaMeatStoveUpgrade").updateStatusOfUpgrade();
    EXPECT_TRUE(item("TemporaMeatStoveUpgrade").isUnlocked);
    EXPECT_EQ(item("TemporaMeatStoveUpgrade").priceOfUpgrade, 4300);
}

TEST_F(UpgradeWindowTest, RecommendationMarkersStartAtLevelNine) {
    // With 100000 coins the item is affordable, which leaves the level as the reason for the
    // missing marker.
    openWindow(8, 100000);
    upgrades().upgradeAllITemStatus();
    EXPECT_FALSE(item("FishStoveUpgrade").marker()->activeSelf());
}

TEST_F(UpgradeWindowTest, RecommendationMarkersShowAffordableItemsFromLevelNine) {
    // Each item is weighed against the whole wallet by itself: 260 covers 200 or 250, though not
    // the 450 for both.
    openWindow(9, 260);
    upgrades().upgradeAllITemStatus();
    EXPECT_TRUE(item("FishStoveUpgrade").marker()->activeSelf());   // 200
    EXPECT_TRUE(item("FishPlatesUpgrade").marker()->activeSelf());  // 250
    EXPECT_FALSE(item("DosaStoveUpgrade").marker()->activeSelf());  // 2000
    EXPECT_TRUE(upgrades().isAnyRecomendationAvailabe());
}

TEST_F(UpgradeWindowTest, PurchasesFeedTheAchievementsAndRestaurantCounters) {
    openWindow(12, 1000);
    buy("FishStoveUpgrade");
    // A reference to the live list, so the checks after the second purchase see the new values
    // without fetching it again.
    auto& rows = achievementManager::instance()->data.achievements;
    EXPECT_EQ(rows[2].status, 2);
    EXPECT_FLOAT_EQ(rows[2].bar_filling, 1);
    EXPECT_EQ(get(GC::table1UpgradeCounts), 1);
    // With 28 counted for restaurant 1, the next purchase moves achievement 10 to stage 2.
    set(GC::table2UpgradeCounts, 28);
    buy("PlatesUpgrade");
    EXPECT_EQ(rows[10].stage, 2);
    EXPECT_FLOAT_EQ(rows[10].bar_filling, 0.5f);
}

// ---------------------------------------------------------------- special offers

void writeOffers(const std::string& json) {
    // Puts the offers where the offer service keeps its file. Call it before openWindow, so that
    // the items find the offer when they are set up.
    eng::files::writeAtomic(mOfferService::writerPath(), json);
}

TEST_F(UpgradeWindowTest, OfferFactorDiscountsTheDialogPriceAndKeepsTheButtonsBasePrice) {
    writeOffers(R"({"Items":[{"id":"o1","product":"ShashlikStoveUpgrade","countFactor":1,"priceFactor":0.3,
                  "payload":"","redeemable":false,"finishedTime":)" +
                std::to_string(kNoonUtc + 3600000) + "}]}");
    set(GC::key(GC::levelNumber, 21), 1);
    openWindow(21, 5000);
    auto& it = item("ShashlikStoveUpgrade");
    EXPECT_FLOAT_EQ(it.priceFactor, 0.3f);
    EXPECT_EQ(it.newPrice(), 121);  // 0.3f * 400 is a little above 120
    // The button keeps the undiscounted 400, while the badge and the amount paid use 121.
    EXPECT_EQ(it.coinsInfoText->text, "400");
    auto* badge = it.gameObject().findDeep("OfferBadge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getComponent<StoreUpgradeOffer>()->_newPriceValue->text, "121");
    buy("ShashlikStoveUpgrade");
    EXPECT_EQ(coins(), 5000 - 121);
}

TEST_F(UpgradeWindowTest, AnEndedOfferPutsTheFactorBackAndRemovesTheBadge) {
    writeOffers(R"({"Items":[{"id":"o1","product":"FishStoveUpgrade","priceFactor":0.5,"finishedTime":)" +
                std::to_string(kNoonUtc + 10000) + "}]}");
    // The offer ends ten seconds after noon, so it is still running when the window opens and the
    // halved factor can be seen first.
    openWindow(12, 5000);
    auto& it = item("FishStoveUpgrade");
    EXPECT_FLOAT_EQ(it.priceFactor, 0.5f);
    // Moves the clock one second past the end of the offer. The steps that follow let the open
    // window notice this without being reopened.
    clock->advanceMillis(11000);
    h.step(3);
    EXPECT_FLOAT_EQ(it.priceFactor, 1.f);
    EXPECT_EQ(it.gameObject().findDeep("OfferBadge"), nullptr);
}

TEST_F(UpgradeWindowTest, OutOfRangeOfferFactorsNeverBecomePrices) {
    // The end times lie far in the future, so the base prices below can't be explained by offers
    // that have run out.
    writeOffers(R"({"Items":[{"product":"FishStoveUpgrade","priceFactor":-2,"finishedTime":9999999999999},
                             {"product":"PlatesUpgrade","priceFactor":1e30,"finishedTime":9999999999999}]})");
    openWindow(12, 5000);
    EXPECT_EQ(item("FishStoveUpgrade").newPrice(), 200);
    EXPECT_EQ(item("PlatesUpgrade").newPrice(), 150);
    // Shows that the entries were read and turned down for their factor. The base prices alone
    // would look the same if the file had been ignored.
    EXPECT_TRUE(logged("out of range"));
}

}  // namespace
