/*
 * Chains the jug from glass to glass: fillGlass passes a glass to the hub, and glassFilled offers
 * the glasses, then picks the next one to pour. Soda glasses take a separate path, straight from
 * placement into a slot. Taps and jug moves go through gameManager, so without it they do nothing.
 */
#include "kitchen/serving/glass_holder_manager.h"

#include "kitchen/kitchen_hub.h"
#include "platform/log.h"

void GlassHolderManager::upgradeGlassHolders() {
    for (auto& s : sodaGlassHolders)
        if (s) s->upgradeItem();
    for (auto& g : glasses)
        if (g) g->upgradeItem();
}

void GlassHolderManager::fillGlass(eng::GameObject& glass) {
    if (gameManager) gameManager->jugFillGlass(glass);
}

void GlassHolderManager::glassFilled() {
    serveAutoGlassOfJug();
    // List order decides: with the first glass filled, the second locked and the third empty and
    // open, the jug goes to the third.
    for (auto& g : glasses)
        if (g && !g->isFilled && !g->isLocked) {
            fillGlass(g->gameObject());
            return;
        }
    if (gameManager) gameManager->placeJugOnOriginalPlace();
}

void GlassHolderManager::clickedOnItemForServing(eng::GameObject& glass) {
    if (gameManager) gameManager->clickedOnItemForServing(glass);
}

void GlassHolderManager::placeSodaGlassOnTable(eng::GameObject& glass) {
    for (auto& s : sodaGlassHolders)
        if (s && s->isFree && !s->isLocked) {
            s->placeItemOnPosition(glass);
            return;
        }
    // No slot was both free and unlocked, so the glass is discarded; callers must not use it
    // afterwards.
    eng::destroy(&glass);
}

void GlassHolderManager::serveAutoGlassOfJug() {
    // Walks a copy, so a change to glasses during serving can't break the loop.
    auto copy = glasses;
    for (auto& g : copy)
        if (g) g->serveDrinkAuto();
}

void GlassHolderManager::autoServePowerUpisActive() {
    for (auto& g : glasses)
        if (g) g->autoServePowerUpisActive();
    // Soda glasses poured later start with auto-serve on and not tappable.
    for (auto& t : glass_Sodas)
        if (t) t->autoServePowerUpisActive();
    for (auto& s : sodaGlassHolders)
        if (s) s->autoServePowerUpisActive();
}

void GlassHolderManager::serveReadyItems() {
    serveAutoGlassOfJug();
    eng::debugLog("Hello");
    auto copy = sodaGlassHolders;
    for (auto& s : copy) {
        eng::debugLog("Hello in loop");
        if (s) s->serveItemAuto();
    }
}
