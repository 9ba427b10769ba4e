// The level controller: kitchen events passed on to whoever handles them, the power-ups and
// the upgrade fan-out at the start of a level.
#include "core/bonus_level.h"
#include "core/customer_manager.h"
#include "core/game_constants.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "frontend/daily_task_manager.h"
#include "frontend/offer_pack_manager.h"
#include "kitchen/serving/bun.h"
#include "kitchen/serving/dessert_holder_manager.h"
#include "kitchen/serving/glass_holder_manager.h"
#include "kitchen/serving/indian_dishes_holder_manager.h"
#include "kitchen/serving/plate_manager.h"
#include "kitchen/serving/sauce_manager.h"
#include "kitchen/serving/sweet_manager.h"
#include "kitchen/serving/vegitable_manager.h"
#include "kitchen/stations/cooking_item_manager.h"
#include "kitchen/stations/batch_maker.h"
#include "kitchen/stations/cup_cakes.h"
#include "kitchen/stations/jicer_soda_manager.h"
#include "kitchen/stations/juicer.h"
#include "kitchen/stations/stove_manager.h"
#include "progression/achievement_manager.h"
#include "progression/power_up.h"
#include "progression/tutorial.h"
#include "services/ads_utility.h"
#include "services/custom_analytics.h"

// The forwards in this group test the manager pointer first: when it is null the event is dropped
// silently and the caller gets no sign of it.
void GameManager::assignMeatToStove(eng::GameObject& rawItem) {
    if (stoveManager) stoveManager->placeItemOnStove(rawItem);
}
void GameManager::placeMeatInPLate(eng::GameObject& cookedItem) {
    if (plateManager) plateManager->placeCookingItemInPlate(cookedItem);
}
void GameManager::changePLateImage() {
    if (plateManager) plateManager->changePLateImage();
}
void GameManager::clickeOnVegitable(eng::GameObject& addOn) {
    if (plateManager) plateManager->adAdOn(addOn);
}
// Sauces and sweets both reach the plate manager through adAdOn3, while vegetables go through
// adAdOn, so a change to adAdOn3 affects two kinds of add-on.
void GameManager::clickeOnSauce(eng::GameObject& addOn) {
    if (plateManager) plateManager->adAdOn3(addOn);
}
void GameManager::clickeOnSweet(eng::GameObject& addOn) {
    if (plateManager) plateManager->adAdOn3(addOn);
}
// The component on the object, not its name or tag, decides which placement runs. An object with
// neither bun component is ignored.
void GameManager::clickOnBun(eng::GameObject& bun) {
    if (!plateManager) return;
    // Tested first, so an object that carried both components would be placed as a patty bun.
    if (bun.getComponent<PattyBun>())
        plateManager->placePattyBun(bun);
    else if (bun.getComponent<SausagesBun>())
        plateManager->placeSausageBun(bun);
}
void GameManager::clickedOnItemForServing(eng::GameObject& item) {
    if (customerManager) customerManager->clickedOnItem(item);
}
// Reports the side rule under the number the caller gives, then counts a bonus-level strike, then
// raises the trash count. The last step runs in every level, while the strike depends on the bonus
// level being on.
void GameManager::itemIsInBin(int sideRuleNumber) {
    setSideTargetStatus(sideRuleNumber);
    checkForBunusLevelFail();
    _trashedCount += 1;
}
// Keeps two values in step: the strikes so far and the index of the next icon to switch off.
// Starting with both at 0, the first item switches icon 0 and leaves 1 and 1, the second switches
// icon 1 and leaves 2 and 2, and the third switches icon 2, ends the bonus level and puts both
// back to 0.
void GameManager::checkForBunusLevelFail() {
    if (!bonusLevelIsOn()) return;
    // Copied before the call, so the next index is worked out from the icon just switched even if
    // ending the level changes the member.
    const int icon = itemIsInBinIcon;
    itemIsInBinCount = bonusLevelStrike(trashUI.get(), icon, iconTrash_off, itemIsInBinCount);
    // A returned count of 0 means the last strike has fallen, so the icon index starts again along
    // with it.
    itemIsInBinIcon = itemIsInBinCount == 0 ? 0 : icon + 1;
}
// Holds no counter of its own: the row, index, sprite and strike count all come in as arguments
// and the new count goes back, so the caller must store the result.
int GameManager::bonusLevelStrike(eng::GameObject* row, int icon, const std::string& offSprite,
                                  int strikes) {
    // The icon index comes from play state; a row with fewer icons is skipped.
    if (row && icon >= 0)
        if (auto* o = row->child(static_cast<size_t>(icon)))
            if (auto* img = o->getComponent<eng::Image>()) img->sprite = offSprite;
    // The strike counts even when the row, icon or image was not found, so the display never
    // decides how many mistakes are allowed.
    strikes += 1;
    // With 2 strikes coming in, the sum is 3, the test fails and the level ends.
    if (strikes < 3) return strikes;
    bunusLevelOver();
    return 0;
}
void GameManager::sendCakeOnPositions(eng::GameObject& cake) {
    if (dessertHolderManager) dessertHolderManager->placeCakesOnTable(cake);
}
void GameManager::sendPieOnPositions(eng::GameObject& pie) {
    if (dessertHolderManager) dessertHolderManager->sendPieOnPositions(pie);
}
void GameManager::sendSodaGlassOnPositions(eng::GameObject& glass) {
    if (glassHolderManager) glassHolderManager->placeSodaGlassOnTable(glass);
}
void GameManager::fillSodaGlass() {
    if (juicer_Soda_Mangaer) juicer_Soda_Mangaer->startPouingOfJuicer();
}
void GameManager::jugFillGlass(eng::GameObject& glass) {
    if (juicer) juicer->jugFillGlass(glass);
}
void GameManager::glassFilled() {
    if (glassHolderManager) glassHolderManager->glassFilled();
}
void GameManager::placeJugOnOriginalPlace() {
    if (juicer) juicer->placeJugOnOriginalPlace();
}
void GameManager::upgradeJuicer() {
    if (juicer) juicer->upgradeItem();
}
// The result is an int, not a bool: without a customer manager it is
// CustomerManager::kNoCustomerWaiting, so compare with that constant.
int GameManager::isAnyCustomerWaiting() {
    return customerManager ? customerManager->isAnyCustomerWaiting() : CustomerManager::kNoCustomerWaiting;
}
void GameManager::giveCupCakeToCustomer(eng::GameObject& cupCake, int index) {
    if (customerManager) customerManager->giveCupCakeToCustomer(cupCake, index);
}
void GameManager::sendIDForTutorial(const std::string& id) {
    if (auto* t = Tutorial::instance()) t->sendIDForTutorial(id);
}
void GameManager::adComboCoins(int coins) {
    if (uiManager) uiManager->adComboCoins(coins);
}
// Without a UI manager this reads 0, which a caller cannot tell from having no combo coins.
int GameManager::getComboCoins() { return uiManager ? uiManager->getComboCoins() : 0; }
void GameManager::changeScene(int sceneNumber) {
    if (uiManager) uiManager->loadScene(sceneNumber);
}
void GameManager::resetBoosts() {
    if (powerUps) powerUps->resetPowerUps();
}
void GameManager::closeOfferPack() {
    if (offerPackMAnager) offerPackMAnager->closeOfferPack();
}

