/*
 * Matches raw copies to stoves by their runtime class and applies level-wide changes to all
 * stoves. One table of item class and array pairs drives both the lookup for a copy and the
 * registration of a stove, so the two cannot disagree about a kind. Placing a copy collects its
 * kind's stoves, takes the first that is free and unlocked, and hands the copy over; a copy that
 * finds no place is destroyed. The power-ups and upgrades go through the flat list of stoves
 * instead.
 */
#include "kitchen/stations/stove_manager.h"

#include "kitchen/kitchen_hub.h"
#include "kitchen/stations/cooking_item.h"
#include "kitchen/stations/cross_fade_stove.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/log.h"

namespace {
constexpr float kCoverTilt = -20;  // degrees

template <class S>
void collect(const std::vector<eng::Ref<S>>& array, std::vector<Stove*>& out) {
    // Empty references are dropped here, so callers can use the collected pointers without a null
    // test.
    for (auto& s : array)
        if (s) out.push_back(s.get());
}
// The cast decides whether the stove belongs in this array; on a mismatch the array is left
// untouched and the caller tries the next row.
template <class S>
bool addTo(std::vector<eng::Ref<S>>& array, Stove& stove) {
    auto* typed = dynamic_cast<S*>(&stove);
    if (!typed) return false;
    array.push_back(eng::Ref<S>(typed));
    return true;
}
}  // namespace

// X(item class, array): the 18 kinds, in the order a copy's kind is tested.
#define SK_STOVE_ROWS(X)                 \
    X(Fish, fishStove)                   \
    X(Patty, pattyStove)                 \
    X(ChiniesRice, chinies_Rice_Stove)   \
    X(Shashlik, shashlikStove)           \
    X(Bhaji, bhajiStoves)                \
    X(Poori, pooriStoves)                \
    X(Dosa, dosaStoves)                  \
    X(Pratha, prathaStoves)              \
    X(Kabab, kababStoves)                \
    X(MandiRice, riceCookerStove)        \
    X(MandiMeat, mandiMeatStove)         \
    X(Jalaibi, jalaibiStoves)            \
    X(ShawarmaBread, shawarmaStoves)     \
    X(ShawarmaMeat, shawarmaMachineStoves) \
    X(TemporaRice, temporaRiceCookerStove) \
    X(TemporaMeat, temporaMeatStove)     \
    X(SkewerNoodles, skewerNoodlesStoves) \
    X(SkewerMeat, skewerMeatStoves)

// The first matching row ends the search. Stoves are appended to what the list already holds, and
// a known kind with an empty array still gives true with nothing added.
bool StoveManager::stovesFor(const CookingItem& item, std::vector<Stove*>& out) const {
#define SK_TRY_ROW(Item, array)                        \
    if (dynamic_cast<const Item*>(&item) != nullptr) { \
        collect(array, out);                           \
        return true;                                   \
    }
    SK_STOVE_ROWS(SK_TRY_ROW)
#undef SK_TRY_ROW
    return false;
}

bool StoveManager::addStove(Stove& stove) {
#define SK_ADD_ROW(Item, array) \
    if (addTo(array, stove)) return true;
    SK_STOVE_ROWS(SK_ADD_ROW)
#undef SK_ADD_ROW
    return false;
}

// Written out by hand rather than from the table because the order differs: a kind added to the
// table must be added here too, or power-ups and upgrades miss it.
std::vector<Stove*> StoveManager::allStoves() const {
    // The order in which upgradeStoves visits the kinds.
    std::vector<Stove*> out;
    collect(fishStove, out), collect(pattyStove, out), collect(shashlikStove, out);
    collect(chinies_Rice_Stove, out), collect(dosaStoves, out), collect(pooriStoves, out);
    collect(bhajiStoves, out), collect(kababStoves, out), collect(riceCookerStove, out);
    collect(mandiMeatStove, out), collect(jalaibiStoves, out), collect(prathaStoves, out);
    collect(shawarmaStoves, out), collect(shawarmaMachineStoves, out);
    collect(temporaMeatStove, out), collect(temporaRiceCookerStove, out);
    collect(skewerNoodlesStoves, out), collect(skewerMeatStoves, out);
    return out;
}

int StoveManager::levelNumber() const { return gameManager ? gameManager->currentLevelNumber() : 0; }

// Takes over the item: it either ends up on a stove or is destroyed, so a caller must not count on
// it afterwards.
void StoveManager::placeItemOnStove(eng::GameObject& item) {
    eng::debugLog("placeedItem stove Called");
    auto* copy = item.getComponent<CookingItem>();
    std::vector<Stove*> stoves;
    if (!copy || !stovesFor(*copy, stoves)) {
        eng::destroy(&item);
        return;
    }
    if (dynamic_cast<MandiMeat*>(copy)) eng::debugLog("placeedItem MandiMeatStove Called");
    if (dynamic_cast<TemporaMeat*>(copy)) eng::debugLog("placeedItem TemporaMeatStove Called");
    Stove* taken = nullptr;
    // Food already cooked or burnt skips the search and is destroyed below, like a copy for which
    // no stove is free.
    if (!copy->isCooked && !copy->isBurnt)
        for (auto* s : stoves)
            if (s->isFree && !s->isLocked) {
                // With stoves that are busy, locked, free and free, in that order, the third is
                // taken.
                taken = s;
                break;
            }
    if (!taken) {
        eng::destroy(&item);
        return;
    }
    // The rice cooker's lid swings open as the rice goes in and back after 0.5 s.
    if (auto* cooker = dynamic_cast<CoveredCookerStove*>(taken))
        if (cooker->spec().lid == CrossFadeStoveSpec::Lid::TiltedOnPlacing && cooker->cover) {
            cooker->cover->localRotation = kCoverTilt;
            startRoutine(resetCover(cooker->cover));
        }
    kitchen::playSound(kitchen::Sound::ItemTap, 1);
    taken->getItem(item);
}

// Sets the flag only on stoves registered at the time of the call; one added later keeps its own
// value.
void StoveManager::saveBurntPowerUp() {
    for (auto* s : allStoves()) s->isAutoOn = true;
}

void StoveManager::activeInstantCooking() {
    for (auto* s : allStoves()) s->isInstantCook = true;
}

void StoveManager::upgradeStoves() {
    for (auto* s : allStoves()) s->upgradeItems();
}

void StoveManager::itemIsBurnt(int sideRuleNumber) {
    if (gameManager) gameManager->setSideTargetStatus(sideRuleNumber);
}

// The reference is a by-value parameter, so the routine keeps its own copy across the wait; it is
// tested afterwards because the lid may be gone by then.
eng::Routine StoveManager::resetCover(eng::Ref<eng::GameObject> cover) {
    co_await eng::wait(0.5);
    if (cover) cover->localRotation = 0;
}

void StoveManager::doFreeStoves() {
    for (auto& s : fishStove)
        if (s) s->doFreeStoves();
    for (auto& s : pattyStove)
        if (s) s->doFreeStoves();
}
