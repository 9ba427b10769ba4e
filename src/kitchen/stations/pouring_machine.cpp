/*
 * Drives the drink machines' cycles: a start check, a work animation and a gauge running beside a
 * clock routine, then copies of the glass template passed on to a holder. Coffee, sugar cane, Thai
 * juice and lassi share beginCycle() and grinderCycle(), while the soda juicer runs its own
 * cycle() with the same gauge and copying helpers. isWorking is set before the routines start and
 * cleared after the last hand-over, so a start request in between is refused. Nothing here begins
 * the next cycle by itself; that takes another startJuicer() call.
 */
#include "kitchen/stations/pouring_machine.h"

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "kitchen/serving/indian_dishes_holder_manager.h"
#include "kitchen/serving/served_items.h"
#include "kitchen/stations/jicer_soda_manager.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace pour_kinds {
namespace {
using GC = GameConstants;
using H = PourSpec::HandOver;
ItemsEconomy& eco() { return kitchen::economy(); }
}  // namespace

// class, cycle time, level key, exact frame interval, hand-over
const PourSpec kCoffeeMachine{"CoffeeMachine", [] { return eco().TIMER_OF_COFFEE_MACHINE(); },
                              GC::unlockCoffee_Cups, false, H::Coffee};
// Like the other rows, this holds a function instead of a number, so the economy store is asked
// when a cycle is set up and not while the program's constants are being built.
const PourSpec kSugerCaneMachine{"SugerCaneMachine", [] { return eco().TIMER_OF_JUICE_SUGER_CANE_MACHINE(); },
                                 GC::unlockJuice_Suger_Cane_Glasses, false, H::SugerCane};
const PourSpec kThaiJuiceMachine{"ThaiJuiceMachine", [] { return eco().TIMER_OF_THAI_JUICE_MACHINE(); },
                                 GC::unlockThaiJuice, true, H::ThaiJuice};
}  // namespace pour_kinds

namespace {
eng::Image* imageOf(eng::GameObject* obj) { return obj ? obj->getComponent<eng::Image>() : nullptr; }
eng::Image* firstChildImage(eng::GameObject* obj) { return imageOf(obj ? obj->child(0) : nullptr); }
// An index past the end or an empty name leaves the current picture in place.
void show(eng::GameObject* obj, const std::vector<std::string>& frames, size_t i) {
    if (auto* img = imageOf(obj); img && i < frames.size() && !frames[i].empty()) img->sprite = frames[i];
}
// Only the template changes, so the new look reaches drinks copied from now on, not those already
// handed over.
void upgradeTemplate(const eng::Ref<eng::GameObject>& t) {
    if (t)
        if (auto* held = t->getComponent<HeldItem>()) held->upgradeItem();
}
}  // namespace

// --- shared ---

bool DrinkMachine::wakeUp() {
    gameObject().setActive(true);
    // Switching on the machine itself is not enough: under a hidden parent it stays inactive, and
    // the caller must not start a cycle.
    return gameObject().activeInHierarchy();
}

void DrinkMachine::showGauge(float up, float rest, float seconds) {
    if (!timer) return;
    auto* fill = firstChildImage(timer.get());
    // Emptied before the gauge is shown, so the full level of the last cycle does not appear.
    if (fill) fill->fillAmount = 0;
    timer->setActive(true);
    eng::Ref<eng::GameObject> badge = timer;
    eng::tween::scale(*timer, up, 0.2f).onComplete([badge, rest] {
        if (badge) eng::tween::scale(*badge, rest, 0.2f);
    });
    if (fill) eng::tween::fill(*fill, 1.f, seconds);
}

// Callers must have checked that glass is set. glassClone is overwritten on each call, so after a
// cycle of three drinks it refers to the third.
eng::GameObject& DrinkMachine::makeDrink() {
    auto& clone = eng::instantiate(*glass, &gameObject(), glass->position());
    glassClone = eng::Ref<eng::GameObject>(&clone);
    clone.localRotation = 0;
    clone.setActive(true);
    clone.localScale = {0.5f, 0.5f};
    if (auto* img = clone.getComponent<eng::Image>()) {
        img->setNativeSize();
        img->raycastTarget = true;
    }
    return clone;
}

void DrinkMachine::beginCycle(eng::Routine work, int seconds) {
    // A refused start leaves isWorking false, so a later call can try again.
    if (!wakeUp()) return;
    kitchen::playSound(kitchen::Sound::Grinder, 1);
    isWorking = true;
    stopRoutine(fillCoutine);
    fillCoutine = startRoutine(std::move(work));
    showGauge(2.5f, 2.f, static_cast<float>(seconds));
    stopRoutine(cycleRoutine);
    cycleRoutine = startRoutine(grinderCycle(seconds));
}

