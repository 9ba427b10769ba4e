/*
 * Passes taps on to the food and returns a stove to its empty state, ending the tweens and cook or
 * burn routines tied to it.
 */
#include "kitchen/stations/stove.h"

#include "kitchen/stations/cooking_item.h"
#include "platform/tween.h"
#include "platform/ui.h"

eng::GameObject* Stove::timerFill() const { return timer ? timer->child(0) : nullptr; }

void Stove::onClick() {
    if (auto* item = itemOnStove.get())
        if (auto* food = item->getComponent<CookingItem>()) food->onClick();
}

void Stove::hideTimer() {
    if (timer) timer->setActive(false);
}

void Stove::doFreeStoves() {
    hasDoneCook = false;
    isFree = true;
    if (auto* fill = timerFill()) eng::tween::kill(*fill);
    if (timer) eng::tween::kill(*timer);
    hideTimer();
    disableSmoke();
    stopCookCoroutine();
    stopBurnCoroutine();
    // Tweens on the item and its first child end before the item is destroyed, so none goes on
    // driving a dead object.
    if (auto* item = itemOnStove.get()) {
        eng::tween::kill(*item);
        if (auto* first = item->child(0)) eng::tween::kill(*first);
        eng::destroy(item);
    }
    itemOnStove.reset();
}
