#pragma once
// The juice jug that fills the juice glasses.
// Its kitchen is not built yet: the operations the level controller calls do nothing.
#include "platform/object.h"

class Juicer : public eng::Component {
    ENG_COMPONENT(Juicer)
public:
    void jugFillGlass(eng::GameObject& /*glass*/) {}
    void placeJugOnOriginalPlace() {}
    void upgradeItem() {}
    bool wantsUpdate() const override { return false; }
};
