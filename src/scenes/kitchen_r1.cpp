// The kitchen of the second restaurant: shashlik and Chinese rice, pies and soda.
//
// Laid out like the first kitchen, so a player who learnt it finds each part where they
// expect: the shashlik grill on the left, the rice woks on the right, each dish read bottom
// to top (trays and add-ons on the worktop, stoves, plates on the shelf by the counter). The
// pie oven and its pies share the middle with the bin; the soda fountain and its three
// juicers stand at the right edge, the poured glasses wait on their slots at the left edge
// under the cupcake tray.
//
//    cupcake   plates [P1][P2][P3]    PIE OVEN     [R1][R2][R3]   soda head
//    soda x3   stoves [S1][S2][S3]   pie pie pie   [W1][W2][W3]   juicer x3
//              trays  shashlik onion bbq   BIN   salad sauce rice
#include "scenes/kitchen_table.h"

namespace {

using namespace kitchen_table;

constexpr float kShashlikX[3] = {190, 320, 450};
constexpr float kRiceX[3] = {830, 960, 1090};
constexpr float kPlateY = 425;
constexpr float kStoveY = 548;
constexpr float kTrayY = 662;
constexpr float kEdgeLeft = 48, kEdgeRight = 1240;

KitchenTable make() {
    KitchenTable t;
    auto& s = t.stations;
    s = furniture("grill", {"Shashlik", kShashlikX[1], kShashlikX[1]}, {"Rice", kRiceX[1], kRiceX[1]},
                                 kPlateY, kTrayY);
    s.push_back({.kind = "Bin", .name = "Bin", .at = {640, 664}, .look = "kitchen_bin"});
    // The layers in drawing order: stoves, plates, trays, then what waits for a plate.
    for (const char* layer : {"Stoves", "Plates", "Trays"}) s.push_back({.kind = "Group", .name = layer});
    s.push_back({.kind = "OnTheWay", .name = "OnTheWay"});
    // The first stove and plate of each dish are open; the other two open with upgrades.
    const auto stoves = byUpgradeStep({
        {{.kind = "ShashlikStove", .name = "ShashlikStove", .in = "Stoves", .look = "stove_skewer_grill"},
         across(kShashlikX, kStoveY)},
        {{.kind = "Chinies_Rice_Stove", .name = "RiceStove", .in = "Stoves", .look = "stove_wok"},
         across(kRiceX, kStoveY)},
    });
    const auto plates = byUpgradeStep({
        {{.kind = "ShashlikPlate", .name = "ShashlikPlate", .in = "Plates", .look = "plate_shashlik",
          .ingredient = "shashlik_plate"},
         across(kShashlikX, kPlateY)},
        {{.kind = "ChiniesRicePlate", .name = "RicePlate", .in = "Plates", .look = "plate_rice",
          .ingredient = "rice_plate"},
         across(kRiceX, kPlateY)},
    });
    s.insert(s.end(), stoves.begin(), stoves.end());
    s.insert(s.end(), plates.begin(), plates.end());
    const std::vector<Station> rest = {
        {.kind = "Shashlik", .name = "ShashlikTray", .at = {160, kTrayY}, .in = "Trays", .look = "tray_shashlik",
         .ingredient = "shashlik", .food = "stove_shashlik", .plated = "plated_shashlik"},
        {.kind = "ChiniesRice", .name = "RiceTray", .at = {1120, kTrayY}, .in = "Trays", .look = "tray_rice",
         .ingredient = "chinese_rice", .food = "stove_rice", .plated = "plated_rice"},
        // Add-on trays; their object names form the unlock keys.
        {.kind = "AdOn1_1", .name = "OnionSalad", .at = {300, kTrayY}, .in = "Trays", .ingredient = "onion_salad",
         .stem = "onion_salad"},
        {.kind = "AdOn3_1", .name = "BbqSauce", .at = {440, kTrayY}, .in = "Trays", .ingredient = "bbq_sauce",
         .stem = "bbq_sauce"},
        {.kind = "AdOn2_1", .name = "RiceSauce", .at = {980, kTrayY}, .in = "Trays", .ingredient = "rice_sauce",
         .stem = "rice_sauce"},
        {.kind = "AdOn4_1", .name = "RiceSalad", .at = {840, kTrayY}, .in = "Trays", .ingredient = "rice_salad",
         .stem = "rice_salad"},
        // The pie oven and its pies, the soda fountain and its slots: each station opens by a
        // level's unlock items.
        {.kind = "Group", .name = "PieStation"},
        {.kind = "Picture", .name = "PieShelf", .at = {640, 548}, .in = "PieStation", .look = "grill_middle"},
        {.kind = "PieHolder",
         .name = "PieHolders",
         .in = "PieStation",
         .machine = machines::HolderRow{"PieHolder", {{586, 548}, {640, 548}, {694, 548}}, "pie_holder",
                                        "pie_holder_lock", 1, {0, -34}, 1.f, 0.15f}},
        {.kind = "PieMaker",
         .name = "PieMaker",
         .in = "PieStation",
         .machine = machines::MakerRow{.name = "PieMaker",
                                       .at = {640, 440},
                                       .looks = byLevel("pie_oven"),
                                       .levelFrames = {{{"pie_oven_open", "pie_oven_shut"},
                                                        {"pie_oven_open_1", "pie_oven_shut_1"},
                                                        {"pie_oven_open_2", "pie_oven_shut_2"}}},
                                       .frames = {"pie_oven_open", "pie_oven_shut"},
                                       .itemLooks = byLevel("served_pie"),
                                       .itemOffset = {0, 10},
                                       .glowLook = "pie_oven_glow"}},
        {.kind = "Group", .name = "SodaStation"},
        {.kind = "GlassHolder_Soda",
         .name = "SodaSlots",
         .in = "SodaStation",
         .machine = machines::HolderRow{"SodaSlot",
                                        {{kEdgeLeft, 520}, {kEdgeLeft, 600}, {kEdgeLeft, 680}},
                                        "soda_slot",
                                        "soda_slot_lock",
                                        1,
                                        {0, -40},
                                        1.f,
                                        0.2f}},
        {.kind = "Jicer_Soda_Manager",
         .name = "SodaFountain",
         .in = "SodaStation",
         .machine = machines::SodaRow{
             .name = "SodaFountain",
             .at = {kEdgeRight, 560},
             .looks = byLevel("soda_station"),
             .headLooks = byLevel("soda_head"),
             .headOffset = {0, -140},
             .juicers = {{kEdgeRight, 490}, {kEdgeRight, 580}, {kEdgeRight, 670}},
             .juicerLook = "soda_juicer",
             .glassLooks = byLevel("soda_glass"),
             .tableLooks = byLevel("soda_glass_table"),
             .fillLooks = byLevel("soda_fill"),
             .streams = {{{"soda_stream_a", "soda_stream_b"},
                          {"soda_stream_a_1", "soda_stream_b_1"},
                          {"soda_stream_a_2", "soda_stream_b_2"}}},
             .glassOffset = {0, 14},
             .streamOffset = {0, -22},
             .badge = {"machine_gauge_frame", "machine_gauge_fill", {-44, -30}},
         }},
        {.kind = "CupCakes",
         .name = "CupCakeTray",
         .machine = machines::CupCakeRow{"CupCakeTray", {kEdgeLeft, 430}, "cupcake_tray"}},
    };
    s.insert(s.end(), rest.begin(), rest.end());

    t.unlockItems = {"OnionSalad", "RiceSauce", "BbqSauce", "RiceSalad", "SodaStation", "PieStation", "CupCakeTray"};
    // The tutorial's object numbers of this restaurant are 12 to 25 (0 to 11 belong to the
    // first kitchen, 24 to its cakes).
    t.tutorialObjects.assign(12, "");
    t.tutorialObjects.insert(t.tutorialObjects.end(),
                             {"ShashlikTray", "ShashlikStove1", "ShashlikPlate1", "RiceTray", "RiceStove1", "RicePlate1",
                              "PieMaker", "SodaSlot1", "OnionSalad", "RiceSalad", "BbqSauce", "RiceSauce", "",
                              "PieHolder1"});
    return t;
}

}  // namespace

const KitchenTable& restaurant1Kitchen() {
    static const KitchenTable table = make();
    return table;
}
