// The kitchen of the first restaurant: patty burgers and fish buns, cake and juice.
//
// The burger station is on the left, the fish station on the right, mirrored, so each dish
// reads bottom to top: the raw tray, its add-ons and its bun on the worktop, the stoves above
// them, the plates on the shelf by the service counter where the customers wait. The cake
// maker and its cakes share the middle with the bin; the cupcake tray stands at the left edge,
// the juice jug and its glasses at the right edge.
//
//            plates  [P1][P2][P3]    CAKE MAKER    [F1][F2][F3]     jug
//    cupcake stoves  [S1][S2][S3]   cake cake cake [S1][S2][S3]   glass x3
//            trays   patty tomato ketchup bun  BIN  bun sauce lettuce fish
#include "scenes/kitchen_table.h"

namespace {

using namespace kitchen_table;

constexpr float kPattyX[3] = {190, 320, 450};
constexpr float kFishX[3] = {830, 960, 1090};
constexpr float kPlateY = 425;
constexpr float kStoveY = 548;
constexpr float kTrayY = 662;

KitchenTable make() {
    KitchenTable t;
    auto& s = t.stations;
    s = furniture("kitchen", {"Burger", kPattyX[1], kPattyX[1]}, {"Fish", kFishX[1], kFishX[1]},
                                 kPlateY, kTrayY);
    s.insert(s.end(), {
                          {.kind = "Bin", .name = "Bin", .at = {640, 664}, .look = "kitchen_bin"},
                          {.kind = "Group", .name = "Stoves"},
                          {.kind = "Group", .name = "Plates"},
                          {.kind = "Group", .name = "Trays"},
                          {.kind = "OnTheWay", .name = "OnTheWay"},
                      });
    // The first stove and plate of each dish are open; the other two open with upgrades.
    const auto stoves = byUpgradeStep({
        {{.kind = "PattyStove", .name = "PattyStove", .in = "Stoves", .look = "stove_grill"}, across(kPattyX, kStoveY)},
        {{.kind = "FishStove", .name = "FishStove", .in = "Stoves", .look = "stove_base", .underlay = "stove_fryer"},
         across(kFishX, kStoveY)},
    });
    const auto plates = byUpgradeStep({
        {{.kind = "PattyPlate", .name = "PattyPlate", .in = "Plates", .look = "plate_burger", .ingredient = "V-T"},
         across(kPattyX, kPlateY)},
        {{.kind = "FishPlate", .name = "FishPlate", .in = "Plates", .look = "plate_fish", .ingredient = "V-P",
          .altLook = "plate_fish_long"},
         across(kFishX, kPlateY)},
    });
    s.insert(s.end(), stoves.begin(), stoves.end());
    s.insert(s.end(), plates.begin(), plates.end());
    const std::vector<Station> trays = {
        {.kind = "Patty", .name = "PattyTray", .at = {150, kTrayY}, .in = "Trays", .look = "tray_patty",
         .ingredient = "patty", .food = "stove_patty", .plated = "plated_burger"},
        {.kind = "Fish", .name = "FishTray", .at = {1130, kTrayY}, .in = "Trays", .look = "tray_fish",
         .ingredient = "fish", .food = "stove_fish", .plated = "plated_hotdog"},
        // Add-on trays; their object names form the unlock keys.
        {.kind = "AdOn1", .name = "TomatoSalad", .at = {275, kTrayY}, .in = "Trays", .ingredient = "tomato_salad",
         .stem = "tomato"},
        {.kind = "AdOn2", .name = "LettuceSalad", .at = {1005, kTrayY}, .in = "Trays",
         .ingredient = "lettuce_salad", .stem = "lettuce"},
        {.kind = "AdOn3", .name = "Ketchup", .at = {385, kTrayY}, .in = "Trays", .ingredient = "ketchup",
         .stem = "ketchup"},
        {.kind = "AdOn4", .name = "FishSauce", .at = {895, kTrayY}, .in = "Trays", .ingredient = "fish_sauce",
         .stem = "fish_sauce"},
        {.kind = "PattyBun", .name = "PattyBunTray", .at = {495, kTrayY}, .in = "Trays", .look = "tray_patty_bun",
         .itemLook = "bun_patty", .frames = {"bun_patty_1", "bun_patty_2", "bun_patty_3"}},
        {.kind = "SausagesBun", .name = "SausageBunTray", .at = {785, kTrayY}, .in = "Trays",
         .look = "tray_sausage_bun", .itemLook = "bun_sausage"},
        // The cake maker and its cakes, the juice jug and its glasses: each station opens by a
        // level's unlock items. The cupcake tray opens the same way and checks it itself.
        {.kind = "Group", .name = "CakeStation"},
        {.kind = "Picture", .name = "CakeShelf", .at = {640, 548}, .in = "CakeStation", .look = "cake_shelf"},
        {.kind = "CakeHolder",
         .name = "CakeHolders",
         .in = "CakeStation",
         .machine = machines::HolderRow{"CakeHolder", {{586, 548}, {640, 548}, {694, 548}}, "cake_holder",
                                        "cake_holder_lock", 1, {0, -34}, 1.f, 0.15f}},
        {.kind = "CakeMaker",
         .name = "CakeMaker",
         .in = "CakeStation",
         .machine = machines::MakerRow{.name = "CakeMaker",
                                       .at = {640, 440},
                                       .looks = byLevel("cake_maker"),
                                       .levelFrames = {{numbered("cake_cut_", 3), numbered("cake_cut_", 6),
                                                        numbered("cake_cut_", 9)}},
                                       .itemLooks = byLevel("served_cake"),
                                       .itemOffset = {0, 10}}},
        {.kind = "Group", .name = "JuiceStation"},
        {.kind = "Picture", .name = "JuiceTable", .at = {1240, 562}, .in = "JuiceStation", .look = "juice_table"},
        {.kind = "Juicer",
         .name = "Jug",
         .in = "JuiceStation",
         .machine = machines::JugRow{{1238, 392},
                                     {"juice_jug", "juice_jug_1", "juice_jug_2"},
                                     {"juice_stream", "juice_stream_1", "juice_stream_2"},
                                     {"juice_glass", "juice_glass_1", "juice_glass_2"},
                                     {"juice_glass_fill", "juice_glass_fill_1", "juice_glass_fill_2"},
                                     {{1240, 472}, {1240, 562}, {1240, 652}},
                                     {-38, -50},
                                     {26, 14},
                                     {"machine_gauge_frame", "machine_gauge_fill", {-40, -26}}}},
        {.kind = "CupCakes",
         .name = "CupCakeTray",
         .machine = machines::CupCakeRow{"CupCakeTray", {48, 548}, "cupcake_tray"}},
    };
    s.insert(s.end(), trays.begin(), trays.end());

    t.unlockItems = {"TomatoSalad", "LettuceSalad", "Ketchup", "FishSauce", "JuiceStation", "CakeStation",
                     "CupCakeTray"};
    // 6 the cake maker, 7 the first juice glass.
    t.tutorialObjects = {"PattyTray", "PattyStove1", "PattyPlate1", "FishTray",     "FishStove1", "FishPlate1",
                         "CakeMaker", "JuiceGlass1", "TomatoSalad", "LettuceSalad", "Ketchup",   "FishSauce"};
    return t;
}

}  // namespace

const KitchenTable& restaurant0Kitchen() {
    static const KitchenTable table = make();
    return table;
}
