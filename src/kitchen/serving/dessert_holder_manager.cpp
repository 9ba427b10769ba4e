/*
 * Hands finished cakes, pies and fries to the first free, unlocked slot and passes upgrades and
 * auto-serve on to the slots. The order of the slot lists decides which slot fills first. An item
 * that finds no slot is destroyed: a cake after a short flight, pies and fries at once.
 */
#include "kitchen/serving/dessert_holder_manager.h"

#include "kitchen/stations/kitchen_services.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {
// A slot takes an item only when it is free and open.
template <class Slot>
Slot* firstOpen(std::vector<eng::Ref<Slot>>& slots) {
    // Empty references are skipped, so a list may have gaps. Null means that the caller still has
    // to dispose of the item.
    for (auto& s : slots)
        if (s && s->isFree && !s->isLocked) return s.get();
    return nullptr;
}
}  // namespace

void DessertHolderManager::placeCakesOnTable(eng::GameObject& item) {
    if (auto* slot = firstOpen(cakeHolders)) {
        slot->placeItemOnPosition(item);
        return;
    }
    kitchen::playSound(kitchen::Sound::ItemThrow, 1);
    eng::debugLog("Hello");
    // Makes the cake fully opaque so that its flight can be seen.
    if (auto* img = item.getComponent<eng::Image>()) img->color = eng::Color{1, 1, 1, 1};
    eng::Ref<eng::GameObject> ref(&item);
    // Without a bin the cake moves to where it already is, so it is still destroyed after the same
    // 0.3 seconds.
    const eng::Vec2 to = trash ? trash->position() : item.position();
    eng::tween::move(item, to, 0.3f).onComplete([ref] {
        if (ref) eng::destroy(ref.get());
    });
}

void DessertHolderManager::sendPieOnPositions(eng::GameObject& item) {
    if (auto* slot = firstOpen(pieHolders)) {
        slot->placeItemOnPosition(item);
        return;
    }
    eng::destroy(&item);
}

// Upgrades the pie slots too, despite the name.
void DessertHolderManager::upgradeCakeHolder() {
    for (auto& s : cakeHolders)
        if (s) s->upgradeItem();
    for (auto& s : pieHolders)
        if (s) s->upgradeItem();
}

void DessertHolderManager::autoServePowerUpisActive() {
    if (cake) cake->autoServePowerUpisActive();
    if (pie) pie->autoServePowerUpisActive();
    for (auto& s : cakeHolders)
        if (s) s->autoServePowerUpisActive();
    for (auto& s : pieHolders)
        if (s) s->autoServePowerUpisActive();
}

void DessertHolderManager::serveReadyItems() {
    // Loops over a copy, so serving may change the slot list without upsetting the iteration.
    auto cakes = cakeHolders;
    for (auto& s : cakes)
        if (s) s->serveItemAuto();
    auto pies = pieHolders;
    for (auto& s : pies)
        if (s) s->serveItemAuto();
}

void FriesHolderManager::placeFriessOnTable(eng::GameObject& fries) {
    if (auto* slot = firstOpen(friesHolders)) {
        slot->placeItemOnPosition(fries);
        return;
    }
    eng::destroy(&fries);
}

void FriesHolderManager::upgradeFriesHolder() {
    for (auto& s : friesHolders)
        if (s) s->upgradeItem();
}
