/*
 * Finds a plate for each cooked item, add-on copy and bun, and carries kitchen-wide orders to the
 * plates. Cooked items and add-ons run through ordered rows: a row checks the component kind,
 * scans one plate array for the first plate whose state accepts the thing, and runs that plate's
 * operation. Add-on copies and buns left without a plate are destroyed, while cooked items,
 * onions, fries and jalaibi stay with the caller. The progress of a dish is kept in the flags of
 * its plate, so the acceptance tests and the operations that set those flags must agree. Tapped
 * and auto-served plates go the other way, through clickedOnPlate to the game manager.
 */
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

// Before sends the tutorial id while the plate is still unchanged, After sends it once the
// operation has run.
enum class Hint { Before, After };

// What one routing row did with a thing: a plate took it, no plate of the row's kind was
// free, or the thing is not of the row's kind.
enum class Routed { Taken, NoPlate, Refused };

// One routing row: the kind of the thing, the first plate of an array that accepts it, the
// family operation, and the tutorial hint of the dish's first levels. A row refuses a thing
// of another kind; the first row that does not refuse decides.
template <class Kind, class P, class Accept, class Op>
Routed route(PlateManager& pm, eng::GameObject& thing, std::vector<eng::Ref<P>>& plates,
             Accept accept, Op op, int hintLevel = 0, const char* hintId = nullptr,
             Hint when = Hint::Before) {
    // The kind is tested before the plates, so a full table gives NoPlate and not Refused, and the
    // later rows are left alone.
    if (!thing.getComponent<Kind>()) return Routed::Refused;
    for (auto& ref : plates) {
        P* plate = ref.get();
        // Array order is the priority: the first accepting plate wins, and absent references are
        // skipped. Locks and flights are up to the accept function, as nothing here checks them.
        if (!plate || !accept(*plate)) continue;
        // The id is tested as well as the level, because rows without a hint have level 0, which
        // levelNumber also returns when there is no game manager. A patty placed in level 3 sends
        // "A2", in level 4 it sends nothing.
        const bool hint = hintId && pm.levelNumber() == hintLevel;
        if (hint && when == Hint::Before) kitchen::sendIDForTutorial(hintId);
        op(*plate, thing);
        if (hint && when == Hint::After) kitchen::sendIDForTutorial(hintId);
        return Routed::Taken;
    }
    return Routed::NoPlate;
}

// Rows tried in order until one does not refuse; `result` is that row's answer.
struct Rows {
    // Both are references and row() returns the object itself, so a chain has to be used up within
    // one statement, as the callers do.
    PlateManager& pm;
    eng::GameObject& thing;
    // Starts as Refused, which is what lets the first row run.
    Routed result = Routed::Refused;

    template <class Kind, class P, class Accept, class Op>
    Rows& row(std::vector<eng::Ref<P>>& plates, Accept accept, Op op, int hintLevel = 0,
              const char* hintId = nullptr, Hint when = Hint::Before) {
        // Once a row has answered Taken or NoPlate, the rest of the chain does nothing. With all
        // patty plates full, the Patty row gives NoPlate and the patty is not offered to the fish
        // plates.
        if (result == Routed::Refused)
            result = route<Kind>(pm, thing, plates, accept, op, hintLevel, hintId, when);
        return *this;
    }
};

// A copy that no plate took (or of no routed kind) is destroyed.
void destroyUnlessTaken(eng::GameObject& clone, Routed r) {
    // Refused counts like NoPlate here, so a copy whose kind has no row does not stay behind in
    // the scene.
    if (r != Routed::Taken) eng::destroy(&clone);
}

