#pragma once
// The hummus maker.
// Its kitchen is not built yet: the operations the level controller calls do nothing.
#include "platform/object.h"

class HummusMaking : public eng::Component {
    ENG_COMPONENT(HummusMaking)
public:
    void upgradeItem() {}
    bool wantsUpdate() const override { return false; }
};
