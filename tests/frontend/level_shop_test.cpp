// The shop inside a level: the daily-reward pack bought there restarts the daily countdown and
// shows its congratulation, as on the menu.
#include <gtest/gtest.h>

#include "core/level_driver.h"
#include "frontend/game_subscription_handler.h"
#include "services/in_app_purchasing.h"
#include "services/local_notifications.h"

using namespace level_test;

namespace {

constexpr const char* kShop = "Dialogs/ShopOverlay/ShopDialogue";

TEST(LevelShop, TheDailyRewardPackRestartsTheDailyCountdown) {
    InAppPurchasing::setInstance(nullptr);
    LocalNotifications::resetForTests();
    LevelDriver d;
    d.h.step();
    Job j;
    j.coins = 100;
    j.customerTime = 600;
    j.customers.assign(3, {"A1"});
    d.start(j, 12);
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

}  // namespace
