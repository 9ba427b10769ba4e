#pragma once
// The maker that bakes pies for the dessert holders.
// Its kitchen is not built yet: the operations the level controller calls do nothing.
#include "platform/object.h"

class PieMaker : public eng::Component {
    ENG_COMPONENT(PieMaker)
public:
    void upgradeItem() {}
    void activeInstantCooking() {}
    bool wantsUpdate() const override { return false; }
};
