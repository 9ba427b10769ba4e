/*
 * Runs the daily prize wheel from the clock check to the payout. initializeSpin compares the
 * stored time with now and, when a day has passed, stamps a new time and opens the dialog, which
 * arms one spin. A tap on the spin button draws the prize first and then starts a routine that
 * only animates towards it, so the animation never decides the result. spinning and prizePending_
 * keep the dialog from closing until giveReward has run, and giveReward then closes the claim
 * dialog and the wheel in turn.
 */
#include "frontend/spin_wheel.h"

#include <cmath>

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "frontend/dialog_anim.h"
#include "frontend/main_menu_ui.h"
#include "frontend/menu_hooks.h"
#include "platform/engine.h"
#include "platform/json.h"
#include "platform/log.h"
#include "services/local_notifications.h"

namespace {
using GC = GameConstants;
constexpr int64_t kDayMillis = 86400000;

// A function-local static is built on first use, so it does not depend on the order in which other
// source files set up their globals.
eng::Ref<SpinWheel>& slot() {
    static eng::Ref<SpinWheel> s;
    return s;
}

int64_t nowMillis() { return eng::wallClock().localTicksMillis(); }
}  // namespace

const std::vector<SpinWheel::PrizeRow>& SpinWheel::prizes() {
    // The row index is shared: itemNumber, the sprite in reward and the wheel angle all count by
    // it. Moving a row here means moving its sprite and its wedge on the wheel too. Gems and Coins
    // each hold two of the eight rows.
    static const std::vector<PrizeRow> table = {
        {Prize::Gems, 20},       {Prize::NoBurn, 1},       {Prize::Coins, 500},
        {Prize::InstantCook, 1}, {Prize::DoubleCoins, 1},  {Prize::NoAngryCustomer, 1},
        {Prize::Gems, 30},       {Prize::Coins, 300},
    };
    return table;
}

SpinWheel* SpinWheel::spinWheel() { return slot().get(); }

void SpinWheel::awake() {
    if (!slot()) slot() = eng::Ref<SpinWheel>(this);
}

std::optional<int64_t> SpinWheel::storedSpinTime() {
    auto& prefs = eng::prefs();
    if (!prefs.hasKey(GC::dailySpinInMiliSecondsToStore)) return std::nullopt;
    return eng::json::parseInt64(prefs.getString(GC::dailySpinInMiliSecondsToStore));
}

void SpinWheel::initializeSpin() {
    spinning = false;
    // Integer division gives whole degrees: 8 sprites give 45, 7 would give 51. The empty test
    // avoids a division by zero.
    anglePerItem = reward.empty() ? 0.f : static_cast<float>(360 / static_cast<int>(reward.size()));
    auto& prefs = eng::prefs();
    if (prefs.getInt(GC::isDailySpinForFirstTime, 0) == 0) {
        // The first free spin comes a day after the first start, not at once.
        prefs.setInt(GC::isDailySpinForFirstTime, 1);
        // Stamping before the read below makes the elapsed time about zero, so the wheel stays
        // closed on this first run.
        schedualSpin();
    }
    const auto stored = storedSpinTime();
    if (!stored) {
        // A lost or unreadable clock makes the day due; granting it stamps a readable one.
        eng::logWarning("SpinWheel: stored spin time '" + prefs.getString(GC::dailySpinInMiliSecondsToStore) +
                        "' is not a number; a spin is due");
    }
    // Starts at a full day, so a missing or unreadable time counts as due without a further test.
    int64_t elapsed = kDayMillis;
    // If the subtraction overflows, the sign of the stored value decides: a hugely negative time
    // lies far in the past and is due, while the other case becomes -1 and is not.
    if (stored && __builtin_sub_overflow(nowMillis(), *stored, &elapsed)) elapsed = *stored < 0 ? kDayMillis : -1;
    eng::debugLog(std::to_string(elapsed) + "is Difference in MiliSeconds");
    if (elapsed >= kDayMillis) {
        // The day is counted from this opening, not from the spin, so closing the wheel without
        // spinning still uses up the day.
        schedualSpin();
        clickOnDailySpinButton();
    }
}

void SpinWheel::schedualSpin() {
    eng::prefs().setString(GC::dailySpinInMiliSecondsToStore, std::to_string(nowMillis()));
    LocalNotifications::SchedulewithCallBack(24, kAppProductName, "You Daily Free Reward is Ready to be Collected.",
                                             false);
}

void SpinWheel::clickOnDailySpinButton() {
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopUp);
    if (!dailySpin) return;
    // Each opening grants one spin: a tap on the spin button while the wheel closes must not
    // start a second one.
    if (!spinning) spinAvailable_ = true;
    dailySpin->setActive(true);
    if (auto* panel = dailySpin->child(0)) {
        // Stops a closing animation that may still be running, so that two sequences do not scale
        // the same panel.
        eng::tween::kill(*panel);
        eng::tween::sequence()
            .append(eng::tween::scale(*panel, 0.9f, 0.05f))
            .append(eng::tween::scale(*panel, 0.7f, 0.1f));
    }
}

float SpinWheel::targetAngleFor(int prize, int turns) const {
    // With 45 degrees per item, prize 3 after 5 turns rests at 135 + 1800 + 20 = 1955, which looks
    // the same as 155.
    return anglePerItem * static_cast<float>(prize) + static_cast<float>(turns) * 360.f + 20.f;
}

