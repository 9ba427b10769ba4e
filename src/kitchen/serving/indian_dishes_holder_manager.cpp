/*
 * Spreads kitchen-wide events over the stations and slots of the dishes: finished items go to a
 * free slot, and level-start upgrades, instant cooking and auto-serve are passed down to the
 * machines, templates and slot lists. Null entries are skipped throughout, so a kitchen may leave
 * out stations. Hummus and sweet strawberry slots open differently: two small components at the
 * end of the file read a stored count and unlock that many. A last component switches the fries
 * smoke by level number.
 */
#include "kitchen/serving/indian_dishes_holder_manager.h"

#include <string>

#include "core/game_constants.h"
#include "kitchen/kitchen_hub.h"
#include "core/items_economy.h"
#include "kitchen/stations/batch_maker.h"
#include "kitchen/stations/kitchen_services.h"
#include "kitchen/stations/pouring_machine.h"
#include "platform/log.h"

namespace {
// The first free slot takes the item; the lock flag is not consulted here.
template <class Slot>
void placeOnFirstFree(std::vector<eng::Ref<Slot>>& slots, eng::GameObject& item) {
    // List order is the priority. A slot's isFree starts false and unlockSlot sets it, so by
    // default a slot that was never opened is passed over even without a lock test.
    for (auto& s : slots)
        if (s && s->isFree) {
            s->placeItemOnPosition(item);
            return;
        }
    // With all slots taken the item is destroyed, so a caller must not touch it after handing it
    // over.
    eng::destroy(&item);
}
template <class Slot>
void upgradeAll(std::vector<eng::Ref<Slot>>& slots) {
    for (auto& s : slots)
        if (s) s->upgradeItem();
}
template <class Slot>
void autoServeAll(std::vector<eng::Ref<Slot>>& slots) {
    for (auto& s : slots)
        if (s) s->autoServePowerUpisActive();
}
template <class Slot>
void serveAll(std::vector<eng::Ref<Slot>>& slots) {
    // Copy: serving can change what a slot holds.
    auto copy = slots;
    // The loop runs over copied references to the same slots, so it stays valid even if serving
    // alters the list itself.
    for (auto& s : copy)
        if (s) s->serveItemAuto();
}
void traceWorking() { eng::debugLog("working" + std::string(64, '>') + "..."); }
}  // namespace

void IndianDishesHolderManager::placeGolGappyOnPlace(eng::GameObject& item) { placeOnFirstFree(golGappyHolders, item); }
void IndianDishesHolderManager::placeNanOnPlace(eng::GameObject& item) { placeOnFirstFree(nanHolder, item); }
void IndianDishesHolderManager::placeHummusOnPlace(eng::GameObject& item) {
    traceWorking();
    placeOnFirstFree(hummusHolder, item);
}
void IndianDishesHolderManager::placeSweetStrawberryOnPlace(eng::GameObject& item) {
    traceWorking();
    placeOnFirstFree(sweetStrawberryHolder, item);
}
void IndianDishesHolderManager::sendCoffeePositions(eng::GameObject& cup) { placeOnFirstFree(holder_Coffee, cup); }
void IndianDishesHolderManager::sendLassiGlassOnPositions(eng::GameObject& glass) {
    placeOnFirstFree(glassHolder_Lassi, glass);
}
void IndianDishesHolderManager::sendSugerCaneGlassOnPositions(eng::GameObject& glass) {
    placeOnFirstFree(holder_SugerCanes, glass);
}
void IndianDishesHolderManager::sendThaiJuicePositions(eng::GameObject& glass) {
    placeOnFirstFree(holder_ThaiJuice, glass);
}

void IndianDishesHolderManager::clickedOnItemForServing(eng::GameObject& item) {
    // Taps are only forwarded; the hub decides what happens, and without one the tap is ignored.
    if (gameManager) gameManager->clickedOnItemForServing(item);
}

// The hummus and sweet strawberry slots are not part of this pass, because their specs carry no
// unlock key; UnlockHummasHolder and UnlockSweetStrawberryHolder open them.
void IndianDishesHolderManager::upgradeItems() {
    if (golGappyMaker) golGappyMaker->upgradeItem();
    if (chatti_Lassi) chatti_Lassi->upgradeItem();
    if (tandoor) tandoor->upgradeItem();
    upgradeAll(golGappyHolders);
    upgradeAll(glassHolder_Lassi);
    upgradeAll(holder_SugerCanes);
    upgradeAll(nanHolder);
    upgradeAll(holder_Coffee);
    upgradeAll(holder_ThaiJuice);
}

