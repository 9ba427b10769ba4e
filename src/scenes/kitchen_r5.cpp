// The kitchen of the sixth restaurant (Thailand): skewers on noodles and tempora on rice,
// sweet strawberries and Thai juice.
//
// Layout (design space, y >= 360), as in the Dubai kitchen: skewers on the left, tempora on
// the right, mirrored; each dish reads bottom to top as the food travels: its trays on the
// worktop, the two stove rows (noodle woks over skewer grills, rice pots over prawn fryers),
// the plates on the shelf by the counter. The herbs stand at the left edge, the juice column
// at the right edge (machine on top, glasses below, the tempora sauce at its foot). The sweet
// strawberry maker and its bowls share the middle with the bin.
//
//           plates  [S1][S2][S3]  STRAWBERRY MAKER  [T1][T2][T3]   JUICE
//           woks    [W1][W2][W3]   bowl bowl bowl   [R1][R2][R3]   glass
//           grills  [G1][G2][G3]                    [F1][F2][F3]   glass glass
//   herbs   trays   noodles skewer chili   BIN    rice prawn broccoli   sauce
#include "scenes/kitchen_table.h"

namespace {

using namespace kitchen_table;

constexpr float kSkewerX[3] = {170, 290, 410};
constexpr float kTemporaX[3] = {870, 990, 1110};
constexpr float kHerbsX = 55, kJuiceX = 1225;
constexpr float kPlateY = 415, kUpperStoveY = 500, kLowerStoveY = 585, kTrayY = 672;

std::vector<Station> stations() {
    auto rows = furniture("thai", {"Skewer", 300, 280}, {"Tempora", 990, 1000}, kPlateY, kTrayY);
    rows.push_back({.kind = "Picture", .name = "Middle", .at = {640, 545}, .look = "thai_middle"});
    rows.push_back({.kind = "Bin", .name = "Bin", .at = {640, 665}, .look = "kitchen_bin"});
    const auto stoves = byUpgradeStep({
        {{.kind = "NoodlesStove", .name = "NoodlesStove", .look = "thai_wok", .cover = "thai_wok_lid"},
         across(kSkewerX, kUpperStoveY)},
        {{.kind = "SkewerMeatStove", .name = "SkewerMeatStove", .look = "thai_grill"}, across(kSkewerX, kLowerStoveY)},
        {{.kind = "TemporaRiceCookerStove", .name = "TemporaRiceCookerStove", .look = "thai_rice_pot",
          .cover = "thai_pot_lid"},
         across(kTemporaX, kUpperStoveY)},
        {{.kind = "TemporaMeatStove", .name = "TemporaMeatStove", .look = "thai_fryer"},
         across(kTemporaX, kLowerStoveY)},
    });
    const auto plates = byUpgradeStep({
        {{.kind = "SkewerPlate", .name = "SkewerPlate", .look = "thai_noodles_plate"}, across(kSkewerX, kPlateY)},
        {{.kind = "TemporaPlate", .name = "TemporaPlate", .look = "thai_tempora_plate"}, across(kTemporaX, kPlateY)},
    });
    rows.insert(rows.end(), stoves.begin(), stoves.end());
    rows.insert(rows.end(), plates.begin(), plates.end());

    const std::vector<Station> trays{
        {.kind = "SkewerNoodles", .name = "SkewerNoodlesTray", .at = {kSkewerX[0], kTrayY},
         .look = "thai_tray_noodles", .ingredient = "skewer_noodles", .tag = "skewerNoodles", .food = "thai_noodles",
         .plated = "thai_plated_noodles"},
        {.kind = "SkewerMeat", .name = "SkewerMeatTray", .at = {kSkewerX[1], kTrayY}, .look = "thai_tray_skewer",
         .ingredient = "skewer_meat", .tag = "skewerMeat", .food = "thai_skewer", .plated = "thai_plated_skewer"},
        {.kind = "TemporaRice", .name = "TemporaRiceTray", .at = {kTemporaX[0], kTrayY}, .look = "thai_tray_rice",
         .ingredient = "tempora_rice", .tag = "temporaRice", .food = "thai_rice", .plated = "thai_plated_rice"},
        {.kind = "TemporaMeat", .name = "TemporaMeatTray", .at = {kTemporaX[1], kTrayY}, .look = "thai_tray_prawn",
         .ingredient = "tempora_meat", .tag = "temporaMeat", .food = "thai_prawn", .plated = "thai_plated_prawn"},
        // Add-ons; their object names are their unlock keys.
        {.kind = "AdOn1_5", .name = "SkewerSauce", .at = {kSkewerX[2], kTrayY}, .ingredient = "skewer_sauce",
         .stem = "thai_chili_sauce"},
        {.kind = "AdOn3_5", .name = "SkewerHerbs", .at = {kHerbsX, kTrayY}, .ingredient = "skewer_herbs",
         .tag = "adon3_5", .stem = "thai_herbs"},
        {.kind = "AdOn2_5", .name = "TemporaBroccoli", .at = {kTemporaX[2], kTrayY}, .ingredient = "tempora_broccoli",
         .stem = "thai_broccoli"},
        {.kind = "AdOn4_5", .name = "TemporaSauce", .at = {kJuiceX, kTrayY}, .ingredient = "tempora_sauce",
         .stem = "thai_tempora_sauce"},
    };
    rows.insert(rows.end(), trays.begin(), trays.end());

    // Sweet strawberries: the maker and its bowls open together; more bowls open with the
    // batch upgrade.
    rows.push_back({.kind = "Group", .name = "SweetStrawberryStation"});
    rows.push_back({.kind = "SweetStrawberryHolder", .name = "SweetStrawberryHolder", .in = "SweetStrawberryStation",
                    .machine = machines::HolderRow{"SweetStrawberryHolder", {{585, 520}, {640, 520}, {695, 520}},
                                                   "thai_strawberry_mat", "thai_slot_lock", 1, {0, -34}, 1.f,
                                                   0.15f}});
    rows.push_back({.kind = "SweetStrawberryMaking", .name = "SweetStrawberryMaking", .in = "SweetStrawberryStation",
                    .machine = machines::MakerRow{
                        .name = "SweetStrawberryMaking",
                        .at = {640, 430},
                        .looks = byLevel("thai_strawberry_maker"),
                        .levelFrames = {{numbered("thai_strawberry_maker_work_", 4),
                                         numbered("thai_strawberry_maker_work_1_", 4),
                                         numbered("thai_strawberry_maker_work_2_", 4)}},
                        .frames = numbered("thai_strawberry_maker_work_", 4),
                        .itemLooks = byLevel("thai_strawberry"),
                        .itemOffset = {0, 10}}});
    rows.push_back({.kind = "UnlockSweetStrawberryHolder", .name = "StrawberryBowls", .in = "SweetStrawberryStation"});

    // Thai juice: the machine fills the free glasses by itself.
    rows.push_back({.kind = "Group", .name = "ThaiJuiceStation"});
    rows.push_back({.kind = "ThaiJuiceHolder", .name = "ThaiJuiceHolder", .in = "ThaiJuiceStation",
                    .machine = machines::HolderRow{"ThaiJuiceHolder",
                                                   {{kJuiceX, 515}, {kJuiceX, 565}, {kJuiceX, 615}},
                                                   "thai_glass_mat", "thai_slot_lock", 1, {-40, 0}, 1.f, 0.15f}});
    rows.push_back({.kind = "ThaiJuiceMachine", .name = "ThaiJuiceMachine", .in = "ThaiJuiceStation",
                    .machine = machines::PourRow{
                        .name = "ThaiJuiceMachine",
                        .at = {kJuiceX, 440},
                        .looks = byLevel("thai_juice_machine"),
                        .levelFrames = {{numbered("thai_juice_machine_work_", 4),
                                         numbered("thai_juice_machine_work_1_", 4),
                                         numbered("thai_juice_machine_work_2_", 4)}},
                        .drinkLooks = byLevel("thai_juice_glass"),
                        // The badge on the machine's inner side, clear of the screen's edge.
                        .badge = {.offset = {-46, -42}}}});
    return rows;
}

}  // namespace

