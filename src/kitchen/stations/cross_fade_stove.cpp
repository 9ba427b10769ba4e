/*
 * Takes an item from its placing on a stove to the start of its cook countdown. getItem claims the
 * stove, puts the item in place and empties the gauge; afterPlacement, called at once or after a
 * short bounce, shows the gauge and calls startCooking. That leads to crossFadeAndCook, which
 * starts both picture fades and hands over to the countdown of the base class. DosaStove puts a
 * timed spread in between, and the covered cookers handle a lid. The other differences between the
 * kinds sit in the constant rows at the end, read through spec().
 */
#include "kitchen/stations/cross_fade_stove.h"

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "kitchen/stations/cooking_item.h"
#include "kitchen/stations/item_animation.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {
eng::Image* imageOf(eng::GameObject* obj) { return obj ? obj->getComponent<eng::Image>() : nullptr; }

// A fade whose duration is 0 or less reaches its end at once.
void fadeTo(eng::Image* img, float alpha, float seconds) {
    if (!img) return;
    // An earlier fade of the same picture would go on writing its alpha, so it is ended first,
    // also when the new value is set at once.
    eng::tween::kill(*img);
    if (seconds <= 0)
        img->color.a = alpha;
    else
        eng::tween::fade(*img, alpha, seconds).setEase(eng::Ease::Linear);
}
}  // namespace

void CrossFadeStove::getItem(eng::GameObject& item) {
    const auto& s = spec();
    setCookingTime();
    kitchen::playSound(s.placementSound, s.placementVolume);
    isFree = false;
    itemOnStove = eng::Ref<eng::GameObject>(&item);
    onItemTaken();
    if (s.early) ItemAnimation::playOn(&item);
    if (auto* copy = item.getComponent<CookingItem>()) copy->occupiesStove = eng::Ref<Stove>(this);

    item.setParent(&gameObject(), true);
    if (positionOfItem) {
        item.setPosition(positionOfItem->position());
        if (s.picturePlacedToo)
            if (auto* picture = item.child(0)) picture->setPosition(positionOfItem->position());
    }
    // The item already counts as a child here. With 5 children the index becomes 2, which leaves 3
    // and 4 drawn over it; with fewer than 3 the index would be negative, hence the check.
    if (s.itemBelowLastTwo && gameObject().childCount() >= 3)
        item.setSiblingIndex(static_cast<int>(gameObject().childCount()) - 3);
    if (timer) timer->setAsLastSibling();

    // The gauge may still carry the burn pictures of the item before, so frame and fill go back to
    // their pictures at index 0; the present sprite is the fallback.
    auto* frame = imageOf(timer.get());
    auto* fill = imageOf(timerFill());
    if (frame) frame->sprite = kitchen::elementOr(counterImages, 0, frame->sprite);
    if (fill) fill->sprite = kitchen::elementOr(counterChildImages, 0, fill->sprite);

    if (s.early) {
        if (fill) fill->fillAmount = 0;
        afterPlacement();
        return;
    }
    // The plain stoves first bounce the item into place (0.35 s).
    const float rest = scaleOfItem;
    // The steps take 0.05 + 0.1 + 0.1 + 0.1 s, and the fill is emptied after the first 0.25 s,
    // before afterPlacement shows the gauge. The callbacks hold Refs and test them, as the stove
    // or the item may be gone by the time they run.
    eng::tween::sequence()
        .append(eng::tween::scale(item, 1.2f, 0.05f))
        .append(eng::tween::scale(item, 0.8f, 0.1f))
        .append(eng::tween::scale(item, 1.1f, 0.1f))
        .appendCallback([self = eng::Ref<CrossFadeStove>(this)] {
            if (self)
                if (auto* f = imageOf(self->timerFill())) f->fillAmount = 0;
        })
        .append(eng::tween::scale(item, rest, 0.1f))
        .onComplete([self = eng::Ref<CrossFadeStove>(this), it = eng::Ref<eng::GameObject>(&item)] {
            // The item may have left meanwhile (a reset of the stove).
            if (self && it && self->itemOnStove.get() == it.get()) self->afterPlacement();
        });
}

void CrossFadeStove::afterPlacement() {
    const auto& s = spec();
    if (!itemOnStove) return;
    if (timer) {
        timer->setActive(true);
        // Ends a scaling still running from an earlier item, which would pull against this one.
        // The gauge overshoots and settles within 0.4 s: with the default spec it grows to 1.7 and
        // falls back to 1.5.
        eng::tween::kill(*timer);
        eng::tween::sequence()
            .append(eng::tween::scale(*timer, s.gaugeGrow, 0.2f))
            .append(eng::tween::scale(*timer, s.gaugeSettle, 0.2f));
    }
    startCooking();
}

