/*
 * Runs the level's pause and leave dialogs and passes HUD calls on to the widgets.
 * isEscapedPressed is set when a dialog is requested and cleared by continuing, so a second
 * request in between is ignored; leaving_ is set once the way out is final and blocks the dialogs
 * from then on. Exit closes the pause dialog and, outside a bonus level, opens the energy dialog,
 * whose yes button pays and loads the menu. loadScene() starts the load and update() follows it.
 */
#include "core/ui_manager.h"

#include "core/bonus_level.h"
#include "core/combo.h"
#include "core/dialog_tweens.h"
#include "core/game_manager.h"
#include "core/items_economy.h"
#include "core/sound_manager.h"
#include "core/targeted_script.h"
#include "core/timer_or_customer.h"
#include "platform/log.h"
#include "progression/power_up.h"
#include "services/ads_utility.h"
#include "services/custom_analytics.h"

namespace {
SoundManager* sound() { return SoundManager::instance(); }
}  // namespace

void UiMAnager::pauseGame() {
    eng::setTimeScale(0);
    // This default applies to tweens made from now on, while pauseAll() holds those already
    // running; that is why a dialog opened after the pause can move at time scale 0.
    eng::tween::setDefaultIgnoreTimeScale(true);
    eng::tween::pauseAll();
}

void UiMAnager::resumeGame() {
    eng::setTimeScale(1);
    eng::tween::setDefaultIgnoreTimeScale(false);
    eng::tween::playAll();
}

void UiMAnager::start() {
    eng::Ref<UiMAnager> self(this);
    // The handler holds a Ref and tests it, so a call that comes after this component is gone does
    // nothing.
    backgroundHandler_ = eng::Engine::get().addBackgroundHandler([self] {
        if (self) self->pauseForBackground();
    });
}

void UiMAnager::onDestroy() {
    // 0 means no handler was registered. The engine itself may already be gone at shutdown, hence
    // the second test.
    if (backgroundHandler_ && eng::Engine::exists()) eng::Engine::get().removeBackgroundHandler(backgroundHandler_);
}

void UiMAnager::pauseForBackground() {
    // A level already paused, finished or being left stays as it is, so coming to the background
    // twice opens one dialog.
    if (isEscapedPressed || leaving_ || !pauseDialogue || !gameManager || gameManager->isGameCompleted) return;
    isEscapedPressed = true;
    if (gameManager->gamePlayUI) gameManager->gamePlayUI->setActive(false);
    // Must come before the dialog opens: pauseAll() after it would freeze the opening animation
    // too. The dialog's completion calls pauseGame() again, which changes nothing more.
    pauseGame();  // at once: nothing goes on while the player is away
    openDialogAndPause(*pauseDialogue);
}

void UiMAnager::update() {
    // Comes before the back key test, whose early return would otherwise stop the loading bar on
    // most frames. Dropping load_ when done ends the polling.
    if (load_) {
        if (fillLoadingImage) fillLoadingImage->fillAmount = load_->progress;
        eng::debugLog("loading progress: " + std::to_string(load_->progress));
        if (load_->isDone) {
            eng::debugLog("load done");
            load_.reset();
        }
    }
    if (!eng::engine().input.backPressed()) return;
    if (!gameManager || gameManager->isGameCompleted || isEscapedPressed || leaving_) return;
    // Without a leave dialog the key is ignored before isEscapedPressed is set; setting it first
    // would lock out the pause button with nothing on screen to close.
    if (!energyDialogue) return;
    isEscapedPressed = true;
    if (gameManager->gamePlayUI) gameManager->gamePlayUI->setActive(false);
    if (auto* s = sound()) {
        s->buttonSound(1);
        s->popUpSound(1);
    }
    openDialogAndPause(*energyDialogue);
}

// Ends the animations of both dialogs without their completions, so that a late one never
// pauses a running level or hides a dialog opened after it.
void UiMAnager::settleDialogs() {
    for (eng::GameObject* d : {pauseDialogue.get(), energyDialogue.get()})
        if (d) eng::tween::kill(*d, false);
}

void UiMAnager::openDialogAndPause(eng::GameObject& dialog) {
    settleDialogs();
    // Only this one stays: a dialog caught closing would otherwise stay up, dead.
    for (eng::GameObject* d : {pauseDialogue.get(), energyDialogue.get()})
        if (d && d != &dialog) d->setActive(false);
    dialog::show(dialog);
    // Pausing waits for the opening animation to finish, so when a button or the back key opened
    // the dialog, the level runs on for that moment.
    dialog::open(dialog, [] { pauseGame(); });
}

void UiMAnager::clickOnPauseButton() {
    if (isEscapedPressed || leaving_ || !pauseDialogue) return;
    isEscapedPressed = true;
    if (gameManager && gameManager->gamePlayUI) gameManager->gamePlayUI->setActive(false);
    if (auto* s = sound()) {
        s->buttonSound(1);
        s->popUpSound(1);
    }
    AdsUtility::showAd(AdsUtility::kPlacementPause);
    CustomAnalytics::logDesignEvent("pause_dialog_open");
    openDialogAndPause(*pauseDialogue);
}

