#pragma once
// The scene's stove dispatcher: one array per stove kind; a new raw copy goes to the first
// free unlocked stove of its kind. It also passes the no-burn and instant-cook power-ups and
// the level-start unlock to every stove.
#include <vector>

#include "kitchen/stations/cross_fade_stove.h"
#include "kitchen/stations/sprite_stove.h"
#include "kitchen/stations/stove.h"
#include "platform/routine.h"

class KitchenHub;
class CookingItem;

class StoveManager : public eng::Component {
    ENG_COMPONENT(StoveManager)
public:
    eng::Ref<KitchenHub> gameManager;
    // One array per kind, in offering order; a kitchen without stoves of a kind leaves its
    // array empty.
    std::vector<eng::Ref<PattyStove>> pattyStove;
    std::vector<eng::Ref<FishStove>> fishStove;
    std::vector<eng::Ref<ShashlikStove>> shashlikStove;
    std::vector<eng::Ref<Chinies_Rice_Stove>> chinies_Rice_Stove;
    std::vector<eng::Ref<BhajiStove>> bhajiStoves;
    std::vector<eng::Ref<PooriStove>> pooriStoves;
    std::vector<eng::Ref<DosaStove>> dosaStoves;
    std::vector<eng::Ref<PrathaStove>> prathaStoves;
    std::vector<eng::Ref<KababStove>> kababStoves;
    std::vector<eng::Ref<JalaibiStove>> jalaibiStoves;
    std::vector<eng::Ref<ShawarmaStove>> shawarmaStoves;
    std::vector<eng::Ref<ShawarmaMachineStove>> shawarmaMachineStoves;
    std::vector<eng::Ref<RiceCookerStove>> riceCookerStove;
    std::vector<eng::Ref<MandiMeatStove>> mandiMeatStove;
    std::vector<eng::Ref<NoodlesStove>> skewerNoodlesStoves;
    std::vector<eng::Ref<SkewerMeatStove>> skewerMeatStoves;
    std::vector<eng::Ref<TemporaMeatStove>> temporaMeatStove;
    std::vector<eng::Ref<TemporaRiceCookerStove>> temporaRiceCookerStove;

    // Puts a new raw copy on the first free unlocked stove of its kind, or destroys it.
    void placeItemOnStove(eng::GameObject& item);
    void saveBurntPowerUp();
    void activeInstantCooking();
    void upgradeStoves();
    void itemIsBurnt(int sideRuleNumber);
    eng::Routine resetCover(eng::Ref<eng::GameObject> cover);
    void doFreeStoves();

    // The stoves a copy's kind is dispatched to, in offering order; false for a copy of no
    // stove kind.
    bool stovesFor(const CookingItem& item, std::vector<Stove*>& out) const;
    // Puts a stove at the end of its kind's array; false for a class of no array.
    bool addStove(Stove& stove);
    // Every stove of every kind, in the order upgradeStoves visits them.
    std::vector<Stove*> allStoves() const;
    // The current level number, 0 without a controller.
    int levelNumber() const;

    bool wantsUpdate() const override { return false; }
};
