#pragma once
// Base of every source of food the player taps in the kitchen: raw-item trays, makers, the
// cupcake tray, add-ons and buns. It carries what a plate needs of an item (price and
// ingredient name) and the flags that govern tapping and unlocking.
#include <string>

#include "platform/object.h"

class TappingItems : public eng::Component {
public:
    int priceOfItem = 0;     // coins the item adds to the plate it goes on
    std::string idOfItem;    // design-time identifier
    std::string nameOfItem;  // ingredient name a plate appends to its list
    bool isClickable = true;
    bool byDefaultUnlock = false;  // available without a stored unlock flag
    eng::Ref<eng::GameObject> unlockParticles;  // shown once, the first time found unlocked

    // The tap handler; the kinds that react to taps override it.
    bool acceptsTaps() const override { return true; }
    void onClick() override {}
    bool wantsUpdate() const override { return false; }

    // The shared unlock rule of every item with an activation step: unlocked when
    // "UnlockItemWithName_" + object name is 1 or byDefaultUnlock is set; the first time,
    // the "...Particles" flag is stored, the effect shows and the upgrade sound plays
    // (unless `withEffect` is false). Activates or deactivates the object; returns whether
    // the item is unlocked.
    bool applyUnlockRule(bool withEffect = true);
};