void UiMAnager::clickOnContineuButton(eng::GameObject& dialog) {
    // A second tap finds isEscapedPressed already false and stops here, so the dialog is not
    // closed twice.
    if (!isEscapedPressed || !dialog.activeInHierarchy()) return;
    // Has to precede resumeGame(): if the dialog is still opening, its pending completion would
    // pause the level again after the player continued.
    settleDialogs();
    if (gameManager && gameManager->gamePlayUI) gameManager->gamePlayUI->setActive(true);
    if (auto* s = sound()) {
        s->buttonSound(1);
        s->popDownSound(1);
    }
    // Cleared before the closing animation ends, so the player can pause again at once.
    // openDialogAndPause() then kills this close, and the completion below does not run.
    isEscapedPressed = false;
    resumeGame();
    eng::Ref<eng::GameObject> dlg(&dialog);
    eng::Ref<UiMAnager> self(this);
    dialog::close(dialog, [self, dlg] {
        if (!self) return;
        auto& gm = self->gameManager;
        // On a completed level the parent stays active, and only the dialog itself is hidden.
        if (dlg && !(gm && gm->isGameCompleted))
            if (auto* parent = dlg->parent()) parent->setActive(false);
        // Restarts the routine without touching the count: the current second begins anew, so a
        // clock at 12 shows 12 for another full second.
        if (self->timerOrCustomer && self->timerOrCustomer->isTimeRunning) self->timerOrCustomer->runClock();
        if (dlg) dlg->setActive(false);
        if (gm && gm->powerUps) {
            gm->powerUps->resetPositions();
            gm->powerUps->activeAnyPowerUpAvailable();
        }
    });
}

void UiMAnager::clickOnExitButton() {
    // isEscapedPressed stays true throughout, which keeps the pause button and the back key shut
    // while one dialog gives way to the other.
    if (!pauseDialogue || leaving_ || !isEscapedPressed) return;
    settleDialogs();
    CustomAnalytics::logDesignEvent("exit_from_pause");
    if (auto* s = sound()) s->buttonSound(1);
    resumeGame();
    eng::Ref<UiMAnager> self(this);
    dialog::close(*pauseDialogue, [self] {
        if (!self) return;
        if (self->pauseDialogue) self->pauseDialogue->setActive(false);
        // A bonus level is left directly, without the energy dialog and so without its cost.
        if (bonusLevelIsOn()) {
            self->leaving_ = true;
            self->loadScene(0);
            return;
        }
        if (self->energyDialogue) self->openDialogAndPause(*self->energyDialogue);
    });
}

void UiMAnager::clickOnYesEnergyButton() {
    // Leaving takes one energy, once, however often the button is tapped before the menu loads.
    if (leaving_) return;
    leaving_ = true;
    if (auto* s = sound()) {
        s->buttonSound(1);
        s->popDownSound(1);
    }
    if (auto* eco = ItemsEconomy::instance()) eco->SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
    CustomAnalytics::logDesignEvent("exit_from_energylose");
    // Time scale and the tween default belong to the engine, not to this scene; left paused, they
    // would carry over into the menu.
    resumeGame();
    if (gameManager) gameManager->resetBoosts();
    loadScene(0);
}

// Shows the dialog without pausing: no completion is passed and isEscapedPressed is not touched.
void UiMAnager::showPauseScreen() {
    if (!pauseDialogue) return;
    pauseDialogue->setActive(true);
    dialog::open(*pauseDialogue);
}

void UiMAnager::hidePauseScreen() {
    if (!pauseDialogue) return;
    eng::Ref<eng::GameObject> dlg(pauseDialogue);
    eng::tween::scale(*pauseDialogue, 1.1f, 0.05f).onComplete([dlg] {
        if (!dlg) return;
        eng::tween::scale(*dlg, 0.7f, 0.1f);
        dlg->setActive(false);
    });
}

void UiMAnager::loadScene(int sceneNumber) {
    if (loading) loading->setActive(true);
    // Clears the tweens of the scene being left before the next one starts loading.
    eng::tween::clearAll();
    std::string name = sceneNumber == 0 ? "Main Menu" : "GamePlay";
    // A missing scene still leads somewhere, so the player is not left on the loading screen.
    if (!eng::world().hasScene(name)) {
        eng::logWarning("no scene \"" + name + "\" to go to; opening the first scene instead");
        name = eng::world().firstScene();
    }
    load_ = eng::world().loadSceneAsync(name);
}

void UiMAnager::setTargetIconAndTextForCustomerOrTime(int icon, int total) {
    if (timerOrCustomer) timerOrCustomer->setTargetIconAndText(icon, total);
}
void UiMAnager::descreaseCustomerCounter() {
    if (timerOrCustomer) timerOrCustomer->subtractCustomer();
}
void UiMAnager::addSecondsTime() {
    if (timerOrCustomer) timerOrCustomer->addSecondsTime();
}
void UiMAnager::decreaseCustomer() {
    if (timerOrCustomer) timerOrCustomer->totalToDecrease = 4;
}
void UiMAnager::stopTimer() {
    if (timerOrCustomer) timerOrCustomer->stopTimer();
}
void UiMAnager::setTotalTarget(int targetKind, int total, int sideRule) {
    if (targetedScript) targetedScript->setTargetIconAndText(targetKind, total, sideRule);
}
void UiMAnager::updateTargetedBar(int progress) {
    if (targetedScript) targetedScript->addToTarget(progress);
}
void UiMAnager::adComboCoins(int coins) {
    if (combo) combo->doComboOn(coins);
}
int UiMAnager::getComboCoins() { return combo ? combo->getComboCoins() : 0; }
// Called by the clock's routine when it reaches zero; the level controller decides what follows.
void UiMAnager::timeEndOfLevel() {
    if (gameManager) gameManager->timeEndOfLevel();
}

void TableDecider::awake() {
    auto* eco = ItemsEconomy::instance();
    // gpNumber 1, or no economy, gives index 0; 2 and above give index 1. The table not picked is
    // never hidden here, so it keeps the state the scene gave it.
    size_t pick = eco && eco->gpNumber > 1 ? 1 : 0;
    if (pick < tables.size() && tables[pick]) tables[pick]->setActive(true);
}
