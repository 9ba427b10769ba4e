/*
 * Fries one batch per tap and lays out the finished packets. startFryer shows the effects and the
 * timer and starts the fry routine, which calls endFrying when the time is up. isWorking spans
 * that time: it blocks a second start, and both endFrying and onDisable clear it.
 */
#include "kitchen/stations/fryer.h"

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "kitchen/serving/served_items.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"

void Fryer::onClick() {
    if (!isClickable || !isFree) return;
    kitchen::offTutorial();
    kitchen::playSound(kitchen::Sound::ItemTap, 1);
    startFryer();
}

void Fryer::startFryer() {
    if (isWorking) return;
    if (animationOfSoup) animationOfSoup->setActive(true);
    if (whiteSmoke) whiteSmoke->setActive(true);
    kitchen::playSound(kitchen::Sound::Boiling, 1);
    isWorking = true;
    if (timer) {
        auto* child = timer->child(0);
        auto* fill = child ? child->getComponent<eng::Image>() : nullptr;
        if (fill) fill->fillAmount = 0;
        timer->setActive(true);
        eng::Ref<eng::GameObject> badge = timer;
        eng::tween::scale(*timer, 1.1f, 0.2f).onComplete([badge] {
            if (badge) eng::tween::scale(*badge, 0.9f, 0.2f);
        });
        // Only the look of the timer: the batch itself ends through the routine below, which is
        // given the same TIMER_OF_FRYER seconds. The badge then shrinks for 0.1 s and hides.
        if (fill)
            eng::tween::fill(*fill, 1.f, static_cast<float>(kitchen::economy().TIMER_OF_FRYER()))
                .onComplete([badge] {
                    if (badge)
                        eng::tween::scale(*badge, 0.7f, 0.1f).onComplete([badge] {
                            if (badge) badge->setActive(false);
                        });
                });
    }
    // The batch's clock is a routine, not a tween on the fryer itself.
    fryingRoutine = startRoutine(fry(static_cast<float>(kitchen::economy().TIMER_OF_FRYER())));
}

eng::Routine Fryer::fry(float seconds) {
    co_await eng::wait(seconds);
    fryingRoutine = {};
    endFrying();
}

void Fryer::endFrying() {
    isWorking = false;
    if (animationOfSoup) animationOfSoup->setActive(false);
    if (whiteSmoke) whiteSmoke->setActive(false);
    kitchen::playSound(kitchen::Sound::FryingComplete, 1);
    // Packets are copies of the hidden template, so each has to be switched on; friesClone ends up
    // at the last one.
    for (int i = 0; i < firesToMake && fires; ++i) {
        auto& clone = eng::instantiate(*fires, &gameObject(), fires->position());
        friesClone = eng::Ref<eng::GameObject>(&clone);
        clone.localRotation = 0;
        clone.localScale = {0.5f, 0.5f};
        if (auto* img = clone.getComponent<eng::Image>()) img->setNativeSize();
        clone.setActive(true);
    }
}

void Fryer::onDisable() {
    if (!isWorking) return;
    // Without this a fryer shown again would refuse to start, as startFryer returns while
    // isWorking is set.
    isWorking = false;
    fryingRoutine = {};
    if (timer) timer->setActive(false);
    if (whiteSmoke) whiteSmoke->setActive(false);
    if (animationOfSoup) animationOfSoup->setActive(false);
}

void Fryer::upgradeItem() {
    auto* img = gameObject().getComponent<eng::Image>();
    for (int i = 0; i < 3; ++i) {
        const std::string key = std::string(GameConstants::unlockFriesPacket) + "Soup" + std::to_string(i + 1);
        // A step not bought is skipped and a higher one overwrites a lower one: with steps 1 and 3
        // bought, the picture at index 2 stays.
        if (kitchen::storedInt(key) != 1) continue;
        if (img) img->sprite = kitchen::elementOr(upgradeImage, i, img->sprite);
        if (fires)
            if (auto* f = fires->getComponent<Fries>()) f->upgradeItem();
    }
}
