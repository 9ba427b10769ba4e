#pragma once
// The holders of breads, snacks and sweets of the later kitchens.
// Its kitchen is not built yet: the operations the level controller calls do nothing.
#include "platform/object.h"

class IndianDishesHolderManager : public eng::Component {
    ENG_COMPONENT(IndianDishesHolderManager)
public:
    void activeInstantCooking() {}
    void autoServePowerUpisActive() {}
    void serveReadyItems() {}
    void upgradeItems() {}
    bool wantsUpdate() const override { return false; }
};
