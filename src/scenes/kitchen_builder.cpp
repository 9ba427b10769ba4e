// The one kitchen builder: places a restaurant's table of rows (kitchen_table.h).
#include "scenes/kitchen_builder.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "core/game_manager.h"
#include "kitchen/serving/bun.h"
#include "kitchen/serving/composite_plates.h"
#include "kitchen/serving/cutting_add_ons.h"
#include "kitchen/serving/dessert_holder_manager.h"
#include "kitchen/serving/dish_plate.h"
#include "kitchen/serving/glass_holder_manager.h"
#include "kitchen/serving/holder_slot.h"
#include "kitchen/serving/indian_dishes_holder_manager.h"
#include "kitchen/serving/plain_add_ons.h"
#include "kitchen/serving/plate_manager.h"
#include "kitchen/serving/sauce_manager.h"
#include "kitchen/serving/served_items.h"
#include "kitchen/serving/side_plates.h"
#include "kitchen/serving/sweet_manager.h"
#include "kitchen/serving/vegitable_manager.h"
#include "kitchen/stations/batch_maker.h"
#include "kitchen/stations/cooking_item_manager.h"
#include "kitchen/stations/cross_fade_stove.h"
#include "kitchen/stations/cup_cakes.h"
#include "kitchen/stations/item_animation.h"
#include "kitchen/stations/jicer_soda_manager.h"
#include "kitchen/stations/juicer.h"
#include "kitchen/stations/pouring_machine.h"
#include "kitchen/stations/sprite_stove.h"
#include "kitchen/stations/stove_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "scenes/kitchen_machines.h"
#include "scenes/kitchen_table.h"
#include "scenes/scene_parts.h"

namespace {

using eng::GameObject;
using eng::Ref;
using eng::Vec2;
using kitchen_table::Station;
using Sprites = std::vector<std::string>;
using scene_parts::anchor;
using scene_parts::sprite;

// Where a stove's smoke sits, relative to it.
constexpr Vec2 kSmokeOffset{0, -34};
// Scale the timer gauge of a stove is given when it is built; the gauge is hidden at that point,
// so this is the size it starts from when first shown.
constexpr float kGaugeRestScale = 0.7f;

// Adds a named child under the parent, puts a T on it and points it back at the GameManager. T
// must have a gameManager member. The returned reference is to the component, not to its object,
// and the builder keeps its address for the rest of the build.
template <class T>
T& manager(GameObject& parent, const std::string& name, GameManager& gm) {
    auto& obj = parent.addChild(name);
    auto& m = obj.addComponent<T>();
    m.gameManager = Ref<GameManager>(&gm);
    return m;
}

// What the rows of one kitchen are placed into.
struct Builder {
    // The three references come from the caller and must outlive the build; the Builder itself
    // lives only for one call of buildKitchenFrom.
    GameObject& root;
    GameManager& gm;
    const kitchen_table::SharedLooks& looks;
    // This pointer and the manager pointers down to glasses are filled by buildKitchenFrom before
    // the first row is placed, so the placers use them without a null check.
    GameObject* managers = nullptr;
    StoveManager* stoves = nullptr;
    PlateManager* plates = nullptr;
    CookingItemManager* trays = nullptr;
    VegitableManager* vegitables = nullptr;
    SauceManager* sauces = nullptr;
    SweetManager* sweets = nullptr;
    BunManager* buns = nullptr;
    DessertHolderManager* desserts = nullptr;
    GlassHolderManager* glasses = nullptr;
    // Stays null until indianHolders() is first called, so a kitchen without such rows gets no
    // manager object for them. Placers should go through that method instead of reading the
    // pointer.
    IndianDishesHolderManager* indian = nullptr;
    FriesHolderManager* fries = nullptr;
    // Set by the Bin row. Plates and trays copy it while they are being placed, so a Bin row has
    // to stand above them in the table; otherwise their trash reference is made from null.
    GameObject* bin = nullptr;
    // The layer that buns and cup cakes are handed. It comes either from an OnTheWay row or from
    // the first call of onTheWay(), whichever happens first.
    GameObject* loose = nullptr;
    // Group rows seen so far, by row name. The map holds plain addresses, so a group object must
    // stay where it is while further children are added.
    std::map<std::string, GameObject*> groups{};

