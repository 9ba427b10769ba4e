/*
 * Turns the design-time rows of a kitchen table into object trees: a picture for the station,
 * child objects for its moving or hidden parts, and the gameplay component wired to them through
 * Ref fields. Positions are sums of a station's place and an offset, given to children as they
 * stand and not relative to their parent. Makers and pouring machines keep an inactive template of
 * what they produce, while juice and soda glasses are real objects that stay with their station.
 * Slots are handed back to the caller, but juice glasses are appended directly to the glass
 * manager's list, which the jug then reads.
 */
#include "scenes/kitchen_machines.h"

#include "core/game_manager.h"
#include "kitchen/serving/glass_holder_manager.h"
#include "kitchen/serving/holder_slot.h"
#include "kitchen/serving/indian_dishes_holder_manager.h"
#include "kitchen/serving/juice_glass.h"
#include "kitchen/serving/served_items.h"
#include "kitchen/stations/batch_maker.h"
#include "kitchen/stations/cup_cakes.h"
#include "kitchen/stations/item_animation.h"
#include "kitchen/stations/jicer_soda_manager.h"
#include "kitchen/stations/juicer.h"
#include "kitchen/stations/pouring_machine.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace machines {
namespace {

using eng::GameObject;
using eng::Ref;
using eng::Vec2;

// Callers pass the final position even for a nested child, so an offset must be added to the
// station's place before the call. Taps are off unless asked for; makers, juice glasses and the
// cupcake tray ask for them.
GameObject& picture(GameObject& parent, const std::string& name, const std::string& look, Vec2 world,
                    bool takesTaps = false) {
    auto& obj = parent.addChild(name);
    auto& img = obj.addComponent<eng::Image>(look, takesTaps);
    obj.setPosition(world);
    img.setNativeSize();
    return obj;
}

// An object without an image, used to mark a spot that other components refer to, or to carry an
// effect.
GameObject& anchor(GameObject& parent, const std::string& name, Vec2 world) {
    auto& obj = parent.addChild(name);
    obj.setPosition(world);
    return obj;
}

// Calling front() on an empty vector is undefined, so a row that leaves a look list empty gets an
// empty sprite name instead.
std::string first(const Sprites& s) { return s.empty() ? std::string() : s.front(); }

// A hidden badge with its radial fill as first child.
GameObject& badge(GameObject& parent, const Badge& b, Vec2 at) {
    // Frame and fill get the same position so that they overlap. With the default offset {46,
    // -42}, a maker at {640, 440} has its badge at {686, 398}.
    auto& timer = picture(parent, "Timer", b.frame, at + b.offset);
    auto& fill = picture(timer, "Fill", b.fill, at + b.offset);
    auto* img = fill.getComponent<eng::Image>();
    img->fillMethod = eng::FillMethod::Radial360;
    img->fillAmount = 0;
    timer.localScale = {0.7f, 0.7f};
    timer.setActive(false);
    return timer;
}

}  // namespace

// Builds one slot per position, and the order of `row.at` sets the numbering. For the stem
// "CakeHolder" with three positions and openSlots 1, CakeHolder1 gets unlockedNumber 0 and is
// open, while CakeHolder2 and CakeHolder3 get 1 and 2 and are locked. An empty `row.at` gives an
// empty vector.
template <class Slot>
std::vector<Ref<Slot>> placeHolders(GameObject& parent, const HolderRow& row) {
    std::vector<Ref<Slot>> out;
    for (size_t i = 0; i < row.at.size(); ++i) {
        const Vec2 at = row.at[i];
        // Object names count from 1 although unlockedNumber counts from 0. Kitchen tables refer to
        // these names, such as "PieHolder1" among the tutorial objects, so the scheme can't change
        // here alone.
        auto& obj = picture(parent, row.stem + std::to_string(i + 1), row.mat, at);
        auto& slot = obj.addComponent<Slot>();
        slot.movePosition = Ref<GameObject>(&anchor(obj, "Waypoint", at + row.waypoint));
        slot.unlockedNumber = static_cast<int>(i);
        // The cast keeps the comparison signed: zero or a negative openSlots locks the whole row,
        // and a value above the number of positions opens all of it.
        const bool open = static_cast<int>(i) < row.openSlots;
        // A locked slot also starts as not free, so the two flags are opposites when the row is
        // placed.
        slot.isFree = open;
        slot.isLocked = !open;
        slot.scaleOfItem = row.scaleOfItem;
        slot.timeToReach = row.timeToReach;
        // With a lock look, open slots get the lock object too, but inactive. Without one,
        // lockOfHolder keeps its default.
        if (!row.lock.empty()) {
            auto& lock = picture(obj, "Lock", row.lock, at);
            lock.setActive(!open);
            slot.lockOfHolder = Ref<GameObject>(&lock);
        }
        out.emplace_back(&slot);
    }
    return out;
}

