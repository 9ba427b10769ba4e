/*
 * Exercises the daily reward on a small hand-built scene: claiming, the countdown, and what a menu
 * start makes of the stored payment time. make() wires buttons and dialogs into a handler and then
 * initializes it, which is when the stored time is read, so stamp() has to come before make().
 * From there the countdown follows game time, driven by seconds(). Tests that simulate several
 * menu starts destroy the handler and step a frame before making the next one, because the first
 * handler alive stays the instance.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/economy_fixture.h"
#include "frontend/game_subscription_handler.h"
#include "services/local_notifications.h"

using econ_test::EconomyFixture;
using econ_test::kDayMs;

namespace {

struct DailyRewardTest : EconomyFixture {
    GameSubscriptionHandler* handler = nullptr;
    eng::GameObject *claim = nullptr, *timerButton = nullptr, *congrats = nullptr, *vip = nullptr,
                    *offer = nullptr, *getOffer = nullptr;

    void SetUp() override {
        // The base fixture goes first. The notifications are then emptied so that a test counting
        // pending ones sees only its own.
        EconomyFixture::SetUp();
        LocalNotifications::resetForTests();
    }
    // A menu's handler with its buttons and dialogs; `initialize` as the service start does.
    GameSubscriptionHandler& make(bool initialize = true) {
        auto& root = h.scene().createRoot("Reward");
        handler = &root.addComponent<GameSubscriptionHandler>();
        auto child = [&](const char* name, bool on) {
            auto& o = root.addChild(name);
            o.setActive(on);
            return &o;
        };
        // The starting states are the reverse of what a due reward shows: claim hidden, offer
        // visible. A check that finds them changed therefore proves the handler did it.
        claim = child("Claim", false);
        timerButton = child("Timer", false);
        getOffer = child("GetOffer", true);
        handler->_claimButton = claim;
        handler->_timerButton = timerButton;
        handler->_getOfferButton = getOffer;
        handler->_timerText = &timerButton->addComponent<eng::Text>();
        // Each dialog sits in an overlay, and only the overlay starts inactive. The dialog's own
        // flag is already on, so tests must ask activeInHierarchy(); activeSelf() would report a
        // closed dialog as open.
        auto dialog = [&](const char* name) {
            auto& overlay = root.addChild(std::string(name) + "Overlay");
            auto& d = overlay.addChild(name);
            overlay.setActive(false);
            return &d;
        };
        congrats = dialog("Congrats");
        vip = dialog("Vip");
        offer = dialog("Offer");
        handler->_congratulationDialogue = congrats;
        handler->_subscriptionDialogue = vip;
        handler->_subsciptionOfferDialogue = offer;
        // The first frame runs after all fields are assigned, so the handler does not meet null
        // buttons or dialogs in it.
        h.step();
        if (initialize) handler->initializeSubscription();
        return *handler;
    }
    void stamp(int64_t localMillis) {
        // Stored as decimal text, not as a number, which is why other tests can put unreadable
        // values under the same key.
        eng::prefs().setString("subscriptionInMiliSecondsToStore", std::to_string(localMillis));
    }
    int64_t nowLocal() { return eng::wallClock().localTicksMillis(); }
    std::string shown() { return handler->_timerText->text; }
    // One sum over the four boost kinds. A single payment of two each adds 8.
    int boosts() {
        return eco->SET_GET_TOTAL_BOOST_NO_BURN() + eco->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY() +
               eco->SET_GET_TOTAL_BOOST_DOUBLE_COINS() + eco->SET_GET_TOTAL_BOOST_INSTANT_COOK();
    }
    // Whole seconds of game time, a frame each (a frame is at most 0.25 s of real time).
    void seconds(int s) {
        // A step of 0.25 at time scale 4 makes one game second, so a whole day costs 86400 frames
        // and not four times as many. The previous scale is put back for the frames that follow.
        const float scale = eng::timeScale();
        eng::setTimeScale(4);
        for (int i = 0; i < s; ++i) h.engine->step(0.25);
        eng::setTimeScale(scale);
    }
};

}  // namespace

// With no payment time stored, there is nothing to wait for and the claim button replaces the
// timer.
TEST_F(DailyRewardTest, AFirstStartIsDueAtOnce) {
    auto& r = make();
    EXPECT_TRUE(r.isRewardDue());
    EXPECT_TRUE(claim->activeSelf());
    EXPECT_FALSE(timerButton->activeSelf());
    EXPECT_FALSE(getOffer->activeSelf()) << "hidden once a countdown starts";
}

TEST_F(DailyRewardTest, AClaimPaysCoinsAndTwoOfEachBoostStampsAndCountsDownADay) {
    auto& r = make();
    r.ClaimSubscriptionReward();
    EXPECT_EQ(eco->SET_GET_TOTAL_COINS_OF_GAME(), 1000);
    EXPECT_EQ(eco->SET_GET_TOTAL_BOOST_NO_BURN(), 2);
    EXPECT_EQ(eco->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(), 2);
    EXPECT_EQ(eco->SET_GET_TOTAL_BOOST_DOUBLE_COINS(), 2);
    EXPECT_EQ(eco->SET_GET_TOTAL_BOOST_INSTANT_COOK(), 2);
    EXPECT_EQ(eng::prefs().getInt("EarnCoins0", 0), 1000) << "the coins count for the daily task";
    // The stamp is the local time of the claim, the same value a later start subtracts from its
    // own clock.
    EXPECT_EQ(eng::prefs().getString("subscriptionInMiliSecondsToStore"), std::to_string(nowLocal()));
    ASSERT_EQ(LocalNotifications::pending().size(), 1u);
    EXPECT_EQ(LocalNotifications::pending()[0].delaySeconds, 86400);
    EXPECT_EQ(LocalNotifications::pending()[0].message, "You Subscription Reward is Ready to be Collected.");
    EXPECT_EQ(LocalNotifications::pending()[0].title, "Six Kitchens");
    EXPECT_TRUE(congrats->activeInHierarchy());
    EXPECT_FALSE(claim->activeSelf());
    EXPECT_TRUE(timerButton->activeSelf());
    EXPECT_EQ(shown(), "24:00:00");
    seconds(1);
    EXPECT_EQ(shown(), "23:59:59");
}

TEST_F(DailyRewardTest, TappingClaimAgainPaysOnce) {
    auto& r = make();
    // Five claims in the same frame, then one more after three frames. Neither the repeated calls
    // nor the late one may pay, so the total stays at one payment: 1000 coins and 4 kinds × 2
    // boosts.
    for (int i = 0; i < 5; ++i) r.ClaimSubscriptionReward();
    h.step(3);
    r.ClaimSubscriptionReward();
    EXPECT_EQ(eco->SET_GET_TOTAL_COINS_OF_GAME(), 1000);
    EXPECT_EQ(boosts(), 8);
}

TEST_F(DailyRewardTest, TheClaimButtonReturnsAfterADayOfRunningTime) {
    auto& r = make();
    r.ClaimSubscriptionReward();
    // One second short of the full 86400, to pin the exact moment at which the button returns.
    seconds(86399);
    EXPECT_FALSE(r.isRewardDue());
    EXPECT_EQ(shown(), "00:00:01");
    seconds(1);
    EXPECT_TRUE(r.isRewardDue());
    EXPECT_TRUE(claim->activeSelf());
    EXPECT_FALSE(timerButton->activeSelf());
}

// The countdown a menu start shows for a payment made `agoMs` before it.
struct StartCase {
    const char* name;
    int64_t agoMs;
    const char* shows;  // nullptr: due
};

TEST_F(DailyRewardTest, AStartRecomputesTheCountdownFromTheStoredPayment) {
    // Time left is one day minus the time since the payment. At 23h59m that is 86400000 - 86340000
    // = 60000 ms, shown as 00:01:00. A clock behind the payment makes the elapsed time negative
    // and the wait longer: 24 h + 1 h gives 25:00:00. Exactly one day already counts as due.
    const StartCase cases[] = {
        {"same moment", 0, "24:00:00"},
        {"twelve hours later", 12 * 3600000LL, "12:00:00"},
        {"23h59m later", kDayMs - 60000, "00:01:00"},
        {"a day later", kDayMs, nullptr},
        {"three days later", 3 * kDayMs, nullptr},
        {"clock an hour behind the payment", -3600000LL, "25:00:00"},
        {"clock a day behind the payment", -kDayMs, "48:00:00"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        stamp(nowLocal() - c.agoMs);
        auto& r = make();
        if (c.shows) {
            EXPECT_FALSE(r.isRewardDue());
            EXPECT_EQ(shown(), c.shows);
        } else {
            EXPECT_TRUE(r.isRewardDue());
        }
        // The old handler has to be gone before the next case, or it would remain the instance
        // while a second one is made.
        eng::destroy(&r.gameObject());
        h.step();
    }
}

TEST_F(DailyRewardTest, AStoredTimeThatIsNotANumberMakesTheRewardDueOnce) {
    // Empty text, a word, digits followed by letters, and a number too large for 64 bits. The
    // third shows that a readable beginning is not enough.
    for (const char* stored : {"", "tomorrow", "12abc", "99999999999999999999999"}) {
        SCOPED_TRACE(stored);
        eng::prefs().setString("subscriptionInMiliSecondsToStore", stored);
        auto& r = make();
        EXPECT_TRUE(r.isRewardDue());
        eng::destroy(&r.gameObject());
        h.step();
    }
    EXPECT_TRUE(logged("is not a number"));
    // The last unreadable value is still stored at this point, so this start is due as well. The
    // claim overwrites it, and the next start finds a running countdown.
    auto& r = make();
    r.ClaimSubscriptionReward();
    eng::destroy(&r.gameObject());
    h.step();
    auto& again = make();
    EXPECT_FALSE(again.isRewardDue()) << "the claim stamped a readable time";
}

TEST_F(DailyRewardTest, AStoredTimeAtTheEdgeOfTheRangeDoesNotWrap) {
    // Subtracting INT64_MIN from the current time does not fit in 64 bits. The payment is
    // immensely old, so the reward must be due, not wrapped into a future time.
    stamp(INT64_MIN);
    EXPECT_TRUE(make().isRewardDue());
    eng::destroy(&handler->gameObject());
    h.step();
    // The opposite end is a payment far in the future: not due, and the seconds left must stay
    // positive after the arithmetic.
    stamp(INT64_MAX);
    auto& r = make();
    EXPECT_FALSE(r.isRewardDue());
    EXPECT_GT(r.secondsLeft(), 0);
}

TEST_F(DailyRewardTest, TheShopPackPaysAtOnceAndReplacesTheRunningCountdown) {
    auto& r = make();
    r.ClaimSubscriptionReward();
    seconds(3600);
    EXPECT_EQ(shown(), "23:00:00");
    // The earlier claim opened the same dialog. Dropping its tweens and hiding both overlay and
    // dialog means the check below can pass only if GiveSubscriptionReward() opens it again.
    h.engine->tweens.clear();
    congrats->parent()->setActive(false);
    congrats->setActive(false);
    // Pays with 23 hours still on the countdown, where ClaimSubscriptionReward() would pay
    // nothing.
    r.GiveSubscriptionReward();
    EXPECT_EQ(eco->SET_GET_TOTAL_COINS_OF_GAME(), 2000);
    EXPECT_EQ(boosts(), 16);
    EXPECT_TRUE(congrats->activeInHierarchy());
    EXPECT_EQ(shown(), "24:00:00");
    // Two countdowns running side by side would take off four seconds here and show 23:59:56.
    seconds(2);
    EXPECT_EQ(shown(), "23:59:58") << "one countdown, not two";
}

TEST_F(DailyRewardTest, ClosingTheCongratulationsHidesTheVipAndOfferDialogsToo) {
    auto& r = make();
    r.clickOnSubscriptionButton();
    r.clickOnSubscriptionOfferButton();
    h.step(12);
    EXPECT_TRUE(vip->activeInHierarchy());
    EXPECT_TRUE(offer->activeInHierarchy());
    r.ClaimSubscriptionReward();
    h.step(12);
    // Only the congratulations dialog gets a close call. The other two were opened by their own
    // buttons and must go with it.
    r.clickOnCrossButtonOfCongrates();
    h.step(12);
    EXPECT_FALSE(congrats->activeInHierarchy());
    EXPECT_FALSE(vip->activeInHierarchy());
    EXPECT_FALSE(offer->activeInHierarchy());
}

TEST_F(DailyRewardTest, TheVipDialogReportsOpeningAndClosing) {
    giveConsent();
    auto& r = make();
    r.clickOnSubscriptionButton();
    h.step(12);
    r.clickOnCrossButtonOfSubscription();
    h.step(12);
    EXPECT_EQ(analytics("SubscriptionOpened").size(), 1u);
    EXPECT_EQ(analytics("SubscriptionClosed").size(), 1u);
    EXPECT_FALSE(vip->activeInHierarchy());
}

TEST_F(DailyRewardTest, TheFirstHandlerAliveStaysTheInstance) {
    auto& first = make(false);
    // Added while the first handler is alive, so it must not take over the instance.
    auto& other = h.scene().createRoot("Other").addComponent<GameSubscriptionHandler>();
    h.step();
    EXPECT_EQ(GameSubscriptionHandler::instance(), &first);
    eng::destroy(&first.gameObject());
    h.step();
    // The instance becomes null and does not pass to the second handler, even though that one
    // still exists.
    EXPECT_EQ(GameSubscriptionHandler::instance(), nullptr);
    (void)other;
}

TEST(DailyRewardText, CountdownsShowTwoDigitsAndHoursPastADay) {
    EXPECT_EQ(GameSubscriptionHandler::formatCountdown(0), "00:00:00");
    EXPECT_EQ(GameSubscriptionHandler::formatCountdown(59), "00:00:59");
    // 3661 = 3600 + 60 + 1, one of each unit. Hours do not roll over into days, so 90000 / 3600
    // gives 25, and a negative time is shown as zero.
    EXPECT_EQ(GameSubscriptionHandler::formatCountdown(3661), "01:01:01");
    EXPECT_EQ(GameSubscriptionHandler::formatCountdown(90000), "25:00:00");
    EXPECT_EQ(GameSubscriptionHandler::formatCountdown(-5), "00:00:00");
}
