// The level controller: how a level ends.
#include <string>

#include "core/customer_manager.h"
#include "core/dialog_tweens.h"
#include "core/game_constants.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "frontend/offer_pack_manager.h"
#include "progression/game_complete.h"
#include "progression/power_up.h"
#include "progression/tutorial.h"
#include "services/ads_utility.h"
#include "services/custom_analytics.h"

// Decides how a level ends and keeps it from being decided twice. The delayed check and the
// time-out verdict lead to commonThingsOnGameComplete, which compares progress with the target and
// picks success, the offer to continue or failure. A broken side rule takes its own path through
// sideTargetFail, with no offer. The flags isGameCompleted, isSucceeded and levelFailed_ keep
// these paths apart, as their routines may be waiting at the same time. A success may pass through
// the rate dialog, whose answer then hands over to GameComplete.
eng::Routine GameManager::commonThingsOnGameComplete(float waitSeconds) {
    co_await eng::wait(waitSeconds);
    if ((customersInOut >= totalCustomersOfLevel || isTimeOut) && !isGameCompleted) {
        if (uiManager) uiManager->stopTimer();
        commonThingsOnGameComplete();
    }
}

void GameManager::timeEndOfLevel() {
    // Set before the customers are reset, so that sendNextCustomer already refuses replacements.
    // The verdict waits 5 seconds and reads the counters after that, so payments that land
    // meanwhile still count.
    isTimeOut = true;
    if (customerManager) customerManager->resetCustomer();
    startRoutine(timeOutVerdict());
}

eng::Routine GameManager::timeOutVerdict() {
    co_await eng::wait(5);
    co_await commonThingsOnGameComplete(0.f);
}

void GameManager::commonThingsOnGameComplete() {
    showGems();
    showCoins();
    if (gamePlayUI) gamePlayUI->setActive(false);
    if (uiManager) uiManager->stopTimer();
    if (auto* t = Tutorial::instance()) t->offTutorial();
    isWarningDialogueClicked = false;
    if (isGameCompleted) return;
    int progress = 0, target = 0;
    bool known = true;
    switch (currentTask) {
        case 0: progress = currentCoins, target = targetLCoins; break;
        case 1: progress = serveDishes, target = targetLDishes; break;
        case 2: progress = thumbsUp, target = targetLThumbsUp; break;
        default: known = false; break;
    }
    if (known) {
        // Reaching the target exactly is a success: 500 of 500 coins completes the level, 499 does
        // not.
        if (progress < target)
            doLevelFailOrShowWarningdialogue();
        else
            levelCompleted();
    }
    if (powerUps) powerUps->resetPowerUps();
    // Holds off other pending checks while the offer is open; a purchase sets it back to false.
    isGameCompleted = true;
    if (customerManager) customerManager->resetCustomer();
}

void GameManager::doLevelFailOrShowWarningdialogue() {
    if (sideTargetStatus)
        failLevel();
    else
        showWarningDialogue();
}

void GameManager::failLevel() {
    // One fail per level: the energy is taken and the coins credited once.
    if (levelFailed_) return;
    levelFailed_ = true;
    if (gameComplete) gameComplete->levelFailed();
}

void GameManager::levelCompleted() {
    // Set first, so that neither a side rule reported from now on nor a failure still waiting in
    // sideTargetFail can overturn the success.
    isSucceeded = true;
    auto& prefs = eng::prefs();
    int a = prefs.getInt(GameConstants::dialogueCounter, 0);
    // From a counter of 0, five completions raise it to 5 and the sixth asks for a rating. The
    // counter is then stored as 1, so after a "not now" the fifth completion from there asks
    // again. With callRateDialogue at 1 the counter runs past 5 and the question stays away.
    if (a == 5 && prefs.getInt(GameConstants::callRateDialogue, 0) == 0) {
        callRateDialogue();
        a = 0;
    } else {
        // The stored flag flips on each pass, so completions alternate between the large banner
        // and the standard banner with an offer pack.
        if (prefs.getInt(GameConstants::adsCounterForLevelComplete, 0) == 1) {
            prefs.setInt(GameConstants::adsCounterForLevelComplete, 0);
            AdsUtility::showBanner(AdsUtility::kPlacementSuccess, MyBannerViewEnum::Large);
        } else {
            AdsUtility::showBanner(AdsUtility::kPlacementGameplay, MyBannerViewEnum::Standard);
            prefs.setInt(GameConstants::adsCounterForLevelComplete, 1);
            if (offerPackMAnager) offerPackMAnager->showAvailabeOfferPack(true);
        }
        if (gameComplete) gameComplete->levelCompleted();
    }
    prefs.setInt(GameConstants::dialogueCounter, a + 1);
    if (textForCoins)
        if (auto* parent = textForCoins->gameObject().parent())
            if (auto* bar = parent->parent()) bar->setActive(false);
}