// Maker and Item are chosen together by the caller, and both must have the fields set below. The
// maker's picture takes taps, and it starts with the first entry of `looks`.
template <class Maker, class Item>
Maker& placeMaker(GameObject& parent, const MakerRow& row, GameManager& gm, IndianDishesHolderManager* holders) {
    auto& obj = picture(parent, row.name, first(row.looks), row.at, true);
    obj.addComponent<ItemAnimation>();
    auto& m = obj.addComponent<Maker>();
    m.gameManager = Ref<GameManager>(&gm);
    // The header defaults `holders` to nullptr, so this Ref may be built from a null pointer.
    m.indianDishesHolderManager = Ref<IndianDishesHolderManager>(holders);
    m.byDefaultUnlock = row.byDefaultUnlock;
    m.upgradeImage = row.looks;
    m.levelFrames = row.levelFrames;
    // These are the frames in use before any upgrade. The pie oven's row repeats its first level
    // here, while the cake maker's row leaves the list empty.
    m.animationImages = row.frames;
    // Optional parts are created when the row names a look for them; otherwise the maker's field
    // keeps its default.
    if (!row.inOvenLook.empty()) {
        auto& bread = picture(obj, "InOven", row.inOvenLook, row.at);
        bread.setActive(false);
        m.inOven = Ref<GameObject>(&bread);
    }
    if (!row.glowLook.empty()) {
        auto& glow = picture(obj, "Glow", row.glowLook, row.at);
        glow.setActive(false);
        m.Glow = Ref<GameObject>(&glow);
    }
    auto& effect = anchor(obj, "UnlockEffect", row.at);
    // The flag is set before the object is switched off, so that activating it later is what
    // starts the burst.
    effect.addComponent<eng::ParticleBurst>().playOnEnable = true;
    effect.setActive(false);
    m.unlockParticles = Ref<GameObject>(&effect);
    m.timer = Ref<GameObject>(&badge(obj, row.badge, row.at));

    // The template: hidden, not a tap target until a slot lands it.
    auto& t = picture(obj, "Template", first(row.itemLooks), row.at + row.itemOffset);
    t.getComponent<eng::Image>()->raycastTarget = false;
    t.addComponent<ItemAnimation>();
    auto& item = t.addComponent<Item>();
    item.gameManager = Ref<GameManager>(&gm);
    // The template carries the looks of all levels, while its picture starts with the first of
    // them.
    item.upgradeImage = row.itemLooks;
    t.setActive(false);
    m.item = Ref<GameObject>(&t);
    return m;
}