void SpinWheel::clickOnSpinbutton() {
    if (spinning || !spinAvailable_ || prizes().empty()) return;
    spinAvailable_ = false;
    // One number serves as both seconds and full turns, so the average speed stays near one turn
    // per second however long the spin is.
    randomTime = eng::random().range(5, 8);
    eng::debugLog(std::to_string(randomTime) + " is Random Time");
    itemNumber = eng::random().range(0, static_cast<int>(prizes().size()));
    // Set before the routine starts, so the close button is refused from this moment on.
    spinning = true;
    isSpinStopped = false;
    spin_ = startRoutine(spinRoutine(static_cast<float>(randomTime), targetAngleFor(itemNumber, randomTime)));
    hooks::play(hooks::Sfx::Spinning);
}

eng::Routine SpinWheel::spinRoutine(float duration, float targetAngle) {
    spinning = true;
    hooks::play(hooks::Sfx::Spinning);
    float timer = 0;
    // Drops the full turns left from the previous spin: 1955 becomes 155. Together with the next
    // line this keeps start from 0 up to 360, so the wheel always has a forward distance to cover.
    float start = spin ? std::fmod(spin->localRotation, 360.f) : 0.f;
    if (start < 0) start += 360.f;
    const float turn = targetAngle - start;
    const eng::Ease curve = animationCurves.empty()
                                ? eng::Ease::OutCubic
                                : animationCurves[static_cast<size_t>(
                                      eng::random().range(0, static_cast<int>(animationCurves.size())))];
    while (timer < duration) {
        // From start 155 to target 1955 turn is 1800, so an eased progress of 0.5 puts the wheel
        // at 1055.
        if (spin) spin->localRotation = turn * eng::applyEase(curve, timer / duration) + start;
        timer += static_cast<float>(eng::gameClock().deltaTime());
        co_await eng::nextFrame();
    }
    isSpinStopped = true;
    // From here the prize is owed. spinning also stays true through the pause and the claim
    // dialog, until giveReward clears it.
    prizePending_ = true;
    hooks::play(hooks::Sfx::SpinStopped);
    // The loop ends without drawing progress 1, so the exact resting angle is set here.
    if (spin) spin->localRotation = targetAngle;
    // Sprites and prizes are separate lists that may differ in length, so each is checked against
    // its own size.
    if (claimRewardImage && itemNumber >= 0 && itemNumber < static_cast<int>(reward.size())) {
        claimRewardImage->sprite = reward[static_cast<size_t>(itemNumber)];
        claimRewardImage->setNativeSize();
    }
    if (claimRewardAmount && itemNumber >= 0 && itemNumber < static_cast<int>(prizes().size()))
        claimRewardAmount->text = "+" + std::to_string(prizes()[static_cast<size_t>(itemNumber)].amount);
    co_await eng::wait(1);
    if (claimRewardDialogue) {
        hooks::play(hooks::Sfx::PopUp);
        popup::open(*claimRewardDialogue, false);
    }
}

void SpinWheel::grant(int prize) {
    auto* eco = ItemsEconomy::instance();
    // The index is checked before the table is read, and without an economy object there is
    // nothing to pay into.
    if (!eco || prize < 0 || prize >= static_cast<int>(prizes().size())) return;
    const PrizeRow& p = prizes()[static_cast<size_t>(prize)];
    switch (p.kind) {
        case Prize::Gems: eco->SET_GET_TOTAL_GEMS_OF_GAME(p.amount); break;
        case Prize::Coins: eco->SET_GET_TOTAL_COINS_OF_GAME(p.amount); break;
        case Prize::NoBurn: eco->SET_GET_TOTAL_BOOST_NO_BURN(p.amount); break;
        case Prize::InstantCook: eco->SET_GET_TOTAL_BOOST_INSTANT_COOK(p.amount); break;
        case Prize::DoubleCoins: eco->SET_GET_TOTAL_BOOST_DOUBLE_COINS(p.amount); break;
        case Prize::NoAngryCustomer: eco->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(p.amount); break;
    }
    hooks::play(prize == 0 ? hooks::Sfx::CoinsAdd : hooks::Sfx::Sparkle);
}

void SpinWheel::giveReward() {
    // The claim button stays tappable while its dialog closes: one spin pays once.
    if (!prizePending_) return;
    prizePending_ = false;
    grant(itemNumber);
    hooks::play(hooks::Sfx::PopUp);
    if (claimRewardDialogue) {
        // The callback may run after the wheel is gone, so it holds a Ref and tests it before use.
        eng::Ref<SpinWheel> self(this);
        popup::close(
            *claimRewardDialogue,
            [self] {
                if (!self) return;
                if (self->claimRewardDialogue) self->claimRewardDialogue->setActive(false);
                self->clickOnCrossButton();
            },
            1.f);
    }
    // clickOnCrossButton refuses while this is set, so the callback above can close the wheel only
    // once this line has run.
    spinning = false;
    if (mainMenuUI) {
        mainMenuUI->showGems();
        mainMenuUI->showCoins();
    }
}

void SpinWheel::clickOnCrossButton() {
    // A prize drawn is paid before the wheel can close.
    if (spinning || prizePending_) return;
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopUp);
    if (!dailySpin) return;
    // Withdraws an unused spin at once, so a tap during the closing animation starts nothing.
    spinAvailable_ = false;
    // A dialog without children is animated as a whole.
    eng::GameObject& panel = dailySpin->child(0) ? *dailySpin->child(0) : *dailySpin;
    eng::tween::kill(panel);
    eng::Ref<SpinWheel> self(this);
    eng::tween::sequence()
        .append(eng::tween::scale(panel, 1.f, 0.05f))
        .append(eng::tween::scale(panel, 0.7f, 0.1f))
        .onComplete([self] {
            if (!self) return;
            if (self->dailySpin) self->dailySpin->setActive(false);
            if (self->claimRewardDialogue) self->claimRewardDialogue->setActive(false);
        });
}
