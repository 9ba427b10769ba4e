/*
 * Keeps a row per side item with its gate, prices, coin gain and order picture, and shows that
 * picture for the current step. Purchase and price handling come from the price-step base; a
 * status refresh of an unlocked item reaches showStepPictures, which picks the look by the row's
 * orderSet. The refresh passes through the step states in rising order, so the picture of the
 * latest state is written last.
 */
#include "upgrades/side_upgrades.h"

#include <array>

#include "core/game_constants.h"
#include "platform/engine.h"

namespace {
using GC = GameConstants;
using T = ItemsEconomy::Tuning;
using PC = ProductCatalogue;
using S = SideOrderSet;

// class, gate level, level shown, step-flag prefix, step prices; price property, coins each
// step adds; order picture, how it is chosen, the paired dish's step flags.
const std::array<SideUpgradeDesign, 22> kSides{{
    {{{"Fries_L_Upgrade", 4, 3, GC::unlockLettuce, 400, 700}, T::PRICE_OF_VEGITABLE_LETTUCE_SALAD, 1, 1},
     &PC::fries_L_Sprite, S::ByDishStep, GC::meatFishUpgraded},
    {{{"TomatoUpgrade", 3, 2, GC::unlockTomato, 500, 800}, T::PRICE_OF_VEGITABLE_TOMATO_SALAD, 1, 1},
     &PC::Mix_Vegi_Sprite, S::ByDishStep, GC::meatPattyUpgraded},
    {{{"KitchupUpgrade", 5, 4, GC::unlockKitchup, 500, 900}, T::PRICE_OF_KITCHUP, 1, 1}, &PC::kitchupSprite,
     S::ByDishStep, GC::meatPattyUpgraded},
    {{{"Sauce_R_Upgrade", 7, 6, GC::unlockSauce, 600, 1000}, T::PRICE_OF_SAUCE, 1, 1}, &PC::Rice_S_Sprite,
     S::ByDishStep, GC::meatFishUpgraded},
    {{{"Onion_Mix_Salad_Upgrade", 23, 22, GC::unlockOnionSalad, 400, 700}, T::PRICE_OF_ONION_MIX_SALAD, 1, 1},
     &PC::onion_Salad_Sprite, S::ByDishStep, GC::meatShashlikUpgraded},
    {{{"Chinies_Rice_Sauce_Upgrade", 24, 23, GC::unlockChiniesRiceSauce, 500, 900}, T::PRICE_OF_CHINIES_RICE_SAUCE, 1,
      1},
     &PC::chinies_Rice_Sauce_Sprite, S::ByDishStep, GC::chiniesRiceUpgraded},
    {{{"BBQSauceUpgrade", 25, 24, GC::unlockBBQSauce, 600, 1000}, T::PRICE_OF_BBQ_SAUCE, 1, 1}, &PC::bbqSauceSprite,
     S::ByDishStep, GC::meatShashlikUpgraded},
    {{{"Chinies_Rice_Salad_Upgrade", 27, 26, GC::unlockChinies_Rice_Salad, 500, 800}, T::PRICE_OF_CHINIES_RICE_SALAD,
      1, 1},
     &PC::chinies_Rice_Salad_Sprite, S::ByDishStep, GC::chiniesRiceUpgraded},
    {{{"DosaSaladUpgrade", 1, 1, GC::upgradeDosaSalad, 1700, 2500}, T::PRICE_OF_DOSA_SALAD, 2, 4}, &PC::dosaSalad},
    {{{"DosaSauceUpgrade", 1, 1, GC::unlockDosaSauce, 1500, 2000}, T::PRICE_OF_DOSA_SAUCE, 4, 2}, &PC::dosaSauce},
    {{{"PooriSaladUpgrade", 1, 1, GC::upgradePooriSald, 2000, 5000}, T::PRICE_OF_POORI_SALAD, 2, 4}, &PC::pooriSalad},
    {{{"PooriSauceUpgrade", 1, 1, GC::upgradePooriSauce, 1700, 2500}, T::PRICE_OF_POORI_SAUCE, 4, 2}, &PC::pooriSauce},
    {{{"PrathaSauceUpgrade", 87, 87, GC::upgradePrathaSauce, 3600, 9000}, T::PRICE_OF_PRATHA_SAUCE, 4, 2},
     &PC::prathaSauce},
    {{{"PrathaSaladUpgrade", 92, 92, GC::upgradePrathaSald, 3200, 10800}, T::PRICE_OF_PRATHA_SALAD, 2, 4},
     &PC::prathaSalad},
    {{{"ShawarmaSouceUpgrade", 123, 124, GC::upgradeShawarmaSauce, 2700, 13550}, T::PRICE_OF_SHAWARMA_SAUCE, 2, 4},
     &PC::shawarmaSouce},
    // Each fries step also opens the fries plate of that slot.
    {{{"ShawarmaFriesUpgrade", 124, 125, GC::unlockShawarmaFries, 2400, 11500}, T::PRICE_OF_SHAWARMA_FRIES, 2, 4, 1,
      GC::unlockShawarmaPlate},
     &PC::shawarmaFries},
    {{{"MandiSaladUpgrade", 125, 126, GC::upgradeMandiSalad, 2800, 12250}, T::PRICE_OF_MANDI_SALAD, 1, 1},
     &PC::mandiSalad, S::Deferred},
    {{{"MandiSouceUpgrade", 127, 128, GC::upgradeMandiSauce, 2900, 12250}, T::PRICE_OF_MANDI_SAUCE, 1, 1},
     &PC::mandiSouce, S::Deferred},
    {{{"SkewerSouceUpgrade", 163, 164, GC::upgradeNoodlesSauce, 2700, 13550}, T::PRICE_OF_SKEWER_SAUCE, 2, 4},
     &PC::skewerSouce},
    {{{"SkewerSaladUpgrade", 164, 165, GC::unlockNoodlesHerbs, 2400, 11500}, T::PRICE_OF_NOODLES_HERBS, 2, 4},
     &PC::skewerHerbs},
    {{{"TemporaSaladUpgrade", 165, 166, GC::upgradeTemporaBrokely, 2800, 12250}, T::PRICE_OF_TEMPORA_BROKELY, 1, 1},
     &PC::temporaBrokely, S::Deferred},
    {{{"TemporaSouceUpgrade", 167, 168, GC::upgradeTemporaSauce, 2900, 12250}, T::PRICE_OF_TEMPORA_SAUCE, 1, 1},
     &PC::temporaSouce, S::Deferred},
}};
}  // namespace

