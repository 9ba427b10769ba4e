/*
 * Describes the dish items in one table and turns their step state into order pictures. A dish
 * class finds its row by class name; the price base class works from the row's price part, and
 * showStepPictures() uses the order fields. The cupcake item stands apart: it has its own fixed
 * design and fills its dialog from the tray refill table instead of a product price.
 */
#include "upgrades/dish_upgrades.h"

#include <array>

#include "core/economy_defaults.h"
#include "core/game_constants.h"

namespace {
using GC = GameConstants;
using T = ItemsEconomy::Tuning;
using PC = ProductCatalogue;

// class, gate level, level shown, step-flag prefix, step prices; price property, coins each
// step adds, the dialog's first quantity; order pictures.
const std::array<DishUpgradeDesign, 20> kDishes{{
    {{{"Chinies_Rice_Upgrade", 21, 21, GC::chiniesRiceUpgraded, 350, 750}, T::PRICE_OF_CHINIES_RICE, 2, 2},
     &PC::chinies_Rice_Sprite},
    {{{"DosaUpgrade", 1, 1, GC::dosaUpgraded, 2500, 4000}, T::PRICE_OF_DOSA, 2, 2, 4}, &PC::dosa},
    {{{"FishUpgrade", 1, 1, GC::meatFishUpgraded, 300, 800}, T::PRICE_OF_FISH, 2, 2}, &PC::fishSprite, nullptr,
     &PC::fishPlateSprite},
    {{{"KababUpgrade", 81, 81, GC::kababUpgraded, 3300, 11000}, T::PRICE_OF_KABAB, 2, 4}, &PC::kabab},
    {{{"KheerUpgrade", 86, 86, GC::upgradeKheer, 3000, 9500}, T::PRICE_OF_KHEER, 2, 4}, &PC::kheer},
    {{{"MandiMeatUpgrade", 1, 1, GC::mandiMeatUpgraded, 3300, 12500}, T::PRICE_OF_MANDI_MEAT, 2, 2}, &PC::mandiMeat},
    {{{"MandiRiceUpgrade", 1, 1, GC::mandiRiceUpgraded, 3100, 14500}, T::PRICE_OF_MANDI_RICE, 2, 2}, &PC::mandiRice},
    {{{"SteakUpgrade", 1, 1, GC::meatPattyUpgraded, 300, 800}, T::PRICE_OF_PATTY, 2, 2}, &PC::SteakSprite},
    {{{"TemporaMeatUpgrade", 160, 161, GC::TemporaMeatUpgraded, 3300, 12500}, T::PRICE_OF_TEMPORA_MEAT, 2, 2},
     &PC::temporaMeat},
    {{{"TemporaRiceUpgrade", 160, 161, GC::TemporaRiceUpgraded, 3100, 14500}, T::PRICE_OF_TEMPORA_RICE, 2, 2},
     &PC::temporaRice},
    {{{"GulabJamanUpgrade", 90, 90, GC::unlockGulabJaman, 3300, 10000}, T::PRICE_OF_GULAB_JAMAN, 4, 2},
     &PC::gulabJaman},
    {{{"JalaibiUpgrade", 81, 81, GC::jalaibiUpgraded, 3300, 11500}, T::PRICE_OF_JALAIBI, 2, 2, 4}, &PC::jalaibi},
    {{{"BhajiUpgrade", 1, 1, GC::bhajiUpgraded, 2000, 3000}, T::PRICE_OF_BHAJI, 2, 4}, &PC::pooriBhaji},
    {{{"PooriUpgrade", 1, 1, GC::pooriUpgraded, 2000, 3000}, T::PRICE_OF_POORI, 4, 4}, &PC::poori},
    {{{"SkewerMeatUpgrade", 160, 161, GC::SkewerMeatUpgraded, 3500, 14550}, T::PRICE_OF_SKEWER_MEAT, 2, 2},
     &PC::skewerMeat},
    {{{"SkewerNoodlesUpgrade", 160, 161, GC::SkewerNoodlesUpgraded, 3300, 9900}, T::PRICE_OF_SKEWER_NOODLES, 2, 2},
     &PC::skewerNoodles},
    {{{"PrathaUpgrade", 81, 81, GC::prathaUpgraded, 4000, 11500}, T::PRICE_OF_PRATHA, 4, 4}, &PC::pratha},
    {{{"ShashlikUpgrade", 21, 21, GC::meatShashlikUpgraded, 350, 750}, T::PRICE_OF_SHASHLIK, 2, 2},
     &PC::shashlikSprite},
    // The bread's steps also give the meat served in it its look.
    {{{"shawarmaBreadUpgrade", 1, 1, GC::shawarmaBreadUpgraded, 3300, 9900}, T::PRICE_OF_SHAWARMA_BREAD, 2, 2, 1,
      GC::ShawarmaMeatwithbreadUpgraded},
     &PC::shawarmaBread, &PC::shawarmaMeat},
    // The meat's order picture follows the bread item; its own steps only rebuild the list.
    {{{"shawarmaMeatUpgrade", 1, 1, GC::ShawarmaMeatUpgraded, 3500, 14550}, T::PRICE_OF_SHAWARMA_MEAT, 2, 2}},
}};
}  // namespace

