/*
 * Passes requests from trays and their copies on to the level controller, and passes upgrades down
 * to each tray; without a controller the requests are dropped.
 */
#include "kitchen/stations/cooking_item_manager.h"

#include "kitchen/kitchen_hub.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/ui.h"

void CookingItemManager::assignMeatToStove(eng::GameObject& copy) {
    if (gameManager)
        gameManager->assignMeatToStove(copy);
    else
        eng::destroy(&copy);
}

void CookingItemManager::placeMeatInPlate(eng::GameObject& copy) {
    if (gameManager) gameManager->placeMeatInPLate(copy);
}

void CookingItemManager::itemIsInBin(int sideRuleNumber) {
    if (gameManager) gameManager->itemIsInBin(sideRuleNumber);
}

void CookingItemManager::upgradeMeat() {
    for (auto& tray : cookingItems)
        if (tray) tray->upgradeItem();
}

void CookingItemManager::changePLateImage() {
    if (gameManager) gameManager->changePLateImage();
}
