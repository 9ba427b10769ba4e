#pragma once
// Holds the sweet trays; forwards their copies and fans the level's calls out.
#include <vector>

#include "kitchen/serving/add_on.h"

class KitchenHub;

class SweetManager : public eng::Component {
    ENG_COMPONENT(SweetManager)
public:
    eng::Ref<KitchenHub> gameManager;
    std::vector<eng::Ref<Sweets>> sweets;
    void clickOnSweet(eng::GameObject& copy);
    void upgradItems();
    void disableTouch();
    void enableTouch();
    bool wantsUpdate() const override { return false; }
};
