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

using namespace kitchen_table;

constexpr float kShawarmaX[3] = {170, 290, 410};
constexpr float kMandiX[3] = {870, 990, 1110};
constexpr float kFriesX = 55, kCoffeeX = 1225;
constexpr float kPlateY = 415, kUpperStoveY = 500, kLowerStoveY = 585, kTrayY = 672;
constexpr float kFriesPlateY[3] = {410, 472, 534};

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
    auto rows = furniture("dubai", {"Shawarma", 300, 280}, {"Mandi", 990, 1000}, kPlateY, kTrayY);
    rows.push_back({.kind = "Picture", .name = "Middle", .at = {640, 545}, .look = "dubai_middle"});
    rows.push_back({.kind = "Bin", .name = "Bin", .at = {640, 665}, .look = "kitchen_bin"});
    const auto stoves = byUpgradeStep({
        {{.kind = "ShawarmaStove", .name = "ShawarmaStove", .look = "dubai_bread_griddle",
          .spriteFrames = breadFrames()},
         across(kShawarmaX, kUpperStoveY)},
        {{.kind = "ShawarmaMachineStove", .name = "ShawarmaMachineStove", .look = "dubai_spit",
          .spriteFrames = meatFrames()},
         across(kShawarmaX, kLowerStoveY)},
        {{.kind = "RiceCookerStove", .name = "RiceCookerStove", .look = "dubai_rice_pot", .cover = "dubai_rice_lid"},
         across(kMandiX, kUpperStoveY)},
        {{.kind = "MandiMeatStove", .name = "MandiMeatStove", .look = "dubai_meat_grill"},
         across(kMandiX, kLowerStoveY)},
    });
    const auto plates = byUpgradeStep({
        {{.kind = "ShawarmaPlate", .name = "ShawarmaPlate", .look = "dubai_shawarma_plate"},
         across(kShawarmaX, kPlateY)},
        {{.kind = "MandiPlate", .name = "MandiPlate", .look = "dubai_mandi_plate"}, across(kMandiX, kPlateY)},
    });
    rows.insert(rows.end(), stoves.begin(), stoves.end());
    rows.insert(rows.end(), plates.begin(), plates.end());
    // The fries plates show once the cutter opens; the second and third open with their
    // upgrade steps.
    rows.push_back({.kind = "Group", .name = "FriesPlates"});
    const auto fries = byUpgradeStep({
        {{.kind = "FriesPlate", .name = "FriesPlate", .in = "FriesPlates", .look = "dubai_fries_plate",
          .lock = "dubai_fries_lock"},
         down(kFriesX, kFriesPlateY)},
    });
    rows.insert(rows.end(), fries.begin(), fries.end());

    const Sprites cut{"dubai_cut_1", "dubai_cut_2", "dubai_cut_1", "dubai_cut_2", "dubai_cut_rest"};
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
         .tag = "adon3_4", .stem = "dubai_potato",
         .machine = machines::CutterRow{{cut, cut, cut}, byLevel("dubai_fries_portion"), "FriesPlates"}},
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
                        .name = "HummusMaking",
                        .at = {640, 430},
                        .looks = byLevel("dubai_hummus_maker"),
                        .levelFrames = {{numbered("dubai_hummus_maker_work_", 4), numbered("dubai_hummus_maker_work_1_", 4),
                                         numbered("dubai_hummus_maker_work_2_", 4)}},
                        .frames = numbered("dubai_hummus_maker_work_", 4),
                        .itemLooks = byLevel("dubai_hummus"),
                        .itemOffset = {0, 10}}});
    rows.push_back({.kind = "UnlockHummasHolder", .name = "HummusBowls", .in = "HummusStation"});

    // Coffee: the machine fills the free cups by itself.
    rows.push_back({.kind = "Group", .name = "CoffeeStation"});
    rows.push_back({.kind = "CoffeeHolder", .name = "CoffeeHolder", .in = "CoffeeStation",
                    .machine = machines::HolderRow{"CoffeeHolder",
                                                   {{kCoffeeX, 515}, {kCoffeeX, 565}, {kCoffeeX, 615}},
                                                   "dubai_cup_mat", "dubai_slot_lock", 1, {-40, 0}, 1.f, 0.15f}});
    rows.push_back({.kind = "CoffeeMachine", .name = "CoffeeMachine", .in = "CoffeeStation",
                    .machine = machines::PourRow{
                        .name = "CoffeeMachine",
                        .at = {kCoffeeX, 440},
                        .looks = byLevel("dubai_coffee_machine"),
                        .levelFrames = {{numbered("dubai_coffee_machine_work_", 4),
                                         numbered("dubai_coffee_machine_work_1_", 4),
                                         numbered("dubai_coffee_machine_work_2_", 4)}},
                        .drinkLooks = byLevel("dubai_coffee_cup"),
                        // The badge on the machine's inner side, clear of the screen's edge.
                        .badge = {.offset = {-46, -42}}}});
    return rows;
}

}  // namespace

const KitchenTable& restaurant4Kitchen() {
    static const KitchenTable table{
        .stations = stations(),
        // Smaller stoves than the first kitchen's: small gauges at their top right corners,
        // clear of the row above, and locks of their size.
        .looks = styledLooks("gulf", "dubai", {34, -26}),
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
