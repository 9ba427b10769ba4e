// The kitchen of the third restaurant: dosa, poori with bhaji, gol gappy and lassi.
//
// Each dish reads bottom to top: raw trays and add-ons on the worktop, stoves above them,
// plates on the shelf by the counter where the customers wait. Dosa on the left, its wide
// pans across both stove rows; poori on the right, the poori pans over the bhaji pots. The
// gol gappy basket and the lassi churn stand in the middle with their serving spots under
// them and the bin below; the onion cutter and the onion plates it fills stand at the right
// edge, next to the poori plates they serve.
//
//   plates  [D1][D2][D3]   GOLGAPPY LASSI   [P1][P2][P3]   onion
//   stoves  (D1)(D2)(D3)      gg      la    (P1)(P2)(P3)   plates
//                             gg      la    (B1)(B2)(B3)
//   trays   dosa salad sauce  gg BIN  la    poori bhaji sauce   cutter
#include "scenes/kitchen_table.h"

namespace {

using namespace kitchen_table;

constexpr float kDosaX[3] = {170, 290, 410};
constexpr float kPooriX[3] = {870, 990, 1110};
constexpr float kOnionY[3] = {420, 482, 544};
constexpr float kSlotY[3] = {500, 550, 600};
constexpr float kPlateY = 415, kDosaStoveY = 543, kPooriStoveY = 500, kBhajiStoveY = 585, kTrayY = 672;
constexpr float kGolGappyX = 580, kLassiX = 700, kEdgeX = 1225;

KitchenTable make() {
    KitchenTable t;
    t.looks = styledLooks("corner", "corner");
    auto& s = t.stations;
    s = furniture("corner", {"Dosa", kDosaX[1], kDosaX[1]}, {"Poori", kPooriX[1], kPooriX[1]}, kPlateY,
                                 kTrayY);
    s.insert(s.end(), {
        {.kind = "Picture", .name = "Middle", .at = {640, 545}, .look = "corner_middle"},
        {.kind = "Picture", .name = "OnionSide", .at = {kEdgeX, 545}, .look = "corner_side"},
        {.kind = "Bin", .name = "Bin", .at = {640, kTrayY}, .look = "kitchen_bin"},
        {.kind = "Group", .name = "Stoves"},
        {.kind = "Group", .name = "Plates"},
        {.kind = "Group", .name = "Trays"},
        // The onion plates show with their cutter.
        {.kind = "Group", .name = "OnionPlates"},
    });
    const Sprites spread{"corner_dosa_spread_1", "corner_dosa_spread_2", "corner_dosa_spread_3",
                         "corner_dosa_spread_4"};
    const SpriteFrames poori{
        {"corner_poori_fry_1", "corner_poori_fry_2", "corner_poori_fry_3", "corner_poori_fry_4"},
        {"corner_poori_puff_1", "corner_poori_puff_2", "corner_poori_puff_3", "corner_poori_puff_4"},
        {"corner_poori_float_1", "corner_poori_float_2", "corner_poori_float_3", "corner_poori_float_4"},
        {"corner_poori_burn_1", "corner_poori_burn_2", "corner_poori_burn_3", "corner_poori_burn_4"}};
    // The first stove and plate of each kind are open; the other two open with upgrades.
    const auto bought = byUpgradeStep({
        {{.kind = "DosaStove", .name = "DosaStove", .in = "Stoves", .look = "corner_tawa", .frames = spread},
         across(kDosaX, kDosaStoveY)},
        {{.kind = "PooriStove", .name = "PooriStove", .in = "Stoves", .look = "corner_kadai", .spriteFrames = poori},
         across(kPooriX, kPooriStoveY)},
        {{.kind = "BhajiStove", .name = "BhajiStove", .in = "Stoves", .look = "corner_bhaji_pot"},
         across(kPooriX, kBhajiStoveY)},
        {{.kind = "DosaPlate", .name = "DosaPlate", .in = "Plates", .look = "corner_dosa_plate",
          .ingredient = "dosa_plate"},
         across(kDosaX, kPlateY)},
        {{.kind = "PooriPlate", .name = "PooriPlate", .in = "Plates", .look = "corner_poori_plate",
          .ingredient = "poori_plate"},
         across(kPooriX, kPlateY)},
        {{.kind = "OnionPlate", .name = "OnionPlate", .in = "OnionPlates", .look = "corner_onion_plate_open",
          .altLook = "corner_onion_plate_open", .lock = "corner_small_lock"},
         down(kEdgeX, kOnionY)},
    });
    s.insert(s.end(), bought.begin(), bought.end());
    const machines::Badge badge{"machine_gauge_frame", "machine_gauge_fill", {44, -36}};
    auto slots = [](float x) { return std::vector<eng::Vec2>{{x, kSlotY[0]}, {x, kSlotY[1]}, {x, kSlotY[2]}}; };
    const std::vector<Station> rest = {
        // Raw food and add-ons on the worktops; the add-ons' object names form their unlock keys.
        {.kind = "Dosa", .name = "DosaTray", .at = {kDosaX[0], kTrayY}, .in = "Trays", .look = "corner_dosa_tray",
         .ingredient = "dosa", .food = "corner_dosa", .plated = "corner_dosa_plated"},
        {.kind = "AdOn1_2", .name = "DosaSalad", .at = {kDosaX[1], kTrayY}, .in = "Trays",
         .ingredient = "dosa_salad", .stem = "corner_dosa_salad"},
        {.kind = "AdOn3_2", .name = "DosaSauce", .at = {kDosaX[2], kTrayY}, .in = "Trays",
         .ingredient = "dosa_sauce", .stem = "corner_dosa_sauce"},
        {.kind = "Poori", .name = "PooriTray", .at = {kPooriX[0], kTrayY}, .in = "Trays", .look = "corner_poori_tray",
         .ingredient = "poori", .food = "corner_poori", .plated = "corner_poori_plated"},
        {.kind = "Bhaji", .name = "BhajiTray", .at = {kPooriX[1], kTrayY}, .in = "Trays", .look = "corner_bhaji_tray",
         .ingredient = "bhaji", .food = "corner_bhaji", .plated = "corner_bhaji_plated"},
        {.kind = "AdOn2_2", .name = "PooriSauce", .at = {kPooriX[2], kTrayY}, .in = "Trays",
         .ingredient = "poori_sauce", .stem = "corner_poori_sauce"},
        {.kind = "AdOn4_2",
         .name = "PooriSalad",
         .at = {kEdgeX, kTrayY},
         .in = "Trays",
         .ingredient = "poori_salad",
         .stem = "corner_onion",
         .machine = machines::CutterRow{{{{"corner_onion_cut_0_1", "corner_onion_cut_0_2", "corner_onion_cut_0_3",
                                           "corner_onion_cut_0_4", "corner_onion_cut_0_5"},
                                          {"corner_onion_cut_1_1", "corner_onion_cut_1_2", "corner_onion_cut_1_3",
                                           "corner_onion_cut_1_4", "corner_onion_cut_1_5"},
                                          {"corner_onion_cut_2_1", "corner_onion_cut_2_2", "corner_onion_cut_2_3",
                                           "corner_onion_cut_2_4", "corner_onion_cut_2_5"}}},
                                        byLevel("corner_onion_portion"),
                                        "OnionPlates"}},
        // Gol gappy and lassi: each station opens as one on the level that first orders it.
        {.kind = "Group", .name = "GolGappyStation"},
        {.kind = "GolGappyHolder",
         .name = "GolGappyHolders",
         .in = "GolGappyStation",
         .machine = machines::HolderRow{"GolGappyHolder", slots(kGolGappyX), "corner_golgappy_mat",
                                        "corner_slot_lock", 1, {0, -30}, 1.f, 0.15f}},
        {.kind = "GolGappyMaker",
         .name = "GolGappyMaker",
         .in = "GolGappyStation",
         .machine = machines::MakerRow{.name = "GolGappyMaker",
                                       .at = {kGolGappyX, 428},
                                       .looks = byLevel("corner_golgappy_maker"),
                                       .itemLooks = byLevel("corner_golgappy"),
                                       .badge = badge}},
        {.kind = "Group", .name = "LassiStation"},
        {.kind = "GlassHolder_Lassi",
         .name = "LassiHolders",
         .in = "LassiStation",
         .machine = machines::HolderRow{"LassiHolder", slots(kLassiX), "corner_lassi_mat", "corner_slot_lock", 1,
                                        {0, -30}, 1.f, 0.15f}},
        // The churn fills a pot for every serving spot; spots not yet bought let theirs go.
        {.kind = "Chatti_Lassi",
         .name = "LassiChurn",
         .in = "LassiStation",
         .machine = machines::PourRow{.name = "LassiChurn",
                                      .at = {kLassiX, 428},
                                      .looks = byLevel("corner_lassi_churn"),
                                      .levelFrames = {{numbered("corner_churn_", 4)}},
                                      .drinkLooks = byLevel("corner_lassi"),
                                      .badge = badge,
                                      .drinksPerCycle = 3}},
    };
    s.insert(s.end(), rest.begin(), rest.end());

    t.unlockItems = {"DosaSalad", "PooriSalad", "DosaSauce", "PooriSauce", "GolGappyStation", "LassiStation"};
    // Tutorial object numbers 26 to 41; the scene's lower numbers belong to the first two kitchens.
    t.tutorialObjects.assign(26, "");
    t.tutorialObjects.insert(t.tutorialObjects.end(),
                             {"DosaTray", "DosaStove1", "DosaPlate1", "PooriTray", "PooriStove1", "BhajiTray",
                              "BhajiStove1", "PooriPlate1", "LassiHolder1", "GolGappyMaker", "GolGappyHolder1",
                              "DosaSalad", "PooriSalad", "OnionPlate1", "DosaSauce", "PooriSauce"});
    return t;
}

}  // namespace

const KitchenTable& restaurant2Kitchen() {
    static const KitchenTable table = make();
    return table;
}