// Machine must derive from DrinkMachine, because the drink keeps a reference to it under that
// type. Unlike placeMaker, this needs a holder manager, and the machine's own picture takes no
// taps.
template <class Machine, class Drink>
Machine& placePouringMachine(GameObject& parent, const PourRow& row, IndianDishesHolderManager& holders) {
    auto& obj = picture(parent, row.name, first(row.looks), row.at);
    auto& m = obj.addComponent<Machine>();
    m.indianDishesHolderManager = Ref<IndianDishesHolderManager>(&holders);
    m.upgradeImage = row.looks;
    m.update1 = row.levelFrames[0];
    m.update2 = row.levelFrames[1];
    m.update3 = row.levelFrames[2];
    // Starts on the same frames as update1, the first level.
    m.machineAnimationSprite = row.levelFrames[0];
    m.isLocked = row.isLocked;
    m.timer = Ref<GameObject>(&badge(obj, row.badge, row.at));
    auto& t = picture(obj, "Template", first(row.drinkLooks), row.at + row.drinkOffset);
    t.getComponent<eng::Image>()->raycastTarget = false;
    t.addComponent<ItemAnimation>();
    auto& drink = t.addComponent<Drink>();
    drink.indianDishesHolderManager = Ref<IndianDishesHolderManager>(&holders);
    // Machine and drink refer to each other: the drink to its machine here, the machine to its
    // template through `glass` below.
    drink.machine = Ref<DrinkMachine>(&m);
    drink.upgradeImage = row.drinkLooks;
    drink.isDrink = true;
    t.setActive(false);
    m.glass = Ref<GameObject>(&t);
    return m;
}

// The glasses are built before the jug, because the jug's first target is read from the manager's
// list. The Juicer component goes on `parent` itself and not on the jug picture.
Juicer& placeJuiceStation(GameObject& parent, const JugRow& row, GameManager& gm, GlassHolderManager& manager) {
    for (size_t i = 0; i < row.glasses.size(); ++i) {
        const Vec2 at = row.glasses[i];
        const std::string n = std::to_string(i + 1);
        // Both markers are siblings of the glass, not its children, so moving or hiding the glass
        // leaves them in place. For a glass at {1240, 562} and a jug offset of {-38, -50}, the
        // jug's marker is at {1202, 512}.
        auto& place = anchor(parent, "GlassPlace" + n, at);
        auto& jugAt = anchor(parent, "JugAt" + n, at + row.jugOffset);
        auto& obj = picture(parent, "JuiceGlass" + n, first(row.glassLooks), at, true);
        auto& fill = picture(obj, "Fill", first(row.fillLooks), at);
        auto* fillImg = fill.getComponent<eng::Image>();
        fillImg->fillMethod = eng::FillMethod::Vertical;
        fillImg->fillAmount = 0;
        obj.addComponent<ItemAnimation>();
        auto& g = obj.addComponent<Glass>();
        g.glassHolderManager = Ref<GlassHolderManager>(&manager);
        g.positionOfJug = Ref<GameObject>(&jugAt);
        g.glassPosition = Ref<GameObject>(&place);
        g.upgradeImage = row.glassLooks;
        g.fillImages = row.fillLooks;
        g.isDrink = true;
        g.unlockedNumber = static_cast<int>(i);
        g.isLocked = i > 0;
        // A locked glass waits off the table until its step is bought.
        obj.setActive(i == 0);
        // Appending in row order keeps the list in priority order, behind any glasses the manager
        // already held.
        manager.glasses.emplace_back(&g);
    }
    // The rest marker is separate from the jug, so it still marks the spot after the jug has
    // moved.
    auto& home = anchor(parent, "JugHome", row.rest);
    auto& jug = picture(parent, "Jug", first(row.jugLooks), row.rest);
    auto& stream = picture(jug, "Stream", first(row.streamLooks), row.rest + row.streamOffset);
    stream.setActive(false);
    auto& j = parent.addComponent<Juicer>();
    j.gameManager = Ref<GameManager>(&gm);
    // Both entries point to the same rest marker, so either one leads back to the same place.
    j.positions = {Ref<GameObject>(&home), Ref<GameObject>(&home)};
    j.originalJuicer = Ref<GameObject>(&jug);
    j.poringImages = Ref<GameObject>(&stream);
    j.spriteOfPouring = row.streamLooks;
    j.upgradeImage = row.jugLooks;
    j.timer = Ref<GameObject>(&badge(jug, row.badge, row.rest));
    // Takes the front of the manager's list, which is this row's first glass provided the list was
    // empty on entry. With no glasses at all, `glass` keeps its default.
    if (!manager.glasses.empty()) j.glass = Ref<GameObject>(&manager.glasses.front()->gameObject());
    return j;
}

