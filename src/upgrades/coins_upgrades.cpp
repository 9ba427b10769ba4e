/*
 * Holds the design table of the coins items and chooses their pictures. Each class finds its row
 * by its own class name, and the base classes read prices and flags from that row. Pictures come
 * from one of two sides: a machine item pushes its product's picture in through
 * changeGlassUpgradeImages(), while items with a purchase counter choose their own in
 * showStepPictures().
 */
#include "upgrades/coins_upgrades.h"

#include <algorithm>
#include <array>

#include "core/game_constants.h"

namespace {
using GC = GameConstants;
using T = ItemsEconomy::Tuning;
using PC = ProductCatalogue;

// The step flags are "UPGRADED_COINS_" followed by the machine item's own prefix; neither
// item reads the other's flags.
const std::array<CoinsUpgradeDesign, 10> kCoins{{
    {{{"LassiGlassCoinsUpgrade", 1, 1, "UPGRADED_COINS_UNLOCK_LASSI_GLASSES_", 3000, 5800}, T::PRICE_OF_LASSI_GLASS, 4,
      4}},
    {{{"NanCoinsUpgrade", 84, 84, "UPGRADED_COINS_UPGRADE_TANDOOR_", 4000, 12000}, T::PRICE_OF_NAN, 4, 4}},
    {{{"SugerCaneJuiceCoinsUpgrade", 81, 81, "UPGRADED_COINS_UNLOCK_JUICE_SUGER_CANE_GLASSES_", 3600, 10500},
      T::PRICE_OF_JUICE_SUGER_CANE, 4, 4}},
    {{{"GlassCoinsUpgrade", 1, 1, "UPGRADED_COINS_UNLOCK_JUICE_GLASSES_", 600, 900}, T::PRICE_OF_COLD_DRINK, 2, 2}},
    {{{"SodaGlassCoinsUpgrade", 21, 21, "UPGRADED_COINS_UNLOCK_JUICE_GLASSES_SODA_", 600, 900},
      T::PRICE_OF_SODA_COLD_DRINK, 2, 2}},
    {{{"GolGappyCoinsUpgrade", 1, 1, "UPGRADED_COINS_UPGRADE_GOL_GAPPY_MAKER_", 3000, 5800}, T::PRICE_OF_GOL_GAPPY, 4,
      4}},
    {{{"PieCoinsUpgrade", 21, 21, "UPGRADED_COINS_UPGRADE_PIE_MAKER_", 600, 900}, T::PRICE_OF_PIE, 2, 2}},
    {{{"CakeCoinsUpgrade", 1, 1, "UPGRADED_COINS_UPGRADE_CAKE_MAKER_", 600, 900}, T::PRICE_OF_CAKE, 2, 2}},
    {{{"HummusCoinsUpgrade", 1, 1, "UPGRADED_COINS_UPGRADE_HUMMUS_MAKING_", 3000, 15000}, T::PRICE_OF_HUMMUS, 2, 2, 1,
      {}, GC::hummasUpdateCounter},
     &PC::hummus},
    {{{"SweetStrawberryCoinsUpgrade", 1, 1, "UPGRADED_COINS_UPGRADE_SWEET_STRAWBERRY_MAKING_", 3000, 15000},
      T::PRICE_OF_SWEET_STRAWBERRY, 2, 2, 1, {}, GC::sweetStrawberryUpdateCounter},
     &PC::sweetStrawberry},
}};
}  // namespace

// Names must match exactly, case included; an unknown name gives null.
const CoinsUpgradeDesign* findCoinsUpgradeDesign(std::string_view className) {
    for (auto& d : kCoins)
        if (d.price.step.className == className) return &d;
    return nullptr;
}

// Overwrites the picture of every step state as well as the one on show, so a later change of
// state cannot bring an old picture back. The status is refreshed last, once the new pictures are
// in place.
void CoinsUpgrade::changeGlassUpgradeImages(const std::string& glass) {
    if (auto* image = pictureImage()) image->sprite = glass;
    for (auto& picture : upgradeImages) picture = glass;
    updateStatusOfUpgrade();
}

void CoinsUpgrade::showStepPictures() {
    // Items without a counter leave here and keep the picture their machine item gave them.
    if (priceDesign().counter.empty()) return;
    // Only the two purchases raise the count; an edited store still picks a real picture.
    const int count = std::clamp(purchaseCount(), 0, 2);
    if (auto* image = pictureImage(); image && count < static_cast<int>(upgradeImages.size()))
        image->sprite = upgradeImages[static_cast<size_t>(count)];
    // The two rows with a counter are also the ones that name an order picture, so this field is
    // set whenever this point is reached.
    order_pictures::setLook(coinsDesign().order, upgradeOrderImages, count);
}

// The row is looked up on the first call and kept. The result is dereferenced unchecked, so a
// class added to SK_COINS_UPGRADE_CLASSES needs a row in kCoins with exactly the same name.
#define SK_DEFINE_COINS_UPGRADE(Name)                                         \
    const CoinsUpgradeDesign& Name::coinsDesign() const {                     \
        static const CoinsUpgradeDesign& d = *findCoinsUpgradeDesign(#Name);  \
        return d;                                                             \
    }
SK_COINS_UPGRADE_CLASSES(SK_DEFINE_COINS_UPGRADE)
#undef SK_DEFINE_COINS_UPGRADE