    GameObject& parentOf(const Station& s) {
        // A row that names no group goes straight under the kitchen root. A named group must
        // already be in the map, which means its Group row comes earlier in the table; a later one
        // is not found and the build stops with the row's name in the message.
        if (s.in.empty()) return root;
        auto it = groups.find(s.in);
        if (it == groups.end()) throw std::runtime_error("kitchen row " + s.name + ": no group " + s.in + " above it");
        return *it->second;
    }
    GameObject& onTheWay() {
        // Made under the root on first use, after whatever rows are already there. A table that
        // wants the layer at another place or in a group needs its own OnTheWay row above the
        // first row that asks for it.
        if (!loose) loose = &root.addChild("OnTheWay");
        return *loose;
    }
    // The managers of the regional kitchens, made when a row first needs one.
    IndianDishesHolderManager& indianHolders() {
        if (!indian) {
            indian = &manager<IndianDishesHolderManager>(*managers, "IndianDishesHolderManager", gm);
            // The GameManager learns of this manager here, at the moment it is made, and not with
            // the others at the end of buildKitchenFrom. In a kitchen that does not need it, that
            // reference is left as it was.
            gm.indianDishesHolderManager = Ref<IndianDishesHolderManager>(indian);
        }
        return *indian;
    }
    FriesHolderManager& friesHolders() {
        // Made on the first FriesHolder row; further rows of that kind add to the same manager.
        if (!fries) fries = &manager<FriesHolderManager>(*managers, "FriesHolderManager", gm);
        return *fries;
    }
};

// Picks the machine data a placer needs out of the row's variant. get_if gives null when the row
// holds another alternative, and that becomes an error naming the row and its kind. The result
// refers into the table, so nothing is copied and it lives as long as the table does.
template <class Row>
const Row& rowOf(const Station& s) {
    if (auto* r = std::get_if<Row>(&s.machine)) return *r;
    throw std::runtime_error("kitchen row " + s.name + " (" + s.kind + ") has no machine row of its kind");
}

// ---------------------------------------------------------------- stoves

template <class StoveKind>
void placeStove(Builder& b, const Station& s, GameObject& parent) {
    // Child positions below are built from this same point and not from zero: the item anchor gets
    // at itself, and the smoke and gauge get at plus their offset. Moving a stove therefore means
    // changing only the row.
    const Vec2 at = s.at;
    // The step counts from 0 and decides both name and lock. Step 0 of a row named Grill makes
    // Grill1, open and free; step 2 makes Grill3, locked, not free and with unlockedNumber 2.
    const int index = s.step;
    auto& obj = sprite(parent, s.name + std::to_string(index + 1), s.look, at, true);
    auto& stove = obj.addComponent<StoveKind>();
    stove.stoveManager = Ref<StoveManager>(b.stoves);
    stove.unlockedNumber = index;
    stove.isLocked = index > 0;
    stove.isFree = index == 0;
    const auto& looks = b.looks;
    stove.counterImages = looks.gaugeFrames;
    stove.counterChildImages = looks.gaugeFills;
    stove.scaleOfItem = 1;
    stove.positionOfItem = Ref<GameObject>(&anchor(obj, "ItemAt", at));
    // The order of the two passes matters to readers of the list: smoke[0] is the cooking smoke
    // and smoke[1] the burnt one. Both start hidden.
    for (int k = 0; k < 2; ++k) {
        auto& smoke = sprite(obj, k == 0 ? "SmokeCooking" : "SmokeBurnt", k == 0 ? looks.smokeCooking : looks.smokeBurnt,
                             at + kSmokeOffset);
        smoke.setActive(false);
        stove.smoke.push_back(Ref<GameObject>(&smoke));
    }
    // at(0) throws std::out_of_range when the shared looks have no gauge frames or fills, so both
    // lists need at least one entry for a kitchen with stoves. The first entry is just the
    // starting picture; the full lists were given to the stove above.
    auto& timer = sprite(obj, "Timer", looks.gaugeFrames.at(0), at + looks.gaugeOffset);
    auto& fill = sprite(timer, "Fill", looks.gaugeFills.at(0), at + looks.gaugeOffset);
    auto* fillImg = fill.getComponent<eng::Image>();
    // The fill is drawn as a sweep around the centre, and an amount of 0 shows none of it, so the
    // gauge starts empty.
    fillImg->fillMethod = eng::FillMethod::Radial360;
    fillImg->fillAmount = 0;
    timer.localScale = {kGaugeRestScale, kGaugeRestScale};
    timer.setActive(false);
    stove.timer = Ref<GameObject>(&timer);
    // The lock is made for an open stove too, only hidden, so lockOfStove refers to a real object
    // at step 0 as well. A row may bring its own lock picture; an empty one falls back to the
    // shared look.
    auto& lock = sprite(obj, "Lock", s.lock.empty() ? looks.stoveLock : s.lock, at);
    lock.setActive(stove.isLocked);
    stove.lockOfStove = Ref<GameObject>(&lock);

    // These blocks are chosen at compile time because the members they set exist only on certain
    // stove types. A plain if would have to compile for every StoveKind and fail on the others.
    if constexpr (std::is_same_v<StoveKind, FishStove>) {
        if (!s.underlay.empty()) {
            // The fryer shows once the stove is open.
            auto& fryer = sprite(obj, "Fryer", s.underlay, at);
            // Index 0 puts the fryer before its siblings, so the item, smoke, gauge and lock are
            // drawn over it although it was added last.
            fryer.setSiblingIndex(0);
            fryer.setActive(index == 0);
            stove.byDelfaultStove = Ref<GameObject>(&fryer);
        }
    }
    if constexpr (std::is_base_of_v<CoveredCookerStove, StoveKind>) {
        if (!s.cover.empty()) {
            // Under the lock, so a locked cooker still shows its lock.
            auto& cover = sprite(obj, "Cover", s.cover, at);
            // Taking over the lock's index pushes the lock one place on. With the children ItemAt
            // 0, two smokes 1 and 2, Timer 3 and Lock 4, the cover is added at 5, moves to 4, and
            // the lock ends at 5, drawn above it.
            cover.setSiblingIndex(lock.siblingIndex());
            stove.cover = Ref<GameObject>(&cover);
        }
    }
    if constexpr (std::is_same_v<StoveKind, DosaStove>) stove.rawAnimation = s.frames;
    // For sprite stoves the underlay field names a glow placed where the smoke goes, while for
    // FishStove above the same field is the fryer picture. The glow starts hidden, and without an
    // underlay byDefaultSmoke is left unset.
    if constexpr (std::is_base_of_v<SpriteStove, StoveKind>) {
        stove.rawToCookAnimation = s.spriteFrames.rawToCook;
        stove.justCookAnimation = s.spriteFrames.justCook;
        stove.floatingAnimation = s.spriteFrames.floating;
        stove.cookToBurnAnimation = s.spriteFrames.cookToBurn;
        if (!s.underlay.empty()) {
            auto& glow = sprite(obj, "DefaultSmoke", s.underlay, at + kSmokeOffset);
            glow.setActive(false);
            stove.byDefaultSmoke = Ref<GameObject>(&glow);
        }
    }
    // Done last, when the stove has all its parts. The manager sorts the stove into an array by
    // its type and reports false when it has none for it, which ends the build instead of leaving
    // a stove nobody manages.
    if (!b.stoves->addStove(stove)) throw std::runtime_error("kitchen row " + s.name + ": no stove array for " + s.kind);
}

// ---------------------------------------------------------------- plates

template <class P>
std::vector<Ref<P>>& platesOf(PlateManager& m) {
    // Maps a plate type to its list in PlateManager at compile time. The lists have different
    // element types, so only the matching branch may be compiled. A new plate type needs a branch
    // here; without one it reaches the static_assert and the build of the program fails.
    if constexpr (std::is_same_v<P, PattyPlate>) return m.pattyPlates;
    else if constexpr (std::is_same_v<P, FishPlate>) return m.fishPlates;
    else if constexpr (std::is_same_v<P, ShashlikPlate>) return m.shashlikPlates;
    else if constexpr (std::is_same_v<P, ChiniesRicePlate>) return m.chiniesRicePlates;
    else if constexpr (std::is_same_v<P, DosaPlate>) return m.dosaPlates;
    else if constexpr (std::is_same_v<P, PooriPlate>) return m.pooriPlates;
    else if constexpr (std::is_same_v<P, OnionPlate>) return m.onionPlates;
    else if constexpr (std::is_same_v<P, SheeraPlate>) return m.sheeraPlates;
    else if constexpr (std::is_same_v<P, JalaibiPlate>) return m.jalaibiPlates;
    else if constexpr (std::is_same_v<P, PrathaPlate>) return m.prathaPlates;
    else if constexpr (std::is_same_v<P, ShawarmaPlate>) return m.shawarmaPlates;
    else if constexpr (std::is_same_v<P, MandiPlate>) return m.mandiPlates;
    else if constexpr (std::is_same_v<P, TemporaPlate>) return m.temporaPlates;
    else if constexpr (std::is_same_v<P, SkewerPlate>) return m.skewerPlates;
    else {
        static_assert(std::is_same_v<P, FriesPlate>);
        return m.friesPlates;
    }
}

// A plate waits in a slot; a locked one is hidden there and its lock shows where it will be.
// A side plate's unlock only hides its lock, so a locked side plate stands in view under it.
template <class PlateKind>
void placePlate(Builder& b, const Station& s, GameObject& parent) {
    // Side plates differ in two ways: their slot stays active while locked, and their lock is
    // added after the slot so that it lies over the plate. For other plates the lock comes before
    // the slot, and the slot is hidden while locked.
    constexpr bool kSide = std::is_base_of_v<SidePlate, PlateKind>;
    const Vec2 at = s.at;
    const int index = s.step;
    const std::string n = std::to_string(index + 1);
    // Object names: <name>Home1, <name>Lock2, <name>Slot1 and the plate <name>1.
    const std::string& stem = s.name;
    // The home anchor is a sibling of the slot, not a child of the plate, so it keeps marking the
    // original position when the plate itself is moved.
    auto& home = anchor(parent, stem + "Home" + n, at);
    auto placeLock = [&] {
        return &sprite(parent, stem + "Lock" + n, s.lock.empty() ? b.looks.plateLock : s.lock, at);
    };
    GameObject* lock = nullptr;
    // Step 0 gets no lock object at all, unlike a stove, so lockOfPlate is made from null there.
    // At step 1 a dish plate gets its lock here, and a side plate gets one further down.
    if (index > 0 && !kSide) lock = placeLock();
    auto& slot = anchor(parent, stem + "Slot" + n, at);
    auto& obj = sprite(slot, stem + n, s.look, at, true);
    obj.addComponent<ItemAnimation>();
    auto& items = anchor(obj, "Items", at);
    // Items are parented to Items but positioned by ItemsAt, which sits 8 units off the plate's
    // own point on the y axis.
    auto& itemsAt = anchor(obj, "ItemsAt", at + Vec2{0, -8});
    auto& plate = obj.addComponent<PlateKind>();
    plate.plateManager = Ref<PlateManager>(b.plates);
    plate.originalPosition = Ref<GameObject>(&home);
    plate.positionOfItems = Ref<GameObject>(&itemsAt);
    plate.parentOfItems = Ref<GameObject>(&items);
    plate.trash = Ref<GameObject>(b.bin);
    // Still null for a locked side plate at this point; the reference is replaced below once its
    // lock exists.
    plate.lockOfPlate = Ref<GameObject>(lock);
    if constexpr (std::is_base_of_v<DishPlate, PlateKind>)
        plate.defaultPlate = Ref<eng::Image>(obj.getComponent<eng::Image>());
    if constexpr (std::is_same_v<PlateKind, FishPlate>) plate.plateImage = s.altLook;
    if constexpr (std::is_base_of_v<SidePlate, PlateKind>) plate.unlockImage = s.altLook;
    plate.nameOfItem = s.ingredient;
    plate.unlockedNumber = index;
    plate.isLocked = index > 0;
    plate.isClickable = true;
    if constexpr (kSide) {
        if (index > 0) {
            lock = placeLock();  // over the plate
            plate.lockOfPlate = Ref<GameObject>(lock);
        }
    } else {
        // Hiding the slot hides the plate inside it while the lock, a sibling, stays visible. With
        // step 0 the slot is active; with step 1 only the lock shows.
        slot.setActive(index == 0);
    }
    platesOf<PlateKind>(*b.plates).push_back(Ref<PlateKind>(&plate));
}

// ---------------------------------------------------------------- trays of raw food

template <class Kind>
void placeTray(Builder& b, const Station& s, GameObject& parent) {
    // Picture names are formed from the row, so the pictures must follow the suffix scheme. For a
    // food stem of patty the first set is patty_raw, patty_cooked, patty_burnt, and the first
    // upgrade is patty_raw_1, patty_cooked_1, patty_burnt_1.
    const std::string& stem = s.food;
    const Sprites level0{stem + "_raw", stem + "_cooked", stem + "_burnt"};
    // The index means something else in these two lists than in level0: there it is the cooking
    // state, here it is the plain picture followed by its _1 and _2 variants.
    const Sprites tray{s.look, s.look + "_1", s.look + "_2"};
    const Sprites plated{s.plated, s.plated + "_1", s.plated + "_2"};
    auto& obj = sprite(parent, s.name, tray[0], s.at, true);
    obj.tag = s.tag;
    obj.addComponent<ItemAnimation>();
    // Laid over the raw picture at the same point, and made transparent rather than inactive so
    // that raising its alpha is enough to show it.
    auto& cooked = sprite(obj, "Cooked", level0[1], s.at);
    cooked.getComponent<eng::Image>()->color.a = 0;  // the stove fades it in
    auto& item = obj.addComponent<Kind>();
    item.cookingItemManager = Ref<CookingItemManager>(b.trays);
    item.trashObject = Ref<GameObject>(b.bin);
    item.nameOfItem = s.ingredient;
    item.idOfItem = s.ingredient;
    // The working set starts as a copy of the level 0 pictures; the separate lists below hold the
    // choices for each upgrade.
    item.imagesTransforamtion = level0;
    item.Upgraded0mages = level0;
    item.Upgraded1Images = {stem + "_raw_1", stem + "_cooked_1", stem + "_burnt_1"};
    item.upgraded2Images = {stem + "_raw_2", stem + "_cooked_2", stem + "_burnt_2"};
    item.cookingItemRawImages = tray;
    item.cookingItemPlate = plated;
    item.plateCookingItemImage = plated[0];
    if constexpr (std::is_same_v<Kind, Jalaibi>) item.sheeraBowl = s.itemLook;
    b.trays->cookingItems.push_back(Ref<CookingItem>(&item));
}

// ---------------------------------------------------------------- add-ons

// An add-on tray starts hidden; a level's unlock items show it.
template <class Kind>
void placeAddOn(Builder& b, const Station& s, GameObject& parent) {
    // Three lists of three names, with d choosing the list and o the place in it. For a stem of
    // onion, byDish[1][2] is plated_onion_d1_o2. List d goes to the add-on's upgrade d plate
    // images below.
    Sprites byDish[3];
    for (int d = 0; d < 3; ++d)
        for (int o = 0; o < 3; ++o)
            byDish[d].push_back("plated_" + s.stem + "_d" + std::to_string(d) + "_o" + std::to_string(o));
    const Sprites raw{"tray_" + s.stem, "tray_" + s.stem + "_1", "tray_" + s.stem + "_2"};
    auto& obj = sprite(parent, s.name, raw[0], s.at, true);
    obj.tag = s.tag;
    obj.addComponent<ItemAnimation>();
    auto& effect = anchor(obj, "UnlockEffect", s.at);
    effect.addComponent<eng::ParticleBurst>().playOnEnable = true;
    // The burst plays when its object is enabled, so it is switched off here separately from the
    // tray; showing the tray alone then does not set it off.
    effect.setActive(false);
    obj.setActive(false);

    auto& a = obj.addComponent<Kind>();
    // Applies to add-ons that are cut; their row must carry a CutterRow, or rowOf throws. The
    // three cutFrames sets go to the three cut animations in order.
    if constexpr (std::is_base_of_v<CuttingAddOn, Kind>) {
        const auto& cut = rowOf<machines::CutterRow>(s);
        a.cutAnimation1 = cut.cutFrames[0];
        a.cutAnimation2 = cut.cutFrames[1];
        a.cutAnimation3 = cut.cutFrames[2];
        a.onionCutInPlate = cut.portionLooks;
        // The first portion look is the starting one. An empty list is allowed and leaves
        // onionInPlate at its default.
        if (!cut.portionLooks.empty()) a.onionInPlate = cut.portionLooks.front();
        // Its second child, after the unlock effect.
        if (a.cutter().framesOnSecondChild && !cut.cutFrames[0].empty())
            sprite(obj, "Cutting", cut.cutFrames[0].back(), s.at + cut.framesOffset);
        if (!cut.sidePlates.empty()) {
            // The group of side plates is looked up as in parentOf: its Group row must be above
            // this one, or the build stops. What is stored is the group object itself, so its
            // plates may be added to it by later rows.
            auto it = b.groups.find(cut.sidePlates);
            if (it == b.groups.end())
                throw std::runtime_error("kitchen row " + s.name + ": no group " + cut.sidePlates + " above it");
            a.onionPlatesForUnlock.emplace_back(it->second);
        }
    }
    a.nameOfItem = s.ingredient;
    a.idOfItem = s.ingredient;
    a.unlockParticles = Ref<GameObject>(&effect);
    // Sorts the add-on into one of three families, each with its own manager, list and member
    // names but the same pictures. A kind from none of them stops at the static_assert. The plate
    // image starts as the first entry of list 0.
    if constexpr (std::is_base_of_v<Vegitables, Kind>) {
        a.vegitableManager = Ref<VegitableManager>(b.vegitables);
        a.vegiUpgrade0PlateImage = byDish[0];
        a.vegiUpgrade1PlateImage = byDish[1];
        a.vegiUpgrade2PlateImage = byDish[2];
        a.vegiRawImage = raw;
        a.vegiPlateImage = byDish[0][0];
        b.vegitables->vegitables.push_back(Ref<Vegitables>(&a));
    } else if constexpr (std::is_base_of_v<Sauce, Kind>) {
        a.sauceManager = Ref<SauceManager>(b.sauces);
        a.sauceUpgrade0PlateImage = byDish[0];
        a.sauceUpgrade1PlateImage = byDish[1];
        a.sauceUpgrade2PlateImage = byDish[2];
        a.sauceRawImage = raw;
        a.saucePlateImage = byDish[0][0];
        b.sauces->sauces.push_back(Ref<Sauce>(&a));
    } else {
        static_assert(std::is_base_of_v<Sweets, Kind>);
        a.sweetManager = Ref<SweetManager>(b.sweets);
        a.sweetUpgrade0PlateImage = byDish[0];
        a.sweetUpgrade1PlateImage = byDish[1];
        a.sweetUpgrade2PlateImage = byDish[2];
        a.sweetRawImage = raw;
        a.sweetPlateImage = byDish[0][0];
        b.sweets->sweets.push_back(Ref<Sweets>(&a));
    }
    if constexpr (std::is_base_of_v<MixingAddOn, Kind>) {
        // The mandi sauce copies at once and may do without a mixer.
        if (const auto* mix = std::get_if<machines::MixerRow>(&s.machine)) {
            a.mixAnimation1 = mix->sets[0];
            a.mixAnimation2 = mix->sets[1];
            a.mixAnimation3 = mix->sets[2];
            // Frame 1 of the first set is the sauce and frame 2 the tool. A shorter set falls back
            // to the tray picture: with two frames the sauce uses its own picture and the tool
            // uses raw[0].
            const Sprites& first = mix->sets[0];
            auto& sauce = sprite(obj, "MixSauce", first.size() > 1 ? first[1] : raw[0], s.at);
            auto* sauceImg = sauce.getComponent<eng::Image>();
            sauceImg->color.a = 0;  // fades in while mixing
            a.mixSauce = Ref<eng::Image>(sauceImg);
            auto& tool = sprite(obj, "Mixer", first.size() > 2 ? first[2] : raw[0], s.at + mix->mixerOffset);
            tool.addComponent<ItemAnimation>();
            tool.setActive(false);
            a.mixer = Ref<GameObject>(&tool);
        }
    }
}

// ---------------------------------------------------------------- buns

template <class Kind>
void placeBun(Builder& b, const Station& s, GameObject& parent) {
    auto& obj = sprite(parent, s.name, s.look, s.at, true);
    obj.addComponent<ItemAnimation>();
    auto& bun = obj.addComponent<Kind>();
    bun.bunManager = Ref<BunManager>(b.buns);
    // Asking for the layer creates it if no row has yet, so an OnTheWay row has to come above the
    // first bun row.
    bun.parent = Ref<GameObject>(&b.onTheWay());
    bun.bunImages = s.itemLook;
    // For a bun the frames field holds the upgraded pictures, while itemLook holds the basic ones.
    bun.upgradedBunImage = s.frames;
    bun.isClickable = true;
    b.buns->buns.push_back(Ref<Bun>(&bun));
}

// ---------------------------------------------------------------- holders

template <class Slot>
void placeHolderRow(Builder& b, const Station& s, GameObject& parent) {
    // Makes the slots of one row and appends them to the list for their type. Two rows of the same
    // kind thus fill one list in table order, which is also the order the bowl openers copy.
    // Regional lists are reached through indianHolders(), which makes the manager when needed.
    auto slots = machines::placeHolders<Slot>(parent, rowOf<machines::HolderRow>(s));
    auto append = [&](auto& list) { list.insert(list.end(), slots.begin(), slots.end()); };
    if constexpr (std::is_same_v<Slot, CakeHolder>) append(b.desserts->cakeHolders);
    else if constexpr (std::is_same_v<Slot, PieHolder>) append(b.desserts->pieHolders);
    else if constexpr (std::is_same_v<Slot, FriesHolder>) append(b.friesHolders().friesHolders);
    else if constexpr (std::is_same_v<Slot, GlassHolder_Soda>) append(b.glasses->sodaGlassHolders);
    else if constexpr (std::is_same_v<Slot, NanHolder>) append(b.indianHolders().nanHolder);
    else if constexpr (std::is_same_v<Slot, GolGappyHolder>) append(b.indianHolders().golGappyHolders);
    else if constexpr (std::is_same_v<Slot, HummusHolder>) append(b.indianHolders().hummusHolder);
    else if constexpr (std::is_same_v<Slot, SweetStrawberryHolder>) append(b.indianHolders().sweetStrawberryHolder);
    else if constexpr (std::is_same_v<Slot, CoffeeHolder>) append(b.indianHolders().holder_Coffee);
    else if constexpr (std::is_same_v<Slot, ThaiJuiceHolder>) append(b.indianHolders().holder_ThaiJuice);
    else if constexpr (std::is_same_v<Slot, GlassHolder_SugerCane>) append(b.indianHolders().holder_SugerCanes);
    else {
        static_assert(std::is_same_v<Slot, GlassHolder_Lassi>);
        append(b.indianHolders().glassHolder_Lassi);
    }
}

// The bowls of the hummus and sweet strawberry makers open from the maker's batch count.
template <class Opener>
void placeBowlOpener(Builder& b, const Station& s, GameObject& parent) {
    // Copies the bowls that exist at this moment, in list order. The holder row must therefore
    // stand above the opener row; bowls placed later are not added to it, and with none placed its
    // list stays empty.
    auto& opener = parent.addChild(s.name).addComponent<Opener>();
    if constexpr (std::is_same_v<Opener, UnlockHummasHolder>) {
        for (auto& slot : b.indianHolders().hummusHolder) opener.hummerHolderOnTable.emplace_back(&slot->gameObject());
    } else {
        static_assert(std::is_same_v<Opener, UnlockSweetStrawberryHolder>);
        for (auto& slot : b.indianHolders().sweetStrawberryHolder)
            opener.sweetStrawberryHolderOnTable.emplace_back(&slot->gameObject());
    }
}

// The fryer's smoke by the fries cutter, shown from the level that opens the fries.
void placeFriesSmoke(Builder&, const Station& s, GameObject& parent) {
    // The component sits on an active holder and the smoke is a child, so hiding the smoke does
    // not switch off the component that refers to it.
    auto& holder = parent.addChild(s.name);
    auto& smoke = sprite(holder, "Smoke", s.look, s.at);
    smoke.setActive(false);
    holder.addComponent<CheckForFries>().smok = Ref<GameObject>(&smoke);
}

// ---------------------------------------------------------------- makers

template <class Maker, class Item>
void placeMakerRow(Builder& b, const Station& s, GameObject& parent) {
    // Cake and pie makers belong to the dessert manager and the GameManager, so for them holders
    // stays null and no regional manager is created just by placing them.
    constexpr bool kHeldByIndian = !std::is_same_v<Maker, CakeMaker> && !std::is_same_v<Maker, PieMaker>;
    IndianDishesHolderManager* holders = kHeldByIndian ? &b.indianHolders() : nullptr;
    auto& m = machines::placeMaker<Maker, Item>(parent, rowOf<machines::MakerRow>(s), b.gm, holders);
    // The maker's item object carries the Item component; the manager is given that component, not
    // the object. The word template is needed because the type of m depends on the template
    // arguments.
    Item* item = m.item->template getComponent<Item>();
    // Registers the maker and its item with whoever uses them. Each reference holds one maker, so
    // a second row of the same kind would replace the first in these references. The hummus and
    // sweet strawberry makers are also set on the GameManager.
    if constexpr (std::is_same_v<Maker, CakeMaker>) {
        b.desserts->cake = Ref<Cake>(item);
        b.gm.cakeMaker = Ref<CakeMaker>(&m);
    } else if constexpr (std::is_same_v<Maker, PieMaker>) {
        b.desserts->pie = Ref<Pie>(item);
        b.gm.pieMaker = Ref<PieMaker>(&m);
    } else if constexpr (std::is_same_v<Maker, Tandoor>) {
        holders->tandoor = Ref<Tandoor>(&m);
        holders->nan = Ref<Nan>(item);
    } else if constexpr (std::is_same_v<Maker, GolGappyMaker>) {
        holders->golGappyMaker = Ref<GolGappyMaker>(&m);
        holders->golGappy_Script = Ref<GolGappy>(item);
    } else if constexpr (std::is_same_v<Maker, HummusMaking>) {
        holders->hummus = Ref<HummusMaking>(&m);
        holders->hummusInts = Ref<Hummus>(item);
        b.gm.hummuseMaker = Ref<HummusMaking>(&m);
    } else {
        static_assert(std::is_same_v<Maker, SweetStrawberryMaking>);
        holders->sweetStrawberry = Ref<SweetStrawberryMaking>(&m);
        holders->sweetStrawberryInts = Ref<SweetStrawberry>(item);
        b.gm.sweetStrawberryMaker = Ref<SweetStrawberryMaking>(&m);
    }
}

template <class Machine, class Drink>
void placePourRow(Builder& b, const Station& s, GameObject& parent) {
    // Fetched before the machine is made because the machine is handed the manager; afterwards the
    // manager gets the machine and the drink component found on its glass, so the two sides know
    // each other.
    auto& holders = b.indianHolders();
    auto& m = machines::placePouringMachine<Machine, Drink>(parent, rowOf<machines::PourRow>(s), holders);
    Drink* drink = m.glass->template getComponent<Drink>();
    if constexpr (std::is_same_v<Machine, CoffeeMachine>) {
        holders.sugerCoffeeMachine = Ref<CoffeeMachine>(&m);
        holders.coffeeCup = Ref<CoffeeCup>(drink);
    } else if constexpr (std::is_same_v<Machine, SugerCaneMachine>) {
        holders.sugerCaneMachine = Ref<SugerCaneMachine>(&m);
        holders.sugerCan_JuiceGlass = Ref<SugerCan_JuiceGlass>(drink);
    } else {
        static_assert(std::is_same_v<Machine, ThaiJuiceMachine>);
        holders.thaiJuiceMachine = Ref<ThaiJuiceMachine>(&m);
        holders.thaiJuiceGlass = Ref<ThaiJuiceGlass>(drink);
    }
}

// Uses the same PourRow data as the pouring machines but a placement function of its own, and
// registers the churn and its glass the same way.
void placeLassiChurn(Builder& b, const Station& s, GameObject& parent) {
    auto& holders = b.indianHolders();
    auto& m = machines::placeLassiChurn(parent, rowOf<machines::PourRow>(s), holders);
    holders.chatti_Lassi = Ref<Chatti_Lassi>(&m);
    holders.glass_Lassi = Ref<Glass_Lassi>(m.glass->getComponent<Glass_Lassi>());
}

// ---------------------------------------------------------------- the plain kinds

void placePicture(Builder&, const Station& s, GameObject& parent) { sprite(parent, s.name, s.look, s.at); }

// The group is itself placed through parentOf, so groups can nest as long as the outer one comes
// first. Repeating a name makes a second object, and rows after it go there while earlier rows
// stay in the first.
void placeGroup(Builder& b, const Station& s, GameObject& parent) { b.groups[s.name] = &parent.addChild(s.name); }

// A later Bin row would replace the pointer only for rows after it and for the dessert manager,
// which reads it once the rows are done.
void placeBin(Builder& b, const Station& s, GameObject& parent) { b.bin = &sprite(parent, s.name, s.look, s.at); }

void placeOnTheWay(Builder& b, const Station& s, GameObject& parent) {
    // This also triggers when the layer was made on demand by a bun or cup cake row above, because
    // what they were given would then differ from the layer of this row.
    if (b.loose) throw std::runtime_error("kitchen row " + s.name + ": a second OnTheWay layer");
    b.loose = &parent.addChild(s.name.empty() ? std::string("OnTheWay") : s.name);
}

void placeJug(Builder& b, const Station& s, GameObject& parent) {
    // The jug is given the glass manager, which buildKitchenFrom has made before the rows, so
    // glass holder rows may come before or after it.
    auto& jug = machines::placeJuiceStation(parent, rowOf<machines::JugRow>(s), b.gm, *b.glasses);
    b.gm.juicer = Ref<Juicer>(&jug);
}

void placeSoda(Builder& b, const Station& s, GameObject& parent) {
    auto& station = machines::placeSodaStation(parent, rowOf<machines::SodaRow>(s), b.gm);
    b.gm.juicer_Soda_Mangaer = Ref<Jicer_Soda_Manager>(&station);
}

void placeCupCakes(Builder& b, const Station& s, GameObject& parent) {
    // A copy, not a reference, because the table is const and the name may have to be filled in
    // from the station row.
    auto row = rowOf<machines::CupCakeRow>(s);
    if (row.name.empty()) row.name = s.name;
    auto& tray = machines::placeCupCakeTray(parent, row, b.gm, b.onTheWay());
    b.gm.cupCakes = Ref<CupCakes>(&tray);
}

using Placer = void (*)(Builder&, const Station&, GameObject&);

// Table from the kind written in a row to the function that places it. A function-local static is
// built once, on first use, and shared by isKitchenKind and buildKitchenFrom, so both agree on
// what is known. The string_view keys are safe to keep because they point at string literals.
const std::map<std::string_view, Placer>& placers() {
    static const std::map<std::string_view, Placer> table = [] {
        std::map<std::string_view, Placer> t{
            {"Picture", &placePicture},
            {"Group", &placeGroup},
            {"Bin", &placeBin},
            {"OnTheWay", &placeOnTheWay},
            {"Juicer", &placeJug},
            {"CupCakes", &placeCupCakes},
            {"Jicer_Soda_Manager", &placeSoda},
            {"UnlockHummasHolder", &placeBowlOpener<UnlockHummasHolder>},
            {"CheckForFries", &placeFriesSmoke},
            {"UnlockSweetStrawberryHolder", &placeBowlOpener<UnlockSweetStrawberryHolder>},
            {"PattyBun", &placeBun<PattyBun>},
            {"SausagesBun", &placeBun<SausagesBun>},
            {"CakeMaker", &placeMakerRow<CakeMaker, Cake>},
            {"PieMaker", &placeMakerRow<PieMaker, Pie>},
            {"Tandoor", &placeMakerRow<Tandoor, Nan>},
            {"GolGappyMaker", &placeMakerRow<GolGappyMaker, GolGappy>},
            {"HummusMaking", &placeMakerRow<HummusMaking, Hummus>},
            {"SweetStrawberryMaking", &placeMakerRow<SweetStrawberryMaking, SweetStrawberry>},
            {"CoffeeMachine", &placePourRow<CoffeeMachine, CoffeeCup>},
            {"SugerCaneMachine", &placePourRow<SugerCaneMachine, SugerCan_JuiceGlass>},
            {"ThaiJuiceMachine", &placePourRow<ThaiJuiceMachine, ThaiJuiceGlass>},
            {"Chatti_Lassi", &placeLassiChurn},
            {"PooriPlate", &placePlate<PooriPlate>},
            {"PrathaPlate", &placePlate<PrathaPlate>},
            {"SheeraPlate", &placePlate<SheeraPlate>},
            {"OnionPlate", &placePlate<OnionPlate>},
            {"FriesPlate", &placePlate<FriesPlate>},
            {"AdOn3_4", &placeAddOn<AdOn3_4>},
            {"AdOn4_2", &placeAddOn<AdOn4_2>},
            {"AdOn4_3", &placeAddOn<AdOn4_3>},
            {"AdOn4_4", &placeAddOn<AdOn4_4>},
        };
// The list macros call the row macro once per type, and #Kind turns the type name into the key, so
// a type added to such a list becomes placeable by that name. emplace keeps an existing entry, so
// a kind already written out above would keep its placer.
#define SK_STOVE_ROW(Kind) t.emplace(#Kind, &placeStove<Kind>);
        SK_CROSS_FADE_STOVES(SK_STOVE_ROW)
        SK_SPRITE_STOVES(SK_STOVE_ROW)
#undef SK_STOVE_ROW
#define SK_PLATE_ROW(Kind) t.emplace(#Kind, &placePlate<Kind>);
        SK_DISH_PLATE_KINDS(SK_PLATE_ROW)
        SK_TWO_PART_PLATES(SK_PLATE_ROW)
#undef SK_PLATE_ROW
#define SK_TRAY_ROW(Kind) t.emplace(#Kind, &placeTray<Kind>);
        SK_COOKING_ITEM_KINDS(SK_TRAY_ROW)
#undef SK_TRAY_ROW
#define SK_ADD_ON_ROW(Kind, Base) t.emplace(#Kind, &placeAddOn<Kind>);
        SK_PLAIN_ADD_ONS(SK_ADD_ON_ROW)
#undef SK_ADD_ON_ROW
#define SK_HOLDER_ROW(Kind) t.emplace(#Kind, &placeHolderRow<Kind>);
        SK_HOLDER_ROW(CakeHolder)
        SK_HOLDER_ROW(PieHolder)
        SK_HOLDER_ROW(NanHolder)
        SK_HOLDER_ROW(GolGappyHolder)
        SK_HOLDER_ROW(HummusHolder)
        SK_HOLDER_ROW(SweetStrawberryHolder)
        SK_HOLDER_ROW(FriesHolder)
        SK_HOLDER_ROW(CoffeeHolder)
        SK_HOLDER_ROW(ThaiJuiceHolder)
        SK_HOLDER_ROW(GlassHolder_SugerCane)
        SK_HOLDER_ROW(GlassHolder_Lassi)
        SK_HOLDER_ROW(GlassHolder_Soda)
#undef SK_HOLDER_ROW
        return t;
    }();
    return table;
}

// The object a table names: a row's own object, or one a row made (e.g. "JuiceGlass1").
GameObject* named(GameObject& root, const std::string& name) {
    // An empty name gives null without an error, so a tutorial entry can be left blank and still
    // hold its position in the list. A name that is given but not found is treated as a mistake in
    // the table.
    if (name.empty()) return nullptr;
    GameObject* o = root.findDeep(name);
    if (!o) throw std::runtime_error("kitchen table names " + name + ", which no row makes");
    return o;
}

}  // namespace