// The item is looked up again because DosaStove gets here from a routine, some time after the
// placement, when the stove may be empty.
void CrossFadeStove::crossFadeAndCook() {
    auto* item = itemOnStove.get();
    if (!item) return;
    const float t = timeOfStoveForCook;
    fadeTo(imageOf(item), 0, t);
    // The cooked picture is fully in one second before the raw one is gone: with a cook time of 5
    // s they take 4 and 5. At 1 s or less the duration is 0 or negative and fadeTo shows the
    // cooked picture at once.
    fadeTo(imageOf(item->child(0)), 1, t - 1);
    startCookCountdown();
}

void CrossFadeStove::disableSmoke() { hideSmoke(); }

void CrossFadeStove::onCooked(eng::GameObject* item) {
    if (item && spec().early) ItemAnimation::playOn(item);
}

// The cooked picture burns; the raw one has faded out.
eng::Image* CrossFadeStove::burntPicture(eng::GameObject& item) { return imageOf(item.child(0)); }

void CrossFadeStove::doFreeStoves() { Stove::doFreeStoves(); }

void FishStove::onUnlockedByKey() {
    if (byDelfaultStove) byDelfaultStove->setActive(true);
}

// Only HiddenWhileBusy takes the lid off here, and disableSmoke is what puts it back; with the
// other lid values neither touches the cover.
void CoveredCookerStove::onItemTaken() {
    if (spec().lid == CrossFadeStoveSpec::Lid::HiddenWhileBusy && cover) cover->setActive(false);
}

void CoveredCookerStove::disableSmoke() {
    CrossFadeStove::disableSmoke();
    if (spec().lid == CrossFadeStoveSpec::Lid::HiddenWhileBusy && cover) cover->setActive(true);
}

void DosaStove::getItem(eng::GameObject& item) {
    // Made here rather than from a tween or routine step, outside any update of the stove.
    if (!spreadAnimator) {
        // One animator is made per stove and kept for later items. It is stopped at once, so
        // nothing plays before a spread sets its frames and target.
        auto& a = gameObject().addComponent<eng::Animator>();
        a.stop();
        spreadAnimator = eng::Ref<eng::Animator>(&a);
    }
    CrossFadeStove::getItem(item);
}

// Stops a spread still running, since two of them would each go on to crossFadeAndCook, and keeps
// the new handle for stopCookCoroutine.
void DosaStove::startCooking() {
    stopRoutine(animationCoroutine);
    animationCoroutine = startRoutine(startAnimationOfDosa());
}

eng::Routine DosaStove::startAnimationOfDosa() {
    const double total = isInstantCook ? timeOfStoveForCook : kSpreadSeconds;
    auto anim = spreadAnimator;
    if (rawAnimation.empty() || !anim) {
        // Without frames the spread still takes its time.
        co_await eng::wait(total);
    } else {
        eng::AnimationClip spread;
        spread.frames = rawAnimation;
        spread.loop = false;
        // Shares the time out evenly: 15 frames over 1.5 s get 0.1 s each. The list is not empty
        // here, so the division holds.
        spread.frameSeconds = total / static_cast<double>(rawAnimation.size());
        // Squeezed to no time (instant cooking), each frame lasts one engine frame.
        spread.oneFramePerUpdate = spread.frameSeconds <= 0;
        anim->states = {{1, std::move(spread)}};
        // The animator sits on the stove but draws on the item, so each spread has to point it at
        // the item now there.
        anim->setTarget(imageOf(itemOnStove.get()));
        anim->play(1);
        // A lost animator counts as finished, or the routine would wait for ever.
        auto spreadOver = [anim] { return !anim || !anim->isPlaying(); };
        co_await eng::waitUntil(spreadOver);
    }
    // The routine is about to end, so its handle is dropped before cooking starts and a later stop
    // has no spread to act on.
    animationCoroutine = {};
    // Food already marked as cooked gets no second fade or countdown.
    if (hasDoneCook) co_return;
    crossFadeAndCook();
}

void DosaStove::stopCookCoroutine() {
    // Both have to stop: a stopped animator alone would satisfy the wait in startAnimationOfDosa,
    // and the routine would go on to start the cooking.
    stopRoutine(animationCoroutine);
    if (spreadAnimator) spreadAnimator->stop();
    CrossFadeStove::stopCookCoroutine();
}

