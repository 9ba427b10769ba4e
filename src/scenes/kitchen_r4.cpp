// The kitchen of the fifth restaurant (Dubai): shawarma wraps and mandi plates, hummus and
// coffee.
//
// Layout (design space, y >= 360). Shawarma on the left, mandi on the right, mirrored; each
// dish reads bottom to top as the food travels: its trays on the worktop, the two stove rows
// (bread griddles over meat spits, rice pots over meat grills), the plates on the shelf by the
// counter. The fries column stands at the left edge (the cutter below, its three fries plates
// above it), the coffee column at the right edge (machine on top, cups below, the mandi
// sauce at its foot). The hummus maker and its bowls share the middle with the bin.
//
//   fries   plates  [S1][S2][S3]   HUMMUS MAKER   [M1][M2][M3]   COFFEE
//   fries   bread   [B1][B2][B3]  bowl bowl bowl  [R1][R2][R3]   cup
//   fries   meat    [T1][T2][T3]                  [G1][G2][G3]   cup cup
//   cutter  trays   bread meat garlic    BIN    rice chicken salad   chili
#include "scenes/kitchen_table.h"

namespace {

using kitchen_table::KitchenTable;
using kitchen_table::SpriteFrames;
using kitchen_table::Station;
using Sprites = std::vector<std::string>;

constexpr float kShawarmaX[3] = {170, 290, 410};
constexpr float kMandiX[3] = {870, 990, 1110};
constexpr float kFriesX = 55, kCoffeeX = 1225;
constexpr float kPlateY = 415, kUpperStoveY = 500, kLowerStoveY = 585, kTrayY = 672;

Sprites numbered(const std::string& stem, int count) {
    Sprites out;
    for (int i = 1; i <= count; ++i) out.push_back(stem + std::to_string(i));
    return out;
}

// The bread puffs on the griddle, floats while it waits and browns frame by frame.
SpriteFrames breadFrames() {
    return {{"dubai_bread_griddle_raw", "dubai_bread_cooked"}, {"dubai_bread_cooked"},
            numbered("dubai_bread_float_", 4), numbered("dubai_bread_burn_", 10)};
}
// The meat turns on its spit.
SpriteFrames meatFrames() {
    return {numbered("dubai_meat_cook_", 4), {"dubai_meat_cooked"}, numbered("dubai_meat_float_", 4),
            numbered("dubai_meat_burn_", 4)};
}

std::vector<Station> stations() {
    std::vector<Station> rows{
        {.kind = "Picture", .name = "Counter", .at = {640, 540}, .look = "dubai_counter"},
        {.kind = "Picture", .name = "ShawarmaShelf", .at = {300, kPlateY}, .look = "dubai_shelf"},
        {.kind = "Picture", .name = "MandiShelf", .at = {990, kPlateY}, .look = "dubai_shelf"},
        {.kind = "Picture", .name = "ShawarmaWorktop", .at = {280, kTrayY}, .look = "dubai_worktop"},
        {.kind = "Picture", .name = "MandiWorktop", .at = {1000, kTrayY}, .look = "dubai_worktop"},
        {.kind = "Picture", .name = "Middle", .at = {640, 545}, .look = "dubai_middle"},
        {.kind = "Bin", .name = "Bin", .at = {640, 665}, .look = "kitchen_bin"},
    };
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        rows.push_back({.kind = "ShawarmaStove", .name = "ShawarmaStove" + n, .at = {kShawarmaX[i], kUpperStoveY},
                        .look = "dubai_bread_griddle", .step = i,
                        .spriteFrames = breadFrames()});
        rows.push_back({.kind = "ShawarmaMachineStove", .name = "ShawarmaMachineStove" + n,
                        .at = {kShawarmaX[i], kLowerStoveY}, .look = "dubai_spit", .step = i,
                        .spriteFrames = meatFrames()});
        rows.push_back({.kind = "RiceCookerStove", .name = "RiceCookerStove" + n, .at = {kMandiX[i], kUpperStoveY},
                        .look = "dubai_rice_pot", .step = i, .cover = "dubai_rice_lid"});
        rows.push_back({.kind = "MandiMeatStove", .name = "MandiMeatStove" + n, .at = {kMandiX[i], kLowerStoveY},
                        .look = "dubai_meat_grill", .step = i});
    }
    for (int i = 0; i < 3; ++i) {
        rows.push_back({.kind = "ShawarmaPlate", .name = "ShawarmaPlate", .at = {kShawarmaX[i], kPlateY},
                        .look = "dubai_shawarma_plate", .step = i});
        rows.push_back({.kind = "MandiPlate", .name = "MandiPlate", .at = {kMandiX[i], kPlateY},
                        .look = "dubai_mandi_plate", .step = i});
    }
    // The fries plates show once the cutter opens; the second and third open with their
    // upgrade steps.
    rows.push_back({.kind = "Group", .name = "FriesPlates"});
    for (int i = 0; i < 3; ++i)
        rows.push_back({.kind = "FriesPlate", .name = "FriesPlate", .at = {kFriesX, 410.f + 62.f * i},
                        .in = "FriesPlates", .look = "dubai_fries_plate", .step = i,
                        .lock = "dubai_fries_lock"});