void IndianDishesHolderManager::activeInstantCooking() {
    if (golGappyMaker) golGappyMaker->activeInstantCooking();
    if (chatti_Lassi) chatti_Lassi->activeInstantCooking();
    if (tandoor) tandoor->activeInstantCooking();
    // Hummus takes the flag directly, while the other stations switch through their own method.
    if (hummus) hummus->isInstantCook = true;
    if (sweetStrawberry) sweetStrawberry->activeInstantCooking();
    if (sugerCaneMachine) sugerCaneMachine->activeInstantCooking();
    if (sugerCoffeeMachine) sugerCoffeeMachine->activeInstantCooking();
    if (thaiJuiceMachine) thaiJuiceMachine->activeInstantCooking();
}

void IndianDishesHolderManager::autoServePowerUpisActive() {
    if (glass_Lassi) glass_Lassi->autoServePowerUpisActive();
    // The qualified name bypasses virtual dispatch, so the base version runs here even if the
    // item's class overrides it; the same goes for nan below.
    if (golGappy_Script) golGappy_Script->OrderServingScript::autoServePowerUpisActive();
    if (sugerCan_JuiceGlass) sugerCan_JuiceGlass->autoServePowerUpisActive();
    if (nan) nan->OrderServingScript::autoServePowerUpisActive();
    // The slot lists reach items already on the counter; an empty slot ignores the call.
    autoServeAll(nanHolder);
    autoServeAll(holder_Coffee);
    autoServeAll(holder_ThaiJuice);
    autoServeAll(holder_SugerCanes);
    autoServeAll(golGappyHolders);
    autoServeAll(glassHolder_Lassi);
    // These templates only take the flag: their items stay tappable.
    if (coffeeCup) coffeeCup->isAutoServeOn = true;
    if (thaiJuiceGlass) thaiJuiceGlass->isAutoServeOn = true;
    if (hummusInts) hummusInts->isAutoServeOn = true;
    if (sweetStrawberryInts) sweetStrawberryInts->isAutoServeOn = true;
}

// Offers the waiting items kind by kind in this fixed order. An item goes only while its own
// auto-serve flag is on, so autoServePowerUpisActive has to come first.
void IndianDishesHolderManager::serveReadyItems() {
    serveAll(glassHolder_Lassi);
    serveAll(golGappyHolders);
    serveAll(holder_SugerCanes);
    serveAll(nanHolder);
    serveAll(holder_Coffee);
    serveAll(holder_ThaiJuice);
}

// --- count routines and the fries smoke ---

namespace {
template <class Slot>
void openByCount(std::string_view key, const std::vector<eng::Ref<eng::GameObject>>& onTable) {
    const int count = kitchen::storedInt(key);
    eng::debugLog("value: " + std::to_string(count));
    // The count covers list positions, not slots actually opened: with a count of 3 and an empty
    // second entry, only the first and third open. A count of 5 on a list of 3 stops at the end of
    // the list, and zero or less opens nothing.
    for (int i = 0; i < count && i < static_cast<int>(onTable.size()); ++i)
        if (auto& o = onTable[static_cast<size_t>(i)])
            if (auto* slot = o->getComponent<Slot>()) slot->unlockSlot();
}
}  // namespace

void UnlockHummasHolder::awake() { startRoutine(later()); }
eng::Routine UnlockHummasHolder::later() {
    // The slots keep their initial state for this half second, so hummus should not be placed
    // before it has passed: with no slot free, the item would be destroyed.
    co_await eng::wait(0.5);
    unlockHolders();
}
void UnlockHummasHolder::unlockHolders() {
    openByCount<HummusHolder>(GameConstants::upgradeHummusMakingCount, hummerHolderOnTable);
}

void UnlockSweetStrawberryHolder::awake() { startRoutine(later()); }
eng::Routine UnlockSweetStrawberryHolder::later() {
    // The same delay applies here, with a separate stored count and table list, so the two kinds
    // open independently.
    co_await eng::wait(0.5);
    unlockHolders();
}
void UnlockSweetStrawberryHolder::unlockHolders() {
    openByCount<SweetStrawberryHolder>(GameConstants::upgradeStrawberryMakingCount, sweetStrawberryHolderOnTable);
}

void CheckForFries::awake() {
    // Sets the smoke both ways: hidden at level 124, shown from 125 on. The test runs once, at
    // awake, so a later change of levelNumber has no effect on this object.
    if (smok) smok->setActive(kitchen::economy().levelNumber > 124);
}
