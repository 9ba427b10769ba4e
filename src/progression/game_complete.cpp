#include "progression/game_complete.h"

#include "core/dialog_tweens.h"
#include "core/game_constants.h"
#include "core/game_manager.h"
#include "core/items_economy.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "frontend/daily_task_manager.h"
#include "frontend/offer_pack_manager.h"
#include "progression/achievement_manager.h"
#include "services/ads_utility.h"

namespace {

std::string progressLine(const GameManager& gm) {
    switch (gm.currentTask) {
        case 0: return "Coins " + std::to_string(gm.currentCoins) + "/" + std::to_string(gm.targetLCoins);
        case 1: return "Dishes " + std::to_string(gm.serveDishes) + "/" + std::to_string(gm.targetLDishes);
        case 2: return "Thumbs up " + std::to_string(gm.thumbsUp) + "/" + std::to_string(gm.targetLThumbsUp);
        default: return "";
    }
}

std::string levelLine(const GameManager& gm) {
    return "Level " + std::to_string(gm.levelNumber) + " - " + std::to_string(gm.subLevelNumber + 1);
}

}  // namespace

void GameComplete::openPanel(eng::GameObject& panel, bool freeze) {
    dialog::show(panel);
    dialog::open(panel, [freeze] {
        if (!freeze) return;
        eng::setTimeScale(0);
        eng::tween::pauseAll();
    });
}

void GameComplete::levelCompleted() {
    auto& prefs = eng::prefs();
    if (prefs.getInt(GameConstants::isLevelCompleted, 0) != 0) return;
    prefs.setInt(GameConstants::isLevelCompleted, 1);
    GameManager* gm = gameManager.get();
    int job = gm ? gm->subLevelNumber : 0;
    randomGemsToAdd = job == 0 ? 2 : job == 1 ? 3 : 5;
    auto* eco = ItemsEconomy::instance();
    if (eco) eco->SET_GET_TOTAL_GEMS_OF_GAME(randomGemsToAdd);
    if (gm) {
        gm->showGems();
        gm->showCoins();
        int n = gm->levelNumber;
        prefs.setInt(std::string(GameConstants::levelNumber) + std::to_string(n + 1), 1);
        prefs.setInt(std::string(GameConstants::levelNumber) + std::string(GameConstants::subLevels) +
                         std::to_string(n),
                     job + 1);
        prefs.setInt(std::string(GameConstants::keyGot) + std::to_string(n), gm->targetLKeys);
    }
    if (auto* s = SoundManager::instance()) {
        s->stopMusic();
        s->levelCompleteSound(1);
    }
    if (gm && levelCompleteText)
        levelCompleteText->text = "Well done!\n" + levelLine(*gm) + "\n" + progressLine(*gm) + "\n+" +
                                  std::to_string(gm->_coinsEarned) + " coins   +" + std::to_string(randomGemsToAdd) +
                                  " gems";
    if (levelCompleteDialogue) openPanel(*levelCompleteDialogue, false);
    ItemsTrashedCounterAcheivement();
    if (eco && gm) eco->SET_GET_TOTAL_COINS_OF_GAME(gm->_coinsEarned);
}

void GameComplete::levelFailed() {
    if (auto* am = achievementManager::instance()) {
        am->data.statistics.levels_failed += 1;
        am->saveData();
    }
    GameManager* gm = gameManager.get();
    if (eng::prefs().getInt(GameConstants::isLevelCompleted, 0) == 0 && gm && gm->offerPackMAnager)
        gm->offerPackMAnager->showAvailabeOfferPack(true);
    auto* eco = ItemsEconomy::instance();
    if (eco) eco->SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
    if (auto* s = SoundManager::instance()) {
        s->stopMusic();
        s->levelFailSound(1);
    }
    if (gm && levelFailText)
        levelFailText->text = "Level failed\n" + levelLine(*gm) + "\n" + progressLine(*gm) + "\n+" +
                              std::to_string(gm->_coinsEarned) + " coins";
    ItemsTrashedCounterAcheivement();
    if (eco && gm) eco->SET_GET_TOTAL_COINS_OF_GAME(gm->_coinsEarned);
    if (levelFailDialogue) openPanel(*levelFailDialogue, true);
    AdsUtility::showAd(AdsUtility::kPlacementFailure);
    AdsUtility::showBanner(AdsUtility::kPlacementGameplay, MyBannerViewEnum::Standard);
    if (gm) {
        gm->showGems();
        gm->showCoins();
    }
}

void GameComplete::levelOver() {
    GameManager* gm = gameManager.get();
    if (auto* s = SoundManager::instance()) {
        s->stopMusic();
        s->levelFailSound(1);
    }
    if (gm && eng::prefs().getInt(GameConstants::bunusLevelCheck, 0) == 1 && gm->currentCoins >= 1000) {
        gems = gm->currentCoins / 1000 * 5;
        if (auto* eco = ItemsEconomy::instance()) eco->SET_GET_TOTAL_GEMS_OF_GAME(gems);
    }
    AdsUtility::showAd(AdsUtility::kPlacementFailure);
    AdsUtility::showBanner(AdsUtility::kPlacementGameplay, MyBannerViewEnum::Standard);
    if (gm && levelOverText)
        levelOverText->text = "Bonus level over\n" + std::to_string(gm->currentCoins) + " coins\n+" +
                              std::to_string(gems) + " gems";
    if (levelOverDialogue) openPanel(*levelOverDialogue, true);
    if (gm) {
        gm->showGems();
        gm->showCoins();
    }
}

void GameComplete::ItemsTrashedCounterAcheivement() {
    GameManager* gm = gameManager.get();
    if (!gm) return;
    if (auto* am = achievementManager::instance()) {
        am->data.statistics.items_trashed += gm->_trashedCount;
        am->saveData();
    }
    if (auto* tasks = DailyTaskManager::instance()) tasks->TrashDishes(gm->_trashedCount);
}

void GameComplete::clickOnReplay() {
    if (gameManager) {
        eng::prefs().setInt(GameConstants::shouldTargetScreenOn, 1);
        eng::prefs().setInt(GameConstants::shouldLevelScreenActive, 1);
    }
    leave();
}

void GameComplete::clickOnHome() {
    eng::prefs().setInt(GameConstants::shouldLevelScreenActive, 0);
    leave();
}

void GameComplete::clickOnNext() {
    eng::prefs().setInt(GameConstants::shouldLevelScreenActive, 1);
    leave();
}

void GameComplete::leave() {
    if (leaving_) return;
    leaving_ = true;
    eng::setTimeScale(1);
    eng::tween::playAll();
    if (auto* s = SoundManager::instance()) s->buttonSound(1);
    startRoutine(Load());
}

eng::Routine GameComplete::Load() {
    if (gameManager && gameManager->uiManager && gameManager->uiManager->loading)
        gameManager->uiManager->loading->setActive(true);
    co_await eng::wait(0);
    if (gameManager) gameManager->changeScene(0);
}