// One manager on the station picture, with the juicers as its children. Each juicer has its own
// stream, glass and badge, so they share no parts beyond the manager.
Jicer_Soda_Manager& placeSodaStation(GameObject& parent, const SodaRow& row, GameManager& gm) {
    auto& station = picture(parent, row.name, first(row.looks), row.at);
    auto& m = station.addComponent<Jicer_Soda_Manager>();
    m.gameManager = Ref<GameManager>(&gm);
    m.upgradeImage = row.looks;
    m.headImage = row.headLooks;
    // A row without head looks gets no head object, and `head` keeps its default.
    if (!row.headLooks.empty())
        m.head = Ref<eng::Image>(picture(station, "Head", first(row.headLooks), row.at + row.headOffset)
                                     .getComponent<eng::Image>());
    for (size_t i = 0; i < row.juicers.size(); ++i) {
        const Vec2 at = row.juicers[i];
        auto& obj = picture(station, "SodaJuicer" + std::to_string(i + 1), row.juicerLook, at);
        auto& j = obj.addComponent<Juicer_Soda>();
        j.juicer_Soda_Manager = Ref<Jicer_Soda_Manager>(&m);
        j.spriteOf0Pouring = row.streams[0];
        j.spriteOf1Pouring = row.streams[1];
        j.spriteOf2Pouring = row.streams[2];
        // Pouring begins with the first level's frames, the same list as spriteOf0Pouring.
        j.spriteOfPouring = row.streams[0];
        auto& stream = picture(obj, "Stream", first(row.streams[0]), at + row.streamOffset);
        stream.setActive(false);
        j.poringImages = Ref<GameObject>(&stream);
        // The glass stands in the juicer and fills as it pours; poured copies go to the slots.
        auto& g = picture(obj, "Glass", first(row.glassLooks), at + row.glassOffset);
        // The fill lies exactly over its glass: for a juicer at {1240, 490} and a glass offset of
        // {0, 14}, both are at {1240, 504}. The glass is left active, unlike the makers'
        // templates.
        auto& fill = picture(g, "Fill", first(row.fillLooks), at + row.glassOffset);
        auto* fillImg = fill.getComponent<eng::Image>();
        fillImg->fillMethod = eng::FillMethod::Vertical;
        fillImg->fillAmount = 0;
        g.getComponent<eng::Image>()->raycastTarget = false;
        g.addComponent<ItemAnimation>();
        auto& soda = g.addComponent<Glass_Soda>();
        soda.gameManager = Ref<GameManager>(&gm);
        // Juicer_Soda must derive from DrinkMachine for this to compile. The juicer refers back to
        // the glass through its own `glass` field.
        soda.machine = Ref<DrinkMachine>(&j);
        soda.upgradeImage = row.glassLooks;
        soda.upgradeTableImage = row.tableLooks;
        soda.fillImages = row.fillLooks;
        soda.tableImage = first(row.tableLooks);
        soda.isDrink = true;
        j.glass = Ref<GameObject>(&g);
        j.timer = Ref<GameObject>(&badge(obj, row.badge, at));
        // Added in row order, which the row defines as the opening order.
        m.juicerSoda.emplace_back(&j);
    }
    return m;
}

// `onTheWay` is stored as the tray's `parent` field; the tray's own picture still sits under the
// `parent` argument.
CupCakes& placeCupCakeTray(GameObject& parent, const CupCakeRow& row, GameManager& gm, GameObject& onTheWay) {
    auto& obj = picture(parent, row.name, row.look, row.at, true);
    auto& tray = obj.addComponent<CupCakes>();
    tray.gameManager = Ref<GameManager>(&gm);
    tray.parent = Ref<GameObject>(&onTheWay);
    tray.byDefaultUnlock = row.byDefaultUnlock;
    auto& label = obj.addChild("Stock");
    label.setPosition(row.at + row.labelOffset);
    // The label carries text and no image, so it can't take a native size from a sprite as
    // picture() does and needs one set here.
    label.size = {44, 30};
    auto& text = label.addComponent<eng::Text>("0", 24);
    text.bold = true;
    text.outlineWidth = 2;
    tray.cupcakeText = Ref<eng::Text>(&text);
    return tray;
}

