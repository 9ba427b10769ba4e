#pragma once
// The cake and pie slots: puts each new cake or pie on the first free open slot; a cake with
// nowhere to go flies to the bin, a pie just goes.
#include <vector>

#include "kitchen/serving/holder_slot.h"
#include "kitchen/serving/served_items.h"
#include "platform/object.h"

class KitchenHub;

class DessertHolderManager : public eng::Component {
    ENG_COMPONENT(DessertHolderManager)
public:
    eng::Ref<KitchenHub> gameManager;
    eng::Ref<eng::GameObject> trash;  // where a cake with no slot flies
    eng::Ref<Cake> cake;              // templates
    eng::Ref<Pie> pie;
    std::vector<eng::Ref<CakeHolder>> cakeHolders;
    std::vector<eng::Ref<PieHolder>> pieHolders;

    void placeCakesOnTable(eng::GameObject& cake);
    void sendPieOnPositions(eng::GameObject& pie);
    void upgradeCakeHolder();
    void autoServePowerUpisActive();
    void serveReadyItems();
    bool wantsUpdate() const override { return false; }
};

// Fries slots; the fryer keeps its fries, so nothing in the kitchen hands fries here yet.
class FriesHolderManager : public eng::Component {
    ENG_COMPONENT(FriesHolderManager)
public:
    eng::Ref<KitchenHub> gameManager;
    std::vector<eng::Ref<FriesHolder>> friesHolders;
    void placeFriessOnTable(eng::GameObject& fries);
    void upgradeFriesHolder();
    bool wantsUpdate() const override { return false; }
};
