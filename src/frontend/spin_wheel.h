#pragma once
// The daily spin: once a day the menu opens a prize wheel by itself. A spin turns the wheel five
// to seven full turns in as many seconds along an easing curve drawn at random and stops on a
// prize drawn beforehand; the claim dialog shows the prize and claiming adds it to the wallet.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/tween.h"
#include "platform/ui.h"

class MainMenuUI;

class SpinWheel : public eng::Component {
    ENG_COMPONENT(SpinWheel)
public:
    // The live wheel: the first one that wakes while none is alive.
    static SpinWheel* spinWheel();

    eng::Ref<MainMenuUI> mainMenuUI;
    eng::Ref<eng::GameObject> dailySpin;  // the wheel dialog; its first child is the animated panel
    eng::Ref<eng::GameObject> spin;       // the wheel that turns
    eng::Ref<eng::GameObject> claimRewardDialogue;
    eng::Ref<eng::Image> claimRewardImage;
    eng::Ref<eng::Text> claimRewardAmount;  // "+300" under the prize
    std::vector<std::string> reward;          // one sprite per prize, in prize order
    std::vector<eng::Ease> animationCurves;   // one is drawn per spin

    bool spinning = false;
    float anglePerItem = 45;
    int randomTime = 0;
    int itemNumber = 0;
    bool isSpinStopped = false;

    void awake() override;
    bool wantsUpdate() const override { return false; }

    // Keeps the 24-hour clock and opens the wheel when a day has passed.
    void initializeSpin();
    void schedualSpin();
    void clickOnDailySpinButton();
    void clickOnSpinbutton();
    void giveReward();
    void clickOnCrossButton();

    // The wheel's resting angle for a prize after `turns` full turns.
    float targetAngleFor(int prize, int turns) const;
    // A prize drawn and shown but not yet paid.
    bool prizePending() const { return prizePending_; }
    // Stored spin clock: local milliseconds of the last granted spin; nullopt when missing or
    // not a number.
    static std::optional<int64_t> storedSpinTime();

    // The prize table, in wheel order.
    enum class Prize { Gems, NoBurn, Coins, InstantCook, DoubleCoins, NoAngryCustomer };
    struct PrizeRow {
        Prize kind;
        int amount;
    };
    static const std::vector<PrizeRow>& prizes();

private:
    eng::Routine spinRoutine(float duration, float targetAngle);
    void grant(int prize);
    eng::RoutineHandle spin_;
    bool spinAvailable_ = false;  // one spin per opening of the wheel
    bool prizePending_ = false;
};
