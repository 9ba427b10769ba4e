#pragma once
// Design-time content of the product catalogue: the ingredient list of every product and
// the default picture of every order sprite. Ingredient names are also the kitchen items'
// `nameOfItem` and the sprite names in assets/visuals_food.json.
#include <span>
#include <string_view>

#include "core/products_game.h"

struct IngredientListDesign {
    IngredientList ProductCatalogue::*field;
    std::string_view id;
    std::span<const std::string_view> names;
};

// How the kitchen shows an ingredient besides its plain look "<name>".
enum class FoodLooks {
    Plain,   // only "<name>"
    Cooked,  // cooked on a stove: also "<name>_raw" and "<name>_burnt"
};

struct OrderSpriteDesign {
    OrderSprite ProductCatalogue::*field;
    std::string_view fieldName;
    std::string_view name;  // ingredient name, and the default look
    FoodLooks looks;
};

// In catalogue order (A1, A2, A3, B1, B2, B3, C1, D1, then "_0" ... "_4").
std::span<const IngredientListDesign> ingredientListDesign();
// In the fixed order of the order-sprite list.
std::span<const OrderSpriteDesign> orderSpriteDesign();
