/*
 * Passes the level's calls on to each sauce tray, skipping empty references.
 */
#include "kitchen/serving/sauce_manager.h"

#include "kitchen/kitchen_hub.h"
#include "kitchen/serving/plain_add_ons.h"

// With no level to take the copy, it is destroyed here rather than left in the scene without an
// owner.
void SauceManager::clickOnSauce(eng::GameObject& copy) {
    if (gameManager)
        gameManager->clickeOnSauce(copy);
    else
        eng::destroy(&copy);
}

void SauceManager::upgradSauce() {
    for (auto& s : sauces)
        if (s) s->upgradeItem();
}

void SauceManager::instantCookPowerUp() {
    for (auto& s : sauces)
        if (s) s->activeInstantCooking();
}

// The component beside the tray decides: AdOn3 here, AdOn4 in adAdOn2InPlateAuto, so go by the
// component, not the method's number.
void SauceManager::adAdOn3InPlateAuto() {
    for (auto& s : sauces)
        if (s && s->gameObject().getComponent<AdOn3>()) s->autoServe();
}

void SauceManager::adAdOn2InPlateAuto() {
    for (auto& s : sauces)
        if (s && s->gameObject().getComponent<AdOn4>()) s->autoServe();
}

void SauceManager::disableTouch() {
    for (auto& s : sauces)
        if (s) s->disableTouch();
}

void SauceManager::enableTouch() {
    for (auto& s : sauces)
        if (s) s->enableTouch();
}
