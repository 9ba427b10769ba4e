// The level controller: set-up, customer sending and scoring.
#include "core/game_manager.h"

#include <algorithm>

#include "core/bonus_level.h"
#include "core/customer_manager.h"
#include "core/game_constants.h"
#include "core/items_economy.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "frontend/shop.h"
#include "progression/achievement_manager.h"
#include "progression/power_up.h"
#include "services/ads_utility.h"
#include "services/custom_analytics.h"

// Sets up a level and feeds it with customers while the score grows. start runs playGame, which
// copies the job from ItemsEconomy into members, switches the matching kitchen on and starts
// either the tutorial or the opening series of sends. From then on sendNextCustomer counts a
// customer out and sends the next order, and outside bonus levels each send also starts a delayed
// check for the end of the level. Payments arrive through getAndSetTargetesThing and move the
// counter that matches currentTask. The job has to be copied first, because the later set-up steps
// and the sends read the copies.
bool GameManager::isBonusLevel() const { return bonusLevelIsOn(); }

void GameManager::start() {
    playGame();
    startRoutine(playAnimationOfAdButton());
    showCoins();
    showGems();
    if (shopDialogue)
        if (auto* shop = shopDialogue->getComponent<Shop>()) {
            shop->checkForRemoveAdButton();
            shop->CheckForWhyAdsDialogue();
        }
    eng::prefs().setInt(GameConstants::isLevelCompleted, 0);
    if (auto* am = achievementManager::instance()) {
        countOne(am->data.statistics.levels_tried);
        am->saveData();
    }
    AdsUtility::hideBanner(MyBannerViewEnum::Standard);
    AdsUtility::hideBanner(MyBannerViewEnum::Large);
}

void GameManager::onDisable() {
    // Leaving the level: the play counts kept in memory reach the file.
    if (auto* am = achievementManager::instance()) am->saveIfChanged();
    AdsUtility::hideBanner(MyBannerViewEnum::Standard);
    AdsUtility::hideBanner(MyBannerViewEnum::Large);
}