// The clock of a cycle is a routine of the machine: the gauge's tweens only show it.
eng::Routine DrinkMachine::grinderCycle(int seconds) {
    // The gauge shrinks for 0.1 seconds after the work time, so a 5 second cycle hands over its
    // drinks at 5.1 seconds and an instant one at 0.1.
    co_await eng::wait(seconds);
    if (timer) eng::tween::scale(*timer, 0.7f, 0.1f);
    co_await eng::wait(0.1);
    cycleRoutine = {};
    if (timer) timer->setActive(false);
    // The lassi churn's animation loops without end and relies on this stop.
    stopRoutine(fillCoutine);
    kitchen::playSound(kitchen::Sound::FryingComplete, 1);
    // The template is tested before each copy, because handOver() runs other code in between.
    for (int i = 0; i < drinksPerCycle() && glass; ++i) handOver(makeDrink());
    isWorking = false;
}

// The fallback for a machine without a hand-over of its own: the drink is removed so that copies
// do not pile up.
void DrinkMachine::handOver(eng::GameObject& drink) { eng::destroy(&drink); }

void DrinkMachine::onDisable() {
    // The unfinished cycle yields no drinks. Clearing isWorking is what lets a later startJuicer()
    // begin a new one.
    if (!isWorking) return;
    isWorking = false;
    fillCoutine = {};
    cycleRoutine = {};
    if (timer) timer->setActive(false);
}

// --- coffee, sugar cane, Thai juice ---

void PouringMachine::setTime() { timerOfMachine = isInstantCook ? 0 : spec().cycleTime(); }

double PouringMachine::frameInterval(int seconds) const {
    const auto n = static_cast<int>(machineAnimationSprite.size());
    if (n == 0) return 0;
    // For 5 seconds and 4 frames the exact form gives 1.25, while the whole-number division gives
    // 1.
    return spec().exactInterval ? static_cast<double>(seconds) / n : static_cast<double>(seconds / n);
}

void PouringMachine::upgradeItem() {
    const int level = kitchen::upgradeLevel(spec().levelKey);
    // Level 0 uses update1, level 1 update2 and level 2 update3.
    const auto& set = level == 2 ? update3 : level == 1 ? update2 : update1;
    // Over the first frames only: frames beyond the level's set keep what they held.
    if (machineAnimationSprite.size() < set.size()) machineAnimationSprite.resize(set.size());
    for (size_t i = 0; i < set.size(); ++i) machineAnimationSprite[i] = set[i];
    // Level 2 therefore makes three drinks a cycle.
    itemsToMake = level + 1;
    if (auto* img = imageOf(&gameObject())) img->sprite = kitchen::elementOr(upgradeImage, level, img->sprite);
    upgradeTemplate(glass);
}

void PouringMachine::startJuicer() {
    // Runs before the checks, so a locked or busy machine still takes on its new look. A busy one
    // also hands over the new number of drinks when its current cycle ends.
    upgradeItem();
    if (isWorking || isLocked || !glass) return;
    // Must come before beginCycle(), since both the frame interval and the clock are taken from
    // timerOfMachine.
    setTime();
    beginCycle(startPouring(), timerOfMachine);
}

eng::Routine PouringMachine::startPouring() {
    const size_t n = machineAnimationSprite.size();
    // No frames: nothing to show, and no division by zero.
    if (n == 0) co_return;
    const double interval = frameInterval(timerOfMachine);
    if (spec().exactInterval) eng::debugLog("timerOfAnimation: " + std::to_string(interval));
    // The first frame shows at once, so n frames need n - 1 waits: 4 frames at 1.25 seconds appear
    // at 0, 1.25, 2.5 and 3.75, and the last one stays until the clock ends the cycle at about 5.
    show(&gameObject(), machineAnimationSprite, 0);
    for (size_t i = 1; i < n; ++i) {
        co_await eng::wait(interval);
        show(&gameObject(), machineAnimationSprite, i);
    }
}

void PouringMachine::handOver(eng::GameObject& drink) {
    // With no manager to take it, the drink would stay on the machine, so it is destroyed.
    if (!indianDishesHolderManager) {
        eng::destroy(&drink);
        return;
    }
    switch (spec().handOver) {
        case PourSpec::HandOver::Coffee: indianDishesHolderManager->sendCoffeePositions(drink); break;
        case PourSpec::HandOver::SugerCane: indianDishesHolderManager->sendSugerCaneGlassOnPositions(drink); break;
        case PourSpec::HandOver::ThaiJuice: indianDishesHolderManager->sendThaiJuicePositions(drink); break;
    }
}

// --- lassi churn ---

void Chatti_Lassi::setTime() { timerOfChatti = isInstantCook ? 0 : kitchen::economy().TIMER_OF_CHATTI_LASSI(); }