// The bin test is needed beside the main item flag, because food must not land on a plate that is
// still flying to the bin.
bool freeForMainItem(const DishPlate& p) {
    return !p.isMainItemPlaced && !p.isLocked && !p.isOnWayToBin();
}
// Calls the virtual placeItem through the base, so one function serves the plates of each family.
void placeMain(Plate& p, eng::GameObject& item) { p.placeItem(item); }
// Two-part plates get separate tests for the base and the meat, which is why their arrays stand in
// two rows, one for each kind.
bool takesMainPart(const TwoPartPlate& p) { return p.takesMainPart(); }
bool takesMeat(const TwoPartPlate& p) { return p.takesMeat(); }
bool takesBread(const BreadAndSidePlate& p) { return p.takesBread(); }
bool takesSide(BreadAndSidePlate& p) { return p.takesSide(); }
bool freeSidePlate(const SidePlate& p) { return !p.isMainItemPlaced && !p.isLocked; }

}  // namespace

int PlateManager::levelNumber() const { return gameManager ? gameManager->currentLevelNumber() : 0; }

// The same level test as in route, for the placements below that do not use rows.
void PlateManager::hint(int level, const char* id) const {
    if (levelNumber() == level) kitchen::sendIDForTutorial(id);
}

void PlateManager::placeCookingItemInPlate(eng::GameObject& item) {
    // A cooked item that no plate takes stays on its stove.
    constexpr auto after = Hint::After;
    // The answer of the chain is dropped, since nothing has to be destroyed. Poori and Bhaji share
    // one plate array, as do Pratha and Kabab: the bread and the side each have their own test, so
    // either can be refused while the other still fits.
    Rows{*this, item}
        .row<Patty>(pattyPlates, freeForMainItem, placeMain, 3, "A2")
        .row<Fish>(fishPlates, freeForMainItem, placeMain, 4, "B2")
        .row<Shashlik>(shashlikPlates, freeForMainItem, placeMain, 23, "A2_0")
        .row<ChiniesRice>(chiniesRicePlates, freeForMainItem, placeMain, 24, "B2_0")
        .row<Dosa>(dosaPlates, freeForMainItem, placeMain, 46, "A2_1")
        .row<Poori>(pooriPlates, takesBread, placeMain)
        .row<Bhaji>(pooriPlates, takesSide,
                     [](PooriPlate& p, eng::GameObject& i) { p.placeBhaji(i); })
        .row<Jalaibi>(sheeraPlates, freeSidePlate,
                       [](SheeraPlate& p, eng::GameObject& i) { p.placeJalaibiOnPlate(i); })
        .row<Pratha>(prathaPlates, takesBread, placeMain, 87, "B2_2")
        .row<Kabab>(prathaPlates, takesSide,
                     [](PrathaPlate& p, eng::GameObject& i) { p.placeKabab(i); })
        .row<ShawarmaBread>(shawarmaPlates, takesMainPart, placeMain)
        .row<ShawarmaMeat>(shawarmaPlates, takesMeat, placeMain, 123, "A2_3", after)
        .row<MandiRice>(mandiPlates, takesMainPart, placeMain)
        .row<MandiMeat>(mandiPlates, takesMeat, placeMain, 124, "B2_3", after)
        .row<TemporaRice>(temporaPlates, takesMainPart, placeMain)
        .row<TemporaMeat>(temporaPlates, takesMeat, placeMain, 164, "B2_4", after)
        .row<SkewerNoodles>(skewerPlates, takesMainPart, placeMain)
        .row<SkewerMeat>(skewerPlates, takesMeat, placeMain, 163, "A2_4", after);
}

