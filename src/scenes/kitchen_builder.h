#pragma once
// The kitchen of a restaurant inside the gameplay scene. The gameplay scene builder makes one
// child of its "Kitchen" root per restaurant number (GameManager::gplays) and calls this for
// the level's restaurant, with that child as `kitchenRoot`. The kitchen builds its stations,
// plates, add-ons and bin under it, sets their eng::Ref<GameManager>, and fills the
// controller's references to its managers (stoveManager, plateManager, vegitableManager,
// sauceManager, sweetManager, cookingItemManager), unlockItemsbyLevel and
// objectsForTutorial. The holder, glass and maker managers of the later kitchens are made
// by the gameplay scene itself.
//
// Layout: the kitchen owns the design space below y = kKitchenTop; the HUD and the customers
// use the band above it.
//
// One builder places every restaurant's table (kitchen_table.h); a restaurant whose table is
// empty gets an empty kitchen.
#include <string_view>

namespace eng {
class Scene;
class GameObject;
}  // namespace eng
class GameManager;
namespace kitchen_table {
struct KitchenTable;
}

inline constexpr float kKitchenTop = 360.f;

void buildKitchen(eng::Scene& scene, eng::GameObject& kitchenRoot, GameManager& gameManager,
                  int restaurant);

// Places `table` under `kitchenRoot`; throws on a row the builder cannot place (an unknown kind,
// a missing machine row or group, a name in the unlock or tutorial lists that no row makes).
void buildKitchenFrom(const kitchen_table::KitchenTable& table, eng::GameObject& kitchenRoot,
                      GameManager& gameManager);

// Whether the builder places rows of this kind.
bool isKitchenKind(std::string_view kind);
