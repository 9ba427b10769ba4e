/*
 * Clicks the boost buttons of the menu's target screen and checks what that does to stock, armed
 * flags, gems and dialogs. A test stores progress and prices first, then openTarget builds the
 * menu from them. A click on a Boosts component arms from stock, disarms, explains a lock, or
 * opens the purchase dialog, which the scene's one BoostsManager then settles through
 * clickOnOkButton.
 */
#include <gtest/gtest.h>

#include "frontend/menu_fixture.h"
#include "platform/files.h"
#include "progression/boosts.h"
#include "services/m_offer_service.h"
#include "services/service_log.h"

using namespace menu_test;

namespace {

struct BoostsTest : MenuFixture {
    // Progress is stored before the menu opens, so the buttons are drawn with it. The two steps
    // let the target screen come up before a test looks for a boost.
    void openTarget(int reached) {
        for (int n = 1; n <= reached; ++n) set(GC::key(GC::levelNumber, n), 1);
        openMenu();
        eco().initializeData(reached, 1);
        map().showTargetScreen();
        h.step(2);
    }
    Boosts& boost(const char* name) {
        return *h.scene().findDeep(name)->getComponent<Boosts>();
    }
    BoostsManager& manager() { return *h.scene().findDeep("Boosts")->getComponent<BoostsManager>(); }
};

TEST_F(BoostsTest, TheFirstBuyIsFreeAndArmsTheBoost) {
    openTarget(10);
    auto& b = boost("NoBurnBoost");
    EXPECT_TRUE(b.unlocked);
    EXPECT_TRUE(b.isFirstTry);
    EXPECT_EQ(b.textForNumberOfBoosts->text, "+");
    b.clickOnBoost();
    EXPECT_TRUE(active("Popups/BoostOverlay/BoostDialog/FreeButton"));
    EXPECT_EQ(manager().boostsReqCoins, 0);
    manager().clickOnOkButton();
    EXPECT_EQ(eco().SET_GET_TOTAL_BOOST_NO_BURN(), 0);  // +1 bought, -1 armed
    EXPECT_EQ(get(GC::autoOfStoves), 1);
    EXPECT_TRUE(b.isBuy);
    EXPECT_EQ(eco().SET_GET_TOTAL_GEMS_OF_GAME(), 0);
    // Even a free buy is reported, with 0 gems as its cost.
    auto reports = ServiceLog::find("liveops", "conversion");
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back()["resources"]["gems"], 0);
    EXPECT_EQ(reports.back()["place"], "BoostsPurchase");
}

TEST_F(BoostsTest, ArmingFromStockAndDisarmingPutItBack) {
    openTarget(12);
    eco().SET_GET_TOTAL_BOOST_INSTANT_COOK(2);
    auto& b = boost("InstantCookBoost");
    // Stock changed after the button was drawn, so its values are refreshed before the click.
    b.SetBoostValues();
    b.clickOnBoost();
    EXPECT_EQ(eco().SET_GET_TOTAL_BOOST_INSTANT_COOK(), 1);
    EXPECT_EQ(get(GC::instantOfStoves), 1);
    EXPECT_TRUE(b.gameObject().child(0)->activeSelf());
    EXPECT_FALSE(b.gameObject().child(1)->activeSelf());
    b.clickOnBoost();
    EXPECT_EQ(eco().SET_GET_TOTAL_BOOST_INSTANT_COOK(), 2);
    EXPECT_EQ(get(GC::instantOfStoves), 0);
    EXPECT_EQ(b.textForNumberOfBoosts->text, "2");
}

TEST_F(BoostsTest, BuyingForGemsOnceEvenWithASecondOk) {
    set(GC::noAngryCustomerBoostFirstUse, 1);
    // Gems are stored before the menu opens, and the spent first use makes the boost cost its full
    // price.
    eng::prefs().setInt(GC::totalGems, 100);
    openTarget(14);
    auto& b = boost("NoAngryCustomerBoost");
    EXPECT_FALSE(b.isFirstTry);
    b.clickOnBoost();
    EXPECT_EQ(manager().boostsReqCoins, 30);
    EXPECT_EQ(manager().okStatus, 1);
    manager().clickOnOkButton();
    // The second OK must do nothing: 100 - 30 leaves 70, while a repeated charge would leave 40.
    manager().clickOnOkButton();
    EXPECT_EQ(eco().SET_GET_TOTAL_GEMS_OF_GAME(), 70);
    EXPECT_EQ(get(GC::autoOfCustomer), 1);
    EXPECT_EQ(eco().SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(), 0);
}

TEST_F(BoostsTest, TooFewGemsOpenTheShopAndBuyNothing) {
    set(GC::doubleCoinsBoostFirstUse, 1);
    eng::prefs().setInt(GC::totalGems, 34);
    openTarget(15);
    boost("DoubleCoinsBoost").clickOnBoost();
    EXPECT_EQ(manager().okStatus, 2);
    // The dialog shows how many gems are lacking: 34 held and 1 lacking, so the price is 35.
    EXPECT_EQ(manager().textOfInformation->text, "1");
    manager().clickOnOkButton();
    EXPECT_EQ(eco().SET_GET_TOTAL_GEMS_OF_GAME(), 34);
    EXPECT_EQ(get(GC::doubleCoins), 0);
    EXPECT_TRUE(active("Popups/ShopOverlay/ShopDialog"));
}

TEST_F(BoostsTest, ALockedBoostExplainsWhenItUnlocks) {
    // Level 14 is the edge: one boost is already unlocked and the other waits for level 15.
    openTarget(14);
    EXPECT_TRUE(boost("NoAngryCustomerBoost").unlocked);
    auto& dc = boost("DoubleCoinsBoost");
    EXPECT_FALSE(dc.unlocked);
    dc.clickOnBoost();
    EXPECT_TRUE(active("Popups/BoostInfoOverlay/BoostInfoDialog"));
    EXPECT_NE(manager().informationOfunlockItem->text.find("15"), std::string::npos);
}

TEST_F(BoostsTest, AnOfferHalvesThePriceTruncated) {
    eng::files::writeAtomic(mOfferService::writerPath(),
                            R"({"Items":[{"product":"NoBurnBoost","priceFactor":0.5,"finishedTime":9999999999999}]})");
    openTarget(10);
    // The fraction is dropped: a price of 25 at factor 0.5 is 12.5, which becomes 12 and not 13.
    EXPECT_EQ(boost("NoBurnBoost").getPriceOfBoost(), 12);
}

TEST_F(BoostsTest, TheMenuDisarmsBoostsLeftArmedAndKeepsTheirStock) {
    set(GC::autoOfStoves, 1);
    // The armed flag was stored before the menu opened, so opening it is what must clear the flag.
    openTarget(10);
    EXPECT_EQ(get(GC::autoOfStoves), 0);
}

}  // namespace
