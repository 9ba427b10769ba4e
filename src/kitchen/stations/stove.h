#pragma once
// A stove takes one raw copy at a time, cooks it for its cooking time and then, unless the
// level or a power-up protects it, burns it after its burning time. StoveManager is the
// scene's stove dispatcher: one array per stove kind, the first free unlocked stove of the
// copy's kind takes it.
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/routine.h"

class StoveManager;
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
    // A tap on the stove is a tap on the food on it (a bigger target than the food).
    bool acceptsTaps() const override { return true; }
    void onClick() override;

    // Helpers for the stove kinds and for CookingItem::doFreeStove.
    eng::GameObject* timerFill() const;  // the gauge's first child
    void hideTimer();
};
