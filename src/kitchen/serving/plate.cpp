#include "kitchen/serving/plate.h"

#include "kitchen/serving/plate_manager.h"
#include "kitchen/stations/item_animation.h"
#include "kitchen/stations/kitchen_services.h"
#include "kitchen/stations/tapping_items.h"
#include "platform/engine.h"

namespace {
constexpr double kAutoServeDelay = 0.5;
constexpr double kDoubleTapWindow = 0.5;
}  // namespace

void Plate::doFreePlates() {
    if (parentOfItems)
        for (auto& child : parentOfItems->children()) eng::destroy(child.get());
    idOfProduct.clear();
    orderNames.clear();
    isAdOn3Added = false;
    isMainItemPlaced = false;
}

void Plate::serveAutoITem() {
    if (!isAutoServeOn || !gameObject().activeInHierarchy() || !isMainItemPlaced) return;
    if (isBusyFlying()) return;  // already on its way: never served twice
    if (autoServeRoutine_) stopRoutine(autoServeRoutine_);
    autoServeRoutine_ = startRoutine(autoServeAfterDelay());
}

eng::Routine Plate::autoServeAfterDelay() {
    co_await eng::wait(kAutoServeDelay);
    autoServeRoutine_ = {};
    if (plateManager) plateManager->clickedOnPlate(gameObject());
}

eng::Routine Plate::resetDoubleTapAfterDelay() {
    co_await eng::wait(kDoubleTapWindow);
    doubleTap = 0;
    doubleTapCorouitne = {};
}

void Plate::placeBun(eng::GameObject& bun) {
    kitchen::playSound(kitchen::Sound::PlacePlate, 1);
    if (parentOfItems) {
        bun.setParent(parentOfItems.get(), true);
        bun.setAsFirstSibling();
    }
    if (positionOfItems) bun.setPosition(positionOfItems->position());
    ItemAnimation::playOn(&bun);
    if (auto* item = bun.getComponent<TappingItems>()) orderNames.push_back(item->nameOfItem);
    // The bun is part of the dish: the id takes it in at once, and auto-serve waits for it.
    // Its price is not added: a plate takes any number of buns.
    recomputeProductId();
    serveAutoITem();
}