void GameManager::callRateDialogue() {
    if (!rateDialogue) return;
    dialog::show(*rateDialogue);
    // Game time stops once the dialog has opened, and the answer starts it again. GameComplete
    // hears of the success after that answer, not from levelCompleted.
    dialog::open(*rateDialogue, [] { eng::setTimeScale(0); });
}

void GameManager::clickOnLikeButton() {
    if (rateAnswered_) return;
    // This answer and the dislike both store 1, which ends the asking; "not now" leaves the flag
    // alone, so the question can return.
    eng::prefs().setInt(GameConstants::callRateDialogue, 1);
    AdsUtility::openRateApp();
    commonThingsOnRateDialogue("Like Button Pressed from Rate Dialogue");
}

void GameManager::clickOnDontLikeButton() {
    if (rateAnswered_) return;
    eng::prefs().setInt(GameConstants::callRateDialogue, 1);
    AdsUtility::sendFeedbackEmail(supportEmail);
    commonThingsOnRateDialogue("Don't Like Button Pressed from Rate Dialogue");
}

void GameManager::clickOnNotNow() {
    if (rateAnswered_) return;
    commonThingsOnRateDialogue("Not Now Button Pressed from Rate Dialogue");
}

void GameManager::commonThingsOnRateDialogue(const std::string& text) {
    // Blocks all three buttons during the closing tween. A second answer would flip the banner
    // flag again and report the success twice.
    rateAnswered_ = true;
    eng::setTimeScale(1);
    CustomAnalytics::logDesignEvent(text + "_gameplay");
    if (auto* s = SoundManager::instance()) s->buttonSound(1);
    if (!rateDialogue) return;
    eng::Ref<GameManager> self(this);
    eng::tween::scale(*rateDialogue, 0.5f, 0.05f).onComplete([self] {
        if (!self) return;
        if (self->rateDialogue) self->rateDialogue->setActive(false);
        auto& prefs = eng::prefs();
        if (prefs.getInt(GameConstants::adsCounterForLevelComplete, 0) == 1) {
            prefs.setInt(GameConstants::adsCounterForLevelComplete, 0);
            AdsUtility::showBanner(AdsUtility::kPlacementSuccess, MyBannerViewEnum::Large);
        } else {
            prefs.setInt(GameConstants::adsCounterForLevelComplete, 1);
            if (self->offerPackMAnager) self->offerPackMAnager->showAvailabeOfferPack(true);
        }
        if (self->gameComplete) self->gameComplete->levelCompleted();
    });
}

void GameManager::setSideTargetStatus(int sideRuleNumber) {
    if (isGameCompleted || isSucceeded) return;
    if (sideTarget == 0 || sideRuleNumber != sideTarget) {
        // A breach of another rule changes nothing, and never clears the level's own breach.
        return;
    }
    // Only the first breach of the level's rule fails the level.
    if (sideTargetStatus) return;
    sideTargetStatus = true;
    if (customerManager) customerManager->resetCustomer();
    startRoutine(sideTargetFail());
}

eng::Routine GameManager::sideTargetFail() {
    co_await eng::wait(4);
    // A delayed check may have run during the 4 seconds. If it found the target reached, the
    // success stands; if it failed the level, failLevel below does nothing more.
    if (isSucceeded) co_return;
    if (powerUps) powerUps->resetPowerUps();
    if (gamePlayUI) gamePlayUI->setActive(false);
    // The level is decided: a clock running out meanwhile gives no second outcome.
    isGameCompleted = true;
    failLevel();
}

void GameManager::bunusLevelOver() {
    // A bonus level ends once; later strikes grant nothing more.
    if (bonusEnded_) return;
    bonusEnded_ = true;
    if (gameComplete) gameComplete->levelOver();
}
