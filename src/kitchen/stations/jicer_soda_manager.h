#pragma once
// The soda station: opens one, two or all three juicers by the soda upgrade level at level
// start, starts them pouring and passes each poured glass on to the soda slots.
#include <string>
#include <vector>

#include "kitchen/stations/pouring_machine.h"
#include "platform/object.h"
#include "platform/ui.h"

class KitchenHub;

class Jicer_Soda_Manager final : public eng::Component {
    ENG_COMPONENT(Jicer_Soda_Manager)
public:
    eng::Ref<KitchenHub> gameManager;
    std::vector<eng::Ref<Juicer_Soda>> juicerSoda;  // three are expected
    std::vector<std::string> upgradeImage;          // the station's look at level 0, 1, 2
    std::vector<std::string> headImage;             // its head's look at level 0, 1, 2
    eng::Ref<eng::Image> head;

    void upgradeItem();
    void startPouingOfJuicer();
    void sendSodaGlassOnPositions(eng::GameObject& glass);
    bool wantsUpdate() const override { return false; }
};
