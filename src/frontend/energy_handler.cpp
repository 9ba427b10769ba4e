/*
 * Runs the energy refill countdown of the menu and sells a full bar for gems. calculateEnergy
 * restores the time left from the store, less the time spent away, and passes on to showEnergy,
 * which chooses what to display and starts the countdown if energy is missing. A finished
 * countdown and a purchase both end in coomonthingsOnEnergyTimerUp, which fills the bar. The steps
 * share minForCountDown and secForCountDown, and saveEnergyValuesOnApllicationQuit has to run
 * before the process ends for the time left to survive.
 */
#include "frontend/energy_handler.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "frontend/dialog_anim.h"
#include "frontend/localized_text_assets.h"
#include "frontend/main_menu_ui.h"
#include "frontend/menu_hooks.h"
#include "platform/engine.h"
#include "platform/json.h"
#include "platform/log.h"

namespace {
using GC = GameConstants;
eng::Prefs& store() { return eng::prefs(); }

// Ten years either way of now is as far as a set-back clock or a long break can reach; beyond
// that the differences below stop fitting the counters they feed.
constexpr int64_t kClockSlackMillis = 10LL * 366 * 24 * 3600 * 1000;

// A stored clock value; `fallback` when it is missing, not a number or out of reach of now.
int64_t storedClock(std::string_view key, int64_t fallback, int64_t now) {
    // Clock values are stored as text because milliseconds since a distant epoch do not fit an
    // int. A missing or unreadable value falls back silently; only a number out of range is
    // logged.
    const std::string text = store().getString(key, "");
    auto v = eng::json::parseInt64(text);
    if (!v) return fallback;
    if (*v >= now - kClockSlackMillis && *v <= now + kClockSlackMillis) return *v;
    eng::logWarning("EnergyHandler: stored " + std::string(key) + " = " + text + " is out of range; using " +
                    std::to_string(fallback));
    return fallback;
}

int clampToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

void setText(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (t) t->text = s;
}
void show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}
void showParentOf(const eng::Ref<eng::Text>& t, bool on) {
    if (t && t->gameObject().parent()) t->gameObject().parent()->setActive(on);
}
}  // namespace

int64_t EnergyHandler::nowMillis() { return eng::wallClock().localTicksMillis(); }

int EnergyHandler::energy() const {
    auto* eco = ItemsEconomy::instance();
    return eco ? eco->SET_GET_TOTAL_ENERGY_OF_GAME() : 0;
}

void EnergyHandler::stopCountdown() {
    if (countdown_) stopRoutine(countdown_);
    countdown_ = {};
}

void EnergyHandler::calculateEnergy() {
    auto* eco = ItemsEconomy::instance();
    if (energy() < 0) {
        // Energy never goes below 0 in play; a negative count is a damaged store.
        eng::logWarning("EnergyHandler: stored energy " + std::to_string(energy()) + " is negative; using 0");
        store().setInt(GC::totalEnergy, 0);
    }
    // Given once per store, guarded by the flag. It follows the repair above so that the starting
    // energy is added to 0 and not to a negative count.
    if (store().getInt(GC::firstTimeGiveAssets, 0) == 0) {
        store().setInt(GC::firstTimeGiveAssets, 1);
        if (eco) eco->SET_GET_TOTAL_ENERGY_OF_GAME(energyBuyAndAdd);
    }
    if (store().getInt(GC::isTimerRunningForEnergy, 0) == 1) {
        currentMiliSeconds = nowMillis();
        // No stored quit time means the process ended without closing the menu: count no time away.
        storedMiliSeconds = storedClock(GC::energyTimeInMiliSecondsToStore, currentMiliSeconds, currentMiliSeconds);
        int64_t secondsLeft = store().getInt(GC::energyTimeToStore, 0);
        if (store().getInt(GC::isEnergyTimeInMiliSecondsStoreForDifference, 0) == 1) {
            const int64_t start = storedClock(GC::energyTimeInMiliSecondsForDifference, 120, currentMiliSeconds);
            diffMiliSecondsForAddingEnergy = currentMiliSeconds - start;
            // Whole minutes since the timer was last set, for example 150000 ms gives 2.
            // calculateTimerForRefillEnergy takes them off a newly computed time.
            minDiffForAddingEnergytime = clampToInt(diffMiliSecondsForAddingEnergy / 60000);
        } else {
            minDiffForAddingEnergytime = 0;
        }
        // Only the time away is taken off what was left at quit: 300 seconds stored and 100
        // seconds away leave 200, shown as 3:20.
        secondsLeft -= (currentMiliSeconds - storedMiliSeconds) / 1000;
        // With both parts at 0 the countdown shows 0:0 for a second and then fills the bar.
        if (secondsLeft <= 0) {
            minForCountDown = 0;
            secForCountDown = 0;
        } else {
            minForCountDown = clampToInt(secondsLeft / 60);
            secForCountDown = static_cast<int>(secondsLeft % 60);
        }
    }
    // showEnergy does not stop a running countdown when the bar is full, so it has to be stopped
    // here.
    stopCountdown();
    showEnergy();
}

