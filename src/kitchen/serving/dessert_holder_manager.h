#pragma once
// The holder places of cakes and pies.
// Its kitchen is not built yet: the operations the level controller calls do nothing.
#include "platform/object.h"

class DessertHolderManager : public eng::Component {
    ENG_COMPONENT(DessertHolderManager)
public:
    void placeCakesOnTable(eng::GameObject& /*cake*/) {}
    void sendPieOnPositions(eng::GameObject& /*pie*/) {}
    void autoServePowerUpisActive() {}
    void serveReadyItems() {}
    void upgradeCakeHolder() {}
    bool wantsUpdate() const override { return false; }
};