// Each known number starts its effect and picks the preference key that counts its uses; the
// bookkeeping after the switch is shared.
void GameManager::activePowerUp(int powerUpNumber) {
    // Doubles as a flag: it stays empty for a number outside 0 to 3, which skips the usage
    // statistics, though the daily task is still told of one boost.
    std::string_view counter;
    switch (powerUpNumber) {
        case 0:
            if (customerManager) customerManager->activeHappyCustomerPowerUp();
            counter = GameConstants::noAngryBoostCounter;
            break;
        case 1:
            if (stoveManager) stoveManager->saveBurntPowerUp();
            counter = GameConstants::noBurnBoostCounter;
            break;
        // Goes to several stations, each tested on its own, so a kitchen lacking some of them
        // still gets the effect on the rest.
        case 2:
            if (stoveManager) stoveManager->activeInstantCooking();
            if (pieMaker) pieMaker->activeInstantCooking();
            if (indianDishesHolderManager) indianDishesHolderManager->activeInstantCooking();
            if (sauceManager) sauceManager->instantCookPowerUp();
            if (vegitableManager) vegitableManager->activeInstantCooking();
            counter = GameConstants::instantCookingBoostCounter;
            break;
        case 3:
            // Only raises a flag; no manager is called for this boost.
            doubleCoinsOn = true;
            counter = GameConstants::doubleCoinsBoostCounter;
            break;
        default: break;
    }
    if (!counter.empty()) {
        if (auto* am = achievementManager::instance()) {
            countOne(am->data.statistics.boosts_used);
            // Called after the count has gone up, so that the recorded change includes it.
            am->recordChange();
        }
        // A key not yet stored reads as 0, so the first use stores 1. This counts one kind of
        // boost, while boosts_used above counts all four together.
        eng::prefs().setInt(counter, eng::prefs().getInt(counter, 0) + 1);
    }
    if (auto* tasks = DailyTaskManager::instance()) tasks->UseBoosts(1);
}