const KitchenTable& restaurant5Kitchen() {
    static const KitchenTable table{
        .stations = stations(),
        // Smaller stoves than the first kitchen's: small gauges at their top right corners,
        // clear of the row above, and locks of their size.
        .looks = styledLooks("gulf", "thai", {34, -26}),
        // "Unlock Items" 0-5: chili sauce, broccoli, herbs, tempora sauce, the sweet strawberry
        // station, the Thai juice station.
        .unlockItems = {"SkewerSauce", "TemporaBroccoli", "SkewerHerbs", "TemporaSauce",
                        "SweetStrawberryStation", "ThaiJuiceStation"},
        // Tutorial objects 0-16, in the order of the tutorial's steps for this restaurant.
        .tutorialObjects = {"SkewerNoodlesTray", "NoodlesStove1", "SkewerMeatTray", "SkewerMeatStove1",
                            "SkewerPlate1", "TemporaRiceTray", "TemporaRiceCookerStove1", "TemporaMeatTray",
                            "TemporaMeatStove1", "TemporaPlate1", "SweetStrawberryMaking", "SweetStrawberryHolder1",
                            "ThaiJuiceMachine", "SkewerSauce", "TemporaBroccoli", "SkewerHerbs", "TemporaSauce"},
    };
    return table;
}