// A plain scan by class name. The pointer refers to the constant table, so callers may keep it;
// nullptr means no row matches.
const SideUpgradeDesign* findSideUpgradeDesign(std::string_view className) {
    for (auto& d : kSides)
        if (d.price.step.className == className) return &d;
    return nullptr;
}

// Two step counts meet here: the dish's flags choose the list, and this item's own state chooses
// the entry in it. With dish step 1 bought and one step of the side bought, unlockNum is 2 and the
// look is upgradeOrder1Images[1]. Only rows marked ByDishStep name a dish prefix, so the others
// must not come this way.
void SideUpgrade::loadOrderImages(int unlockNum) {
    const std::string_view dish = sideDesign().dishPrefix;
    auto bought = [&](int step) { return eng::prefs().getInt(GameConstants::key(dish, step), 0) == 1; };
    // Step 2 is tested first because its flag alone settles the choice; testing step 1 first would
    // keep a fully upgraded dish on the first set.
    const auto& set = bought(2) ? upgradeOrder2Images : bought(1) ? upgradeOrder1Images : upgradeOrder0Images;
    // States count from 1 and list entries from 0. An index outside the list leaves the look as it
    // was.
    order_pictures::setLook(sideDesign().order, set, unlockNum - 1);
    order_pictures::reload();
}

void SideUpgrade::showStepPictures() {
    const auto& d = sideDesign();
    switch (d.orderSet) {
        case SideOrderSet::ByDishStep: loadOrderImages(unlockedNumber); break;
        case SideOrderSet::Single:
            // After both steps unlockedNumber is 3, so the list needs three entries to have a
            // picture for every state.
            order_pictures::setLook(d.order, upgradeOrderImages, unlockedNumber - 1);
            order_pictures::reload();
            break;
        // No reload here: the look is stored in the catalogue, and the order-sprite list picks it
        // up when other code rebuilds it.
        case SideOrderSet::Deferred: order_pictures::setLook(d.order, upgradeOrder0Images, unlockedNumber - 1); break;
    }
}

// The static reference is bound on the first call. Adding a class to SK_SIDE_UPGRADE_CLASSES needs
// a kSides row of the same name, because the lookup is dereferenced without a test for nullptr.
#define SK_DEFINE_SIDE_UPGRADE(Name)                                        \
    const SideUpgradeDesign& Name::sideDesign() const {                     \
        static const SideUpgradeDesign& d = *findSideUpgradeDesign(#Name);  \
        return d;                                                           \
    }
SK_SIDE_UPGRADE_CLASSES(SK_DEFINE_SIDE_UPGRADE)
#undef SK_DEFINE_SIDE_UPGRADE