// The kinds a kitchen can place.
template std::vector<Ref<CakeHolder>> placeHolders<CakeHolder>(GameObject&, const HolderRow&);
// The template bodies live in this source file, so other files can link only against the kinds
// instantiated here. A new slot kind needs its own line, or its use elsewhere ends in a linker
// error.
template std::vector<Ref<PieHolder>> placeHolders<PieHolder>(GameObject&, const HolderRow&);
template std::vector<Ref<NanHolder>> placeHolders<NanHolder>(GameObject&, const HolderRow&);
template std::vector<Ref<GolGappyHolder>> placeHolders<GolGappyHolder>(GameObject&, const HolderRow&);
template std::vector<Ref<HummusHolder>> placeHolders<HummusHolder>(GameObject&, const HolderRow&);
template std::vector<Ref<SweetStrawberryHolder>> placeHolders<SweetStrawberryHolder>(GameObject&, const HolderRow&);
template std::vector<Ref<CoffeeHolder>> placeHolders<CoffeeHolder>(GameObject&, const HolderRow&);
template std::vector<Ref<ThaiJuiceHolder>> placeHolders<ThaiJuiceHolder>(GameObject&, const HolderRow&);
template std::vector<Ref<GlassHolder_SugerCane>> placeHolders<GlassHolder_SugerCane>(GameObject&, const HolderRow&);
template std::vector<Ref<GlassHolder_Lassi>> placeHolders<GlassHolder_Lassi>(GameObject&, const HolderRow&);
template std::vector<Ref<GlassHolder_Soda>> placeHolders<GlassHolder_Soda>(GameObject&, const HolderRow&);
template std::vector<Ref<FriesHolder>> placeHolders<FriesHolder>(GameObject&, const HolderRow&);
// Makers are instantiated as pairs with their item, so a known maker with a different item needs a
// new line as well.
template Tandoor& placeMaker<Tandoor, Nan>(GameObject&, const MakerRow&, GameManager&, IndianDishesHolderManager*);
template GolGappyMaker& placeMaker<GolGappyMaker, GolGappy>(GameObject&, const MakerRow&, GameManager&,
                                                            IndianDishesHolderManager*);
template HummusMaking& placeMaker<HummusMaking, Hummus>(GameObject&, const MakerRow&, GameManager&,
                                                        IndianDishesHolderManager*);
template SweetStrawberryMaking& placeMaker<SweetStrawberryMaking, SweetStrawberry>(GameObject&, const MakerRow&,
                                                                                  GameManager&,
                                                                                  IndianDishesHolderManager*);
template PieMaker& placeMaker<PieMaker, Pie>(GameObject&, const MakerRow&, GameManager&, IndianDishesHolderManager*);
template CakeMaker& placeMaker<CakeMaker, Cake>(GameObject&, const MakerRow&, GameManager&,
                                                IndianDishesHolderManager*);
template CoffeeMachine& placePouringMachine<CoffeeMachine, CoffeeCup>(GameObject&, const PourRow&,
                                                                      IndianDishesHolderManager&);
template SugerCaneMachine& placePouringMachine<SugerCaneMachine, SugerCan_JuiceGlass>(GameObject&, const PourRow&,
                                                                                     IndianDishesHolderManager&);
template ThaiJuiceMachine& placePouringMachine<ThaiJuiceMachine, ThaiJuiceGlass>(GameObject&, const PourRow&,
                                                                                 IndianDishesHolderManager&);

}  // namespace machines