void GameManager::playGame() {
    isGameCompleted = false;
    auto* eco = ItemsEconomy::instance();
    if (eco) {
        levelNumber = eco->levelNumber;
        subLevelNumber = eco->subLevelNumber;
        targetLTime = eco->targetTime;
        targetLDishes = eco->targetDishes;
        targetLThumbsUp = eco->targetThumbsUp;
        targetLCoins = eco->targetCoins;
        targetLKeys = eco->targetKeys;
        gpNumber = eco->gpNumber;
        targetLCustomerTime = eco->targetCustomerTime;
        totalCustomersOfLevel = eco->totalCustomerOfLevel;
        sideTarget = eco->sideTarget;
    }
    if (auto* s = SoundManager::instance())
        if (gpNumber >= 0 && gpNumber < static_cast<int>(s->gamePlayMusic.size())) s->changeTrack(s->gamePlayMusic[gpNumber]);

    const std::vector<int> noUnlocks;
    const auto& unlocks = eco ? eco->unlockItemNumbers : noUnlocks;
    // Sized up front so that the loop below can store by index. A number without a scene object is
    // still recorded here.
    unlockItemNumber.assign(unlocks.size(), 0);
    if (gpNumber >= 0 && gpNumber < static_cast<int>(bg.size()) && bg[gpNumber]) bg[gpNumber]->setActive(true);
    // Reads levelNumber and subLevelNumber, so it has to come after the copy above.
    doOffClicksOfObjectsForTutorial();
    for (size_t i = 0; i < gplays.size(); ++i)
        if (gplays[i]) gplays[i]->setActive(static_cast<int>(i) == gpNumber);
    for (size_t i = 0; i < unlocks.size(); ++i) {
        int n = unlocks[i];
        unlockItemNumber[i] = n;
        // A number the scene has no object for unlocks nothing.
        if (n < 0 || n >= static_cast<int>(unlockItemsbyLevel.size()) || !unlockItemsbyLevel[n]) continue;
        auto& item = unlockItemsbyLevel[n];
        eng::prefs().setInt(std::string(GameConstants::unlockItemWithName) + item->name, 1);
        item->setActive(true);
    }
    if (customerManager) customerManager->setTotalTimeOfCustomer(targetLCustomerTime);

    int kind = -1, total = 0;
    // The first target of at least 1 wins, in the order coins, dishes, thumbs-up: 0 coins, 12
    // dishes and 5 thumbs-up give kind 1 with a total of 12. With no target set, kind stays -1 and
    // both currentTask and the HUD target are left alone.
    if (targetLCoins >= 1)
        kind = 0, total = targetLCoins;
    else if (targetLDishes >= 1)
        kind = 1, total = targetLDishes;
    else if (targetLThumbsUp >= 1)
        kind = 2, total = targetLThumbsUp;
    if (kind >= 0) {
        currentTask = kind;
        if (uiManager) uiManager->setTotalTarget(kind, total, sideTarget);
    }

    // warningNumber later selects the wording of the offer to continue and what a purchase gives
    // back: time or customers.
    if (targetLTime >= 1) {
        warningNumber = 0;
        if (uiManager) uiManager->setTargetIconAndTextForCustomerOrTime(0, targetLTime);
    } else {
        warningNumber = 1;
        if (uiManager) uiManager->setTargetIconAndTextForCustomerOrTime(1, totalCustomersOfLevel);
    }

    bool tutorialLevel = std::find(std::begin(GameConstants::levelNumberForTutorial),
                                   std::end(GameConstants::levelNumberForTutorial),
                                   levelNumber) != std::end(GameConstants::levelNumberForTutorial);
    // The tutorial opening is chosen on every play of sub-level 0; the key stored by
    // doOffClicksOfObjectsForTutorial has no say in it. It sends one customer where the normal
    // opening sends four.
    if (tutorialLevel && subLevelNumber == 0)
        startTutorialRoutine();
    else
        startSendingCustomerRoutine();

    if (powerUps) powerUps->activeAnyPowerUpAvailable();
    UpgradeItemsAllItems();

    if (isBonusLevel()) {
        if (bonusLevelHeader) bonusLevelHeader->setActive(true);
        // With the flag at 0 the play costs 1 energy and sets the flag; while the flag stays 1, a
        // play costs 5 gems.
        if (eng::prefs().getInt(GameConstants::gemsForBunusLevelPlay, 0) == 1) {
            if (eco) eco->SUBTRACT_TOTAL_GEMS_OF_GAME(5);
        } else {
            eng::prefs().setInt(GameConstants::gemsForBunusLevelPlay, 1);
            if (eco) eco->SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
        }
    }
    CustomAnalytics::logLevelStarted(std::to_string(levelNumber), std::to_string(subLevelNumber));
}

void GameManager::doOffClicksOfObjectsForTutorial() {
    for (int level : GameConstants::levelNumberForTutorial) {
        if (level != levelNumber) continue;
        // One key per tutorial level: the clicks are turned off on the first play of its sub-level
        // 0 and stay on for replays.
        std::string key = std::string(GameConstants::tutorialLevel1Status) + std::to_string(level);
        if (subLevelNumber != 0 || eng::prefs().getInt(key, 0) != 0) return;
        eng::prefs().setInt(key, 1);
        for (auto& obj : objectsForTutorial)
            if (obj)
                if (auto* img = obj->getComponent<eng::Image>()) img->raycastTarget = false;
        return;
    }
}

void GameManager::startTutorialRoutine() { startRoutine(startTutorial()); }
void GameManager::startSendingCustomerRoutine() { startRoutine(startSendingCustomer()); }

eng::Routine GameManager::startTutorial() {
    co_await eng::wait(3);
    commonThingsOnCustomerSend();
}

// Four sends, at 3, 8, 15 and 24 seconds after the start, since each wait begins when the previous
// send is done. A new round of a bonus level and a purchase of more time or customers run this
// series again.
eng::Routine GameManager::startSendingCustomer() {
    co_await eng::wait(3);
    commonThingsOnCustomerSend();
    co_await eng::wait(5);
    commonThingsOnCustomerSend();
    co_await eng::wait(7);
    commonThingsOnCustomerSend();
    co_await eng::wait(9);
    commonThingsOnCustomerSend();
}

