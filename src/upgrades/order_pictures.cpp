/*
 * Writes a look into one picture of the product catalogue singleton; setLook leaves the
 * order-sprite list alone, so a caller that wants the new look shown at once calls reload
 * afterwards.
 */
#include "upgrades/order_pictures.h"

namespace order_pictures {

void setLook(Field field, const std::string& look) {
    auto* catalogue = ProductsGame::instance();
    if (!catalogue || !field || look.empty()) return;
    (catalogue->*field).look = look;
}

void setLook(Field field, const std::vector<std::string>& looks, int index) {
    if (index < 0 || index >= static_cast<int>(looks.size())) return;
    setLook(field, looks[static_cast<size_t>(index)]);
}

void reload() {
    if (auto* catalogue = ProductsGame::instance()) catalogue->loadSprites();
}

}  // namespace order_pictures