// Takes over the copy: after this call it is on a plate or destroyed, so the caller must not go on
// using it.
void PlateManager::adAdOn(eng::GameObject& addOn) {
    if (addOn.getComponent<AdOn2>()) eng::debugLog("AdOn2  Reqest");
    const Routed r =
        Rows{*this, addOn}
            .row<AdOn1>(pattyPlates,
            [](PattyPlate& p) { return !p.isAdOn1Added && p.isMainItemPlaced && !p.isBusyFlying(); },
            [](PattyPlate& p, eng::GameObject& a) {
                // This flag is what the row's test reads, so it limits a plate to one such add-on.
                // With two patty plates ready, the first copy goes on plate 0, the second on plate
                // 1, and a third is destroyed.
                p.isAdOn1Added = true;
                p.commonThings(a);
            },
            5, "A3")
            .row<AdOn2>(fishPlates, [](FishPlate& p) { return p.canAdOnAdded(); },
                [](FishPlate& p, eng::GameObject& a) { p.adAdOn2(a); }, 7, "B3")
            .row<AdOn1_1>(shashlikPlates, [](ShashlikPlate& p) { return p.canAdOnAdded(); },
                [](ShashlikPlate& p, eng::GameObject& a) { p.adAdOn1(a); }, 25, "A3_0")
            .row<AdOn4_1>(chiniesRicePlates,
                [](ChiniesRicePlate& p) { return p.canAd_AdOnOf2(); },
                [](ChiniesRicePlate& p, eng::GameObject& a) { p.adAdOn3(a); })
            .row<AdOn1_2>(dosaPlates, [](DosaPlate& p) { return p.canAdOnAdded(); },
                [](DosaPlate& p, eng::GameObject& a) { p.adAdOn1(a); }, 50, "A3_1")
            .row<AdOn4_2>(onionPlates, freeSidePlate,
                           [](OnionPlate& p, eng::GameObject& a) { p.placeOnionOnPlate(a); })
            .row<AdOn2_3>(prathaPlates, [](PrathaPlate& p) { return p.takesSalad(); },
                [](PrathaPlate& p, eng::GameObject& a) {
                    // The salad of this plate is recorded in the AdOn3 flag and its sauce, in
                    // adAdOn3 below, in the AdOn2 flag; keep the two apart, or one would block the
                    // other.
                    p.isAdOn3Added = true;
                    p.commonThings(a);
                })
            .row<AdOn2_4>(mandiPlates, [](MandiPlate& p) { return p.canAd_AdOnOf3_ofMandi(); },
                [](MandiPlate& p, eng::GameObject& a) {
                    // Set here and not left to the plate's adAdOn3, because the AdOn4_4 row calls
                    // that same method and marks a different flag.
                    p.isMandiSaledPlaced = true;
                    p.adAdOn3(a);
                },
                127, "B3_3", Hint::After)
            .row<AdOn3_4>(friesPlates, freeSidePlate,
                           [](FriesPlate& p, eng::GameObject& a) { p.placeFriesPlate(a); })
            .row<AdOn2_5>(temporaPlates,
                [](TemporaPlate& p) { return p.canAd_AdOnOf3_ofTempora(); },
                [](TemporaPlate& p, eng::GameObject& a) {
                    // Tells the two tempora add-ons apart in the same way: both go through the
                    // plate's adAdOn3, and only the flag set beforehand differs.
                    p.isTemporaBrokelyPlaced = true;
                    p.adAdOn3(a);
                },
                167, "B3_4", Hint::After)
            .row<AdOn3_5>(skewerPlates,
                [](SkewerPlate& p) { return p.canAd_AdOnOf3() && p.isMeatPlaced; },
                [](SkewerPlate& p, eng::GameObject& a) { p.adAdOn3(a); }, 165, "A3_4")
            .result;
    destroyUnlessTaken(addOn, r);
}

