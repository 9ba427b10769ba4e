/*
 * Relays the level's calls to the salad and vegetable trays, skipping empty references.
 */
#include "kitchen/serving/vegitable_manager.h"

#include "kitchen/kitchen_hub.h"
#include "kitchen/serving/plain_add_ons.h"

// The copy belongs to the level from here on; with no level set it is destroyed.
void VegitableManager::clickeOnVegitable(eng::GameObject& copy) {
    if (gameManager)
        gameManager->clickeOnVegitable(copy);
    else
        eng::destroy(&copy);
}

void VegitableManager::upgradeVegitable() {
    for (auto& v : vegitables)
        if (v) v->upgradeItem();
}

void VegitableManager::activeInstantCooking() {
    for (auto& v : vegitables)
        if (v) v->activeInstantCooking();
}

// Serves the trays that carry an AdOn1 component; those with AdOn2 are served by
// adAdOn4InPlateAuto, whose number does not match the component.
void VegitableManager::adAdOn1InPlateAuto() {
    for (auto& v : vegitables)
        if (v && v->gameObject().getComponent<AdOn1>()) v->autoServe();
}

void VegitableManager::adAdOn4InPlateAuto() {
    for (auto& v : vegitables)
        if (v && v->gameObject().getComponent<AdOn2>()) v->autoServe();
}

void VegitableManager::disableTouch() {
    for (auto& v : vegitables)
        if (v) v->disableTouch();
}

void VegitableManager::enableTouch() {
    for (auto& v : vegitables)
        if (v) v->enableTouch();
}
