#pragma once
// Holds the sauce trays; forwards their copies and fans the level's calls out.
#include <vector>

#include "kitchen/serving/add_on.h"

class KitchenHub;

class SauceManager : public eng::Component {
    ENG_COMPONENT(SauceManager)
public:
    eng::Ref<KitchenHub> gameManager;
    std::vector<eng::Ref<Sauce>> sauces;
    void clickOnSauce(eng::GameObject& copy);
    void upgradSauce();
    void instantCookPowerUp();
    void adAdOn3InPlateAuto();
    void adAdOn2InPlateAuto();
    void disableTouch();
    void enableTouch();
    bool wantsUpdate() const override { return false; }
};
