/*
 * Turns one stored payment time into a repeating 24-hour wait and a payout. startCountdown works
 * out what is left of the wait and hands it to TimerRunning, which ticks the label down and sets
 * due_ at zero. ClaimSubscriptionReward checks due_, while GiveSubscriptionReward skips it; both
 * end in pay(), which stamps a new time and so begins the next wait. The methods share due_,
 * timer_ and differenceInSeconds, and the last must be set before the routine starts.
 */
#include "frontend/game_subscription_handler.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "frontend/dialog_anim.h"
#include "frontend/main_menu_ui.h"
#include "frontend/menu_hooks.h"
#include "platform/engine.h"
#include "platform/json.h"
#include "platform/log.h"
#include "services/custom_analytics.h"
#include "services/local_notifications.h"

namespace {
using GC = GameConstants;

// A function-local static, built at the first call. awake() fills it just when it is empty, so a
// second handler does not displace a live first one.
eng::Ref<GameSubscriptionHandler>& slot() {
    static eng::Ref<GameSubscriptionHandler> s;
    return s;
}

int64_t nowMillis() { return eng::wallClock().localTicksMillis(); }

// a - b without wrapping: a stored time far in the past or future must not flip the sign.
int64_t saturatingSub(int64_t a, int64_t b) {
    int64_t r;
    // Subtracting a negative can overflow only upward and subtracting a positive only downward, so
    // the sign of b picks the limit.
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? std::numeric_limits<int64_t>::max()
                                                       : std::numeric_limits<int64_t>::min();
    return r;
}

void show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

void openDialog(const eng::Ref<eng::GameObject>& dlg) {
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopUp);
    if (dlg) popup::open(*dlg);
}

void closeDialog(const eng::Ref<eng::GameObject>& dlg, std::function<void()> then = {}) {
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopUp);
    if (dlg) popup::closeAndHide(*dlg, true, std::move(then));
}
}  // namespace

GameSubscriptionHandler* GameSubscriptionHandler::instance() { return slot().get(); }

void GameSubscriptionHandler::awake() {
    if (!slot()) slot() = eng::Ref<GameSubscriptionHandler>(this);
}

int64_t GameSubscriptionHandler::storedPaymentTime() {
    const std::string text = eng::prefs().getString(GC::subscriptionInMiliSecondsToStore, "0");
    if (auto v = eng::json::parseInt64(text)) return *v;
    eng::logWarning("GameSubscriptionHandler: stored payment time '" + text + "' is not a number; the reward is due");
    return 0;
}

void GameSubscriptionHandler::initializeSubscription() { startCountdown(nowMillis()); }

void GameSubscriptionHandler::startCountdown(int64_t now) {
    // Paid 6 hours ago: elapsed is 21600000, left is 64800000 and the label starts at 18:00:00.
    // With a stored 0, elapsed is far above a day, min() caps it at requiredDifference and left is
    // 0, so the reward is due at once.
    const int64_t elapsed = saturatingSub(now, storedPaymentTime());
    // A clock set back makes elapsed negative and the wait longer than a day.
    const int64_t left = saturatingSub(requiredDifference, std::min(requiredDifference, elapsed));
    diffrenceInMiliSeconds = left;
    differenceInSeconds = left / 1000;
    // Two live routines would both decrement differenceInSeconds and the countdown would run at
    // double speed.
    stopRoutine(timer_);
    timer_ = startRoutine(TimerRunning());
}

bool GameSubscriptionHandler::countdownRunning() const {
    // The handle can outlive its routine, which ends by itself when the reward falls due.
    return timer_ && eng::engine().routines.isRunning(timer_);
}

std::string GameSubscriptionHandler::formatCountdown(int64_t s) {
    if (s < 0) s = 0;
    char buf[48];
    // 3661 gives 01:01:01 and 100000 gives 27:46:40, as hours are not wrapped at a day.
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                  static_cast<long long>((s % 3600) / 60), static_cast<long long>(s % 60));
    return buf;
}

