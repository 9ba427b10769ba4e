#pragma once
// The cupcake tray that calms a waiting customer.
// Its kitchen is not built yet: the operations the level controller calls do nothing.
#include "platform/object.h"

class CupCakes : public eng::Component {
    ENG_COMPONENT(CupCakes)
public:
    void DoActiveItems() {}
    bool wantsUpdate() const override { return false; }
};