void GameManager::commonThingsOnCustomerSend() {
    // The counter also rises for calls that have nobody left to send. With 10 customers, four
    // opening sends and 10 departures bring it to 14, and calls 11 to 14 just start the end check.
    // The offer of more customers relies on this surplus when it winds the counter back.
    customerCounter += 1;
    bool bonus = isBonusLevel();
    if (customerCounter <= totalCustomersOfLevel) {
        if (uiManager) uiManager->descreaseCustomerCounter();
        // Has to follow the increment and precede the send: it fills idsOfOrders by the new
        // counter value.
        prePareOrder();
        if (customerManager) customerManager->sendCustomerWithOrder(idsOfOrders, currentTask);
    } else if (bonus) {
        // A bonus level has no last customer. The call that runs past the total sends nobody, and
        // 3 seconds later a new series starts from the first order list.
        customerCounter = 0;
        startSendingCustomerRoutine();
    }
    // Started on each call, because the departure behind it may be the last one. A check that
    // comes too early finds its condition false and ends without effect.
    if (!bonus) startRoutine(commonThingsOnGameComplete(2.f));
}

void GameManager::prePareOrder() {
    auto* eco = ItemsEconomy::instance();
    if (!eco) return;
    // Entry c - 1 for the c-th send; a counter outside the lists keeps the previous order.
    if (customerCounter >= 1 && static_cast<size_t>(customerCounter) <= eco->levelDataList.size())
        idsOfOrders = eco->levelDataList[customerCounter - 1];
}

void GameManager::sendNextCustomer() {
    // After a time-out or a broken side rule the verdict is already on its way, so a departure
    // neither counts nor brings a new customer.
    if (isTimeOut || sideTargetStatus) return;
    customersInOut += 1;
    commonThingsOnCustomerSend();
}

void GameManager::getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery) {
    // Doubling applies to coins, not to dishes or likes: a payment of 30 adds 60 to both
    // currentCoins and _coinsEarned. Coins are added whatever the task is, while the dish and like
    // counters move only under their own task.
    int reward = doubleCoinsOn ? rewardOfItems * 2 : rewardOfItems;
    currentCoins += reward;
    showCoins();
    showGems();
    _coinsEarned += reward;
    switch (currentTask) {
        case 2:
            if (!isAngery) {
                thumbsUp += 1;
                if (auto* am = achievementManager::instance()) {
                    countOne(am->data.statistics.customer_likes);
                    // Marks the data as changed; onDisable saves it when the level is left.
                    am->recordChange();
                }
            }
            if (uiManager) uiManager->updateTargetedBar(thumbsUp);
            break;
        case 1:
            serveDishes += dishesServed;
            if (uiManager) uiManager->updateTargetedBar(serveDishes);
            break;
        case 0:
            if (uiManager) uiManager->updateTargetedBar(currentCoins);
            break;
        default: break;
    }
}

void GameManager::popAnimation(eng::Image* image) {
    if (!image) return;
    auto& obj = image->gameObject();
    eng::tween::sequence().append(eng::tween::scale(obj, 1.2f, 0.08f)).append(eng::tween::scale(obj, 1.f, 0.12f));
}

void GameManager::showCoins() {
    popAnimation(coinsForShowOnBar.get());
    // The bar shows the player's total from ItemsEconomy, not currentCoins, which belongs to this
    // level.
    if (auto* eco = ItemsEconomy::instance(); eco && textForCoins)
        textForCoins->text = std::to_string(eco->SET_GET_TOTAL_COINS_OF_GAME());
}

void GameManager::showGems() {
    popAnimation(gemsForShowOnBar.get());
    if (auto* eco = ItemsEconomy::instance(); eco && textForGems)
        textForGems->text = std::to_string(eco->SET_GET_TOTAL_GEMS_OF_GAME());
}

eng::Routine GameManager::playAnimationOfAdButton() {
    while (true) {
        // Drawn once per cycle, so the button is animated and still for equally long: a 12 gives
        // 12 seconds of each. The waits also hand control back; without them this endless loop
        // would never yield.
        int r = eng::random().range(10, 20);
        co_await eng::wait(r);
        if (adButton)
            if (auto* anim = adButton->getComponent<eng::Animator>()) anim->stop();
        co_await eng::wait(r);
        if (adButton)
            if (auto* anim = adButton->getComponent<eng::Animator>()) anim->play(anim->getInteger());
    }
}
