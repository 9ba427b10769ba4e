#pragma once
// The oven that bakes cakes for the dessert holders.
// Its kitchen is not built yet: the operations the level controller calls do nothing.
#include "platform/object.h"

class CakeMaker : public eng::Component {
    ENG_COMPONENT(CakeMaker)
public:
    void upgradeItem() {}
    bool wantsUpdate() const override { return false; }
};
