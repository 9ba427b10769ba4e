#include "kitchen/serving/plate_manager.h"

#include "core/items_economy.h"
#include "kitchen/kitchen_hub.h"
#include "kitchen/serving/composite_plates.h"
#include "kitchen/serving/cutting_add_ons.h"
#include "kitchen/serving/dish_plate.h"
#include "kitchen/serving/side_plates.h"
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
void placeMain(Plate& p, eng::GameObject& item) { p.placeItem(item); }
bool takesMainPart(const TwoPartPlate& p) { return p.takesMainPart(); }
bool takesMeat(const TwoPartPlate& p) { return p.takesMeat(); }
bool takesBread(const BreadAndSidePlate& p) { return p.takesBread(); }
bool takesSide(BreadAndSidePlate& p) { return p.takesSide(); }
bool freeSidePlate(const SidePlate& p) { return !p.isMainItemPlaced && !p.isLocked; }

}  // namespace

int PlateManager::levelNumber() const { return gameManager ? gameManager->currentLevelNumber() : 0; }

void PlateManager::hint(int level, const char* id) const {
    if (levelNumber() == level) kitchen::sendIDForTutorial(id);
}

void PlateManager::placeCookingItemInPlate(eng::GameObject& item) {
    // A cooked item that no plate takes stays on its stove.
    auto& pm = *this;
    constexpr auto after = Hint::After;
    route<Patty>(pm, item, pattyPlates, freeForMainItem, placeMain, 3, "A2") ||
        route<Fish>(pm, item, fishPlates, freeForMainItem, placeMain, 4, "B2") ||
        route<Shashlik>(pm, item, shashlikPlates, freeForMainItem, placeMain, 23, "A2_0") ||
        route<ChiniesRice>(pm, item, chiniesRicePlates, freeForMainItem, placeMain, 24,
                           "B2_0") ||
        route<Dosa>(pm, item, dosaPlates, freeForMainItem, placeMain, 46, "A2_1") ||
        route<Poori>(pm, item, pooriPlates, takesBread, placeMain) ||
        route<Bhaji>(pm, item, pooriPlates, takesSide,
                     [](PooriPlate& p, eng::GameObject& i) { p.placeBhaji(i); }) ||
        route<Jalaibi>(pm, item, sheeraPlates, freeSidePlate,
                       [](SheeraPlate& p, eng::GameObject& i) { p.placeJalaibiOnPlate(i); }) ||
        route<Pratha>(pm, item, prathaPlates, takesBread, placeMain, 87, "B2_2") ||
        route<Kabab>(pm, item, prathaPlates, takesSide,
                     [](PrathaPlate& p, eng::GameObject& i) { p.placeKabab(i); }) ||
        route<ShawarmaBread>(pm, item, shawarmaPlates, takesMainPart, placeMain) ||
        route<ShawarmaMeat>(pm, item, shawarmaPlates, takesMeat, placeMain, 123, "A2_3", after) ||
        route<MandiRice>(pm, item, mandiPlates, takesMainPart, placeMain) ||
        route<MandiMeat>(pm, item, mandiPlates, takesMeat, placeMain, 124, "B2_3", after) ||
        route<TemporaRice>(pm, item, temporaPlates, takesMainPart, placeMain) ||
        route<TemporaMeat>(pm, item, temporaPlates, takesMeat, placeMain, 164, "B2_4", after) ||
        route<SkewerNoodles>(pm, item, skewerPlates, takesMainPart, placeMain) ||
        route<SkewerMeat>(pm, item, skewerPlates, takesMeat, placeMain, 163, "A2_4", after);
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
                [](DosaPlate& p, eng::GameObject& a) { p.adAdOn1(a); }, 50, "A3_1") ||
            route<AdOn4_2>(pm, addOn, onionPlates, freeSidePlate,
                           [](OnionPlate& p, eng::GameObject& a) { p.placeOnionOnPlate(a); }) ||
            route<AdOn2_3>(
                pm, addOn, prathaPlates, [](PrathaPlate& p) { return p.takesSalad(); },
                [](PrathaPlate& p, eng::GameObject& a) {
                    p.isAdOn3Added = true;
                    p.commonThings(a);
                }) ||
            route<AdOn2_4>(
                pm, addOn, mandiPlates, [](MandiPlate& p) { return p.canAd_AdOnOf3_ofMandi(); },
                [](MandiPlate& p, eng::GameObject& a) {
                    p.isMandiSaledPlaced = true;
                    p.adAdOn3(a);
                },
                127, "B3_3", Hint::After) ||
            route<AdOn3_4>(pm, addOn, friesPlates, freeSidePlate,
                           [](FriesPlate& p, eng::GameObject& a) { p.placeFriesPlate(a); }) ||
            route<AdOn2_5>(
                pm, addOn, temporaPlates,
                [](TemporaPlate& p) { return p.canAd_AdOnOf3_ofTempora(); },
                [](TemporaPlate& p, eng::GameObject& a) {
                    p.isTemporaBrokelyPlaced = true;
                    p.adAdOn3(a);
                },
                167, "B3_4", Hint::After) ||
            route<AdOn3_5>(
                pm, addOn, skewerPlates,
                [](SkewerPlate& p) { return p.canAd_AdOnOf3() && p.isMeatPlaced; },
                [](SkewerPlate& p, eng::GameObject& a) { p.adAdOn3(a); }, 165, "A3_4");
    });
}

