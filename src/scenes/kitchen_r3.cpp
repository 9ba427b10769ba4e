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

using namespace kitchen_table;

constexpr float kJalaibiX[3] = {170, 290, 410};
constexpr float kPrathaX[3] = {870, 990, 1110};
constexpr float kSlotY[3] = {500, 550, 600};
constexpr float kPlateY = 415, kUpperY = 500, kLowerY = 585, kTrayY = 672;
constexpr float kTandoorX = 580, kSugarCaneX = 700, kEdgeX = 1225;

KitchenTable make() {
    KitchenTable t;
    t.looks = styledLooks("india", "india");
    auto& s = t.stations;
    s = furniture("india", {"Jalaibi", kJalaibiX[1], kJalaibiX[1]},
                                 {"Pratha", kPrathaX[1], kPrathaX[1]}, kPlateY, kTrayY);
    s.push_back({.kind = "Picture", .name = "Middle", .at = {640, 545}, .look = "india_middle"});
    s.push_back({.kind = "Bin", .name = "Bin", .at = {640, kTrayY}, .look = "kitchen_bin"});
    for (const char* layer : {"Stoves", "Plates", "Trays"}) s.push_back({.kind = "Group", .name = layer});
    const SpriteFrames jalaibi{
        {"india_jalaibi_fry_1", "india_jalaibi_fry_2", "india_jalaibi_fry_3", "india_jalaibi_fry_4"},
        {"india_jalaibi_done_1", "india_jalaibi_done_2", "india_jalaibi_done_3", "india_jalaibi_done_4"},
        {"india_jalaibi_float_1", "india_jalaibi_float_2", "india_jalaibi_float_3", "india_jalaibi_float_4"},
        {"india_jalaibi_burn_1", "india_jalaibi_burn_2", "india_jalaibi_burn_3", "india_jalaibi_burn_4"}};
    // The first stove, bowl and plate of each kind are open; the other two open with upgrades.
    const auto bought = byUpgradeStep({
        {{.kind = "JalaibiStove", .name = "JalaibiStove", .in = "Stoves", .look = "india_jalaibi_kadai",
          .spriteFrames = jalaibi},
         across(kJalaibiX, kLowerY)},
        {{.kind = "PrathaStove", .name = "PrathaStove", .in = "Stoves", .look = "india_tawa"}, across(kPrathaX, kUpperY)},
        {{.kind = "KababStove", .name = "KababStove", .in = "Stoves", .look = "india_kabab_grill"},
         across(kPrathaX, kLowerY)},
        {{.kind = "SheeraPlate", .name = "SheeraBowl", .in = "Plates", .look = "india_sheera_bowl",
          .lock = "india_small_lock"},
         across(kJalaibiX, kUpperY)},
        {{.kind = "JalaibiPlate", .name = "JalaibiPlate", .in = "Plates", .look = "india_jalaibi_plate",
          .ingredient = "jalaibi_plate"},
         across(kJalaibiX, kPlateY)},
        {{.kind = "PrathaPlate", .name = "PrathaPlate", .in = "Plates", .look = "india_pratha_plate",
          .ingredient = "pratha_plate"},
         across(kPrathaX, kPlateY)},
    });
    s.insert(s.end(), bought.begin(), bought.end());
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
         .machine = machines::MakerRow{.name = "Tandoor",
                                       .at = {kTandoorX, 428},
                                       .looks = byLevel("india_tandoor"),
                                       .frames = numbered("india_nan_bake_", 4),
                                       .itemLooks = byLevel("india_nan"),
                                       .inOvenLook = "india_nan_bake_1",
                                       .badge = badge}},
        {.kind = "Group", .name = "SugarCaneStation"},
        {.kind = "GlassHolder_SugerCane",
         .name = "SugarCaneHolders",
         .in = "SugarCaneStation",
         .machine = machines::HolderRow{"SugarCaneHolder", slots(kSugarCaneX), "india_sugarcane_mat",
                                        "india_slot_lock", 1, {0, -30}, 1.f, 0.15f}},
        {.kind = "SugerCaneMachine",
         .name = "SugarCanePress",
         .in = "SugarCaneStation",
         .machine = machines::PourRow{.name = "SugarCanePress",
                                      .at = {kSugarCaneX, 428},
                                      .looks = byLevel("india_sugarcane_press"),
                                      .levelFrames = {{numbered("india_sugarcane_press_work_", 4),
                                                       numbered("india_sugarcane_press_work_1_", 4),
                                                       numbered("india_sugarcane_press_work_2_", 4)}},
                                      .drinkLooks = byLevel("india_sugarcane_glass"),
                                      .badge = badge}},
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
