#pragma once
// Places the makers, drink machines, holders, the juice jug and the cupcake tray in a kitchen
// from a row of design-time values each: where, which looks and frames, what it makes and
// where that goes. A kitchen's table lists the rows; no station kind has code of its own here.
#include <array>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/types.h"

class GameManager;
class IndianDishesHolderManager;
class Juicer;
class CupCakes;
class Jicer_Soda_Manager;
class Glass;
class GlassHolderManager;
class Chatti_Lassi;

namespace machines {

using Sprites = std::vector<std::string>;

// The timer badge of a maker or machine: a frame with a radial fill as its first child.
struct Badge {
    std::string frame = "machine_gauge_frame";
    std::string fill = "machine_gauge_fill";
    eng::Vec2 offset{46, -42};
};

// A row of holder slots of one kind, in priority order; the first `openSlots` are open.
struct HolderRow {
    std::string stem{};  // slot objects are stem + 1, 2, 3 ...
    std::vector<eng::Vec2> at{};
    std::string mat{};   // the slot's picture
    std::string lock{};  // shown on a locked slot
    int openSlots = 1;
    eng::Vec2 waypoint{0, -40};  // the waypoint, relative to each slot
    float scaleOfItem = 1;
    float timeToReach = 0.15f;
};

// A batch maker and the template of what it makes.
struct MakerRow {
    std::string name{};  // object name (also its unlock key)
    eng::Vec2 at{};
    Sprites looks{};                     // by upgrade level
    std::array<Sprites, 3> levelFrames{};  // frames (pie: doors) by upgrade level
    Sprites frames{};                    // frames in use from the start
    Sprites itemLooks{};                 // the item's look by upgrade level
    eng::Vec2 itemOffset{0, 0};        // where a new item appears, relative to the maker
    std::string inOvenLook{};            // the nan oven's bread picture
    std::string glowLook{};              // the pie oven's glow
    bool byDefaultUnlock = true;
    Badge badge{};
};

// A pouring machine and the template of its drink.
struct PourRow {
    std::string name{};
    eng::Vec2 at{};
    Sprites looks{};                       // idle look by level
    std::array<Sprites, 3> levelFrames{};  // work frames by level
    Sprites drinkLooks{};                  // the drink's look by level
    eng::Vec2 drinkOffset{0, 20};
    bool isLocked = false;
    Badge badge{};
    int drinksPerCycle = 1;  // the lassi churn's batch; the others take theirs from upgrades
};

// A cutting add-on (onion, fries): its cut frames and portion looks by upgrade level, and the
// "Group" row of side plates its portions go to, which opens and closes with it.
struct CutterRow {
    std::array<Sprites, 3> cutFrames{};
    Sprites portionLooks{};
    std::string sidePlates{};
    // A cutter that cuts on a picture of its own (the fries) has it here from the tray's
    // centre, resting on the last frame.
    eng::Vec2 framesOffset{28, 24};
};

// A mixing add-on: per upgrade level the tray while mixing, the sauce that fades in and the
// mixing tool, which shows at `mixerOffset` while it works.
struct MixerRow {
    std::array<Sprites, 3> sets{};
    eng::Vec2 mixerOffset{0, -30};
};

// The jug and its glasses on the table.
struct JugRow {
    eng::Vec2 rest{};  // the jug's rest place
    Sprites jugLooks{}, streamLooks{}, glassLooks{}, fillLooks{};
    std::vector<eng::Vec2> glasses{};  // in priority order; the first is open from the start
    eng::Vec2 jugOffset{-38, -50};   // where the jug stands to pour, relative to a glass
    eng::Vec2 streamOffset{26, 14};  // the stream, relative to the jug
    Badge badge{};
};

struct CupCakeRow {
    std::string name{};
    eng::Vec2 at{};
    std::string look{};
    eng::Vec2 labelOffset{30, 30};
    bool byDefaultUnlock = false;
};

// The soda station: its picture (the Jicer_Soda_Manager sits on it), a head and the juicers,
// each with the glass that stands in it and its pouring stream. The soda slots are a HolderRow.
struct SodaRow {
    std::string name{};
    eng::Vec2 at{};
    Sprites looks{};      // the station by soda level
    Sprites headLooks{};  // its head by soda level
    eng::Vec2 headOffset{0, -60};
    std::vector<eng::Vec2> juicers{};  // in opening order; the first is open from the start
    std::string juicerLook{};
    Sprites glassLooks{};              // the glass in the juicer by level
    Sprites tableLooks{};              // a poured glass on the table by level
    Sprites fillLooks{};               // the soda inside by level
    std::array<Sprites, 3> streams{};  // the two stream frames of each level
    eng::Vec2 glassOffset{0, 26};    // relative to a juicer
    eng::Vec2 streamOffset{0, -8};
    Badge badge{};
};

// Each returns the new component; `parent` receives the objects.
template <class Slot>
std::vector<eng::Ref<Slot>> placeHolders(eng::GameObject& parent, const HolderRow& row);
template <class Maker, class Item>
Maker& placeMaker(eng::GameObject& parent, const MakerRow& row, GameManager& gm,
                  IndianDishesHolderManager* holders = nullptr);
template <class Machine, class Drink>
Machine& placePouringMachine(eng::GameObject& parent, const PourRow& row, IndianDishesHolderManager& holders);
// The lassi churn: the row's first level frames turn on its churn picture.
Chatti_Lassi& placeLassiChurn(eng::GameObject& parent, const PourRow& row, IndianDishesHolderManager& holders);
// The jug (on `parent`) and its glasses, which join the glass manager's list.
Juicer& placeJuiceStation(eng::GameObject& parent, const JugRow& row, GameManager& gm, GlassHolderManager& glasses);
Jicer_Soda_Manager& placeSodaStation(eng::GameObject& parent, const SodaRow& row, GameManager& gm);
CupCakes& placeCupCakeTray(eng::GameObject& parent, const CupCakeRow& row, GameManager& gm,
                           eng::GameObject& onTheWay);

}  // namespace machines
