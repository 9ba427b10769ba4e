#pragma once
// Holds the salad and vegetable trays; forwards their copies and fans the level's calls out.
#include <vector>

#include "kitchen/serving/add_on.h"

class KitchenHub;

class VegitableManager : public eng::Component {
    ENG_COMPONENT(VegitableManager)
public:
    eng::Ref<KitchenHub> gameManager;
    std::vector<eng::Ref<Vegitables>> vegitables;
    void clickeOnVegitable(eng::GameObject& copy);
    void upgradeVegitable();
    void activeInstantCooking();
    void adAdOn1InPlateAuto();
    void adAdOn4InPlateAuto();
    void disableTouch();
    void enableTouch();
    bool wantsUpdate() const override { return false; }
};