    const std::vector<Station> trays{
        {.kind = "ShawarmaBread", .name = "ShawarmaBreadTray", .at = {kShawarmaX[0], kTrayY},
         .look = "dubai_tray_bread", .ingredient = "shawarma_bread", .tag = "shawarmaBread", .food = "dubai_bread",
         .plated = "dubai_plated_bread"},
        {.kind = "ShawarmaMeat", .name = "ShawarmaMeatTray", .at = {kShawarmaX[1], kTrayY},
         .look = "dubai_tray_meat", .ingredient = "shawarma_meat", .tag = "shawarmaMeat", .food = "dubai_meat",
         .plated = "dubai_plated_wrap"},
        {.kind = "MandiRice", .name = "MandiRiceTray", .at = {kMandiX[0], kTrayY}, .look = "dubai_tray_rice",
         .ingredient = "mandi_rice", .tag = "mandiRice", .food = "dubai_rice", .plated = "dubai_plated_rice"},
        {.kind = "MandiMeat", .name = "MandiMeatTray", .at = {kMandiX[1], kTrayY}, .look = "dubai_tray_chicken",
         .ingredient = "mandi_meat", .tag = "mandiMeat", .food = "dubai_chicken", .plated = "dubai_plated_chicken"},
        // Add-ons; their object names are their unlock keys.
        {.kind = "AdOn1_4", .name = "ShawarmaSauce", .at = {kShawarmaX[2], kTrayY}, .ingredient = "shawarma_sauce",
         .stem = "dubai_garlic"},
        {.kind = "AdOn3_4", .name = "FriesCutter", .at = {kFriesX, kTrayY}, .ingredient = "shawarma_fries",
         .tag = "adon3_4", .stem = "dubai_potato", .itemLook = "dubai_fries_portion",
         .opens = "FriesPlates",
         .frames = {"dubai_cut_1", "dubai_cut_2", "dubai_cut_1", "dubai_cut_2", "dubai_cut_rest"}},
        {.kind = "AdOn2_4", .name = "MandiSalad", .at = {kMandiX[2], kTrayY}, .ingredient = "mandi_salad",
         .stem = "dubai_salad"},
        {.kind = "AdOn4_4", .name = "MandiSauce", .at = {kCoffeeX, kTrayY}, .ingredient = "mandi_sauce",
         .stem = "dubai_chili"},
    };
    rows.insert(rows.end(), trays.begin(), trays.end());
    rows.push_back({.kind = "CheckForFries", .name = "FriesSmoke", .at = {kFriesX + 20, kTrayY - 44},
                    .look = "smoke_cooking"});

