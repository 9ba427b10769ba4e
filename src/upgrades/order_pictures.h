#pragma once
// Hands the look of a bought step to the product catalogue's order pictures. The catalogue
// keeps each picture's ingredient name (what bubbles look it up by) and takes the new look.
#include <string>
#include <vector>

#include "core/products_game.h"

namespace order_pictures {

using Field = OrderSprite ProductCatalogue::*;

// Sets the look of `field` to looks[index]; nothing when the catalogue or the entry is missing.
void setLook(Field field, const std::vector<std::string>& looks, int index);
void setLook(Field field, const std::string& look);
// Rebuilds the catalogue's order-sprite list, so bubbles drawn from now on show the new looks.
void reload();

}  // namespace order_pictures
