#pragma once
// The bun trays: the patty bun goes under a patty on a patty plate, the sausage bun under
// the fish on a fish plate. A tap copies the tray and hands the copy to the level
// controller through BunManager.
#include <string>
#include <vector>

#include "kitchen/stations/tapping_items.h"

class BunManager;
class KitchenHub;

class Bun : public TappingItems {
public:
    eng::Ref<BunManager> bunManager;
    eng::Ref<eng::GameObject> bunObjects;  // the copy made by the latest tap
    eng::Ref<eng::GameObject> parent;      // where copies wait until a plate takes them
    std::string bunImages;                 // the look every copy shows
    std::vector<std::string> upgradedBunImage;  // the patty bun's looks by upgrade step

    void onClick() override;
    virtual void upgradeItem() {}
};

class PattyBun final : public Bun {
    ENG_COMPONENT(PattyBun)
public:
    void upgradeItem() override;
};

class SausagesBun final : public Bun {
    ENG_COMPONENT(SausagesBun)
};

class BunManager : public eng::Component {
    ENG_COMPONENT(BunManager)
public:
    eng::Ref<KitchenHub> gameManager;
    std::vector<eng::Ref<Bun>> buns;
    void clickOnBun(eng::GameObject& copy);
    void upgradeBuns();
    // The level controller holds no reference to this manager, so it runs its own upgrade
    // step when the level starts: the patty bun follows the patty's upgrade.
    void start() override { upgradeBuns(); }
    bool wantsUpdate() const override { return false; }
};
