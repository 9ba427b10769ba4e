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
//   stoves      name (a stem: <name>1 is the stove of step 0), look, step, underlay (the fish
//               fryer, shown once open), cover (a cooker's lid), frames (the dosa spread),
//               spriteFrames (poori, jalaibi, shawarma stoves)
//   plates      name (a stem: <name>1 is the plate, <name>Slot1 its slot), look, step, ingredient, altLook (the fish long plate; a side plate's open look)
//   trays       look (tray picture stem), food (food-on-stove stem), plated (plate stem),
//               ingredient, tag (what two-part plates tell parts apart by)
//   add-ons     stem (tray_<stem> and plated_<stem>_d<dish>_o<own>), ingredient; a cutter its
//               CutterRow in `machine`, a mixer its MixerRow
//   bowl openers "UnlockHummasHolder", "UnlockSweetStrawberryHolder": open the bowls of that
//               kind placed above them from the maker's stored batch count
//   "CheckForFries" look (the fryer's smoke), shown from the fries' first level on
//   the jalebi  also itemLook (its look in a sheera bowl)
//   buns        look (the tray), itemLook (a copy), frames (looks by upgrade step)
//   makers, holders, pouring machines, the soda station, the cupcake tray: their row in `machine`
#include <array>
#include <initializer_list>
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
                                machines::JugRow, machines::CupCakeRow, machines::SodaRow, machines::CutterRow,
                                machines::MixerRow>;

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
    std::string lock{};  // stoves, plates: their lock picture instead of the kitchen's
    Sprites frames{};
    SpriteFrames spriteFrames{};
    MachineRow machine{};
};

// The three places of a station bought in steps: the first copy is open from the start, the
// second and third open with the first and second upgrade steps.
using Places = std::array<eng::Vec2, 3>;
inline Places across(const float (&x)[3], float y) { return {{{x[0], y}, {x[1], y}, {x[2], y}}}; }
inline Places down(float x, const float (&y)[3]) { return {{{x, y[0]}, {x, y[1]}, {x, y[2]}}}; }

struct ByStep {
    Station station;  // its step is set per copy
    Places at;
};

// The rows of stations bought in steps: the first copy of every row, then every second copy,
// then every third, so a kitchen's counters fill left to right in drawing order.
std::vector<Station> byUpgradeStep(std::initializer_list<ByStep> rows);

// A look by upgrade level: stem, stem_1, stem_2.
inline Sprites byLevel(const std::string& stem) { return {stem, stem + "_1", stem + "_2"}; }
// Frames stem1 ... stem<count>.
inline Sprites numbered(const std::string& stem, int count) {
    Sprites out;
    for (int i = 1; i <= count; ++i) out.push_back(stem + std::to_string(i));
    return out;
}

// Looks a kitchen's stoves and plates share.
struct SharedLooks {
    Sprites gaugeFrames{"gauge_cook_frame", "gauge_burn_frame"};  // cooking, burning
    Sprites gaugeFills{"gauge_cook_fill", "gauge_burn_fill"};
    std::string stoveLock = "stove_lock", plateLock = "plate_lock";
    std::string smokeCooking = "smoke_cooking", smokeBurnt = "smoke_burnt";
    // Where a stove's gauge sits from the stove's centre (smaller stoves keep it closer).
    eng::Vec2 gaugeOffset{44, -44};
};

// The furniture a kitchen stands on: the counter, and on each side the shelf under its dish's
// plates and the worktop under its trays, named after the dish. Their looks are
// <style>_counter, <style>_shelf and <style>_worktop.
struct Side {
    std::string dish;
    float shelfX, worktopX;
};
std::vector<Station> furniture(const std::string& style, const Side& left, const Side& right, float shelfY,
                               float worktopY);

// A kitchen's own gauges (<gauges>_gauge_cook_frame, ...) and locks (<locks>_stove_lock,
// <locks>_plate_lock).
SharedLooks styledLooks(const std::string& gauges, const std::string& locks, eng::Vec2 gaugeOffset = {44, -44});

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