// The level changes the looks only; the number of glasses stays at glassToMake.
void Chatti_Lassi::upgradeItem() {
    const int level = kitchen::upgradeLevel(GameConstants::unlockLassiGlasses);
    if (auto* img = imageOf(&gameObject())) img->sprite = kitchen::elementOr(upgradeImage, level, img->sprite);
    upgradeTemplate(glass);
}

void Chatti_Lassi::startJuicer() {
    if (isWorking || isLocked || !glass) return;
    setTime();
    beginCycle(churn(), timerOfChatti);
}

eng::Routine Chatti_Lassi::churn() {
    if (chattiAnimation) chattiAnimation->setActive(true);
    // Runs until grinderCycle() stops it. Three frames show as 0, 1, 2, 0 and so on. The emptiness
    // test avoids a remainder by zero, and the wait stands outside it so that the loop still
    // pauses when there are no frames.
    for (size_t i = 0;; ++i) {
        if (!chattiAnimationSprite.empty()) show(chattiAnimation.get(), chattiAnimationSprite, i % chattiAnimationSprite.size());
        co_await eng::wait(0.1);
    }
}

void Chatti_Lassi::handOver(eng::GameObject& drink) {
    if (indianDishesHolderManager)
        indianDishesHolderManager->sendLassiGlassOnPositions(drink);
    else
        eng::destroy(&drink);
}

// --- soda juicer ---

void Juicer_Soda::upgradeItem() {
    const int level = kitchen::upgradeLevel(GameConstants::unlockSodaGlasses);
    const auto& set = level == 2 ? spriteOf2Pouring : level == 1 ? spriteOf1Pouring : spriteOf0Pouring;
    // The list grows but never shrinks, so frames past a shorter set keep their old names.
    if (spriteOfPouring.size() < set.size()) spriteOfPouring.resize(set.size());
    for (size_t i = 0; i < set.size(); ++i) spriteOfPouring[i] = set[i];
    upgradeTemplate(glass);
}

void Juicer_Soda::startJuicer() {
    if (isWorking || isLocked || !glass) return;
    if (!wakeUp()) return;
    kitchen::playSound(kitchen::Sound::Pouring, 1);
    isWorking = true;
    stopRoutine(fillCoutine);
    fillCoutine = startRoutine(startPouring());
    if (poringImages) poringImages->setActive(true);
    const auto seconds = static_cast<float>(kitchen::economy().TIMER_OF_SODA_MACHINE());
    if (timer) {
        showGauge(1.7f, 1.5f, seconds);
        eng::Ref<eng::GameObject> badge = timer;
        // cycle() leaves the gauge alone, so it is put away here: with 4 seconds it starts to
        // shrink at 4 and is hidden at 4.1.
        eng::tween::delay(*timer, seconds, [badge] {
            if (badge)
                eng::tween::scale(*badge, 0.7f, 0.1f).onComplete([badge] {
                    if (badge) badge->setActive(false);
                });
        });
    }
    // The glass in the juicer fills with the gauge; the poured glass leaves when it is full.
    if (auto* fill = firstChildImage(glass.get())) {
        fill->fillAmount = 0;
        eng::tween::fill(*fill, 1.f, seconds);
    }
    stopRoutine(cycleRoutine);
    cycleRoutine = startRoutine(cycle(seconds));
}

eng::Routine Juicer_Soda::startPouring() {
    if (poringImages) poringImages->setActive(true);
    for (size_t i = 0;; ++i) {
        // Alternates frames 0 and 1 however long the list is. The second remainder brings the
        // index back to 0 when there is just one frame.
        if (!spriteOfPouring.empty()) show(poringImages.get(), spriteOfPouring, i % 2 % spriteOfPouring.size());
        co_await eng::wait(0.1);
    }
}

eng::Routine Juicer_Soda::cycle(float seconds) {
    co_await eng::wait(seconds);
    cycleRoutine = {};
    stopRoutine(fillCoutine);
    if (poringImages) poringImages->setActive(false);
    kitchen::playSound(kitchen::Sound::FryingComplete, 1);
    if (glass) {
        const auto* soda = glass->getComponent<Glass_Soda>();
        auto& drink = makeDrink();
        // The copy was sized for the template's picture, so it is sized again once the table
        // picture is set. Without a table picture it keeps the template's look.
        if (auto* img = imageOf(&drink); img && soda && !soda->tableImage.empty()) {
            img->sprite = soda->tableImage;
            img->setNativeSize();
        }
        if (auto* fill = drink.child(0)) fill->setActive(false);
        if (juicer_Soda_Manager)
            juicer_Soda_Manager->sendSodaGlassOnPositions(drink);
        else
            eng::destroy(&drink);
        // Empties the template for the next pour, after the copy has been made.
        if (auto* fill = firstChildImage(glass.get())) fill->fillAmount = 0;
    }
    // Cleared last, so a start request made during the hand-over cannot begin a second cycle
    // inside this one.
    isWorking = false;
}