// The managers are told of the mode first and the serving pass comes last, so items that were
// ready beforehand are offered at once instead of waiting for another event.
void GameManager::autoServePowerUpisActive() {
    if (plateManager) plateManager->autoServePowerUpisActive();
    if (glassHolderManager) glassHolderManager->autoServePowerUpisActive();
    if (indianDishesHolderManager) indianDishesHolderManager->autoServePowerUpisActive();
    if (dessertHolderManager) dessertHolderManager->autoServePowerUpisActive();
    if (customerManager) customerManager->autoServePowerUpisActive();
    serveReadyItems();
}

// One pass over the holders in a fixed order: plates, glasses, Indian dishes, desserts. It does
// not test whether auto-serve is on, so that is up to the caller.
void GameManager::serveReadyItems() {
    if (plateManager) plateManager->serveReadyItems();
    if (glassHolderManager) glassHolderManager->serveReadyItems();
    if (indianDishesHolderManager) indianDishesHolderManager->serveReadyItems();
    if (dessertHolderManager) dessertHolderManager->serveReadyItems();
}

// Works in two stages: gpNumber picks the stations special to one restaurant, then the shared
// stations follow for all. With gpNumber 4 the hummus maker, Indian dishes and sweets are upgraded
// before the stoves, meat and the rest. A number outside 0 to 5 gets the shared stage only.
void GameManager::UpgradeItemsAllItems() {
    switch (gpNumber) {
        case 0:
            if (juicer) juicer->upgradeItem();
            if (cakeMaker) cakeMaker->upgradeItem();
            break;
        case 1:
            if (pieMaker) pieMaker->upgradeItem();
            if (juicer_Soda_Mangaer) juicer_Soda_Mangaer->upgradeItem();
            break;
        case 2:
            if (indianDishesHolderManager) indianDishesHolderManager->upgradeItems();
            break;
        case 3:
            if (indianDishesHolderManager) indianDishesHolderManager->upgradeItems();
            if (sweetManager) sweetManager->upgradItems();
            break;
        case 4:
            if (hummuseMaker) hummuseMaker->upgradeItem();
            if (indianDishesHolderManager) indianDishesHolderManager->upgradeItems();
            if (sweetManager) sweetManager->upgradItems();
            break;
        case 5:
            if (sweetStrawberryMaker) sweetStrawberryMaker->upgradeItem();
            if (indianDishesHolderManager) indianDishesHolderManager->upgradeItems();
            if (sweetManager) sweetManager->upgradItems();
            break;
        default: break;
    }
    if (stoveManager) stoveManager->upgradeStoves();
    if (cookingItemManager) cookingItemManager->upgradeMeat();
    if (plateManager) plateManager->upgradePlates();
    if (vegitableManager) vegitableManager->upgradeVegitable();
    if (glassHolderManager) glassHolderManager->upgradeGlassHolders();
    if (vegitableManager) vegitableManager->upgradeVegitable();
    if (sauceManager) sauceManager->upgradSauce();
    if (dessertHolderManager) dessertHolderManager->upgradeCakeHolder();
    if (cupCakes) cupCakes->DoActiveItems();
}

void GameManager::clickOnAdsButton() {
    if (auto* s = SoundManager::instance()) s->buttonSound(1);
    // Logged before the ad is requested, so the event counts clicks on the button, not ads shown.
    CustomAnalytics::logDesignEvent("ad_button_gameplay_clicked");
    AdsUtility::showAd(AdsUtility::kPlacementSuccess);
}
