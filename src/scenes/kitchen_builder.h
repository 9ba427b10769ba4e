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
// Defined once, in kitchen_r0.cpp; restaurants whose kitchen does not exist yet get an
// empty kitchen.
namespace eng {
class Scene;
class GameObject;
}  // namespace eng
class GameManager;

inline constexpr float kKitchenTop = 360.f;

void buildKitchen(eng::Scene& scene, eng::GameObject& kitchenRoot, GameManager& gameManager,
                  int restaurant);