    // Hummus: the maker and its bowls open together; more bowls open with the batch upgrade.
    rows.push_back({.kind = "Group", .name = "HummusStation"});
    rows.push_back({.kind = "HummusHolder", .name = "HummusHolder", .in = "HummusStation",
                    .machine = machines::HolderRow{"HummusHolder", {{585, 520}, {640, 520}, {695, 520}},
                                                   "dubai_hummus_mat", "dubai_slot_lock", 1, {0, -34}, 1.f, 0.15f}});
    rows.push_back({.kind = "HummusMaking", .name = "HummusMaking", .in = "HummusStation",
                    .machine = machines::MakerRow{
                        "HummusMaking",
                        {640, 430},
                        {"dubai_hummus_maker", "dubai_hummus_maker_1", "dubai_hummus_maker_2"},
                        {{numbered("dubai_hummus_maker_work_", 4), numbered("dubai_hummus_maker_work_1_", 4),
                          numbered("dubai_hummus_maker_work_2_", 4)}},
                        numbered("dubai_hummus_maker_work_", 4),
                        {"dubai_hummus", "dubai_hummus_1", "dubai_hummus_2"},
                        {0, 10},
                        {},
                        {},
                        true,
                        {}}});
    rows.push_back({.kind = "UnlockHummasHolder", .name = "HummusBowls", .in = "HummusStation"});

    // Coffee: the machine fills the free cups by itself.
    rows.push_back({.kind = "Group", .name = "CoffeeStation"});
    rows.push_back({.kind = "CoffeeHolder", .name = "CoffeeHolder", .in = "CoffeeStation",
                    .machine = machines::HolderRow{"CoffeeHolder",
                                                   {{kCoffeeX, 515}, {kCoffeeX, 565}, {kCoffeeX, 615}},
                                                   "dubai_cup_mat", "dubai_slot_lock", 1, {-40, 0}, 1.f, 0.15f}});
    rows.push_back({.kind = "CoffeeMachine", .name = "CoffeeMachine", .in = "CoffeeStation",
                    .machine = machines::PourRow{
                        "CoffeeMachine",
                        {kCoffeeX, 440},
                        {"dubai_coffee_machine", "dubai_coffee_machine_1", "dubai_coffee_machine_2"},
                        {{numbered("dubai_coffee_machine_work_", 4), numbered("dubai_coffee_machine_work_1_", 4),
                          numbered("dubai_coffee_machine_work_2_", 4)}},
                        {"dubai_coffee_cup", "dubai_coffee_cup_1", "dubai_coffee_cup_2"},
                        {0, 20},
                        false,
                        // The badge on the machine's inner side, clear of the screen's edge.
                        {.offset = {-46, -42}}}});
    return rows;
}

}  // namespace

const KitchenTable& restaurant4Kitchen() {
    static const KitchenTable table{
        .stations = stations(),
        // Smaller stoves than the first kitchen's: small gauges at their top right corners,
        // clear of the row above, and locks of their size.
        .looks = {.gaugeFrames = {"gulf_gauge_cook_frame", "gulf_gauge_burn_frame"},
                  .gaugeFills = {"gulf_gauge_cook_fill", "gulf_gauge_burn_fill"},
                  .stoveLock = "dubai_stove_lock",
                  .plateLock = "dubai_plate_lock",
                  .gaugeOffset = {34, -26}},
        // "Unlock Items" 0-5: garlic sauce, mandi salad, fries cutter, mandi sauce, the hummus
        // station, the coffee station.
        .unlockItems = {"ShawarmaSauce", "MandiSalad", "FriesCutter", "MandiSauce", "HummusStation",
                        "CoffeeStation"},
        // Tutorial objects 0-17, in the order of the tutorial's steps for this restaurant.
        .tutorialObjects = {"ShawarmaBreadTray", "ShawarmaStove1", "ShawarmaMeatTray", "ShawarmaMachineStove1",
                            "ShawarmaPlate1", "MandiRiceTray", "RiceCookerStove1", "MandiMeatTray", "MandiMeatStove1",
                            "MandiPlate1", "HummusMaking", "HummusHolder1", "CoffeeMachine", "ShawarmaSauce",
                            "MandiSalad", "FriesCutter", "MandiSauce", "FriesPlate1"},
    };
    return table;
}
