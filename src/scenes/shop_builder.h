#pragma once
// The shop dialog, the why-ads dialog and the offer pop-ups with their offer button: one
// layout, placed by the menu and by every gameplay scene.
#include <functional>

#include "platform/object.h"

class Shop;
class OfferPackManager;
class GameManager;
class LevelManager;
class BoostsManager;

namespace shop_builder {

struct Placement {
    eng::GameObject* dialogs = nullptr;  // where the overlays go (drawn over the screens)
    GameManager* gameManager = nullptr;  // gameplay scenes
    LevelManager* levelManager = nullptr;  // the menu
    BoostsManager* boostManager = nullptr;
    std::function<void(eng::GameObject& dialog)> onClose;  // the close cross
    const char* dialogName = "ShopDialog";  // the level's shop keeps its own name, "ShopDialogue"
};

// The shop dialog under its overlay "ShopOverlay"; its object carries the Shop.
Shop& buildShop(const Placement& p);
// The why-ads dialog under its overlay "WhyAdsOverlay"; becomes the shop's.
void buildWhyAdsDialog(eng::GameObject& dialogs, Shop& shop);
// The offer pop-ups under `dialogs` and the offer button under `buttonParent` at `buttonPos`.
void buildOfferPacks(OfferPackManager& manager, eng::GameObject& dialogs, Shop& shop, eng::GameObject& buttonParent,
                     eng::Vec2 buttonPos);
// The menu's shop button with its offer marker; returns the marker.
eng::GameObject& buildShopButton(eng::GameObject& parent, eng::Vec2 pos, std::function<void()> onClick);

}  // namespace shop_builder
