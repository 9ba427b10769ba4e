#include "kitchen/stations/cooking_item_manager.h"

#include <algorithm>

#include "core/game_constants.h"
#include "core/game_manager.h"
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
    if (gameManager) applyBinRule(*gameManager, sideRuleNumber);
}

void CookingItemManager::upgradeMeat() {
    for (auto& tray : cookingItems)
        if (tray) tray->upgradeItem();
}

void CookingItemManager::changePLateImage() {
    if (gameManager) gameManager->changePLateImage();
}

void applyBinRule(GameManager& gm, int sideRuleNumber, bool countTrash, bool checkSideRule) {
    if (checkSideRule) gm.setSideTargetStatus(sideRuleNumber);
    if (kitchen::storedInt(GameConstants::bunusLevelCheck) == 1) {
        // The icon index comes from play state; an indicator with fewer icons is skipped.
        if (gm.trashUI)
            if (auto* icon = gm.trashUI->child(static_cast<size_t>(std::max(0, gm.itemIsInBinIcon))))
                if (gm.itemIsInBinIcon >= 0)
                    if (auto* img = icon->getComponent<eng::Image>()) img->sprite = gm.iconTrash_off;
        gm.itemIsInBinCount += 1;
        gm.itemIsInBinIcon += 1;
        if (gm.itemIsInBinCount >= 3) {
            gm.itemIsInBinCount = 0;
            gm.itemIsInBinIcon = 0;
            gm.bunusLevelOver();
        }
    }
    if (countTrash) gm._trashedCount += 1;
}
