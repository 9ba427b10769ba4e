#pragma once
// The cupcake tray: a tap sends one cupcake to the waiting customer with the least patience
// left, whose patience fills up again. The stock lives in the wallet; an empty stock is
// refilled when the next level starts, to five or to more with the cupcake upgrade steps.
#include "kitchen/stations/tapping_items.h"
#include "platform/ui.h"

class KitchenHub;

class CupCakes final : public TappingItems {
    ENG_COMPONENT(CupCakes)
public:
    // The stock an empty tray refills to: five, or what the latest bought cupcake step gives.
    static int refillStock();
    eng::Ref<KitchenHub> gameManager;
    eng::Ref<eng::GameObject> parent;    // where a cupcake waits while it flies to the customer
    eng::Ref<eng::GameObject> dialogue;  // carried, not used
    int waitingCustomerNumber = 10;
    eng::Ref<eng::Text> cupcakeText;     // shows the stock

    // Level start: refill from 0, label, unlock check.
    void DoActiveItems();
    void onClick() override;
};
