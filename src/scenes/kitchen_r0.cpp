// The kitchen of the first restaurant: patty burgers and fish buns.
//
// Layout (design space, the kitchen owns y >= kKitchenTop). The burger station is on the
// left, the fish station on the right, mirrored, so each dish reads bottom to top: the raw
// tray, its add-ons and its bun on the worktop, the stoves above them, the plates on the shelf
// by the service counter where the customers wait. The cake maker and its cakes share the
// middle with the bin; the cupcake tray stands at the left edge, the juice jug and its glasses
// at the right edge.
//
//            plates  [P1][P2][P3]    CAKE MAKER    [F1][F2][F3]     jug
//    cupcake stoves  [S1][S2][S3]   cake cake cake [S1][S2][S3]   glass x3
//            trays   patty tomato ketchup bun  BIN  bun sauce lettuce fish
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "kitchen/serving/bun.h"
#include "kitchen/serving/dessert_holder_manager.h"
#include "kitchen/serving/dish_plate.h"
#include "kitchen/serving/glass_holder_manager.h"
#include "kitchen/serving/plain_add_ons.h"
#include "kitchen/serving/plate_manager.h"
#include "kitchen/serving/sauce_manager.h"
#include "kitchen/serving/sweet_manager.h"
#include "kitchen/serving/vegitable_manager.h"
#include "kitchen/stations/batch_maker.h"
#include "kitchen/stations/cooking_item_manager.h"
#include "kitchen/stations/cup_cakes.h"
#include "kitchen/stations/juicer.h"
#include "kitchen/stations/cross_fade_stove.h"
#include "kitchen/stations/item_animation.h"
#include "kitchen/stations/stove_manager.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "scenes/kitchen_builder.h"
#include "scenes/kitchen_machines.h"
#include "scenes/scene_parts.h"

