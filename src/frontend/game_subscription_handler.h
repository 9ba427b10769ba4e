#pragma once
// The daily reward: every 24 hours 1000 coins and two boosts of each kind. Runs the countdown
// to the next reward, shows the claim button when it is due, pays, stamps the payment time,
// schedules the reminder and owns the VIP, offer and congratulation dialogs. The shop pays the
// same reward through GiveSubscriptionReward when the daily-reward pack is bought.
#include <cstdint>
#include <string>

#include "platform/object.h"
#include "platform/ui.h"

class MainMenuUI;

class GameSubscriptionHandler : public eng::Component {
    ENG_COMPONENT(GameSubscriptionHandler)
public:
    // The handler of the live menu scene; empty when none is alive.
    static GameSubscriptionHandler* instance();

    // Design values: what one payment holds.
    int rewardCoins = 1000;
    int rewardBoostsOfEachKind = 2;

    eng::Ref<MainMenuUI> mainMenuUI;
    eng::Ref<eng::GameObject> _subscriptionDialogue;
    eng::Ref<eng::GameObject> _subsciptionOfferDialogue;
    eng::Ref<eng::GameObject> _congratulationDialogue;
    eng::Ref<eng::GameObject> _claimButton;
    eng::Ref<eng::GameObject> _getOfferButton;
    eng::Ref<eng::GameObject> _timerButton;
    eng::Ref<eng::Text> _timerText;

    void awake() override;
    bool wantsUpdate() const override { return false; }

    // Starts the countdown from the stored payment time; ends one that is still running.
    void initializeSubscription();
    // The claim button: pays only while the reward is due.
    void ClaimSubscriptionReward();
    // Pays at once (the daily-reward pack bought in the shop) and restarts the countdown.
    void GiveSubscriptionReward();
    void addCoins(int coins);
    void SubscriptionDelayStartOver();

    void clickOnSubscriptionButton();
    void clickOnSubscriptionOfferButton();
    void clickOnCongratulationDialogue();
    void clickOnCrossButtonOfSubscription();
    void clickOnCrossButtonOfOfferDialogue();
    void clickOnCrossButtonOfCongrates();

    // True while the claim button is up.
    bool isRewardDue() const { return due_; }
    bool countdownRunning() const;
    int64_t secondsLeft() const { return differenceInSeconds; }
    // "HH:MM:SS"; hours may run past 24.
    static std::string formatCountdown(int64_t seconds);
    // The stored payment time; a missing or unreadable value reads as 0, which makes the
    // reward due now.
    static int64_t storedPaymentTime();

private:
    eng::Routine TimerRunning();
    void startCountdown(int64_t now);
    void pay();
    void showCountdownText();

    int64_t diffrenceInMiliSeconds = 0;
    int64_t differenceInSeconds = 0;
    int64_t requiredDifference = 86400000;
    eng::RoutineHandle timer_;
    bool due_ = false;
};
