#include "kitchen/serving/plate_manager.h"

#include "core/items_economy.h"
#include "kitchen/kitchen_hub.h"
#include "kitchen/serving/dish_plate.h"
#include "kitchen/serving/plain_add_ons.h"
#include "kitchen/stations/cooking_item.h"
#include "kitchen/stations/cooking_item_manager.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

enum class Hint { Before, After };

// Whether the last routing found a plate.
bool gTaken = false;

// One routing row: the kind of the thing, the first plate of an array that accepts it, the
// family operation, and the tutorial hint of the dish's first levels. Returns whether the
// row's kind matched (the first matching row decides).
template <class Kind, class P, class Accept, class Op>
bool route(PlateManager& pm, eng::GameObject& thing, std::vector<eng::Ref<P>>& plates,
           Accept accept, Op op, int hintLevel = 0, const char* hintId = nullptr,
           Hint when = Hint::Before) {
    gTaken = false;
    if (!thing.getComponent<Kind>()) return false;
    for (auto& ref : plates) {
        P* plate = ref.get();
        if (!plate || !accept(*plate)) continue;
        const bool hint = hintId && pm.levelNumber() == hintLevel;
        if (hint && when == Hint::Before) kitchen::sendIDForTutorial(hintId);
        op(*plate, thing);
        if (hint && when == Hint::After) kitchen::sendIDForTutorial(hintId);
        gTaken = true;
        return true;
    }
    return true;  // the kind matched; no plate took it
}

bool freeForMainItem(const DishPlate& p) {
    return !p.isMainItemPlaced && !p.isLocked && !p.isOnWayToBin();
}
void placeMain(DishPlate& p, eng::GameObject& item) { p.placeItem(item); }

}  // namespace

int PlateManager::levelNumber() const { return gameManager ? gameManager->currentLevelNumber() : 0; }

void PlateManager::hint(int level, const char* id) const {
    if (levelNumber() == level) kitchen::sendIDForTutorial(id);
}

void PlateManager::placeCookingItemInPlate(eng::GameObject& item) {
    // Rows of the side, two-part, poori and pratha plates come with those plates; until
    // then a cooked item of theirs stays on its stove.
    auto& pm = *this;
    route<Patty>(pm, item, pattyPlates, freeForMainItem, placeMain, 3, "A2") ||
        route<Fish>(pm, item, fishPlates, freeForMainItem, placeMain, 4, "B2") ||
        route<Shashlik>(pm, item, shashlikPlates, freeForMainItem, placeMain, 23, "A2_0") ||
        route<ChiniesRice>(pm, item, chiniesRicePlates, freeForMainItem, placeMain, 24,
                           "B2_0") ||
        route<Dosa>(pm, item, dosaPlates, freeForMainItem, placeMain, 46, "A2_1");
}

namespace {
// Runs a routing chain; a clone that no plate took (or of no routed kind) is destroyed.
template <class Chain>
void routeOrDestroy(eng::GameObject& clone, Chain chain) {
    gTaken = false;
    chain();
    if (!gTaken) eng::destroy(&clone);
}
}  // namespace

void PlateManager::adAdOn(eng::GameObject& addOn) {
    auto& pm = *this;
    if (addOn.getComponent<AdOn2>()) eng::debugLog("AdOn2  Reqest");
    routeOrDestroy(addOn, [&] {
        route<AdOn1>(
            pm, addOn, pattyPlates,
            [](PattyPlate& p) { return !p.isAdOn1Added && p.isMainItemPlaced && !p.isBusyFlying(); },
            [](PattyPlate& p, eng::GameObject& a) {
                p.isAdOn1Added = true;
                p.commonThings(a);
            },
            5, "A3") ||
            route<AdOn2>(
                pm, addOn, fishPlates, [](FishPlate& p) { return p.canAdOnAdded(); },
                [](FishPlate& p, eng::GameObject& a) { p.adAdOn2(a); }, 7, "B3") ||
            route<AdOn1_1>(
                pm, addOn, shashlikPlates, [](ShashlikPlate& p) { return p.canAdOnAdded(); },
                [](ShashlikPlate& p, eng::GameObject& a) { p.adAdOn1(a); }, 25, "A3_0") ||
            route<AdOn4_1>(
                pm, addOn, chiniesRicePlates,
                [](ChiniesRicePlate& p) { return p.canAd_AdOnOf2(); },
                [](ChiniesRicePlate& p, eng::GameObject& a) { p.adAdOn3(a); }) ||
            route<AdOn1_2>(
                pm, addOn, dosaPlates, [](DosaPlate& p) { return p.canAdOnAdded(); },
                [](DosaPlate& p, eng::GameObject& a) { p.adAdOn1(a); }, 50, "A3_1");
    });
}

