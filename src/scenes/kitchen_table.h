#pragma once
// A restaurant's kitchen as a table of values: one row per station, picture or group, in
// drawing order. The kitchen builder (kitchen_builder.h) places every row; a kitchen file only
// lists rows. A row's kind is the component class it places ("PattyStove", "PattyPlate",
// "Patty", "AdOn1", "CakeMaker", "CakeHolder", ...) or one of the plain kinds below.
//
// Plain kinds:
//   "Picture"   a picture that takes no taps (counters, shelves)
//   "Group"     an empty parent other rows name in `in` (a station opened as one)
//   "Bin"       the bin plates and burnt food fly to; listed before what uses it
//   "OnTheWay"  the layer where bun and cupcake copies wait for a plate or a customer
//   "Juicer"    the juice jug and its glasses (a JugRow); the jug's component sits on its group
//   "Jicer_Soda_Manager"  the soda station and its juicers (a SodaRow)
//
// Families of kinds and the fields each reads (besides kind, name, at, in):
//   stoves      look, step, underlay (the fish fryer, shown once open), cover (a cooker's lid),
//               frames (the dosa spread), spriteFrames (poori, jalaibi, shawarma stoves)
//   plates      name (a stem: <name>1 is the plate, <name>Slot1 its slot), look, step, ingredient, altLook (the fish long plate; a side plate's open look)
//   trays       look (tray picture stem), food (food-on-stove stem), plated (plate stem),
//               ingredient, tag (what two-part plates tell parts apart by)
//   add-ons     stem (tray_<stem> and plated_<stem>_d<dish>_o<own>), ingredient; a cutter also
//               frames (its cut), itemLook (a portion; _1 _2 by upgrade step), opens
//   bowl openers "UnlockHummasHolder", "UnlockSweetStrawberryHolder": open the bowls of that
//               kind placed above them from the maker's stored batch count
//   "CheckForFries" look (the fryer's smoke), shown from the fries' first level on
//   buns        look (the tray), itemLook (a copy), frames (looks by upgrade step)
//   makers, holders, pouring machines, the soda station, the cupcake tray: their row in `machine`
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "platform/types.h"
#include "scenes/kitchen_machines.h"

namespace kitchen_table {

using Sprites = std::vector<std::string>;

// The frame runs of a stove that steps frames on its food.
struct SpriteFrames {
    Sprites rawToCook{}, justCook{}, floating{}, cookToBurn{};
};

using MachineRow = std::variant<std::monostate, machines::MakerRow, machines::HolderRow, machines::PourRow,
                                machines::JugRow, machines::CupCakeRow, machines::SodaRow>;

struct Station {
    std::string kind{};
    std::string name{};
    eng::Vec2 at{};
    std::string in{};  // the "Group" row it belongs to; empty: the kitchen itself
    std::string look{};
    // Stoves, plates: 0 is open from the start, n opens with the n-th upgrade step.
    int step = 0;
    std::string ingredient{};  // the name an item carries onto a plate
    std::string tag{};
    std::string food{}, plated{}, stem{}, itemLook{}, altLook{}, underlay{}, cover{};
    std::string lock{};
    // A cutter: the group of side plates its portions go to, shown once the cutter opens.
    std::string opens{};  // stoves, plates: their lock picture instead of the kitchen's
    Sprites frames{};
    SpriteFrames spriteFrames{};
    MachineRow machine{};
};

// Looks a kitchen's stoves and plates share.
struct SharedLooks {
    Sprites gaugeFrames{"gauge_cook_frame", "gauge_burn_frame"};  // cooking, burning
    Sprites gaugeFills{"gauge_cook_fill", "gauge_burn_fill"};
    std::string stoveLock = "stove_lock", plateLock = "plate_lock";
    std::string smokeCooking = "smoke_cooking", smokeBurnt = "smoke_burnt";
    // Where a stove's gauge sits from the stove's centre (smaller stoves keep it closer).
    eng::Vec2 gaugeOffset{44, -44};
};

struct KitchenTable {
    std::vector<Station> stations;
    SharedLooks looks;
    // The level table's "Unlock Items" numbers index this list of object names; each starts
    // hidden until a level opens it.
    std::vector<std::string> unlockItems;
    // What the tutorial points at, by its object numbers; an empty name leaves a number unused.
    std::vector<std::string> tutorialObjects;
};

}  // namespace kitchen_table

// The table of a restaurant; an empty table for a restaurant without a kitchen.
const kitchen_table::KitchenTable& kitchenTable(int restaurant);

// Each restaurant's table, in its own file (kitchen_r0.cpp ... kitchen_r5.cpp).
const kitchen_table::KitchenTable& restaurant0Kitchen();
const kitchen_table::KitchenTable& restaurant1Kitchen();
const kitchen_table::KitchenTable& restaurant2Kitchen();
const kitchen_table::KitchenTable& restaurant3Kitchen();
const kitchen_table::KitchenTable& restaurant4Kitchen();
const kitchen_table::KitchenTable& restaurant5Kitchen();
