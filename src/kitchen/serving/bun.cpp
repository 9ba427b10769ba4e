/*
 * Copies a tapped bun tray, gives the copy its price and ingredient name, and sends it through
 * BunManager to the hub. The patty bun's price and look come from the stored patty upgrades,
 * applied when the manager starts, so later taps use them.
 */
#include "kitchen/serving/bun.h"

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "kitchen/kitchen_hub.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace {
// Ingredient names a bun copy carries onto its plate.
constexpr const char* kPattyBunName = "V-T";
constexpr const char* kSausageBunName = "V-P";
}  // namespace

void Bun::onClick() {
    if (!isClickable) return;
    auto& tray = gameObject();
    auto& clone = eng::instantiate(tray, parent ? parent.get() : tray.parent(), tray.position());
    clone.localRotation = 0;
    clone.name = tray.name + "Copy";
    bunObjects = eng::Ref<eng::GameObject>(&clone);
    if (auto* img = clone.getComponent<eng::Image>()) {
        img->sprite = bunImages;
        img->setNativeSize();
        img->raycastTarget = false;
    }
    clone.localScale = {1, 1};
    auto* copy = clone.getComponent<Bun>();
    if (!copy) return;
    copy->bunObjects.reset();
    // The tray's own type picks price and name; any bun that is not a SausagesBun is treated as a
    // patty bun.
    if (dynamic_cast<SausagesBun*>(this)) {
        copy->priceOfItem = kitchen::economy().PRICE_OF_HOT_DOG();
        copy->nameOfItem = kSausageBunName;
    } else {
        copy->priceOfItem = kitchen::economy().PRICE_OF_PATTY_BUN();
        copy->nameOfItem = kPattyBunName;
    }
    // Price and name are complete by now, so the receiver gets a finished copy.
    if (bunManager)
        bunManager->clickOnBun(clone);
    else
        eng::destroy(&clone);
}

void PattyBun::upgradeItem() {
    // The highest bought step decides; each step has its price and its look.
    struct Step {
        int price;
        int look;
    };
    constexpr Step kSteps[] = {{5, 0}, {8, 1}, {10, 2}};
    // There is no early exit, so a later bought step overwrites an earlier one: with steps 1 and 2
    // bought, the price becomes 5, then 8, and the look ends at 1. With none bought, price and
    // look stay as they were.
    for (int step = 1; step <= 3; ++step) {
        if (kitchen::storedInt(kitchen::keyWithNumber(GameConstants::meatPattyUpgraded, step)) != 1)
            continue;
        const Step& s = kSteps[step - 1];
        kitchen::economy().PRICE_OF_PATTY_BUN(s.price);
        bunImages = kitchen::elementOr(upgradedBunImage, s.look, bunImages);
    }
}

void BunManager::clickOnBun(eng::GameObject& copy) {
    if (gameManager)
        gameManager->clickOnBun(copy);
    else
        eng::destroy(&copy);
}

void BunManager::upgradeBuns() {
    for (auto& b : buns)
        if (b) b->upgradeItem();
}
