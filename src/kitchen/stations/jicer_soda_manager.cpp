/*
 * Passes soda upgrades and the pouring start on to the juicers, and soda glasses on to the kitchen
 * hub.
 */
#include "kitchen/stations/jicer_soda_manager.h"

#include "core/game_constants.h"
#include "kitchen/kitchen_hub.h"
#include "kitchen/stations/kitchen_services.h"

void Jicer_Soda_Manager::upgradeItem() {
    for (auto& j : juicerSoda)
        if (j) j->upgradeItem();
    const int level = kitchen::upgradeLevel(GameConstants::unlockSodaGlasses);
    // Every step up to the level opens its juicer: level 2 unlocks 2, 1 and 0, skipping slots that
    // are missing.
    for (int i = level; i >= 0; --i)
        if (i < static_cast<int>(juicerSoda.size()) && juicerSoda[static_cast<size_t>(i)])
            juicerSoda[static_cast<size_t>(i)]->isLocked = false;
    if (head) head->sprite = kitchen::elementOr(headImage, level, head->sprite);
    if (auto* img = gameObject().getComponent<eng::Image>())
        img->sprite = kitchen::elementOr(upgradeImage, level, img->sprite);
    startPouingOfJuicer();
}

void Jicer_Soda_Manager::startPouingOfJuicer() {
    for (auto& j : juicerSoda)
        if (j) j->startJuicer();
}

void Jicer_Soda_Manager::sendSodaGlassOnPositions(eng::GameObject& glass) {
    // Without a hub nobody would take the glass, so it is destroyed.
    if (gameManager)
        gameManager->sendSodaGlassOnPositions(glass);
    else
        eng::destroy(&glass);
}