namespace stove_kinds {
namespace {
// The lambdas in the rows run only when a time is asked for, so setting up these constants does
// not call the economy.
ItemsEconomy& eco() { return kitchen::economy(); }
using GC = GameConstants;
using kitchen::Sound;
}  // namespace

// The name has to stay k plus the class name, because SK_STOVE_CLASS_BODY builds it that way.
// Fields left out keep the defaults of CrossFadeStoveSpec: volume 1, gauge 1.7 then 1.5, no lid.
const CrossFadeStoveSpec kMandiMeatStove{
    .className = "MandiMeatStove",
    .countdown = {.cookingTime = [] { return eco().TIMER_OF_COOKING_MANDI_MEAT_STOVE(); },
                  .burningTime = [] { return eco().TIMER_OF_BURNING_MANDI_MEAT_STOVE(); },
                  .unlockKeyPrefix = GC::unlockMandiMeatStoves,
                  .tutorialLevel = 21,
                  .cookedId = "B1_3"},
    .placementSound = Sound::Grilling,
};
const CrossFadeStoveSpec kKababStove{
    .className = "KababStove",
    .countdown = {.cookingTime = [] { return eco().TIMER_OF_COOKING_KABAB_STOVE(); },
                  .burningTime = [] { return eco().TIMER_OF_BURNING_KABAB_STOVE(); },
                  .unlockKeyPrefix = GC::unlockKababStoves,
                  .tutorialLevel = 21,
                  .cookedId = "B1_2"},
    .placementSound = Sound::Grilling,
};
const CrossFadeStoveSpec kTemporaMeatStove{
    .className = "TemporaMeatStove",
    .countdown = {.cookingTime = [] { return eco().TIMER_OF_COOKING_TEMPORA_MEAT_STOVE(); },
                  .burningTime = [] { return eco().TIMER_OF_BURNING_TEMPORA_MEAT_STOVE(); },
                  .unlockKeyPrefix = GC::unlockTemporaMeatStoves,
                  .tutorialLevel = 161,
                  .cookedId = "B1_4"},
    .placementSound = Sound::Frying,
};
const CrossFadeStoveSpec kBhajiStove{
    .className = "BhajiStove",
    .countdown = {.cookingTime = [] { return eco().TIMER_OF_COOKING_BHAJI_STOVE(); },
                  .burningTime = [] { return eco().TIMER_OF_BURNING_BHAJI_STOVE(); },
                  .unlockKeyPrefix = GC::unlockBhajiStoves,
                  .tutorialLevel = 41,
                  .cookedId = "B1_1"},
    .placementSound = Sound::Boiling,
    .gaugeGrow = 2.5f,
    .gaugeSettle = 2.0f,
};
const CrossFadeStoveSpec kShashlikStove{
    .className = "ShashlikStove",
    .countdown = {.cookingTime = [] { return eco().TIMER_OF_COOKING_SHASHLIK_STOVE(); },
                  .burningTime = [] { return eco().TIMER_OF_BURNING_SHASHLIK_STOVE(); },
                  .unlockKeyPrefix = GC::unlockShashlikStoves,
                  .tutorialLevel = 21,
                  .cookedId = "A1_0"},
    .placementSound = Sound::Grilling,
};
const CrossFadeStoveSpec kSkewerMeatStove{
    .className = "SkewerMeatStove",
    .countdown = {.cookingTime = [] { return eco().TIMER_OF_COOKING_SKEWER_MEAT_STOVE(); },
                  .burningTime = [] { return eco().TIMER_OF_BURNING_SKEWER_MEAT_STOVE(); },
                  .unlockKeyPrefix = GC::unlockSkewerMeatStove,
                  .tutorialLevel = 161,
                  .cookedId = "A1_4"},
    .placementSound = Sound::Grilling,
};
const CrossFadeStoveSpec kPrathaStove{
    .className = "PrathaStove",
    .countdown = {.cookingTime = [] { return eco().TIMER_OF_COOKING_PRATHA_STOVE(); },
                  .burningTime = [] { return eco().TIMER_OF_BURNING_PRATHA_STOVE(); },
                  .unlockKeyPrefix = GC::unlockPrathaStove,
                  .tutorialLevel = 21,
                  .cookedId = "B1_2"},
    .placementSound = Sound::Grilling,
};
const CrossFadeStoveSpec kPattyStove{
    .className = "PattyStove",
    .countdown = {.cookingTime = [] { return eco().TIMER_OF_COOKING_PATTY_STOVE(); },
                  .burningTime = [] { return eco().TIMER_OF_BURNING_PATTY_STOVE(); },
                  .unlockKeyPrefix = GC::unlockPattyStoves,
                  .tutorialLevel = 1,
                  .cookedId = "A1"},
    .placementSound = Sound::Grilling,
    .early = true,
};
const CrossFadeStoveSpec kFishStove{
    .className = "FishStove",
    .countdown = {.cookingTime = [] { return eco().TIMER_OF_COOKING_FISH_STOVE(); },
                  .burningTime = [] { return eco().TIMER_OF_BURNING_FISH_STOVE(); },
                  .unlockKeyPrefix = GC::unlockFishStoves,
                  .tutorialLevel = 1,
                  .cookedId = "B1"},
    .placementSound = Sound::Frying,
    .placementVolume = 0.7f,
    .gaugeGrow = 1.5f,
    .gaugeSettle = 1.3f,
    .early = true,
};

using Lid = CrossFadeStoveSpec::Lid;
const CrossFadeStoveSpec kRiceCookerStove{
    .className = "RiceCookerStove",
    .countdown = {.cookingTime = [] { return eco().TIMER_OF_COOKING_RICE_STOVE(); },
                  .burningTime = [] { return eco().TIMER_OF_BURNIG_RICE_STOVE(); },
                  .unlockKeyPrefix = GC::unlockRiceCookerStove,
                  .tutorialLevel = 21,
                  .cookedId = "B1_3"},
    .placementSound = Sound::Grilling,
    .lid = Lid::TiltedOnPlacing,
    .itemBelowLastTwo = true};
const CrossFadeStoveSpec kTemporaRiceCookerStove{
    .className = "TemporaRiceCookerStove",
    .countdown = {.cookingTime = [] { return eco().TIMER_OF_COOKING_TEMPORA_RICE_STOVE(); },
                  .burningTime = [] { return eco().TIMER_OF_BURNIG_TEMPORA_RICE_STOVE(); },
                  .unlockKeyPrefix = GC::unlockTemporaRiceCookerStove,
                  .tutorialLevel = 161,
                  .cookedId = "B1_4"},
    .placementSound = Sound::Grilling,
    .lid = Lid::HiddenWhileBusy,
    .itemBelowLastTwo = true};
const CrossFadeStoveSpec kNoodlesStove{
    .className = "NoodlesStove",
    .countdown = {.cookingTime = [] { return eco().TIMER_OF_COOKING_SKEWER_NOODLES_STOVE(); },
                  .burningTime = [] { return eco().TIMER_OF_BURNING_SKEWER_NOODLES_STOVE(); },
                  .unlockKeyPrefix = GC::unlockSkewerNoodlesStove,
                  .tutorialLevel = 161,
                  .cookedId = "A1_4"},
    .placementSound = Sound::Frying,
    .lid = Lid::HiddenWhileBusy};
const CrossFadeStoveSpec kDosaStove{
    .className = "DosaStove",
    .countdown = {.cookingTime = [] { return eco().TIMER_OF_COOKING_DOSA_STOVE(); },
                  .burningTime = [] { return eco().TIMER_OF_BURNING_DOSA_STOVE(); },
                  .unlockKeyPrefix = GC::unlockDosaStoves,
                  .tutorialLevel = 41,
                  .cookedId = "A1_1"},
    .placementSound = Sound::DosaMaking,
    .gaugeGrow = 2.5f,
    .gaugeSettle = 2.0f,
    .spreadsFirst = true};
// picturePlacedToo has getItem move the cooked picture, child 0, to positionOfItem as well, so the
// two pictures of the fade lie on the same spot.
const CrossFadeStoveSpec kChinies_Rice_Stove{
    .className = "Chinies_Rice_Stove",
    .countdown = {.cookingTime = [] { return eco().TIMER_OF_COOKING_CHINIES_RICE_STOVE(); },
                  .burningTime = [] { return eco().TIMER_OF_BURNING_CHINIES_RICE_STOVE(); },
                  .unlockKeyPrefix = GC::unlock_Chinies_Rice_Stoves,
                  .tutorialLevel = 21,
                  .cookedId = "B1_0"},
    .placementSound = Sound::Frying,
    .gaugeGrow = 1.5f,
    .gaugeSettle = 1.3f,
    .picturePlacedToo = true};
}  // namespace stove_kinds
