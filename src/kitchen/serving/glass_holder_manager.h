#pragma once
// The holder places of the glasses.
// Its kitchen is not built yet: the operations the level controller calls do nothing.
#include "platform/object.h"

class GlassHolderManager : public eng::Component {
    ENG_COMPONENT(GlassHolderManager)
public:
    void placeSodaGlassOnTable(eng::GameObject& /*glass*/) {}
    void glassFilled() {}
    void autoServePowerUpisActive() {}
    void serveReadyItems() {}
    void upgradeGlassHolders() {}
    bool wantsUpdate() const override { return false; }
};