void PlateManager::adAdOn3(eng::GameObject& addOn) {
    auto& pm = *this;
    routeOrDestroy(addOn, [&] {
        route<AdOn3>(
            pm, addOn, pattyPlates,
            [](PattyPlate& p) { return p.isMainItemPlaced && !p.isAdOn3Added && !p.isBusyFlying(); },
            [](PattyPlate& p, eng::GameObject& a) {
                p.isAdOn3Added = true;
                p.commonThings(a);
            }) ||
            route<AdOn4>(
                pm, addOn, fishPlates, [](FishPlate& p) { return p.canAd_AdOnOf2(); },
                [](FishPlate& p, eng::GameObject& a) { p.adAdOn3(a); }) ||
            route<AdOn3_1>(
                pm, addOn, shashlikPlates, [](ShashlikPlate& p) { return p.canAd_AdOnOf1(); },
                [](ShashlikPlate& p, eng::GameObject& a) { p.adAdOn3(a); }) ||
            route<AdOn2_1>(
                pm, addOn, chiniesRicePlates,
                [](ChiniesRicePlate& p) { return p.canAdOnAdded(); },
                [](ChiniesRicePlate& p, eng::GameObject& a) { p.adAdOn2(a); }, 27, "B3_0") ||
            route<AdOn3_2>(
                pm, addOn, dosaPlates, [](DosaPlate& p) { return p.canAd_AdOnOf1(); },
                [](DosaPlate& p, eng::GameObject& a) { p.adAdOn3(a); }) ||
            route<AdOn1_3>(
                pm, addOn, jalaibiPlates, [](JalaibiPlate& p) { return p.canAdOnAdded(); },
                [](JalaibiPlate& p, eng::GameObject& a) { p.adAdOn1(a); }, 90, "A3_2") ||
            route<AdOn3_3>(
                pm, addOn, jalaibiPlates, [](JalaibiPlate& p) { return p.canAd_AdOnOf3(); },
                [](JalaibiPlate& p, eng::GameObject& a) { p.adAdOn3(a); });
    });
}

void PlateManager::placePattyBun(eng::GameObject& bun) {
    routeOrDestroy(bun, [&] {
        for (auto& ref : pattyPlates)
            if (auto* p = ref.get())
                if (!p->isAdOn1Added && p->isMainItemPlaced && !p->isBusyFlying()) {
                    p->placeBun(bun);
                    gTaken = true;
                    return;
                }
    });
}

void PlateManager::placeSausageBun(eng::GameObject& bun) {
    routeOrDestroy(bun, [&] {
        for (auto& ref : fishPlates)
            if (auto* p = ref.get())
                if (p->isMainItemPlaced && !p->isBusyFlying()) {
                    p->placeBun(bun);
                    gTaken = true;
                    return;
                }
    });
}

bool PlateManager::placeJalaibiInPlate(eng::GameObject& jalaibi) {
    for (auto& ref : jalaibiPlates)
        if (auto* p = ref.get())
            if (!p->isMainItemPlaced && !p->isLocked && !p->isOnWayToBin()) {
                hint(86, "A2_2");
                p->placeItem(jalaibi);
                return true;
            }
    return false;
}

void PlateManager::clickedOnPlate(eng::GameObject& plate) {
    // A plate already taken by a customer, or thrown, is not offered again.
    if (auto* p = plate.getComponent<Plate>())
        if (p->isBusyFlying()) return;
    if (gameManager) gameManager->clickedOnItemForServing(plate);
}

void PlateManager::itemIsInBin(int sideRuleNumber) {
    if (gameManager) gameManager->itemIsInBin(sideRuleNumber);
}

void PlateManager::checkForBunusLevelFail() {
    if (gameManager) gameManager->checkForBunusLevelFail();
}

namespace {
template <class P>
void each(const std::vector<eng::Ref<P>>& plates, void (Plate::*op)()) {
    for (auto& ref : plates)
        if (auto* p = ref.get()) (p->*op)();
}
}  // namespace

void PlateManager::upgradePlates() {
    auto op = &Plate::upgradeItems;
    each(pattyPlates, op), each(fishPlates, op), each(shashlikPlates, op);
    each(chiniesRicePlates, op), each(dosaPlates, op), each(pooriPlates, op);
    each(onionPlates, op), each(friesPlates, op), each(prathaPlates, op);
    each(shawarmaPlates, op), each(mandiPlates, op), each(jalaibiPlates, op);
    each(sheeraPlates, op), each(skewerPlates, op), each(temporaPlates, op);
}

void PlateManager::changePLateImage() {
    for (auto& ref : fishPlates)
        if (auto* p = ref.get()) p->changeImageToLongPlate();
}

void PlateManager::autoServePowerUpisActive() {
    auto op = &Plate::autoServePowerUpisActive;
    each(pattyPlates, op), each(fishPlates, op), each(shashlikPlates, op);
    each(chiniesRicePlates, op), each(dosaPlates, op), each(pooriPlates, op);
    each(prathaPlates, op), each(jalaibiPlates, op), each(shawarmaPlates, op);
    each(mandiPlates, op), each(temporaPlates, op), each(skewerPlates, op);
}

std::vector<Plate*> PlateManager::servingPlates() const {
    std::vector<Plate*> out;
    auto add = [&out](const auto& plates) {
        for (auto& ref : plates)
            if (auto* p = ref.get()) out.push_back(p);
    };
    add(pattyPlates), add(fishPlates), add(shashlikPlates), add(chiniesRicePlates);
    add(dosaPlates), add(pooriPlates), add(prathaPlates), add(jalaibiPlates);
    add(shawarmaPlates), add(mandiPlates), add(skewerPlates), add(temporaPlates);
    return out;
}

void PlateManager::serveReadyItems() {
    for (auto* p : servingPlates()) p->serveAutoITem();
}

void PlateManager::doFreePlates() {
    each(pattyPlates, &Plate::doFreePlates);
    each(fishPlates, &Plate::doFreePlates);
}
