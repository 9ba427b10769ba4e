#pragma once
// Design-time content of the menu scene that more than one place needs: the level map's
// restaurants and key gates, and which upgrade items each restaurant's page sells.
#include <array>
#include <span>
#include <string_view>

namespace menu_layout {

struct Restaurant {
    int firstLevel;
    int levelCount;
    std::string_view nameKey;  // localization key of the restaurant's name
    std::string_view picture;
};
inline constexpr std::array<Restaurant, 6> kRestaurants{{
    {1, 20, "Burger Bar", "restaurant_0"},
    {21, 20, "Grill House", "restaurant_1"},
    {41, 40, "Dosa Corner", "restaurant_2"},
    {81, 40, "Little India", "restaurant_3"},
    {121, 40, "Dubai Nights", "restaurant_4"},
    {161, 40, "Thai Street", "restaurant_5"},
}};
inline constexpr int kLevelCount = 200;

// Keys a level needs: 10 more every ten levels (0 for levels 1-10, 190 for 191-200), so each
// gate from 10 keys on has its gem price band; every level's first job carries one key.
constexpr int requiredKeysFor(int level) { return level < 1 ? 0 : ((level - 1) / 10) * 10; }
constexpr int restaurantOf(int level) {
    for (int r = static_cast<int>(kRestaurants.size()) - 1; r >= 0; --r)
        if (level >= kRestaurants[static_cast<size_t>(r)].firstLevel) return r;
    return 0;
}

// Bonus levels: rows of the level table after the regular levels.
inline constexpr int kBonusLevel1 = 201;
inline constexpr int kBonusLevel2 = 202;

enum class ItemKind { Stove, Plate };
struct UpgradeItemDesign {
    std::string_view className;  // also the item's object name
    int restaurant;              // the page that sells it
    ItemKind kind;
    std::string_view nameKey;
    std::string_view picture;  // the food the item cooks or serves
};
// Per restaurant: its stoves, then its plates.
inline constexpr std::array<UpgradeItemDesign, 32> kUpgradeItems{{
    {"SteakStoveUpgrade", 0, ItemKind::Stove, "Burger stove", "patty"},
    {"FishStoveUpgrade", 0, ItemKind::Stove, "Fish fryer", "fish"},
    {"PlatesUpgrade", 0, ItemKind::Plate, "Burger plates", "patty"},
    {"FishPlatesUpgrade", 0, ItemKind::Plate, "Fish plates", "fish"},
    {"ShashlikStoveUpgrade", 1, ItemKind::Stove, "Shashlik grill", "shashlik"},
    {"Chinies_Rice_StoveUpgrade", 1, ItemKind::Stove, "Rice wok", "chinese_rice"},
    {"PlatesScene2Upgrade", 1, ItemKind::Plate, "Shashlik plates", "shashlik"},
    {"PlateRiceScene2Upgrade", 1, ItemKind::Plate, "Rice plates", "chinese_rice"},
    {"DosaStoveUpgrade", 2, ItemKind::Stove, "Dosa pan", "dosa"},
    {"PooriStoveUpgrade", 2, ItemKind::Stove, "Poori pan", "poori"},
    {"BhajiStoveUpgrade", 2, ItemKind::Stove, "Bhaji pot", "bhaji"},
    {"DosaPlatesUpgrade", 2, ItemKind::Plate, "Dosa plates", "dosa"},
    {"PooriPlatesUpgrade", 2, ItemKind::Plate, "Poori plates", "poori"},
    {"OnionPlatesUpgrade", 2, ItemKind::Plate, "Onion plates", "onion_salad"},
    {"JalaibiStoveUpgrade", 3, ItemKind::Stove, "Jalebi pan", "jalaibi"},
    {"PrathaStoveUpgrade", 3, ItemKind::Stove, "Paratha pan", "pratha"},
    {"KababStoveUpgrade", 3, ItemKind::Stove, "Kabab grill", "kabab"},
    {"JalaibiPlatesUpgrade", 3, ItemKind::Plate, "Jalebi plates", "jalaibi"},
    {"PrathaPlatesUpgrade", 3, ItemKind::Plate, "Paratha plates", "pratha"},
    {"SheeraPlatesUpgrade", 3, ItemKind::Plate, "Sheera plates", "kheer"},
    {"ShawarmaBreadStoveUpgrade", 4, ItemKind::Stove, "Bread grill", "shawarma_bread"},
    {"ShawarmaMeatStoveUpgrade", 4, ItemKind::Stove, "Shawarma spit", "shawarma_meat"},
    {"mandiRiceStoveUpgrade", 4, ItemKind::Stove, "Mandi rice pot", "mandi_rice"},
    {"mandiMeatStoveUpgrade", 4, ItemKind::Stove, "Mandi meat oven", "mandi_meat"},
    {"ShawarmaPlatesUpgrade", 4, ItemKind::Plate, "Shawarma plates", "shawarma_meat"},
    {"MandiPlatesUpgrade", 4, ItemKind::Plate, "Mandi plates", "mandi_rice"},
    {"SkewerNoodlesStoveUpgrade", 5, ItemKind::Stove, "Noodle wok", "skewer_noodles"},
    {"SkewerMeatStoveUpgrade", 5, ItemKind::Stove, "Skewer grill", "skewer_meat"},
    {"TemporaRiceStoveUpgrade", 5, ItemKind::Stove, "Tempura rice pot", "tempora_rice"},
    {"TemporaMeatStoveUpgrade", 5, ItemKind::Stove, "Tempura fryer", "tempora_meat"},
    {"SkewerPlatesUpgrade", 5, ItemKind::Plate, "Noodle plates", "skewer_noodles"},
    {"TemporaPlatesUpgrade", 5, ItemKind::Plate, "Tempura plates", "tempora_meat"},
}};

}  // namespace menu_layout
