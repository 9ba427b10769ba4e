#pragma once
// The sweet-strawberry maker.
// Its kitchen is not built yet: the operations the level controller calls do nothing.
#include "platform/object.h"

class SweetStrawberryMaking : public eng::Component {
    ENG_COMPONENT(SweetStrawberryMaking)
public:
    void upgradeItem() {}
    bool wantsUpdate() const override { return false; }
};