// The second routing list, with the same ownership rule as adAdOn. A kind listed only in the other
// list is refused by each row here and destroyed, so a new add-on must be entered in the list that
// its tap reaches.
void PlateManager::adAdOn3(eng::GameObject& addOn) {
    const Routed r =
        Rows{*this, addOn}
            .row<AdOn4_4>(mandiPlates, [](MandiPlate& p) { return p.canAd_AdOnOf4_ofMandi(); },
            [](MandiPlate& p, eng::GameObject& a) {
                // Marks the second add-on of the mandi plate; the salad row in adAdOn uses
                // isMandiSaledPlaced instead.
                p.isAdOn2Added = true;
                p.adAdOn3(a);
            })
            .row<AdOn4_5>(temporaPlates,
                [](TemporaPlate& p) { return p.canAd_AdOnOf4_ofTempora(); },
                [](TemporaPlate& p, eng::GameObject& a) {
                    p.isAdOn2Added = true;
                    p.adAdOn3(a);
                })
            .row<AdOn3>(pattyPlates,
            [](PattyPlate& p) { return p.isMainItemPlaced && !p.isAdOn3Added && !p.isBusyFlying(); },
            [](PattyPlate& p, eng::GameObject& a) {
                // Independent of isAdOn1Added, so a patty plate can take its two add-ons in either
                // order.
                p.isAdOn3Added = true;
                p.commonThings(a);
            })
            .row<AdOn4>(fishPlates, [](FishPlate& p) { return p.canAd_AdOnOf2(); },
                [](FishPlate& p, eng::GameObject& a) { p.adAdOn3(a); })
            .row<AdOn3_1>(shashlikPlates, [](ShashlikPlate& p) { return p.canAd_AdOnOf1(); },
                [](ShashlikPlate& p, eng::GameObject& a) { p.adAdOn3(a); })
            .row<AdOn2_1>(chiniesRicePlates,
                [](ChiniesRicePlate& p) { return p.canAdOnAdded(); },
                [](ChiniesRicePlate& p, eng::GameObject& a) { p.adAdOn2(a); }, 27, "B3_0")
            .row<AdOn3_2>(dosaPlates, [](DosaPlate& p) { return p.canAd_AdOnOf1(); },
                [](DosaPlate& p, eng::GameObject& a) { p.adAdOn3(a); })
            .row<AdOn2_2>(pooriPlates, [](PooriPlate& p) { return p.takesSauce(); },
                [](PooriPlate& p, eng::GameObject& a) {
                    // The sauce is marked here, while the onion of the same plate comes through
                    // clickedOnOnion and leaves its bookkeeping to the plate.
                    p.isAdOn2Added = true;
                    p.commonThings(a);
                })
            .row<AdOn4_3>(prathaPlates, [](PrathaPlate& p) { return p.takesSauce(); },
                [](PrathaPlate& p, eng::GameObject& a) {
                    p.isAdOn2Added = true;
                    p.commonThings(a);
                },
                92, "B3_2")
            .row<AdOn1_3>(jalaibiPlates, [](JalaibiPlate& p) { return p.canAdOnAdded(); },
                [](JalaibiPlate& p, eng::GameObject& a) { p.adAdOn1(a); }, 90, "A3_2")
            .row<AdOn3_3>(jalaibiPlates, [](JalaibiPlate& p) { return p.canAd_AdOnOf3(); },
                [](JalaibiPlate& p, eng::GameObject& a) { p.adAdOn3(a); })
            .row<AdOn1_4>(shawarmaPlates,
                [](ShawarmaPlate& p) { return p.canAdOnAdded() && p.isMeatPlaced; },
                [](ShawarmaPlate& p, eng::GameObject& a) { p.adAdOn1(a); }, 125, "A3_3")
            .row<AdOn1_5>(skewerPlates,
                [](SkewerPlate& p) { return p.canAdOnAdded() && p.isMeatPlaced; },
                [](SkewerPlate& p, eng::GameObject& a) { p.adAdOn1(a); }, 165, "A3_4")
            .result;
    destroyUnlessTaken(addOn, r);
}

namespace {
// A bun goes under the main item of the first plate that has one and no bun yet.
template <class P, class Accept>
Routed placeBunOn(std::vector<eng::Ref<P>>& plates, eng::GameObject& bun, Accept accept) {
    // Whether a plate may have the bun is decided by accept alone. The bun is not destroyed here,
    // so the caller has to act on NoPlate.
    for (auto& ref : plates)
        if (auto* p = ref.get())
            if (accept(*p)) {
                // Placing a bun also recomputes the product id and restarts the auto-serve wait,
                // so the dish is offered with the bun in it.
                p->placeBun(bun);
                return Routed::Taken;
            }
    return Routed::NoPlate;
}
}  // namespace