void GameSubscriptionHandler::showCountdownText() {
    if (_timerText) _timerText->text = formatCountdown(differenceInSeconds);
}

eng::Routine GameSubscriptionHandler::TimerRunning() {
    due_ = false;
    show(_getOfferButton, false);
    show(_claimButton, false);
    show(_timerButton, true);
    for (bool first = true;; first = false) {
        // The first pass shows the full value; a decrement there would make a new wait open at
        // 23:59:59.
        if (!first) --differenceInSeconds;
        if (differenceInSeconds <= 0) {
            due_ = true;
            show(_claimButton, true);
            show(_timerButton, false);
            co_return;
        }
        showCountdownText();
        co_await eng::wait(1);
    }
}

void GameSubscriptionHandler::ClaimSubscriptionReward() {
    // The claim button can be tapped again while it fades; only a due reward pays.
    if (!due_) return;
    pay();
}

// Due or not, this pays, and the next reward then comes 24 hours after this call.
void GameSubscriptionHandler::GiveSubscriptionReward() { pay(); }

void GameSubscriptionHandler::pay() {
    due_ = false;
    if (auto* eco = ItemsEconomy::instance()) {
        eco->SET_GET_TOTAL_BOOST_NO_BURN(rewardBoostsOfEachKind);
        eco->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(rewardBoostsOfEachKind);
        eco->SET_GET_TOTAL_BOOST_DOUBLE_COINS(rewardBoostsOfEachKind);
        eco->SET_GET_TOTAL_BOOST_INSTANT_COOK(rewardBoostsOfEachKind);
    }
    addCoins(rewardCoins);
    // Restarting the countdown also takes the claim button down, since TimerRunning hides it as it
    // begins.
    SubscriptionDelayStartOver();
    hooks::play(hooks::Sfx::PopUp);
    if (_congratulationDialogue) popup::open(*_congratulationDialogue);
}

void GameSubscriptionHandler::addCoins(int coins) {
    if (auto* eco = ItemsEconomy::instance()) eco->SET_GET_TOTAL_COINS_OF_GAME(coins);
    if (mainMenuUI) mainMenuUI->showCoins();
    CustomAnalytics::earn_virtual_currency("coins", coins);
}

void GameSubscriptionHandler::SubscriptionDelayStartOver() {
    // One reading of the clock for the stamp and the countdown, so a payment shows 24:00:00.
    const int64_t now = nowMillis();
    // Decimal text, the form storedPaymentTime() parses back.
    eng::prefs().setString(GC::subscriptionInMiliSecondsToStore, std::to_string(now));
    LocalNotifications::SchedulewithCallBack(24, kAppProductName, "You Subscription Reward is Ready to be Collected.",
                                             false);
    startCountdown(now);
}

void GameSubscriptionHandler::clickOnSubscriptionButton() {
    openDialog(_subscriptionDialogue);
    CustomAnalytics::logDesignEvent("SubscriptionOpened");
}

void GameSubscriptionHandler::clickOnCrossButtonOfSubscription() {
    closeDialog(_subscriptionDialogue);
    CustomAnalytics::logDesignEvent("SubscriptionClosed");
}

void GameSubscriptionHandler::clickOnSubscriptionOfferButton() { openDialog(_subsciptionOfferDialogue); }

void GameSubscriptionHandler::clickOnCrossButtonOfOfferDialogue() { closeDialog(_subsciptionOfferDialogue); }

void GameSubscriptionHandler::clickOnCongratulationDialogue() { openDialog(_congratulationDialogue); }

void GameSubscriptionHandler::clickOnCrossButtonOfCongrates() {
    // The closing callback may run after this handler is gone, so it holds a Ref it can test, not
    // a bare this.
    eng::Ref<GameSubscriptionHandler> self(this);
    closeDialog(_congratulationDialogue, [self] {
        if (!self) return;
        for (auto* dlg : {self->_subscriptionDialogue.get(), self->_subsciptionOfferDialogue.get()})
            if (dlg) {
                dlg->setActive(false);
                if (dlg->parent()) dlg->parent()->setActive(false);
            }
    });
}
