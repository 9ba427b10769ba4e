#pragma once
// Kitchen code reaches the level only through this interface: never through the level
// controller, the customers or the HUD. The level controller implements it; tests of the
// kitchen alone plug in a small fake. Each kitchen manager holds it as `gameManager`.
#include <string>

#include "platform/object.h"

class KitchenHub : public eng::Component {
public:
    // What isAnyCustomerWaiting answers when nobody waits for the item.
    static constexpr int kNoCustomerWaiting = 10;

    // ---- copies made by a tap, handed on to the station or plate that takes them
    virtual void assignMeatToStove(eng::GameObject& rawItem) = 0;
    virtual void placeMeatInPLate(eng::GameObject& cookedItem) = 0;
    virtual void clickeOnVegitable(eng::GameObject& addOn) = 0;
    virtual void clickeOnSauce(eng::GameObject& addOn) = 0;
    virtual void clickeOnSweet(eng::GameObject& addOn) = 0;
    virtual void clickOnBun(eng::GameObject& bun) = 0;
    virtual void sendCakeOnPositions(eng::GameObject& cake) = 0;
    virtual void sendPieOnPositions(eng::GameObject& pie) = 0;
    virtual void sendSodaGlassOnPositions(eng::GameObject& glass) = 0;

    // ---- drinks
    virtual void fillSodaGlass() = 0;
    virtual void jugFillGlass(eng::GameObject& glass) = 0;
    virtual void glassFilled() = 0;
    virtual void placeJugOnOriginalPlace() = 0;

    // ---- serving
    // A tapped plate or item offered to the waiting customers.
    virtual void clickedOnItemForServing(eng::GameObject& item) = 0;
    // The seat of the waiting customer with the least patience left, or kNoCustomerWaiting.
    virtual int isAnyCustomerWaiting() = 0;
    virtual void giveCupCakeToCustomer(eng::GameObject& cupCake, int index) = 0;
    virtual void changePLateImage() = 0;

    // ---- the level's rules
    // A breach of the level's side rule number `sideRuleNumber` (burnt, thrown, ...).
    virtual void setSideTargetStatus(int sideRuleNumber) = 0;
    // Something reached the bin: the side rule, the bonus level's strike and the trash count.
    virtual void itemIsInBin(int sideRuleNumber) = 0;
    // A throw that only counts as a bonus-level strike.
    virtual void checkForBunusLevelFail() = 0;
    // The number of the level being played (hints and looks depend on it).
    virtual int currentLevelNumber() const = 0;
    virtual void sendIDForTutorial(const std::string& id) = 0;
};
