#pragma once
// The fryer: a tap fries a fixed number of fries packets, which stay stacked under it until
// the player taps them to serve them.
#include <string>
#include <vector>

#include "kitchen/stations/tapping_items.h"
#include "platform/routine.h"

class KitchenHub;

class Fryer final : public TappingItems {
    ENG_COMPONENT(Fryer)
public:
    eng::Ref<KitchenHub> gameManager;         // carried, not used
    eng::Ref<eng::GameObject> fires;           // the fries template (hidden)
    eng::Ref<eng::GameObject> friesClone;      // the last packet made
    eng::Ref<eng::GameObject> whiteSmoke;      // shown while frying
    eng::Ref<eng::GameObject> friesInFryer;    // carried, not used
    eng::Ref<eng::GameObject> timer;           // the timer badge; its first child is the fill
    eng::Ref<eng::GameObject> animationOfSoup; // the frying animation, on while frying
    bool isFree = true;
    bool isWorking = false;
    int firesToMake = 1;
    std::vector<std::string> upgradeImage;
    eng::RoutineHandle fryingRoutine;

    void onClick() override;
    void startFryer();
    // The look bought with the fries packet steps; nothing in the kitchen writes them yet.
    void upgradeItem();
    // A hidden fryer drops its batch; it must not stay "working" for the rest of the level.
    void onDisable() override;

private:
    eng::Routine fry(float seconds);
    void endFrying();
};