void EnergyHandler::showEnergy() {
    const int e = energy();
    const int m = energyBuyAndAdd;
    if (e != 0) {
        if (e < m) {
            // energyDownStatus holds the energy for which the time was last computed. Without this
            // test each call would compute it afresh and lose the time already restored or counted
            // down.
            if (e != store().getInt(GC::energyDownStatus, 0)) {
                store().setInt(GC::energyDownStatus, e);
                calculateTimerForRefillEnergy();
            }
            stopCountdown();
            countdown_ = startRoutine(counterStartForRefillEnergy());
        }
        showEnergyOnScreen();
    } else {
        // At zero energy this flag does the same job: the time is computed once, and the flag is
        // cleared when the countdown ends or the bar is filled.
        if (store().getInt(GC::isCurrentTimeSavedForEnergy, 0) == 0) {
            store().setInt(GC::isCurrentTimeSavedForEnergy, 1);
            calculateTimerForRefillEnergy();
        }
        stopCountdown();
        countdown_ = startRoutine(counterStartForEnergy());
        showParentOf(textForEnergy, false);
        showParentOf(textForEnergyTimer, true);
    }
}

// Charges energyRefillTimer minutes for each missing unit, less the minutes already passed: at 10
// minutes a unit, 3 missing and 4 passed, 26 remain. The product is formed in 64 bits so it cannot
// overflow before the clamp.
void EnergyHandler::calculateTimerForRefillEnergy() {
    minForCountDown =
        clampToInt(int64_t{energyRefillTimer} * (energyBuyAndAdd - energy()) - int64_t{minDiffForAddingEnergytime});
    store().setString(GC::energyTimeInMiliSecondsForDifference, std::to_string(nowMillis()));
    store().setInt(GC::isEnergyTimeInMiliSecondsStoreForDifference, 1);
    store().setInt(GC::isTimerRunningForEnergy, 1);
}

void EnergyHandler::saveEnergyValuesOnApllicationQuit() {
    // The engine is tested first so that the store is not reached once the engine is gone.
    if (!eng::Engine::exists() || store().getInt(GC::isTimerRunningForEnergy, 0) != 1) return;
    store().setString(GC::energyTimeInMiliSecondsToStore, std::to_string(nowMillis()));
    // Stored as seconds in one number, so 4:20 becomes 260; calculateEnergy splits it again.
    store().setInt(GC::energyTimeToStore, clampToInt(60 * int64_t{minForCountDown} + secForCountDown));
}

eng::Routine EnergyHandler::counterStartForRefillEnergy() { return countdown(false); }
eng::Routine EnergyHandler::counterStartForEnergy() { return countdown(true); }

// The first pass shows the time as it stands; later passes test for the end and borrow a minute
// when the seconds run out. From 1:2 it shows 1:2, 1:1, then 0:60 down to 0:1. With onBar the time
// also replaces the energy number on the bar.
eng::Routine EnergyHandler::countdown(bool onBar) {
    bool first = true;
    for (;;) {
        if (!first) {
            if (minForCountDown <= 0 && secForCountDown <= 0) break;
            if (secForCountDown <= 0) {
                --minForCountDown;
                secForCountDown = 60;
            }
        }
        first = false;
        const std::string time = std::to_string(minForCountDown) + ":" + std::to_string(secForCountDown);
        setText(textForEnergyRefillTimer, " : " + time);
        if (onBar) setText(textForEnergyTimer, time);
        --secForCountDown;
        co_await eng::wait(1);
    }
    store().setInt(GC::isCurrentTimeSavedForEnergy, 0);
    setText(textForEnergyRefillTimer, " : ---");
    if (onBar) setText(textForEnergyTimer, "0:0");
    // Cleared before the call below, which reaches stopCountdown; with the handle still set, this
    // routine would stop itself while running.
    countdown_ = {};
    coomonthingsOnEnergyTimerUp();
}

void EnergyHandler::showEnergyOnScreen() {
    if (energyForShowOnBar) popup::pop(*energyForShowOnBar);
    showParentOf(textForEnergy, true);
    setText(textForEnergy, std::to_string(energy()));
    showParentOf(textForEnergyTimer, false);
}

