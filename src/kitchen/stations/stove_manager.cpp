#include "kitchen/stations/stove_manager.h"

#include "kitchen/kitchen_hub.h"
#include "kitchen/stations/cooking_item.h"
#include "kitchen/stations/cross_fade_stove.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/log.h"

namespace {
constexpr float kCoverTilt = -20;  // degrees

using Array = std::vector<eng::Ref<Stove>> StoveManager::*;
struct KindRow {
    bool (*is)(const CookingItem&);
    Array stoves;
};
template <class Kind>
bool isKind(const CookingItem& item) {
    return dynamic_cast<const Kind*>(&item) != nullptr;
}

// The order in which a copy's kind is tested.
const KindRow kKinds[] = {
    {isKind<Fish>, &StoveManager::fishStove},
    {isKind<Patty>, &StoveManager::pattyStove},
    {isKind<ChiniesRice>, &StoveManager::chinies_Rice_Stove},
    {isKind<Shashlik>, &StoveManager::shashlikStove},
    {isKind<Bhaji>, &StoveManager::bhajiStoves},
    {isKind<Poori>, &StoveManager::pooriStoves},
    {isKind<Dosa>, &StoveManager::dosaStoves},
    {isKind<Pratha>, &StoveManager::prathaStoves},
    {isKind<Kabab>, &StoveManager::kababStoves},
    {isKind<MandiRice>, &StoveManager::riceCookerStove},
    {isKind<MandiMeat>, &StoveManager::mandiMeatStove},
    {isKind<Jalaibi>, &StoveManager::jalaibiStoves},
    {isKind<ShawarmaBread>, &StoveManager::shawarmaStoves},
    {isKind<ShawarmaMeat>, &StoveManager::shawarmaMachineStoves},
    {isKind<TemporaRice>, &StoveManager::temporaRiceCookerStove},
    {isKind<TemporaMeat>, &StoveManager::temporaMeatStove},
    {isKind<SkewerNoodles>, &StoveManager::skewerNoodlesStoves},
    {isKind<SkewerMeat>, &StoveManager::skewerMeatStoves},
};

// The order in which upgradeStoves visits the kinds.
const Array kUpgradeOrder[] = {
    &StoveManager::fishStove,          &StoveManager::pattyStove,
    &StoveManager::shashlikStove,      &StoveManager::chinies_Rice_Stove,
    &StoveManager::dosaStoves,         &StoveManager::pooriStoves,
    &StoveManager::bhajiStoves,        &StoveManager::kababStoves,
    &StoveManager::riceCookerStove,    &StoveManager::mandiMeatStove,
    &StoveManager::jalaibiStoves,      &StoveManager::prathaStoves,
    &StoveManager::shawarmaStoves,     &StoveManager::shawarmaMachineStoves,
    &StoveManager::temporaMeatStove,   &StoveManager::temporaRiceCookerStove,
    &StoveManager::skewerNoodlesStoves, &StoveManager::skewerMeatStoves,
};
}  // namespace

std::vector<eng::Ref<Stove>>* StoveManager::stovesFor(const CookingItem& item) {
    for (const auto& row : kKinds)
        if (row.is(item)) return &(this->*row.stoves);
    return nullptr;
}

std::vector<Stove*> StoveManager::allStoves() const {
    std::vector<Stove*> out;
    for (auto array : kUpgradeOrder)
        for (auto& s : this->*array)
            if (s) out.push_back(s.get());
    return out;
}

int StoveManager::levelNumber() const { return gameManager ? gameManager->currentLevelNumber() : 0; }

void StoveManager::placeItemOnStove(eng::GameObject& item) {
    eng::debugLog("placeedItem stove Called");
    auto* copy = item.getComponent<CookingItem>();
    auto* stoves = copy ? stovesFor(*copy) : nullptr;
    if (!stoves) {
        eng::destroy(&item);
        return;
    }
    if (dynamic_cast<MandiMeat*>(copy)) eng::debugLog("placeedItem MandiMeatStove Called");
    if (dynamic_cast<TemporaMeat*>(copy)) eng::debugLog("placeedItem TemporaMeatStove Called");
    Stove* taken = nullptr;
    if (!copy->isCooked && !copy->isBurnt)
        for (auto& s : *stoves)
            if (s && s->isFree && !s->isLocked) {
                taken = s.get();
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