void PlateManager::adAdOn3(eng::GameObject& addOn) {
    auto& pm = *this;
    routeOrDestroy(addOn, [&] {
        route<AdOn4_4>(
            pm, addOn, mandiPlates, [](MandiPlate& p) { return p.canAd_AdOnOf4_ofMandi(); },
            [](MandiPlate& p, eng::GameObject& a) {
                p.isAdOn2Added = true;
                p.adAdOn3(a);
            }) ||
            route<AdOn4_5>(
                pm, addOn, temporaPlates,
                [](TemporaPlate& p) { return p.canAd_AdOnOf4_ofTempora(); },
                [](TemporaPlate& p, eng::GameObject& a) {
                    p.isAdOn2Added = true;
                    p.adAdOn3(a);
                }) ||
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
            route<AdOn2_2>(
                pm, addOn, pooriPlates, [](PooriPlate& p) { return p.takesSauce(); },
                [](PooriPlate& p, eng::GameObject& a) {
                    p.isAdOn2Added = true;
                    p.commonThings(a);
                }) ||
            route<AdOn4_3>(
                pm, addOn, prathaPlates, [](PrathaPlate& p) { return p.takesSauce(); },
                [](PrathaPlate& p, eng::GameObject& a) {
                    p.isAdOn2Added = true;
                    p.commonThings(a);
                },
                92, "B3_2") ||
            route<AdOn1_3>(
                pm, addOn, jalaibiPlates, [](JalaibiPlate& p) { return p.canAdOnAdded(); },
                [](JalaibiPlate& p, eng::GameObject& a) { p.adAdOn1(a); }, 90, "A3_2") ||
            route<AdOn3_3>(
                pm, addOn, jalaibiPlates, [](JalaibiPlate& p) { return p.canAd_AdOnOf3(); },
                [](JalaibiPlate& p, eng::GameObject& a) { p.adAdOn3(a); }) ||
            route<AdOn1_4>(
                pm, addOn, shawarmaPlates,
                [](ShawarmaPlate& p) { return p.canAdOnAdded() && p.isMeatPlaced; },
                [](ShawarmaPlate& p, eng::GameObject& a) { p.adAdOn1(a); }, 125, "A3_3") ||
            route<AdOn1_5>(
                pm, addOn, skewerPlates,
                [](SkewerPlate& p) { return p.canAdOnAdded() && p.isMeatPlaced; },
                [](SkewerPlate& p, eng::GameObject& a) { p.adAdOn1(a); }, 165, "A3_4");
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

bool PlateManager::clickedOnOnion(eng::GameObject& onion) {
    for (auto& ref : pooriPlates)
        if (auto* p = ref.get())
            if (p->takesSalad()) {
                hint(52, "B3_1");
                p->adAdOn3(onion);
                return true;
            }
    return false;
}

bool PlateManager::clickedOnFries(eng::GameObject& fries) {
    for (auto& ref : shawarmaPlates)
        if (auto* p = ref.get())
            if (p->canAd_AdOnOf3() && !p->isLocked && p->isMeatPlaced) {
                p->adAdOn3(fries);
                return true;
            }
    return false;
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
