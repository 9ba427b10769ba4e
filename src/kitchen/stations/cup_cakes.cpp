/*
 * Keeps the cupcake tray and its stock, whose count lives in the economy store. DoActiveItems
 * refills an empty stock, writes the label and shows the tray if it is unlocked. onClick takes one
 * cupcake off the count, copies the tray and turns the copy into a plain picture for the waiting
 * customer.
 */
#include "kitchen/stations/cup_cakes.h"

#include <string>

#include "core/economy_defaults.h"
#include "core/game_constants.h"
#include "kitchen/kitchen_hub.h"
#include "core/items_economy.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/engine.h"

int CupCakes::refillStock() {
    // Goes from the highest step down, so the latest one bought wins; step 0 has no key and is the
    // fallback.
    for (int step = static_cast<int>(kCupCakeRefillByStep.size()) - 1; step > 0; --step)
        if (kitchen::storedInt(kitchen::keyWithNumber(GameConstants::cupCakeUpgraded, step)) == 1)
            return kCupCakeRefillByStep[static_cast<size_t>(step)];
    return kCupCakeRefillByStep[0];
}

void CupCakes::DoActiveItems() {
    auto& eco = kitchen::economy();
    // Only a count of 0 is refilled: 2 left over stay 2, even after an upgrade.
    if (eco.SET_GET_TOTAL_CUPCAKE_OF_GAME() == 0) eco.SET_GET_TOTAL_CUPCAKE_OF_GAME(refillStock());
    if (cupcakeText) cupcakeText->text = std::to_string(eco.SET_GET_TOTAL_CUPCAKE_OF_GAME());
    const std::string key = std::string(GameConstants::unlockItemWithName) + gameObject().name;
    gameObject().setActive(kitchen::storedInt(key) == 1 || byDefaultUnlock);
}

void CupCakes::onClick() {
    waitingCustomerNumber = gameManager ? gameManager->isAnyCustomerWaiting() : KitchenHub::kNoCustomerWaiting;
    auto& eco = kitchen::economy();
    // Leaves before the subtraction, so a tap with no customer or no stock costs nothing.
    if (waitingCustomerNumber == KitchenHub::kNoCustomerWaiting || eco.SET_GET_TOTAL_CUPCAKE_OF_GAME() < 1) return;
    eco.SUBTRACT_TOTAL_CUPCAKE_OF_GAME(1);
    if (cupcakeText) cupcakeText->text = std::to_string(eco.SET_GET_TOTAL_CUPCAKE_OF_GAME());
    auto& self = gameObject();
    auto& clone = eng::instantiate(self, self.parent(), self.position());
    clone.localRotation = 0;
    if (parent) clone.setParent(parent.get(), true);
    if (auto* img = clone.getComponent<eng::Image>()) {
        img->setNativeSize();
        img->raycastTarget = false;
    }
    clone.localScale = {1, 1};
    // A plain picture: it takes no taps as a tray and carries no stock label.
    if (auto* tray = clone.getComponent<CupCakes>()) eng::destroy(tray);
    for (auto& child : clone.children()) eng::destroy(child.get());
    if (gameManager) gameManager->giveCupCakeToCustomer(clone, waitingCustomerNumber);
}