namespace {

using eng::GameObject;
using eng::Ref;
using eng::Vec2;
using Sprites = std::vector<std::string>;
using scene_parts::anchor;
using scene_parts::sprite;

// ---- design-time values of this kitchen
constexpr int kStations = 3;  // stoves and plates of each dish; two open by upgrades
constexpr float kPattyX[kStations] = {190, 320, 450};
constexpr float kFishX[kStations] = {830, 960, 1090};
constexpr float kPlateY = 425;
constexpr float kStoveY = 548;
constexpr float kTrayY = 662;
constexpr Vec2 kPattyTray{150, kTrayY}, kTomato{275, kTrayY}, kKetchup{385, kTrayY};
constexpr Vec2 kFishTray{1130, kTrayY}, kLettuce{1005, kTrayY}, kFishSauce{895, kTrayY};
constexpr Vec2 kPattyBun{495, kTrayY}, kSausageBun{785, kTrayY}, kBin{640, 664};

// The machines: one row of values each (kitchen_machines.h).
const machines::MakerRow kCakeMakerRow{
    "CakeMaker", {640, 440}, {"cake_maker", "cake_maker_1", "cake_maker_2"},
    {{{"cake_cut_1", "cake_cut_2", "cake_cut_3"},
      {"cake_cut_1", "cake_cut_2", "cake_cut_3", "cake_cut_4", "cake_cut_5", "cake_cut_6"},
      {"cake_cut_1", "cake_cut_2", "cake_cut_3", "cake_cut_4", "cake_cut_5", "cake_cut_6", "cake_cut_7",
       "cake_cut_8", "cake_cut_9"}}},
    {}, {"served_cake", "served_cake_1", "served_cake_2"}, {0, 10}, {}, {}, true, {}};
const machines::HolderRow kCakeHolderRow{"CakeHolder", {{586, 548}, {640, 548}, {694, 548}}, "cake_holder",
                                         "cake_holder_lock", 1, {0, -34}, 1.f, 0.15f};
const machines::JugRow kJugRow{{1238, 392},
                               {"juice_jug", "juice_jug_1", "juice_jug_2"},
                               {"juice_stream", "juice_stream_1", "juice_stream_2"},
                               {"juice_glass", "juice_glass_1", "juice_glass_2"},
                               {"juice_glass_fill", "juice_glass_fill_1", "juice_glass_fill_2"},
                               {{1240, 472}, {1240, 562}, {1240, 652}},
                               {-38, -50},
                               {26, 14},
                               {"machine_gauge_frame", "machine_gauge_fill", {-40, -26}}};
const machines::CupCakeRow kCupCakeRow{"CupCakeTray", {48, 548}, "cupcake_tray"};
constexpr Vec2 kGaugeOffset{44, -44};
constexpr Vec2 kSmokeOffset{0, -34};
constexpr float kGaugeRestScale = 0.7f;

const Sprites kGaugeFrames{"gauge_cook_frame", "gauge_burn_frame"};
const Sprites kGaugeFills{"gauge_cook_fill", "gauge_burn_fill"};

struct FoodLooks {
    Sprites level0, level1, level2;  // raw, cooked, burnt
    Sprites tray;                    // by upgrade level
    Sprites plated;                  // by upgrade level
};
FoodLooks foodLooks(const std::string& stem, const std::string& trayStem, const std::string& plated) {
    FoodLooks f;
    f.level0 = {stem + "_raw", stem + "_cooked", stem + "_burnt"};
    f.level1 = {stem + "_raw_1", stem + "_cooked_1", stem + "_burnt_1"};
    f.level2 = {stem + "_raw_2", stem + "_cooked_2", stem + "_burnt_2"};
    f.tray = {trayStem, trayStem + "_1", trayStem + "_2"};
    f.plated = {plated, plated + "_1", plated + "_2"};
    return f;
}

struct Kitchen {
    GameObject& root;
    GameManager& gm;
    StoveManager* stoves = nullptr;
    PlateManager* plates = nullptr;
    CookingItemManager* trays = nullptr;
    VegitableManager* vegitables = nullptr;
    SauceManager* sauces = nullptr;
    SweetManager* sweets = nullptr;
    BunManager* buns = nullptr;
    GameObject* bin = nullptr;
    GameObject* loose = nullptr;  // where bun copies wait for a plate
};

template <class StoveKind>
StoveKind& buildStove(Kitchen& k, GameObject& parent, const std::string& name, Vec2 at, int index,
                      const std::string& look) {
    auto& obj = sprite(parent, name, look, at, true);
    auto& stove = obj.addComponent<StoveKind>();
    stove.stoveManager = Ref<StoveManager>(k.stoves);
    // The first stove of each dish is open; the other two open with the stove upgrades.
    stove.unlockedNumber = index;
    stove.isLocked = index > 0;
    stove.isFree = index == 0;
    stove.counterImages = kGaugeFrames;
    stove.counterChildImages = kGaugeFills;
    stove.scaleOfItem = 1;
    stove.positionOfItem = Ref<GameObject>(&anchor(obj, "ItemAt", at));
    for (int s = 0; s < 2; ++s) {
        auto& smoke = sprite(obj, s == 0 ? "SmokeCooking" : "SmokeBurnt",
                             s == 0 ? "smoke_cooking" : "smoke_burnt", at + kSmokeOffset);
        smoke.setActive(false);
        stove.smoke.push_back(Ref<GameObject>(&smoke));
    }
    auto& timer = sprite(obj, "Timer", kGaugeFrames[0], at + kGaugeOffset);
    auto& fill = sprite(timer, "Fill", kGaugeFills[0], at + kGaugeOffset);
    auto* fillImg = fill.getComponent<eng::Image>();
    fillImg->fillMethod = eng::FillMethod::Radial360;
    fillImg->fillAmount = 0;
    timer.localScale = {kGaugeRestScale, kGaugeRestScale};
    timer.setActive(false);
    stove.timer = Ref<GameObject>(&timer);
    auto& lock = sprite(obj, "Lock", "stove_lock", at);
    lock.setActive(stove.isLocked);
    stove.lockOfStove = Ref<GameObject>(&lock);
    return stove;
}

template <class PlateKind>
PlateKind& buildPlate(Kitchen& k, GameObject& parent, const std::string& stem, int index, Vec2 at,
                      const std::string& look, const std::string& ingredient) {
    const std::string n = std::to_string(index + 1);
    auto& home = anchor(parent, stem + "Home" + n, at);
    GameObject* lock = nullptr;
    if (index > 0) lock = &sprite(parent, stem + "Lock" + n, "plate_lock", at);
    auto& slot = anchor(parent, stem + "Slot" + n, at);
    auto& obj = sprite(slot, stem + n, look, at, true);
    obj.addComponent<ItemAnimation>();
    auto& items = anchor(obj, "Items", at);
    auto& itemsAt = anchor(obj, "ItemsAt", at + Vec2{0, -8});
    auto& plate = obj.addComponent<PlateKind>();
    plate.plateManager = Ref<PlateManager>(k.plates);
    plate.originalPosition = Ref<GameObject>(&home);
    plate.positionOfItems = Ref<GameObject>(&itemsAt);
    plate.parentOfItems = Ref<GameObject>(&items);
    plate.trash = Ref<GameObject>(k.bin);
    plate.lockOfPlate = Ref<GameObject>(lock);
    plate.defaultPlate = Ref<eng::Image>(obj.getComponent<eng::Image>());
    plate.nameOfItem = ingredient;
    plate.unlockedNumber = index;
    plate.isLocked = index > 0;
    plate.isClickable = true;
    // A locked plate waits hidden in its slot; its lock shows where it will be.
    slot.setActive(index == 0);
    return plate;
}

template <class Kind>
Kind& buildTray(Kitchen& k, GameObject& parent, const std::string& name, Vec2 at,
                const FoodLooks& looks, const std::string& ingredient) {
    auto& obj = sprite(parent, name, looks.tray[0], at, true);
    obj.addComponent<ItemAnimation>();
    auto& cooked = sprite(obj, "Cooked", looks.level0[1], at);
    cooked.getComponent<eng::Image>()->color.a = 0;  // the stove fades it in
    auto& tray = obj.addComponent<Kind>();
    tray.cookingItemManager = Ref<CookingItemManager>(k.trays);
    tray.trashObject = Ref<GameObject>(k.bin);
    tray.nameOfItem = ingredient;
    tray.idOfItem = ingredient;
    tray.imagesTransforamtion = looks.level0;
    tray.Upgraded0mages = looks.level0;
    tray.Upgraded1Images = looks.level1;
    tray.upgraded2Images = looks.level2;
    tray.cookingItemRawImages = looks.tray;
    tray.cookingItemPlate = looks.plated;
    tray.plateCookingItemImage = looks.plated[0];
    k.trays->cookingItems.push_back(Ref<CookingItem>(&tray));
    return tray;
}

// The plate looks of an add-on: [dish level][own level].
struct AddOnLooks {
    Sprites byDish[3];
    Sprites tray;
};
AddOnLooks addOnLooks(const std::string& stem) {
    AddOnLooks a;
    for (int d = 0; d < 3; ++d)
        for (int o = 0; o < 3; ++o)
            a.byDish[d].push_back("plated_" + stem + "_d" + std::to_string(d) + "_o" + std::to_string(o));
    a.tray = {"tray_" + stem, "tray_" + stem + "_1", "tray_" + stem + "_2"};
    return a;
}

GameObject& addOnTray(GameObject& parent, const std::string& name, Vec2 at, const AddOnLooks& looks) {
    auto& obj = sprite(parent, name, looks.tray[0], at, true);
    obj.addComponent<ItemAnimation>();
    auto& effect = anchor(obj, "UnlockEffect", at);
    auto& burst = effect.addComponent<eng::ParticleBurst>();
    burst.playOnEnable = true;
    effect.setActive(false);
    // Shown once a level opens it (the level table's unlock items).
    obj.setActive(false);
    return obj;
}

template <class Kind>
Kind& buildVegitable(Kitchen& k, GameObject& parent, const std::string& name, Vec2 at,
                     const std::string& stem, const std::string& ingredient) {
    const auto looks = addOnLooks(stem);
    auto& obj = addOnTray(parent, name, at, looks);
    auto& v = obj.addComponent<Kind>();
    v.vegitableManager = Ref<VegitableManager>(k.vegitables);
    v.nameOfItem = ingredient;
    v.idOfItem = ingredient;
    v.unlockParticles = Ref<GameObject>(obj.find("UnlockEffect"));
    v.vegiUpgrade0PlateImage = looks.byDish[0];
    v.vegiUpgrade1PlateImage = looks.byDish[1];
    v.vegiUpgrade2PlateImage = looks.byDish[2];
    v.vegiRawImage = looks.tray;
    v.vegiPlateImage = looks.byDish[0][0];
    k.vegitables->vegitables.push_back(Ref<Vegitables>(&v));
    return v;
}

template <class Kind>
Kind& buildSauce(Kitchen& k, GameObject& parent, const std::string& name, Vec2 at,
                 const std::string& stem, const std::string& ingredient) {
    const auto looks = addOnLooks(stem);
    auto& obj = addOnTray(parent, name, at, looks);
    auto& s = obj.addComponent<Kind>();
    s.sauceManager = Ref<SauceManager>(k.sauces);
    s.nameOfItem = ingredient;
    s.idOfItem = ingredient;
    s.unlockParticles = Ref<GameObject>(obj.find("UnlockEffect"));
    s.sauceUpgrade0PlateImage = looks.byDish[0];
    s.sauceUpgrade1PlateImage = looks.byDish[1];
    s.sauceUpgrade2PlateImage = looks.byDish[2];
    s.sauceRawImage = looks.tray;
    s.saucePlateImage = looks.byDish[0][0];
    k.sauces->sauces.push_back(Ref<Sauce>(&s));
    return s;
}

template <class Kind>
Kind& buildBun(Kitchen& k, GameObject& parent, const std::string& name, Vec2 at, const std::string& look,
               const std::string& bunLook, const Sprites& upgraded) {
    auto& obj = sprite(parent, name, look, at, true);
    obj.addComponent<ItemAnimation>();
    auto& bun = obj.addComponent<Kind>();
    bun.bunManager = Ref<BunManager>(k.buns);
    bun.parent = Ref<GameObject>(k.loose);
    bun.bunImages = bunLook;
    bun.upgradedBunImage = upgraded;
    bun.isClickable = true;
    k.buns->buns.push_back(Ref<Bun>(&bun));
    return bun;
}

template <class T>
T& manager(GameObject& parent, const std::string& name, GameManager& gm) {
    auto& obj = parent.addChild(name);
    auto& m = obj.addComponent<T>();
    m.gameManager = Ref<GameManager>(&gm);
    return m;
}

void buildRestaurant0(GameObject& root, GameManager& gm) {
    Kitchen k{root, gm};
    sprite(root, "Counter", "kitchen_counter", {640, 540});
    sprite(root, "BurgerShelf", "kitchen_shelf", {320, kPlateY});
    sprite(root, "FishShelf", "kitchen_shelf", {960, kPlateY});
    sprite(root, "BurgerWorktop", "kitchen_worktop", {320, kTrayY});
    sprite(root, "FishWorktop", "kitchen_worktop", {960, kTrayY});

    auto& managers = root.addChild("Managers");
    k.stoves = &manager<StoveManager>(managers, "StoveManager", gm);
    k.plates = &manager<PlateManager>(managers, "PlateManager", gm);
    k.trays = &manager<CookingItemManager>(managers, "CookingItemManager", gm);
    k.vegitables = &manager<VegitableManager>(managers, "VegitableManager", gm);
    k.sauces = &manager<SauceManager>(managers, "SauceManager", gm);
    k.sweets = &manager<SweetManager>(managers, "SweetManager", gm);
    k.buns = &manager<BunManager>(managers, "BunManager", gm);
    auto& desserts = manager<DessertHolderManager>(managers, "DessertHolderManager", gm);
    auto& glasses = manager<GlassHolderManager>(managers, "GlassHolderManager", gm);
    k.bin = &sprite(root, "Bin", "kitchen_bin", kBin);

    auto& stoves = root.addChild("Stoves");
    auto& plates = root.addChild("Plates");
    auto& trays = root.addChild("Trays");
    k.loose = &root.addChild("OnTheWay");

    PattyStove* firstPattyStove = nullptr;
    FishStove* firstFishStove = nullptr;
    for (int i = 0; i < kStations; ++i) {
        const std::string n = std::to_string(i + 1);
        auto& ps = buildStove<PattyStove>(k, stoves, "PattyStove" + n, {kPattyX[i], kStoveY}, i, "stove_grill");
        k.stoves->pattyStove.push_back(Ref<PattyStove>(&ps));
        auto& fs = buildStove<FishStove>(k, stoves, "FishStove" + n, {kFishX[i], kStoveY}, i, "stove_base");
        // The fryer shows once the stove is open.
        auto& fryer = sprite(fs.gameObject(), "Fryer", "stove_fryer", {kFishX[i], kStoveY});
        fryer.setSiblingIndex(0);
        fryer.setActive(i == 0);
        fs.byDelfaultStove = Ref<GameObject>(&fryer);
        k.stoves->fishStove.push_back(Ref<FishStove>(&fs));
        if (i == 0) firstPattyStove = &ps, firstFishStove = &fs;
    }

    PattyPlate* firstPattyPlate = nullptr;
    FishPlate* firstFishPlate = nullptr;
    for (int i = 0; i < kStations; ++i) {
        auto& pp = buildPlate<PattyPlate>(k, plates, "PattyPlate", i, {kPattyX[i], kPlateY}, "plate_burger", "V-T");
        k.plates->pattyPlates.push_back(Ref<PattyPlate>(&pp));
        auto& fp = buildPlate<FishPlate>(k, plates, "FishPlate", i, {kFishX[i], kPlateY}, "plate_fish", "V-P");
        fp.plateImage = "plate_fish_long";
        k.plates->fishPlates.push_back(Ref<FishPlate>(&fp));
        if (i == 0) firstPattyPlate = &pp, firstFishPlate = &fp;
    }

    auto& patty = buildTray<Patty>(k, trays, "PattyTray", kPattyTray,
                                   foodLooks("stove_patty", "tray_patty", "plated_burger"), "patty");
    auto& fish = buildTray<Fish>(k, trays, "FishTray", kFishTray,
                                 foodLooks("stove_fish", "tray_fish", "plated_hotdog"), "fish");

    // Add-on trays; their object names form the unlock keys.
    auto& tomato = buildVegitable<AdOn1>(k, trays, "TomatoSalad", kTomato, "tomato", "tomato_salad");
    auto& lettuce = buildVegitable<AdOn2>(k, trays, "LettuceSalad", kLettuce, "lettuce", "lettuce_salad");
    auto& ketchup = buildSauce<AdOn3>(k, trays, "Ketchup", kKetchup, "ketchup", "ketchup");
    auto& sauce = buildSauce<AdOn4>(k, trays, "FishSauce", kFishSauce, "fish_sauce", "fish_sauce");

    buildBun<PattyBun>(k, trays, "PattyBunTray", kPattyBun, "tray_patty_bun", "bun_patty",
                       {"bun_patty_1", "bun_patty_2", "bun_patty_3"});
    buildBun<SausagesBun>(k, trays, "SausageBunTray", kSausageBun, "tray_sausage_bun", "bun_sausage", {});

    // The cake maker and its cakes, the juice jug and its glasses: each station opens by a
    // level's unlock items. The cupcake tray opens the same way and checks it itself.
    auto& cakeStation = root.addChild("CakeStation");
    sprite(cakeStation, "CakeShelf", "cake_shelf", {640, 548});
    desserts.cakeHolders = machines::placeHolders<CakeHolder>(cakeStation, kCakeHolderRow);
    auto& cakeMaker = machines::placeMaker<CakeMaker, Cake>(cakeStation, kCakeMakerRow, gm);
    desserts.trash = Ref<GameObject>(k.bin);
    desserts.cake = Ref<Cake>(cakeMaker.item->getComponent<Cake>());
    cakeStation.setActive(false);
    auto& juiceStation = root.addChild("JuiceStation");
    sprite(juiceStation, "JuiceTable", "juice_table", {1240, 562});
    auto& jug = machines::placeJuiceStation(juiceStation, kJugRow, gm, glasses);
    juiceStation.setActive(false);
    auto& cupCakes = machines::placeCupCakeTray(root, kCupCakeRow, gm, *k.loose);
    cupCakes.gameObject().setActive(false);

    gm.dessertHolderManager = Ref<DessertHolderManager>(&desserts);
    gm.glassHolderManager = Ref<GlassHolderManager>(&glasses);
    gm.cakeMaker = Ref<CakeMaker>(&cakeMaker);
    gm.juicer = Ref<Juicer>(&jug);
    gm.cupCakes = Ref<CupCakes>(&cupCakes);
    gm.stoveManager = Ref<StoveManager>(k.stoves);
    gm.plateManager = Ref<PlateManager>(k.plates);
    gm.cookingItemManager = Ref<CookingItemManager>(k.trays);
    gm.vegitableManager = Ref<VegitableManager>(k.vegitables);
    gm.sauceManager = Ref<SauceManager>(k.sauces);
    gm.sweetManager = Ref<SweetManager>(k.sweets);

    // "Unlock Items" of the level table index this list.
    gm.unlockItemsbyLevel = {Ref<GameObject>(&tomato.gameObject()),  Ref<GameObject>(&lettuce.gameObject()),
                             Ref<GameObject>(&ketchup.gameObject()), Ref<GameObject>(&sauce.gameObject()),
                             Ref<GameObject>(&juiceStation),         Ref<GameObject>(&cakeStation),
                             Ref<GameObject>(&cupCakes.gameObject())};

    // What the tutorial points at, by its object numbers (6 the cake maker, 7 the first
    // juice glass).
    gm.objectsForTutorial = {
        Ref<GameObject>(&patty.gameObject()),           Ref<GameObject>(&firstPattyStove->gameObject()),
        Ref<GameObject>(&firstPattyPlate->gameObject()), Ref<GameObject>(&fish.gameObject()),
        Ref<GameObject>(&firstFishStove->gameObject()), Ref<GameObject>(&firstFishPlate->gameObject()),
        Ref<GameObject>(&cakeMaker.gameObject()),      Ref<GameObject>(jug.glass),
        Ref<GameObject>(&tomato.gameObject()),          Ref<GameObject>(&lettuce.gameObject()),
        Ref<GameObject>(&ketchup.gameObject()),         Ref<GameObject>(&sauce.gameObject()),
    };
}

}  // namespace

void buildKitchen(eng::Scene& scene, eng::GameObject& kitchenRoot, GameManager& gameManager, int restaurant) {
    (void)scene;
    if (restaurant == 0) buildRestaurant0(kitchenRoot, gameManager);
}
