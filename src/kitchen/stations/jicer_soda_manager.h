#pragma once
// The soda machine.
// Its kitchen is not built yet: the operations the level controller calls do nothing.
#include "platform/object.h"

class Jicer_Soda_Manager : public eng::Component {
    ENG_COMPONENT(Jicer_Soda_Manager)
public:
    void startPouingOfJuicer() {}
    void upgradeItem() {}
    bool wantsUpdate() const override { return false; }
};
