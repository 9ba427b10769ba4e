/*
 * Times a stove's item through two waits, first until cooked and then until burnt, driving the
 * gauge, the smoke and the item's flags. setCookingTime() must come before startCookCountdown(),
 * because the cook routine reads the time as it starts. When that wait ends it starts the burn
 * wait itself, unless the level is a tutorial or isAutoOn is set. Both routines share one timer
 * badge, so each kills the fill tween left by the other stage before reusing it.
 */
#include "kitchen/stations/countdown_stove.h"

#include "core/items_economy.h"
#include "kitchen/stations/cooking_item.h"
#include "kitchen/stations/kitchen_services.h"
#include "kitchen/stations/stove_manager.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {
eng::Image* imageOf(eng::GameObject* obj) { return obj ? obj->getComponent<eng::Image>() : nullptr; }
}  // namespace

// Instant cooking shortens only this wait; the burning time is read separately.
void CountdownStove::setCookingTime() {
    timeOfStoveForCook = isInstantCook ? 0.f : static_cast<float>(countdown().cookingTime());
}

void CountdownStove::startCookCountdown() {
    stopRoutine(cookCorutine);
    cookCorutine = startRoutine(waitTillItemCooked());
}

// Shows one smoke and hides the others: 0 while cooking, 1 once burnt.
void CountdownStove::showSmoke(int index) {
    for (size_t i = 0; i < smoke.size(); ++i)
        if (smoke[i]) smoke[i]->setActive(static_cast<int>(i) == index);
}

void CountdownStove::hideSmoke() {
    for (auto& s : smoke)
        if (s) s->setActive(false);
}

eng::Routine CountdownStove::waitTillItemCooked() {
    const auto& c = countdown();
    const float t = timeOfStoveForCook;
    showSmoke(0);
    if (auto* fill = imageOf(timerFill())) {
        eng::tween::kill(*fill);
        eng::tween::fill(*fill, 1, t)
            .setEase(eng::Ease::Linear)
            .onComplete([self = eng::Ref<CountdownStove>(this)] {
                if (self) self->hideTimer();
            });
    }
    co_await eng::wait(t);
    // Cleared before the calls below, so that a stop request made by one of them finds no cook
    // routine to stop.
    cookCorutine = {};
    // The fill tween may be a frame behind the wait; end it here so that its completion
    // cannot hide the burn gauge shown next.
    if (auto* fill = imageOf(timerFill())) {
        eng::tween::kill(*fill);
        fill->fillAmount = 1;
    }
    hideTimer();
    hasDoneCook = true;
    kitchen::sendIDForTutorial(c.cookedId);
    kitchen::playSound(kitchen::Sound::ItemCook, 1);
    auto* item = itemOnStove.get();
    if (item)
        if (auto* copy = item->getComponent<CookingItem>()) copy->isCooked = true;
    // The item may be null here: an emptied stove still finishes its wait and sets hasDoneCook.
    onCooked(item);
    if (isTutorialLevel || isAutoOn) co_return;
    stopRoutine(burnCorutine);
    burnCorutine = startRoutine(waitTillItemBurnt());
}

void CountdownStove::showBurnGauge() {
    auto* frame = imageOf(timer.get());
    auto* fill = imageOf(timerFill());
    if (fill) {
        // The cook gauge's fill may still be finishing this frame; it must not hide or
        // overwrite the burn gauge.
        eng::tween::kill(*fill);
        // The burn gauge refills from zero with the second pair of pictures; a missing picture
        // keeps the current one.
        fill->fillAmount = 0;
        fill->sprite = kitchen::elementOr(counterChildImages, 1, fill->sprite);
    }
    if (frame) frame->sprite = kitchen::elementOr(counterImages, 1, frame->sprite);
    if (timer) timer->setActive(true);
}

eng::Routine CountdownStove::waitTillItemBurnt() {
    const float b = static_cast<float>(countdown().burningTime());
    showBurnGauge();
    if (auto* fill = imageOf(timerFill())) {
        eng::tween::fill(*fill, 1, b)
            .setEase(eng::Ease::Linear)
            .onComplete([self = eng::Ref<CountdownStove>(this)] {
                if (!self || !self->timer) return;
                // The full gauge shrinks for 0.1 seconds and then hides, so it outlasts the burn
                // wait slightly.
                eng::tween::scale(*self->timer, 0.7f, 0.1f).onComplete([self] {
                    if (self) self->hideTimer();
                });
            });
    }
    co_await eng::wait(b);
    burnCorutine = {};
    auto* item = itemOnStove.get();
    // Nothing burns on an empty stove.
    if (!item) co_return;
    // Runs before the flags change, so the handler still sees the item as cooked.
    onBurning(*item);
    showSmoke(1);
    auto* copy = item->getComponent<CookingItem>();
    if (copy) {
        // Must be cleared, because CookingItem::onClick() tests isCooked before isBurnt and would
        // send burnt food to a plate.
        copy->isCooked = false;
        copy->isBurnt = true;
    }
    kitchen::countBurntItem();
    if (stoveManager) stoveManager->itemIsBurnt(kitchen::economy().burnStatusNumber);
    if (copy)
        if (auto* pic = burntPicture(*item))
            pic->sprite = kitchen::elementOr(copy->imagesTransforamtion, 2, pic->sprite);
}

void CountdownStove::stopBurnCoroutine() {
    if (burnCorutine) stopRoutine(burnCorutine);
    burnCorutine = {};
}

void CountdownStove::stopCookCoroutine() {
    if (cookCorutine) stopRoutine(cookCorutine);
    cookCorutine = {};
    Stove::stopCookCoroutine();
}

// Only ever unlocks: a stored value other than 1 leaves the lock as it was. An unlocked stove is
// also marked free, so call this while nothing is on it.
void CountdownStove::upgradeItems() {
    const auto& c = countdown();
    if (kitchen::storedInt(kitchen::keyWithNumber(c.unlockKeyPrefix, unlockedNumber)) == 1) {
        onUnlockedByKey();
        isLocked = false;
        isFree = true;
        if (lockOfStove) lockOfStove->setActive(false);
    }
    isTutorialLevel = stoveManager && stoveManager->levelNumber() == c.tutorialLevel;
}
