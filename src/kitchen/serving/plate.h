#pragma once
// Base of the dish plates: scene anchors, the list of ingredient names, the running price,
// the lock, the double tap that throws a plate away, and the auto-serve request.
#include <string>

#include "kitchen/serving/order_serving_script.h"
#include "platform/routine.h"

class PlateManager;

class Plate : public OrderServingScript {
public:
    eng::Ref<PlateManager> plateManager;
    eng::Ref<eng::GameObject> originalPosition;  // where the plate returns after a reset
    eng::Ref<eng::GameObject> positionOfItems;   // where placed items and buns go
    eng::Ref<eng::GameObject> parentOfItems;     // container of placed items (squashed)
    eng::Ref<eng::GameObject> trash;             // where a thrown plate flies
    eng::Ref<eng::GameObject> lockOfPlate;
    std::string nameOfItem;  // the plate's own ingredient name
    bool isAdOn3Added = false;
    bool isMainItemPlaced = false;
    bool isLocked = false;
    int unlockedNumber = 0;
    int doubleTap = 0;
    int priceOfItems = 0;
    eng::RoutineHandle doubleTapCorouitne;

    // A plate's creation step does nothing.
    void awake() override {}

    void autoServePowerUpisActive() override {
        isClickable = false;
        isAutoServeOn = true;
    }
    virtual void upgradeItems() {}
    virtual void placeItem(eng::GameObject& item) { (void)item; }
    virtual void stopDoubleTapCoroutine() {}
    virtual void doFreePlates();
    // Offers the plate to the customers 0.5 s after the latest placement (auto-serve only).
    virtual void serveAutoITem();

    // Puts a bun under everything on the plate.
    void placeBun(eng::GameObject& bun);
    // Turns the names so far into the product id (the families' combo operation).
    virtual void recomputeProductId() {}

    // Flying to the bin: taps, serving and placements leave it alone until it is back.
    bool isOnWayToBin() const { return onWayToBin_; }
    // Whether a customer or the bin has it (no taps, no placements, no serving).
    bool isBusyFlying() const { return isSentToCustomer || onWayToBin_; }

protected:
    eng::Routine autoServeAfterDelay();
    eng::Routine resetDoubleTapAfterDelay();
    eng::RoutineHandle autoServeRoutine_;
    bool onWayToBin_ = false;
};
