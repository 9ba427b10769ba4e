#pragma once
#include <vector>

#include "kitchen/stations/cooking_item.h"

class KitchenHub;

// The one object of a gameplay scene that holds every tray and relays their requests to the
// level controller.
class CookingItemManager : public eng::Component {
    ENG_COMPONENT(CookingItemManager)
public:
    eng::Ref<KitchenHub> gameManager;
    std::vector<eng::Ref<CookingItem>> cookingItems;

    void assignMeatToStove(eng::GameObject& copy);
    void placeMeatInPlate(eng::GameObject& copy);
    // The bin rule, with the side-rule number of "Don't DISPOSE any item!".
    void itemIsInBin(int sideRuleNumber);
    void upgradeMeat();
    void changePLateImage();
    bool wantsUpdate() const override { return false; }
};