// The test asks for AdOn1 and not for buns: once that add-on is on, the plate takes no more of
// them. A bun tapped before any patty is placed finds no plate and is destroyed.
void PlateManager::placePattyBun(eng::GameObject& bun) {
    destroyUnlessTaken(bun, placeBunOn(pattyPlates, bun, [](PattyPlate& p) {
                           return !p.isAdOn1Added && p.isMainItemPlaced && !p.isBusyFlying();
                       }));
}

// Sausage buns go to the fish plates, and add-ons already there do not keep them off, unlike on
// the patty plates.
void PlateManager::placeSausageBun(eng::GameObject& bun) {
    destroyUnlessTaken(bun, placeBunOn(fishPlates, bun, [](FishPlate& p) {
                           return p.isMainItemPlaced && !p.isBusyFlying();
                       }));
}

// Returns whether a plate took the onion; on false it is untouched and still the caller's to deal
// with.
bool PlateManager::clickedOnOnion(eng::GameObject& onion) {
    for (auto& ref : pooriPlates)
        if (auto* p = ref.get())
            if (p->takesSalad()) {
                // Sent only after a plate has been found, so a tap that places nothing does not
                // move the tutorial on.
                hint(52, "B3_1");
                p->adAdOn3(onion);
                return true;
            }
    return false;
}

bool PlateManager::clickedOnFries(eng::GameObject& fries) {
    // The lock and the meat are tested here on top of the plate's own add-on test, so fries wait
    // until the shawarma has its meat.
    for (auto& ref : shawarmaPlates)
        if (auto* p = ref.get())
            if (p->canAd_AdOnOf3() && !p->isLocked && p->isMeatPlaced) {
                p->adAdOn3(fries);
                return true;
            }
    return false;
}

// Puts a jalaibi on its own dish plate as the main item. The cooked Jalaibi row above uses the
// sheera plates instead, so the two paths do not compete for a plate.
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

// Also reached from the auto-serve routine 0.5 s after a placement. In that time a customer may
// have taken the plate or the player thrown it away, so its state has to be tested again here.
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
// The operation is a pointer to a member of Plate, so the call is still virtual and runs the
// override of each plate family. Absent references are skipped.
template <class P>
void each(const std::vector<eng::Ref<P>>& plates, void (Plate::*op)()) {
    for (auto& ref : plates)
        if (auto* p = ref.get()) (p->*op)();
}
}  // namespace

// Covers the onion, fries and sheera plates too, which the auto-serve lists below leave out. A new
// plate array has to be added here, or its looks and locks miss the upgrade step.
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

// Sets auto-serve on the dish plates only. The arrays must match those of servingPlates, because
// serveAutoITem in the base returns at once on a plate without the auto-serve flag.
void PlateManager::autoServePowerUpisActive() {
    auto op = &Plate::autoServePowerUpisActive;
    each(pattyPlates, op), each(fishPlates, op), each(shashlikPlates, op);
    each(chiniesRicePlates, op), each(dosaPlates, op), each(pooriPlates, op);
    each(prathaPlates, op), each(jalaibiPlates, op), each(shawarmaPlates, op);
    each(mandiPlates, op), each(temporaPlates, op), each(skewerPlates, op);
}

// Collects plain pointers that own nothing, with absent plates left out. The list is built anew
// for each call and is meant for use at once, not for keeping.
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

// Asks each dish plate to start its 0.5 s wait. By the base rules, plates that are inactive,
// without a main item or already flying ignore the request, and a wait under way starts again from
// zero.
void PlateManager::serveReadyItems() {
    for (auto* p : servingPlates()) p->serveAutoITem();
}

// Clears the patty and fish plates only; dishes on the other plates stay. The base version
// destroys the placed items and resets the id, the names and two of the flags, and a family can
// override it.
void PlateManager::doFreePlates() {
    each(pattyPlates, &Plate::doFreePlates);
    each(fishPlates, &Plate::doFreePlates);
}
