#pragma once
// The scene's stove dispatcher: one array per stove kind; a new raw copy goes to the first
// free unlocked stove of its kind. It also passes the no-burn and instant-cook power-ups and
// the level-start unlock to every stove.
#include <vector>

#include "kitchen/stations/stove.h"
#include "platform/routine.h"

class GameManager;
class CookingItem;

class StoveManager;
class GameManager;
class CookingItem;

class Stove : public eng::Component {
public:
    eng::Ref<StoveManager> stoveManager;
    eng::Ref<eng::GameObject> itemOnStove;
    // The gauge: its own image is the frame, its first child's image the fill (0..1).
    eng::Ref<eng::GameObject> timer;
    eng::Ref<eng::GameObject> lockOfStove;
    // [0] cooking smoke, [1] burnt smoke.
    std::vector<eng::Ref<eng::GameObject>> smoke;
    eng::Ref<eng::GameObject> positionOfItem;
    std::vector<std::string> counterImages;       // gauge frame: [0] cooking, [1] burning
    std::vector<std::string> counterChildImages;  // gauge fill: [0] cooking, [1] burning
    bool isLocked = false;
    bool hasDoneCook = false;
    bool isFree = true;
    bool isAutoOn = false;       // no-burn power-up
    bool isInstantCook = false;  // instant-cook power-up
    bool isTutorialLevel = false;
    int unlockedNumber = 0;
    float timeOfStoveForCook = 0;
    float scaleOfItem = 1;
    eng::RoutineHandle burnCorutine;
    eng::RoutineHandle cookCorutine;

    virtual void getItem(eng::GameObject& item) { (void)item; }
    virtual void disableSmoke() {}
    virtual void stopBurnCoroutine() {}
    virtual void stopCookCoroutine() {}
    virtual void upgradeItems() {}
    virtual void doFreeStoves();

    bool wantsUpdate() const override { return false; }

    // Helpers for the stove kinds and for CookingItem::doFreeStove.
    eng::GameObject* timerFill() const;  // the gauge's first child
    void hideTimer();
};

class StoveManager : public eng::Component {
    ENG_COMPONENT(StoveManager)
public:
    eng::Ref<GameManager> gameManager;
    // One array per kind, in offering order. The covered cookers, the dosa and Chinese-rice
    // stoves and the sprite-animated stoves are not in any kitchen yet: their arrays stay
    // empty.
    std::vector<eng::Ref<Stove>> pattyStove, fishStove, shashlikStove, chinies_Rice_Stove,
        bhajiStoves, pooriStoves, dosaStoves, prathaStoves, kababStoves, jalaibiStoves,
        shawarmaStoves, shawarmaMachineStoves, riceCookerStove, mandiMeatStove,
        skewerNoodlesStoves, skewerMeatStoves, temporaMeatStove, temporaRiceCookerStove;

    // Puts a new raw copy on the first free unlocked stove of its kind, or destroys it.
    void placeItemOnStove(eng::GameObject& item);
    void saveBurntPowerUp();
    void activeInstantCooking();
    void upgradeStoves();
    void itemIsBurnt(int sideRuleNumber);
    eng::Routine resetCover(eng::Ref<eng::GameObject> cover);
    void doFreeStoves();

    // The array a copy's kind is dispatched to (nullptr for an unknown kind).
    std::vector<eng::Ref<Stove>>* stovesFor(const CookingItem& item);
    // Every stove of every kind, in the order upgradeStoves visits them.
    std::vector<Stove*> allStoves() const;
    // The current level number, 0 without a controller.
    int levelNumber() const;

    bool wantsUpdate() const override { return false; }
};
