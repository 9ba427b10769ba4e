// The shop inside a level and its offer pop-ups: the daily-reward pack bought there restarts
// the daily countdown as on the menu; the pack shown after a lost level closes and opens again
// over the frozen game.
#include <gtest/gtest.h>

#include "core/level_driver.h"
#include "frontend/game_subscription_handler.h"
#include "frontend/offer_pack_manager.h"
#include "progression/game_complete.h"
#include "services/in_app_purchasing.h"
#include "services/local_notifications.h"

using namespace level_test;

namespace {

// Level 12 with three patient customers, each ordering "A1".
void startSmallLevel(LevelDriver& d) {
    d.h.step();
    Job j;
    j.coins = 100;
    j.customerTime = 600;
    j.customers.assign(3, {"A1"});
    d.start(j, 12);
}

constexpr const char* kShop = "Dialogs/ShopOverlay/ShopDialogue";

TEST(LevelShop, TheDailyRewardPackRestartsTheDailyCountdown) {
    InAppPurchasing::setInstance(nullptr);
    LocalNotifications::resetForTests();
    LevelDriver d;
    startSmallLevel(d);
    d.step(2);
    d.gm().openShopDialogue();
    d.step(20);
    ASSERT_TRUE(d.tap(std::string(kShop) + "/Tab2"));
    d.step(2);
    ASSERT_TRUE(d.tap(std::string(kShop) + "/Pages/Page2/DailyRewardPack/Buy"));
    d.step(2);
    ASSERT_TRUE(d.tap("StoreConfirmation/Panel/Answers/Buy"));
    d.step(20);

    EXPECT_EQ(d.eco().SET_GET_TOTAL_COINS_OF_GAME(), 1000);
    EXPECT_EQ(d.eco().SET_GET_TOTAL_BOOST_NO_BURN(), 2);
    ASSERT_NE(GameSubscriptionHandler::instance(), nullptr);
    EXPECT_GT(GameSubscriptionHandler::storedPaymentTime(), 0);
    EXPECT_TRUE(GameSubscriptionHandler::instance()->countdownRunning());
    EXPECT_EQ(GameSubscriptionHandler::instance()->secondsLeft(), 24 * 3600);
    bool reminder = false;
    for (auto& n : LocalNotifications::pending())
        reminder = reminder || (n.delaySeconds == 24 * 3600 && n.message.find("Subscription") != std::string::npos);
    EXPECT_TRUE(reminder);

    // The congratulation sits over the shop; its OK leaves the shop answering.
    auto* congrats = d.h.engine->world.find("Dialogs/DailyRewardCongratsOverlay/DailyRewardCongrats");
    ASSERT_TRUE(congrats && congrats->activeInHierarchy());
    ASSERT_TRUE(d.tap("Dialogs/DailyRewardCongratsOverlay/DailyRewardCongrats/OkButton"));
    d.step(20);
    EXPECT_FALSE(congrats->activeInHierarchy());
    auto* close = d.h.engine->world.find(std::string(kShop) + "/Close");
    EXPECT_EQ(d.h.engine->world.hitTest(close->position()), close);
    InAppPurchasing::setInstance(nullptr);
}

// After a lost level the game stands still behind the fail dialog, and the offer pack shown
// over it must still close (or the fail dialog's buttons stay out of reach) and open again
// from the offer button at its full size.
TEST(LevelOfferPack, ThePackShownAfterALostLevelClosesAndOpensAgainWhileTheGameIsFrozen) {
    InAppPurchasing::setInstance(nullptr);
    LevelDriver d;
    startSmallLevel(d);
    d.gm().gameComplete->levelFailed();
    d.step(30);
    ASSERT_EQ(eng::timeScale(), 0.f);
    OfferPackManager& mgr = *d.gm().offerPackMAnager;
    OfferPack* shown = mgr.boundPack();
    ASSERT_NE(shown, nullptr);
    eng::GameObject& pack = shown->gameObject();
    ASSERT_TRUE(pack.activeInHierarchy());

    ASSERT_TRUE(d.tap(pack.find("Close")->path()));
    d.step(30);
    EXPECT_FALSE(pack.activeSelf());
    EXPECT_FALSE(pack.parent()->activeSelf());
    auto* home = d.h.engine->world.find("Dialogs/ResultsOverlay/LevelFailDialogue/Home");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(d.h.engine->world.hitTest(home->position()), home);

    ASSERT_NE(mgr.offerButton, nullptr);
    ASSERT_TRUE(d.h.engine->tap(mgr.offerButton->gameObject()));
    d.step(30);
    eng::GameObject& again = mgr.boundPack()->gameObject();
    EXPECT_TRUE(again.activeInHierarchy());
    EXPECT_FLOAT_EQ(again.localScale.x, 1.f);
    InAppPurchasing::setInstance(nullptr);
}

}  // namespace