void EnergyHandler::coomonthingsOnEnergyTimerUp() {
    // Both flags are cleared before the bar is filled, because setFullEnergy ends in showEnergy,
    // which may start a new timer and set them again.
    store().setInt(GC::isEnergyTimeInMiliSecondsStoreForDifference, 0);
    store().setInt(GC::isTimerRunningForEnergy, 0);
    setFullEnergy();
    if (mainMenuUI) mainMenuUI->showGems();
}

void EnergyHandler::setFullEnergy() {
    stopCountdown();
    store().setInt(GC::isCurrentTimeSavedForEnergy, 0);
    store().setInt(GC::differenceMinSavedForEnergy, 0);
    if (auto* eco = ItemsEconomy::instance()) {
        // The argument is an amount to add, so the gap is passed: with a full bar of 5 and 2 left,
        // that is 3.
        eco->SET_GET_TOTAL_ENERGY_OF_GAME(energyBuyAndAdd - eco->SET_GET_TOTAL_ENERGY_OF_GAME());
        // Remembering the full count makes the next unit spent look like a change, so showEnergy
        // computes a new time for it.
        store().setInt(GC::energyDownStatus, eco->SET_GET_TOTAL_ENERGY_OF_GAME());
    }
    hooks::play(hooks::Sfx::ItemUnlock);
    showEnergy();
}

void EnergyHandler::clickOnBuyEnergyDialogue() {
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopUp);
    const int e = energy();
    const int m = energyBuyAndAdd;
    if (e < m) {
        const int cost = gemsPerEnergy * (m - e);
        auto* eco = ItemsEconomy::instance();
        const int gems = eco ? eco->SET_GET_TOTAL_GEMS_OF_GAME() : 0;
        if (energyBuyInfo) {
            // buyStatus carries the outcome to the buy button: 0 means the gems suffice and the
            // label shows the price, 1 leads to the shop.
            if (gems < cost) {
                energyBuyInfo->text = "Buy";
                if (auto* loc = energyBuyInfo->gameObject().getComponent<LocalizedTextAssets>()) loc->updateText();
                buyStatus = 1;
            } else {
                energyBuyInfo->text = std::to_string(cost);
                buyStatus = 0;
            }
        } else {
            buyStatus = gems < cost ? 1 : 0;
        }
        show(buyButtonOfBuyEnergy, true);
        show(fullEnergyText, false);
    } else {
        setText(textForEnergyRefillTimer, " : ---");
        show(fullEnergyText, true);
        show(buyButtonOfBuyEnergy, false);
    }
    if (energyBuyDialogue) popup::open(*energyBuyDialogue);
}

void EnergyHandler::clickOnBuyEnergyButton() {
    auto* eco = ItemsEconomy::instance();
    if (buyStatus == 0 && eco) {
        // Worked out again because energy or gems may have changed while the dialogue was open,
        // for instance when the countdown filled the bar.
        const int missing = energyBuyAndAdd - eco->SET_GET_TOTAL_ENERGY_OF_GAME();
        const int cost = gemsPerEnergy * missing;
        // A full bar is never charged (a negative price would pay gems), and gems never go
        // below 0: with too few the shop opens after all.
        if (missing > 0 && eco->SET_GET_TOTAL_GEMS_OF_GAME() < cost) {
            buyStatus = 1;
        } else if (missing > 0) {
            eco->SUBTRACT_TOTAL_GEMS_OF_GAME(cost);
            coomonthingsOnEnergyTimerUp();
        }
    }
    if (buyStatus == 1 && shopDialogue) popup::open(*shopDialogue);
    closeEnergyDialogue(buyStatus);
}

void EnergyHandler::closeEnergyDialogue(int number) {
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopUp);
    if (!energyBuyDialogue) return;
    eng::Ref<eng::GameObject> dlg = energyBuyDialogue;
    eng::Ref<eng::GameObject> shop = shopDialogue;
    // The callback captures Refs and not this, so it does not depend on the handler. popup::close
    // runs it only while the dialogue exists, so dlg can be used without a test. After a switch to
    // the shop, the parent stays up if the shop sits in it.
    popup::close(*dlg, [dlg, number, shop] {
        if (number == 0 && dlg->parent()) dlg->parent()->setActive(false);
        if (number != 0) popup::leaveOverlay(*dlg, shop.get());
        dlg->setActive(false);
    });
}

void EnergyHandler::clickOnCrossOfDialogues(eng::GameObject& dlg) {
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopUp);
    popup::closeAndHide(dlg);
}
