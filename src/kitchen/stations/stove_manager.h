#pragma once
// The scene's stove dispatcher: one array per stove kind; a new raw copy goes to the first
// free unlocked stove of its kind. It also passes the no-burn and instant-cook power-ups and
// the level-start unlock to every stove.
#include <vector>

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
    std::vector<eng::Ref<Stove>> pattyStove, fishStove, shashlikStove, chinies_Rice_Stove,
        bhajiStoves, pooriStoves, dosaStoves, prathaStoves, kababStoves, jalaibiStoves,
        shawarmaStoves, shawarmaMachineStoves, riceCookerStove, mandiMeatStove,
        skewerNoodlesStoves, skewerMeatStoves, temporaMeatStove, temporaRiceCookerStove;

    // Puts a new raw copy on the first free unlocked stove of its kind, or destroys it.
    void placeItemOnStove(eng::GameObject& item);
    void saveBurntPowerUp();
    void activeInstantCooking();
    void upgradeStoves();
    void itemIsBurnt(int sideRuleNumber);
    eng::Routine resetCover(eng::Ref<eng::GameObject> cover);
    void doFreeStoves();

    // The array a copy's kind is dispatched to (nullptr for an unknown kind).
    std::vector<eng::Ref<Stove>>* stovesFor(const CookingItem& item);
    // Every stove of every kind, in the order upgradeStoves visits them.
    std::vector<Stove*> allStoves() const;
    // The current level number, 0 without a controller.
    int levelNumber() const;

    bool wantsUpdate() const override { return false; }
};
