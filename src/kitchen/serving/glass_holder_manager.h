#pragma once
// The juice glasses that the jug fills and the soda slots: sends the jug from one empty glass
// to the next (home when none is left), offers filled glasses under auto-serve and puts new
// soda glasses on the first free open slot. Present in every gameplay scene; its lists are
// empty where the kitchen has neither.
#include <vector>

#include "kitchen/serving/holder_slot.h"
#include "kitchen/serving/juice_glass.h"
#include "kitchen/serving/served_items.h"
#include "platform/object.h"

class KitchenHub;

class GlassHolderManager : public eng::Component {
    ENG_COMPONENT(GlassHolderManager)
public:
    eng::Ref<KitchenHub> gameManager;
    std::vector<eng::Ref<Glass>> glasses;  // in priority order
    std::vector<eng::Ref<Glass_Soda>> glass_Sodas;
    std::vector<eng::Ref<GlassHolder_Soda>> sodaGlassHolders;

    void upgradeGlassHolders();
    void fillGlass(eng::GameObject& glass);
    void glassFilled();
    void clickedOnItemForServing(eng::GameObject& glass);
    void placeSodaGlassOnTable(eng::GameObject& glass);
    void autoServePowerUpisActive();
    void serveReadyItems();
    void serveAutoGlassOfJug();
    bool wantsUpdate() const override { return false; }
};