// Asks the same table the build uses, so a kind that passes here is not rejected as unknown there.
// The row can still fail for other reasons, such as a missing group.
bool isKitchenKind(std::string_view kind) { return placers().count(kind) > 0; }

const kitchen_table::KitchenTable& kitchenTable(int restaurant) {
    switch (restaurant) {
        case 0: return restaurant0Kitchen();
        case 1: return restaurant1Kitchen();
        case 2: return restaurant2Kitchen();
        case 3: return restaurant3Kitchen();
        case 4: return restaurant4Kitchen();
        case 5: return restaurant5Kitchen();
        default: {
            // The result is returned by reference, so the empty table must outlive the call; hence
            // the static. buildKitchenFrom returns at once for it, which makes an unknown
            // restaurant number an empty kitchen rather than an error.
            static const kitchen_table::KitchenTable none;
            return none;
        }
    }
}

void buildKitchen(eng::Scene& scene, eng::GameObject& kitchenRoot, GameManager& gm, int restaurant) {
    (void)scene;
    buildKitchenFrom(kitchenTable(restaurant), kitchenRoot, gm);
}

void buildKitchenFrom(const kitchen_table::KitchenTable& table, eng::GameObject& root, GameManager& gm) {
    // Leaves before anything is made: no Managers object appears, and the GameManager keeps its
    // previous references and lists.
    if (table.stations.empty()) return;
    // Only the three references are given; the pointers start as null and the group map empty, so
    // nothing carries over from an earlier build.
    Builder b{root, gm, table.looks};
    b.managers = &root.addChild("Managers");
    b.stoves = &manager<StoveManager>(*b.managers, "StoveManager", gm);
    b.plates = &manager<PlateManager>(*b.managers, "PlateManager", gm);
    b.trays = &manager<CookingItemManager>(*b.managers, "CookingItemManager", gm);
    b.vegitables = &manager<VegitableManager>(*b.managers, "VegitableManager", gm);
    b.sauces = &manager<SauceManager>(*b.managers, "SauceManager", gm);
    b.sweets = &manager<SweetManager>(*b.managers, "SweetManager", gm);
    b.buns = &manager<BunManager>(*b.managers, "BunManager", gm);
    b.desserts = &manager<DessertHolderManager>(*b.managers, "DessertHolderManager", gm);
    b.glasses = &manager<GlassHolderManager>(*b.managers, "GlassHolderManager", gm);

    // Rows are placed strictly in table order, and that order carries meaning: groups before their
    // members, the bin before plates and trays, bowls before their opener. It also sets the order
    // of siblings under one parent.
    for (const Station& s : table.stations) {
        auto it = placers().find(s.kind);
        // Like the other errors here, this ends the build partway. Objects of the rows already
        // placed stay under the root, as nothing is rolled back.
        if (it == placers().end()) throw std::runtime_error("kitchen row " + s.name + ": unknown kind " + s.kind);
        it->second(b, s, b.parentOf(s));
    }
    // Set after the loop, so for desserts the Bin row may stand at any place in the table. In a
    // table without one the reference is made from null.
    b.desserts->trash = Ref<GameObject>(b.bin);

    // The GameManager gets these managers once the rows have been placed without an error, so a
    // throw in the loop leaves these references untouched.
    gm.dessertHolderManager = Ref<DessertHolderManager>(b.desserts);
    gm.glassHolderManager = Ref<GlassHolderManager>(b.glasses);
    gm.stoveManager = Ref<StoveManager>(b.stoves);
    gm.plateManager = Ref<PlateManager>(b.plates);
    gm.cookingItemManager = Ref<CookingItemManager>(b.trays);
    gm.vegitableManager = Ref<VegitableManager>(b.vegitables);
    gm.sauceManager = Ref<SauceManager>(b.sauces);
    gm.sweetManager = Ref<SweetManager>(b.sweets);

    // Cleared first so that a second build with the same GameManager does not keep objects of the
    // previous kitchen. The new list follows the order of the table.
    gm.unlockItemsbyLevel.clear();
    for (const auto& name : table.unlockItems) {
        GameObject* o = named(root, name);
        // Hidden here whatever state its placer left it in; add-ons are hidden already, but a
        // listed group or plate would otherwise be in view from the start.
        o->setActive(false);
        gm.unlockItemsbyLevel.emplace_back(o);
    }
    gm.objectsForTutorial.clear();
    // Resolved after the rows, so the list can name objects that a row made inside itself. Unlike
    // the unlock items, these keep their current visibility.
    for (const auto& name : table.tutorialObjects) gm.objectsForTutorial.emplace_back(named(root, name));
}
