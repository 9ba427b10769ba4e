// The kitchen of the fourth restaurant: jalebi with kheer and gulab jaman, paratha with
// kabab, nan from the tandoor and sugarcane juice.
//
// Each dish reads bottom to top. Jalebi on the left: it fries in the pans, soaks in the
// sheera bowls above them and goes onto the plates on the shelf, where the sweets from the
// worktop join it. Paratha on the right, the paratha pans over the kabab grills, the sauce
// mixer at the right edge. The tandoor and the sugarcane press stand in the middle with their
// serving spots under them and the bin below.
//
//   plates  [J1][J2][J3]   TANDOOR SUGARCANE   [P1][P2][P3]
//   bowls   (S1)(S2)(S3)     nan     glass     (P1)(P2)(P3)
//   pans    (J1)(J2)(J3)     nan     glass     (K1)(K2)(K3)
//   trays   jalebi kheer gulab  BIN            paratha kabab salad   mixer
#include "scenes/kitchen_table.h"

namespace {

using kitchen_table::KitchenTable;
using kitchen_table::SpriteFrames;
using kitchen_table::Station;

constexpr float kJalaibiX[3] = {170, 290, 410};
constexpr float kPrathaX[3] = {870, 990, 1110};
constexpr float kSlotY[3] = {500, 550, 600};
constexpr float kPlateY = 415, kUpperY = 500, kLowerY = 585, kTrayY = 672;
constexpr float kTandoorX = 580, kSugarCaneX = 700, kEdgeX = 1225;

KitchenTable make() {
    KitchenTable t;
    t.looks.stoveLock = "india_stove_lock";
    t.looks.plateLock = "india_plate_lock";
    t.looks.gaugeFrames = {"india_gauge_cook_frame", "india_gauge_burn_frame"};
    t.looks.gaugeFills = {"india_gauge_cook_fill", "india_gauge_burn_fill"};
    auto& s = t.stations;
    s = {
        {.kind = "Picture", .name = "Counter", .at = {640, 540}, .look = "india_counter"},
        {.kind = "Picture", .name = "JalaibiShelf", .at = {kJalaibiX[1], kPlateY}, .look = "india_shelf"},
        {.kind = "Picture", .name = "PrathaShelf", .at = {kPrathaX[1], kPlateY}, .look = "india_shelf"},
        {.kind = "Picture", .name = "JalaibiWorktop", .at = {kJalaibiX[1], kTrayY}, .look = "india_worktop"},
        {.kind = "Picture", .name = "PrathaWorktop", .at = {kPrathaX[1], kTrayY}, .look = "india_worktop"},
        {.kind = "Picture", .name = "Middle", .at = {640, 545}, .look = "india_middle"},
        {.kind = "Bin", .name = "Bin", .at = {640, kTrayY}, .look = "kitchen_bin"},
        {.kind = "Group", .name = "Stoves"},
        {.kind = "Group", .name = "Plates"},
        {.kind = "Group", .name = "Trays"},
    };
    const SpriteFrames jalaibi{
        {"india_jalaibi_fry_1", "india_jalaibi_fry_2", "india_jalaibi_fry_3", "india_jalaibi_fry_4"},
        {"india_jalaibi_done_1", "india_jalaibi_done_2", "india_jalaibi_done_3", "india_jalaibi_done_4"},
        {"india_jalaibi_float_1", "india_jalaibi_float_2", "india_jalaibi_float_3", "india_jalaibi_float_4"},
        {"india_jalaibi_burn_1", "india_jalaibi_burn_2", "india_jalaibi_burn_3", "india_jalaibi_burn_4"}};
    // The first stove, bowl and plate of each kind are open; the other two open with upgrades.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        s.push_back({.kind = "JalaibiStove", .name = "JalaibiStove" + n, .at = {kJalaibiX[i], kLowerY},
                     .in = "Stoves", .look = "india_jalaibi_kadai", .step = i, .spriteFrames = jalaibi});
        s.push_back({.kind = "PrathaStove", .name = "PrathaStove" + n, .at = {kPrathaX[i], kUpperY}, .in = "Stoves",
                     .look = "india_tawa", .step = i});
        s.push_back({.kind = "KababStove", .name = "KababStove" + n, .at = {kPrathaX[i], kLowerY}, .in = "Stoves",
                     .look = "india_kabab_grill", .step = i});
        s.push_back({.kind = "SheeraPlate", .name = "SheeraBowl", .at = {kJalaibiX[i], kUpperY}, .in = "Plates",
                     .look = "india_sheera_bowl", .step = i, .lock = "india_small_lock"});
        s.push_back({.kind = "JalaibiPlate", .name = "JalaibiPlate", .at = {kJalaibiX[i], kPlateY}, .in = "Plates",
                     .look = "india_jalaibi_plate", .step = i, .ingredient = "jalaibi_plate"});
        s.push_back({.kind = "PrathaPlate", .name = "PrathaPlate", .at = {kPrathaX[i], kPlateY}, .in = "Plates",
                     .look = "india_pratha_plate", .step = i, .ingredient = "pratha_plate"});
    }
    const machines::Badge badge{"machine_gauge_frame", "machine_gauge_fill", {44, -36}};
    auto slots = [](float x) { return std::vector<eng::Vec2>{{x, kSlotY[0]}, {x, kSlotY[1]}, {x, kSlotY[2]}}; };
    const std::vector<Station> rest = {
        // Raw food and add-ons on the worktops; the add-ons' object names form their unlock keys.
        {.kind = "Jalaibi", .name = "JalaibiTray", .at = {kJalaibiX[0], kTrayY}, .in = "Trays",
         .look = "india_jalaibi_tray", .ingredient = "jalaibi", .food = "india_jalaibi",
         .plated = "india_jalaibi_plated", .itemLook = "india_sheera_jalaibi"},
        {.kind = "AdOn1_3", .name = "Kheer", .at = {kJalaibiX[1], kTrayY}, .in = "Trays", .ingredient = "kheer",
         .stem = "india_kheer"},
        {.kind = "AdOn3_3", .name = "GulabJaman", .at = {kJalaibiX[2], kTrayY}, .in = "Trays",
         .ingredient = "gulab_jaman", .stem = "india_gulab_jaman"},
        {.kind = "Pratha", .name = "PrathaTray", .at = {kPrathaX[0], kTrayY}, .in = "Trays",
         .look = "india_pratha_tray", .ingredient = "pratha", .food = "india_pratha", .plated = "india_pratha_plated"},
        {.kind = "Kabab", .name = "KababTray", .at = {kPrathaX[1], kTrayY}, .in = "Trays", .look = "india_kabab_tray",
         .ingredient = "kabab", .food = "india_kabab", .plated = "india_kabab_plated"},
        {.kind = "AdOn2_3", .name = "PrathaSalad", .at = {kPrathaX[2], kTrayY}, .in = "Trays",
         .ingredient = "pratha_salad", .stem = "india_pratha_salad"},
        {.kind = "AdOn4_3",
         .name = "PrathaSauce",
         .at = {kEdgeX, kTrayY},
         .in = "Trays",
         .ingredient = "pratha_sauce",
         .stem = "india_raita",
         .machine = machines::MixerRow{{{{"india_raita_mixing", "india_raita_swirl", "india_mixer"},
                                         {"india_raita_mixing_1", "india_raita_swirl_1", "india_mixer_1"},
                                         {"india_raita_mixing_2", "india_raita_swirl_2", "india_mixer_2"}}},
                                       {30, -34}}},
        // Tandoor and sugarcane press: each station opens as one on the level that first orders it.
        {.kind = "Group", .name = "TandoorStation"},
        {.kind = "NanHolder",
         .name = "NanHolders",
         .in = "TandoorStation",
         .machine = machines::HolderRow{"NanHolder", slots(kTandoorX), "india_nan_mat", "india_slot_lock", 1,
                                        {0, -30}, 1.f, 0.15f}},
        {.kind = "Tandoor",
         .name = "Tandoor",
         .in = "TandoorStation",
         .machine = machines::MakerRow{"Tandoor",
                                       {kTandoorX, 428},
                                       {"india_tandoor", "india_tandoor_1", "india_tandoor_2"},
                                       {},
                                       {"india_nan_bake_1", "india_nan_bake_2", "india_nan_bake_3", "india_nan_bake_4"},
                                       {"india_nan", "india_nan_1", "india_nan_2"},
                                       {0, 0},
                                       "india_nan_bake_1",
                                       {},
                                       true,
                                       badge}},
        {.kind = "Group", .name = "SugarCaneStation"},
        {.kind = "GlassHolder_SugerCane",
         .name = "SugarCaneHolders",
         .in = "SugarCaneStation",
         .machine = machines::HolderRow{"SugarCaneHolder", slots(kSugarCaneX), "india_sugarcane_mat",
                                        "india_slot_lock", 1, {0, -30}, 1.f, 0.15f}},
        {.kind = "SugerCaneMachine",
         .name = "SugarCanePress",
         .in = "SugarCaneStation",
         .machine = machines::PourRow{
             "SugarCanePress",
             {kSugarCaneX, 428},
             {"india_sugarcane_press", "india_sugarcane_press_1", "india_sugarcane_press_2"},
             {{{"india_sugarcane_press_work_1", "india_sugarcane_press_work_2", "india_sugarcane_press_work_3",
                "india_sugarcane_press_work_4"},
               {"india_sugarcane_press_work_1_1", "india_sugarcane_press_work_1_2", "india_sugarcane_press_work_1_3",
                "india_sugarcane_press_work_1_4"},
               {"india_sugarcane_press_work_2_1", "india_sugarcane_press_work_2_2", "india_sugarcane_press_work_2_3",
                "india_sugarcane_press_work_2_4"}}},
             {"india_sugarcane_glass", "india_sugarcane_glass_1", "india_sugarcane_glass_2"},
             {0, 20},
             false,
             badge}},
    };
    s.insert(s.end(), rest.begin(), rest.end());

    t.unlockItems = {"Kheer", "PrathaSauce", "GulabJaman", "PrathaSalad", "TandoorStation", "SugarCaneStation"};
    // Tutorial object numbers 0 to 15; 13 is not used here, and 14, which both the gulab jaman's
    // and the paratha sauce's hints name, points at the gulab jaman.
    t.tutorialObjects = {"JalaibiTray", "JalaibiStove1", "SheeraBowl1",     "JalaibiPlate1", "PrathaTray",
                         "PrathaStove1", "KababTray",    "KababStove1",     "PrathaPlate1",  "SugarCaneHolder1",
                         "Tandoor",      "NanHolder1",   "Kheer",           "",              "GulabJaman",
                         "PrathaSalad"};
    return t;
}

}  // namespace

const KitchenTable& restaurant3Kitchen() {
    static const KitchenTable table = make();
    return table;
}
