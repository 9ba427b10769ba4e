/*
 * Compile-time tables and lookups that tie a level to its restaurant and key gate, and an upgrade
 * item to its page and rack. restaurantOf turns a level into an index into kRestaurants, and the
 * restaurant field of each kUpgradeItems row indexes that same array, so reordering the
 * restaurants moves the items' pages too. rackOf then splits a page's items by kind. There is no
 * state to set up, but ranges, counts and row order are kept in step by hand.
 */
#pragma once
// Design-time content of the menu scene that more than one place needs: the level map's
// restaurants and key gates, and which upgrade items each restaurant's page sells.
#include <array>
#include <span>
#include <string_view>

namespace menu_layout {

// One restaurant's stretch of the level map, from firstLevel up to and including firstLevel +
// levelCount - 1; for Dosa Corner that is 41 to 41 + 40 - 1 = 80.
struct Restaurant {
    int firstLevel;
    // restaurantOf goes by firstLevel alone, so changing this count does not move a level to
    // another restaurant; it does change the range the coming-up page shows.
    int levelCount;
    std::string_view nameKey;  // localization key of the restaurant's name
    std::string_view picture;
};
// Rows must stay in ascending firstLevel order for restaurantOf, and each range starts right after
// the one before it, as 21 follows 1-20. The size is written out: one row too many fails to
// compile, while a missing one leaves a zeroed last row, whose firstLevel of 0 would make
// restaurantOf return 5 for every positive level.
inline constexpr std::array<Restaurant, 6> kRestaurants{{
    {1, 20, "Burger Bar", "restaurant_0"},
    {21, 20, "Grill House", "restaurant_1"},
    {41, 40, "Dosa Corner", "restaurant_2"},
    {81, 40, "Little India", "restaurant_3"},
    {121, 40, "Dubai Nights", "restaurant_4"},
    {161, 40, "Thai Street", "restaurant_5"},
}};
// Equals the last regular level, 161 + 40 - 1. It is written out rather than computed, so a change
// to the restaurants' ranges has to be repeated here and in the bonus numbers that follow on from
// it.
inline constexpr int kLevelCount = 200;

// Keys a level needs: 10 more every ten levels (0 for levels 1-10, 190 for 191-200), so each
// gate from 10 keys on has its gem price band; every level's first job carries one key.
constexpr int requiredKeysFor(int level) { return level < 1 ? 0 : ((level - 1) / 10) * 10; }
// Gives the zero-based index into kRestaurants for a one-based level. The search runs from the
// last restaurant back and stops at the first whose firstLevel is not above the level: 85 fails
// against 161 and 121, passes 81 and gives 3. Nothing caps the level, so 201 and 202 give 5.
constexpr int restaurantOf(int level) {
    // Counting down needs a signed index, since an unsigned one would wrap round after 0 and never
    // end the loop. Counting up would stop at restaurant 0 for every level from 1 on, because the
    // test looks at the lower end of a range and not the upper.
    for (int r = static_cast<int>(kRestaurants.size()) - 1; r >= 0; --r)
        if (level >= kRestaurants[static_cast<size_t>(r)].firstLevel) return r;
    // Reached for levels below 1, so the result is a valid index for any input.
    return 0;
}

// Bonus levels: rows of the level table after the regular levels.
inline constexpr int kBonusLevel1 = 201;
// requiredKeysFor does not treat the bonus levels apart: 201 and 202 both come out at 200 keys.
inline constexpr int kBonusLevel2 = 202;

// The kind decides the rack, and one added here lands on rack 0 unless rackOf names it.
enum class ItemKind { Stove, Plate, Machine, Coins, Dish, Side };
// The page's first rack holds the kitchen's equipment, the second what its menu earns.
constexpr int rackOf(ItemKind k) { return k == ItemKind::Dish || k == ItemKind::Side ? 1 : 0; }
// One more than the highest value rackOf returns; the two have to change together.
inline constexpr int kRacksPerPage = 2;

// One upgrade on sale. Its page and rack follow from restaurant and kind, not from its index in
// the table, and racks differ in length: Burger Bar has eight items on rack 0 and seven on rack 1,
// Thai Street nine and eight. The table's size of 97 has to change with its rows, since a missing
// row would become one with an empty name, restaurant 0 and kind Stove.
struct UpgradeItemDesign {
    // No two rows share a name, and case counts: shawarmaBreadUpgrade starts in lower case,
    // ShawarmaBreadStoveUpgrade does not.
    std::string_view className;  // also the item's object name
    int restaurant;              // the page that sells it
    ItemKind kind;
    std::string_view nameKey;
    std::string_view picture;  // the food the item cooks, serves or earns on
};
// Per restaurant and rack, in the order the buttons sit. The ice-cream machine is not sold:
// no kitchen has one.
inline constexpr std::array<UpgradeItemDesign, 97> kUpgradeItems{{
    {"SteakStoveUpgrade", 0, ItemKind::Stove, "Burger stove", "patty"},
    {"FishStoveUpgrade", 0, ItemKind::Stove, "Fish fryer", "fish"},
    {"PlatesUpgrade", 0, ItemKind::Plate, "Burger plates", "patty"},
    {"FishPlatesUpgrade", 0, ItemKind::Plate, "Fish plates", "fish"},
    {"CakeMakerUpgrade", 0, ItemKind::Machine, "Cake maker", "cake"},
    {"CakeCoinsUpgrade", 0, ItemKind::Coins, "Cake price", "cake"},
    {"JuicerMachineUpgrade", 0, ItemKind::Machine, "Juicer", "juice"},
    {"GlassCoinsUpgrade", 0, ItemKind::Coins, "Juice price", "juice"},
    {"SteakUpgrade", 0, ItemKind::Dish, "Burger patty", "patty"},
    {"FishUpgrade", 0, ItemKind::Dish, "Fried fish", "fish"},
    {"CupCakeUpgrade", 0, ItemKind::Dish, "Cupcakes", "cupcake"},
    {"TomatoUpgrade", 0, ItemKind::Side, "Tomato salad", "tomato_salad"},
    {"KitchupUpgrade", 0, ItemKind::Side, "Ketchup", "ketchup"},
    {"Fries_L_Upgrade", 0, ItemKind::Side, "Lettuce salad", "lettuce_salad"},
    {"Sauce_R_Upgrade", 0, ItemKind::Side, "Fish sauce", "fish_sauce"},
    {"ShashlikStoveUpgrade", 1, ItemKind::Stove, "Shashlik grill", "shashlik"},
    {"Chinies_Rice_StoveUpgrade", 1, ItemKind::Stove, "Rice wok", "chinese_rice"},
    {"PlatesScene2Upgrade", 1, ItemKind::Plate, "Shashlik plates", "shashlik"},
    {"PlateRiceScene2Upgrade", 1, ItemKind::Plate, "Rice plates", "chinese_rice"},
    {"PieMakerUpgrade", 1, ItemKind::Machine, "Pie oven", "pie"},
    {"PieCoinsUpgrade", 1, ItemKind::Coins, "Pie price", "pie"},
    {"SodaMachineUpgrade", 1, ItemKind::Machine, "Soda machine", "soda"},
    {"SodaGlassCoinsUpgrade", 1, ItemKind::Coins, "Soda price", "soda"},
    {"ShashlikUpgrade", 1, ItemKind::Dish, "Shashlik", "shashlik"},
    {"Chinies_Rice_Upgrade", 1, ItemKind::Dish, "Chinese rice", "chinese_rice"},
    {"Onion_Mix_Salad_Upgrade", 1, ItemKind::Side, "Onion salad", "onion_salad"},
    {"BBQSauceUpgrade", 1, ItemKind::Side, "BBQ sauce", "bbq_sauce"},
    {"Chinies_Rice_Salad_Upgrade", 1, ItemKind::Side, "Rice salad", "rice_salad"},
    {"Chinies_Rice_Sauce_Upgrade", 1, ItemKind::Side, "Rice sauce", "rice_sauce"},
    {"DosaStoveUpgrade", 2, ItemKind::Stove, "Dosa pan", "dosa"},
    {"PooriStoveUpgrade", 2, ItemKind::Stove, "Poori pan", "poori"},
    {"BhajiStoveUpgrade", 2, ItemKind::Stove, "Bhaji pot", "bhaji"},
    {"DosaPlatesUpgrade", 2, ItemKind::Plate, "Dosa plates", "dosa"},
    {"PooriPlatesUpgrade", 2, ItemKind::Plate, "Poori plates", "poori"},
    {"OnionPlatesUpgrade", 2, ItemKind::Plate, "Onion plates", "onion_salad"},
    {"Lassi_Chatti_Upgrade", 2, ItemKind::Machine, "Lassi churn", "lassi"},
    {"LassiGlassCoinsUpgrade", 2, ItemKind::Coins, "Lassi price", "lassi"},
    {"GolGappy_MakerUpgrade", 2, ItemKind::Machine, "Gol gappa maker", "gol_gappy"},
    {"GolGappyCoinsUpgrade", 2, ItemKind::Coins, "Gol gappa price", "gol_gappy"},
    {"DosaUpgrade", 2, ItemKind::Dish, "Dosa", "dosa"},
    {"PooriUpgrade", 2, ItemKind::Dish, "Poori", "poori"},
    {"BhajiUpgrade", 2, ItemKind::Dish, "Bhaji", "bhaji"},
    {"DosaSaladUpgrade", 2, ItemKind::Side, "Dosa salad", "dosa_salad"},
    {"DosaSauceUpgrade", 2, ItemKind::Side, "Dosa chutney", "dosa_sauce"},
    {"PooriSaladUpgrade", 2, ItemKind::Side, "Poori salad", "poori_salad"},
    {"PooriSauceUpgrade", 2, ItemKind::Side, "Poori chutney", "poori_sauce"},
    {"JalaibiStoveUpgrade", 3, ItemKind::Stove, "Jalebi pan", "jalaibi"},
    {"PrathaStoveUpgrade", 3, ItemKind::Stove, "Paratha pan", "pratha"},
    {"KababStoveUpgrade", 3, ItemKind::Stove, "Kabab grill", "kabab"},
    {"JalaibiPlatesUpgrade", 3, ItemKind::Plate, "Jalebi plates", "jalaibi"},
    {"PrathaPlatesUpgrade", 3, ItemKind::Plate, "Paratha plates", "pratha"},
    {"SheeraPlatesUpgrade", 3, ItemKind::Plate, "Sheera plates", "kheer"},
    {"TandoorUpgrade", 3, ItemKind::Machine, "Tandoor", "nan"},
    {"NanCoinsUpgrade", 3, ItemKind::Coins, "Naan price", "nan"},
    {"JuiceSugerCaneMachineUpgrade", 3, ItemKind::Machine, "Sugarcane press", "sugarcane_juice"},
    {"SugerCaneJuiceCoinsUpgrade", 3, ItemKind::Coins, "Sugarcane juice price", "sugarcane_juice"},
    {"JalaibiUpgrade", 3, ItemKind::Dish, "Jalebi", "jalaibi"},
    {"PrathaUpgrade", 3, ItemKind::Dish, "Paratha", "pratha"},
    {"KababUpgrade", 3, ItemKind::Dish, "Kabab", "kabab"},
    {"KheerUpgrade", 3, ItemKind::Dish, "Kheer", "kheer"},
    {"GulabJamanUpgrade", 3, ItemKind::Dish, "Gulab jamun", "gulab_jaman"},
    {"PrathaSauceUpgrade", 3, ItemKind::Side, "Paratha sauce", "pratha_sauce"},
    {"PrathaSaladUpgrade", 3, ItemKind::Side, "Paratha salad", "pratha_salad"},
    {"ShawarmaBreadStoveUpgrade", 4, ItemKind::Stove, "Bread grill", "shawarma_bread"},
    {"ShawarmaMeatStoveUpgrade", 4, ItemKind::Stove, "Shawarma spit", "shawarma_meat"},
    {"mandiRiceStoveUpgrade", 4, ItemKind::Stove, "Mandi rice pot", "mandi_rice"},
    {"mandiMeatStoveUpgrade", 4, ItemKind::Stove, "Mandi meat oven", "mandi_meat"},
    {"ShawarmaPlatesUpgrade", 4, ItemKind::Plate, "Shawarma plates", "shawarma_meat"},
    {"MandiPlatesUpgrade", 4, ItemKind::Plate, "Mandi plates", "mandi_rice"},
    {"HummusMakerUpgrade", 4, ItemKind::Machine, "Hummus maker", "hummus"},
    {"HummusCoinsUpgrade", 4, ItemKind::Coins, "Hummus price", "hummus"},
    {"TurkishTeaUpgrade", 4, ItemKind::Machine, "Coffee machine", "coffee"},
    {"shawarmaBreadUpgrade", 4, ItemKind::Dish, "Shawarma bread", "shawarma_bread"},
    {"shawarmaMeatUpgrade", 4, ItemKind::Dish, "Shawarma meat", "shawarma_meat"},
    {"MandiRiceUpgrade", 4, ItemKind::Dish, "Mandi rice", "mandi_rice"},
    {"MandiMeatUpgrade", 4, ItemKind::Dish, "Mandi meat", "mandi_meat"},
    {"ShawarmaSouceUpgrade", 4, ItemKind::Side, "Shawarma sauce", "shawarma_sauce"},
    {"ShawarmaFriesUpgrade", 4, ItemKind::Side, "Shawarma fries", "shawarma_fries"},
    {"MandiSaladUpgrade", 4, ItemKind::Side, "Mandi salad", "mandi_salad"},
    {"MandiSouceUpgrade", 4, ItemKind::Side, "Mandi sauce", "mandi_sauce"},
    {"SkewerNoodlesStoveUpgrade", 5, ItemKind::Stove, "Noodle wok", "skewer_noodles"},
    {"SkewerMeatStoveUpgrade", 5, ItemKind::Stove, "Skewer grill", "skewer_meat"},
    {"TemporaRiceStoveUpgrade", 5, ItemKind::Stove, "Tempura rice pot", "tempora_rice"},
    {"TemporaMeatStoveUpgrade", 5, ItemKind::Stove, "Tempura fryer", "tempora_meat"},
    {"SkewerPlatesUpgrade", 5, ItemKind::Plate, "Noodle plates", "skewer_noodles"},
    {"TemporaPlatesUpgrade", 5, ItemKind::Plate, "Tempura plates", "tempora_meat"},
    {"SweetStrawberryMakerUpgrade", 5, ItemKind::Machine, "Strawberry maker", "sweet_strawberry"},
    {"SweetStrawberryCoinsUpgrade", 5, ItemKind::Coins, "Strawberry price", "sweet_strawberry"},
    {"ThaiJuiceUpgrade", 5, ItemKind::Machine, "Thai juice machine", "thai_juice"},
    {"SkewerNoodlesUpgrade", 5, ItemKind::Dish, "Noodles", "skewer_noodles"},
    {"SkewerMeatUpgrade", 5, ItemKind::Dish, "Skewer meat", "skewer_meat"},
    {"TemporaRiceUpgrade", 5, ItemKind::Dish, "Tempura rice", "tempora_rice"},
    {"TemporaMeatUpgrade", 5, ItemKind::Dish, "Tempura meat", "tempora_meat"},
    {"SkewerSouceUpgrade", 5, ItemKind::Side, "Skewer sauce", "skewer_sauce"},
    {"SkewerSaladUpgrade", 5, ItemKind::Side, "Noodle herbs", "skewer_herbs"},
    {"TemporaSaladUpgrade", 5, ItemKind::Side, "Tempura broccoli", "tempora_broccoli"},
    {"TemporaSouceUpgrade", 5, ItemKind::Side, "Tempura sauce", "tempora_sauce"},
}};

}  // namespace menu_layout
