/*
 * Relays the level's upgrade and touch calls to the sweet trays, skipping empty references.
 */
#include "kitchen/serving/sweet_manager.h"

#include "kitchen/kitchen_hub.h"
#include "platform/log.h"

// Without a level the copy has no taker, so it is destroyed instead of staying in the scene.
void SweetManager::clickOnSweet(eng::GameObject& copy) {
    if (gameManager)
        gameManager->clickeOnSweet(copy);
    else
        eng::destroy(&copy);
}

void SweetManager::upgradItems() {
    for (auto& s : sweets)
        if (s) {
            eng::debugLog("Upgradeing");
            s->upgradeItem();
        }
}

void SweetManager::disableTouch() {
    for (auto& s : sweets)
        if (s) s->disableTouch();
}

void SweetManager::enableTouch() {
    for (auto& s : sweets)
        if (s) s->enableTouch();
}