// Returns the row whose class name matches exactly, or null. The pointer stays valid for the whole
// run, because the table is a constant with static storage.
const DishUpgradeDesign* findDishUpgradeDesign(std::string_view className) {
    for (auto& d : kDishes)
        if (d.price.step.className == className) return &d;
    return nullptr;
}

// unlockedNumber counts from 1 and the picture lists from 0, so a dish at unlockedNumber 2 takes
// entry 1. Rows may leave order fields null: shawarmaMeatUpgrade has no order picture of its own,
// and shawarmaBreadUpgrade alone names a meat picture, so setLook() is regularly handed a null
// field here.
void DishUpgrade::showStepPictures() {
    const auto& d = dishDesign();
    const int i = unlockedNumber - 1;
    order_pictures::setLook(d.order, upgradeOrderImages, i);
    order_pictures::setLook(d.meatOrder, upgradeOrderImagesForMeat, i);
    // unlockedNumber passes the number of steps once the last one is bought, so with two steps the
    // plate changes at 3. FishUpgrade is the one row that names this field.
    if (d.finishedOrder && unlockedNumber > design().steps()) order_pictures::setLook(d.finishedOrder, squarePlate);
    // Comes after all the looks are set, so the rebuilt list picks up every change at once.
    order_pictures::reload();
}

// The lookup runs once per class and its result is dereferenced unchecked. A name in
// SK_DISH_UPGRADE_CLASSES without an identically spelled row in kDishes would fail on the first
// call of dishDesign().
#define SK_DEFINE_DISH_UPGRADE(Name)                                        \
    const DishUpgradeDesign& Name::dishDesign() const {                     \
        static const DishUpgradeDesign& d = *findDishUpgradeDesign(#Name);  \
        return d;                                                           \
    }
SK_DISH_UPGRADE_CLASSES(SK_DEFINE_DISH_UPGRADE)
#undef SK_DEFINE_DISH_UPGRADE

const StepUpgradeDesign CupCakeUpgrade::kDesign{"CupCakeUpgrade", 1, 1, GC::cupCakeUpgraded, 500, 800, 0, 0, 950};

const StepUpgradeDesign& CupCakeUpgrade::design() const { return kDesign; }

// Replaces the base version without calling it. Steps count from 1, and a step shows the refill
// before and after it: step 1 reads entries 0 and 1, step 3 reads entries 2 and 3. The table
// therefore needs one entry more than there are steps, and a step of 0 would index out of range.
void CupCakeUpgrade::fillStep(int step) {
    quantityFrom = 1;
    quantityTo = 1;
    advantageFrom = kCupCakeRefillByStep[static_cast<size_t>(step - 1)];
    advantageTo = kCupCakeRefillByStep[static_cast<size_t>(step)];
}
