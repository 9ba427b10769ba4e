// Lays out one stove of every kind and one plate of every kind, runs them on the real
// components, and saves three pictures: the stoves cooking, the stoves burnt, and every plate
// assembled with its full dish. kitchen_showcase OUTDIR
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/game_manager.h"
#include "core/items_economy.h"
#include "core/products_game.h"
#include "kitchen/serving/composite_plates.h"
#include "kitchen/serving/cutting_add_ons.h"
#include "kitchen/serving/dish_plate.h"
#include "kitchen/serving/plain_add_ons.h"
#include "kitchen/serving/plate_manager.h"
#include "kitchen/serving/side_plates.h"
#include "kitchen/stations/cooking_item.h"
#include "kitchen/stations/cooking_item_manager.h"
#include "kitchen/stations/cross_fade_stove.h"
#include "kitchen/stations/sprite_stove.h"
#include "kitchen/stations/stove_manager.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/ui.h"

using eng::GameObject;
using eng::Ref;
using eng::Vec2;
using Sprites = std::vector<std::string>;

namespace {

// Positions are absolute, not relative to the parent: callers give a nested sprite the same point
// as its parent when the two should coincide. The size comes from the art, and the returned object
// is where callers hang further components.
GameObject& sprite(GameObject& parent, const std::string& name, const std::string& look, Vec2 at) {
    auto& o = parent.addChild(name);
    o.setPosition(at);
    o.addComponent<eng::Image>(look).setNativeSize();
    return o;
}

// Callers pass the scene's root as parent, not the stove or plate being named, so the scale set on
// a plate does not enlarge its caption.
void label(GameObject& parent, const std::string& text, Vec2 at) {
    auto& o = parent.addChild("Label");
    o.setPosition(at);
    o.size = {200, 28};
    auto& t = o.addComponent<eng::Text>(text, 18);
    t.outlineWidth = 2;
}

// The size is set by hand to the full design area, with the centre at half of it, because this
// image does not go through setNativeSize as the sprites do.
void background(eng::Scene& s) {
    auto& bg = s.createRoot("Background");
    bg.localPosition = {eng::kDesignWidth / 2, eng::kDesignHeight / 2};
    bg.size = {eng::kDesignWidth, eng::kDesignHeight};
    bg.addComponent<eng::Image>("kitchen_counter");
}

// Borrowed pointers to components that live on the scene's objects. They are null until level()
// fills them, and must not be used once that scene is gone.
struct Level {
    GameManager* gm = nullptr;
    StoveManager* stoves = nullptr;
    CookingItemManager* trays = nullptr;
    PlateManager* plates = nullptr;
};

// Builds the least a kitchen needs around its stoves and plates: the two services, a GameManager
// and three managers. Both scene builders call it before they make any stove or plate, since those
// take their manager from the result.
Level level(eng::Scene& s) {
    auto& services = s.createRoot("Services");
    services.addComponent<ItemsEconomy>();
    services.addComponent<ProductsGame>();
    auto& lvl = s.createRoot("Level");
    Level l;
    l.gm = &lvl.addComponent<GameManager>();
    l.gm->levelNumber = 2;
    // The managers sit under a root of their own, so switching off this object leaves them active.
    lvl.setActive(false);
    auto& managers = s.createRoot("Managers");
    l.stoves = &managers.addChild("Stoves").addComponent<StoveManager>();
    l.trays = &managers.addChild("Trays").addComponent<CookingItemManager>();
    l.plates = &managers.addChild("Plates").addComponent<PlateManager>();
    // The links run both ways: a manager reaches the GameManager as its KitchenHub, and the
    // GameManager gets a reference back to that manager below. A new manager needs both.
    l.stoves->gameManager = Ref<KitchenHub>(l.gm);
    l.trays->gameManager = Ref<KitchenHub>(l.gm);
    l.plates->gameManager = Ref<KitchenHub>(l.gm);
    l.gm->stoveManager = Ref<StoveManager>(l.stoves);
    l.gm->cookingItemManager = Ref<CookingItemManager>(l.trays);
    l.gm->plateManager = Ref<PlateManager>(l.plates);
    return l;
}

// ---- stoves

std::vector<CookingItem*> gTrays;

// Builds one working stove with its caption, plus the tray that feeds it. The food name is the
// stem of the art names, so "patty" needs patty_raw, patty and patty_burnt. Fields that just some
// kinds have are filled by the extra hook.
template <class StoveKind, class ItemKind>
void stoveCell(Level& l, GameObject& root, const std::string& title, const std::string& food,
               Vec2 at, const std::string& look, std::function<void(StoveKind&, GameObject&)> extra = {}) {
    auto& o = sprite(root, title, look, at);
    o.getComponent<eng::Image>()->raycastTarget = true;
    auto& st = o.addComponent<StoveKind>();
    st.stoveManager = Ref<StoveManager>(l.stoves);
    // Index 0 is the cooking look and index 1 the burning look, in both gauge lists and in the
    // smoke list filled below. The three must keep the same order.
    st.counterImages = {"gauge_cook_frame", "gauge_burn_frame"};
    st.counterChildImages = {"gauge_cook_fill", "gauge_burn_fill"};
    st.positionOfItem = Ref<GameObject>(&o.addChild("ItemAt"));
    st.positionOfItem->setPosition(at);
    for (int i = 0; i < 2; ++i) {
        auto& smoke = sprite(o, "Smoke", i == 0 ? "smoke_cooking" : "smoke_burnt", at + Vec2{0, -34});
        smoke.setActive(false);
        st.smoke.push_back(Ref<GameObject>(&smoke));
    }
    auto& timer = sprite(o, "Timer", "gauge_cook_frame", at + Vec2{44, -44});
    auto& fill = sprite(timer, "Fill", "gauge_cook_fill", at + Vec2{44, -44});
    fill.getComponent<eng::Image>()->fillMethod = eng::FillMethod::Radial360;
    // The fill is a child at the same point as its frame, so this one scale shrinks both and keeps
    // them centred on each other.
    timer.localScale = {0.7f, 0.7f};
    timer.setActive(false);
    st.timer = Ref<GameObject>(&timer);
    st.scaleOfItem = 1;
    // An empty std::function tests false, so kinds without special fields skip this. The hook
    // comes after the common fields, which it may therefore override, and before addStove, which
    // gets a finished stove.
    if (extra) extra(st, o);
    // The kinds whose gauge settles at 2.0 get smaller gauge art, as a kitchen would.
    if (st.timer && (std::is_base_of_v<SpriteStove, StoveKind> || std::is_same_v<StoveKind, DosaStove> ||
                     std::is_same_v<StoveKind, BhajiStove>)) {
        // Frame and fill take the same factor so that they still match. At a settled scale of 2.0
        // the gauge shows at 2.0 x 0.75 = 1.5 times its native size.
        st.timer->size = st.timer->size * 0.75f;
        st.timerFill()->size = st.timerFill()->size * 0.75f;
    }
    l.stoves->addStove(st);
    label(root, title, at + Vec2{0, 70});

    auto& t = sprite(root, title + "Tray", food + "_raw", at + Vec2{0, 900});  // off screen
    // The cooked picture lies over the raw one but starts fully transparent, so the tray looks raw
    // at first.
    sprite(t, "Cooked", food, at + Vec2{0, 900}).getComponent<eng::Image>()->color.a = 0;
    auto& tray = t.addComponent<ItemKind>();
    tray.cookingItemManager = Ref<CookingItemManager>(l.trays);
    tray.imagesTransforamtion = {food + "_raw", food, food + "_burnt"};
    tray.nameOfItem = food;
    l.trays->cookingItems.push_back(Ref<CookingItem>(&tray));
    // Kept as a plain pointer too, so that main can tap the trays once the scene is loaded.
    gTrays.push_back(&tray);
}

// Fills the picture lists of the stoves that animate frame by frame. It is a template so that it
// works on any stove type with these four members, without a common base.
template <class S>
void frames(S& s, const std::string& food) {
    s.rawToCookAnimation = {food + "_raw", food + "_raw", food};
    s.justCookAnimation = {food, food, food};
    s.floatingAnimation = {food, food, food};
    // Ten frames, of which the last is then replaced: for "poori", frames 0 to 8 show poori and
    // frame 9 shows poori_burnt. The list must not be empty when back() is called.
    s.cookToBurnAnimation.assign(10, food);
    s.cookToBurnAnimation.back() = food + "_burnt";
}

// Has the same signature as the extra hook of stoveCell, so it can be passed there directly. The
// lid is placed from the stove's own position, which is already set when the hook runs.
template <class S>
void lid(S& s, GameObject& o) {
    auto& l = sprite(o, "Lid", "stove_lid", o.position() + Vec2{0, -30});
    s.cover = Ref<GameObject>(&l);
}

void buildStoves(eng::Scene& s) {
    background(s);
    Level l = level(s);
    auto& root = s.createRoot("Stoves");
    // The list outlives the scene, so pointers from an earlier build must go before new trays are
    // added.
    gTrays.clear();
    const float x0 = 110, dx = 212, y0 = 140, dy = 220;
    int i = 0;
    auto at = [&] {
        // Six cells to a row, filled in call order. The seventh call has i = 6, which gives column
        // 0 and row 1, so x = 110 and y = 140 + 220 = 360.
        Vec2 p{x0 + dx * (i % 6), y0 + dy * (i / 6)};
        ++i;
        return p;
    };
    stoveCell<PattyStove, Patty>(l, root, "PattyStove", "patty", at(), "stove_grill");
    stoveCell<FishStove, Fish>(l, root, "FishStove", "fish", at(), "stove_fryer");
    stoveCell<ShashlikStove, Shashlik>(l, root, "ShashlikStove", "shashlik", at(), "stove_grill");
    stoveCell<Chinies_Rice_Stove, ChiniesRice>(l, root, "Chinies_Rice_Stove", "chinese_rice", at(), "stove_base");
    stoveCell<BhajiStove, Bhaji>(l, root, "BhajiStove", "bhaji", at(), "stove_base");
    // The hook receives the stove and its object but not the food name, so the name is given again
    // inside it. The two must agree.
    stoveCell<PooriStove, Poori>(l, root, "PooriStove", "poori", at(), "stove_fryer",
                                 [](PooriStove& s, GameObject&) { frames(s, "poori"); });
    stoveCell<DosaStove, Dosa>(l, root, "DosaStove", "dosa", at(), "stove_grill", [](DosaStove& s, GameObject&) {
        s.rawAnimation = {"dosa_raw", "dosa_raw", "dosa_raw"};
    });
    stoveCell<PrathaStove, Pratha>(l, root, "PrathaStove", "pratha", at(), "stove_grill");
    stoveCell<KababStove, Kabab>(l, root, "KababStove", "kabab", at(), "stove_grill");
    stoveCell<RiceCookerStove, MandiRice>(l, root, "RiceCookerStove", "mandi_rice", at(), "stove_base",
                                          lid<RiceCookerStove>);
    stoveCell<MandiMeatStove, MandiMeat>(l, root, "MandiMeatStove", "mandi_meat", at(), "stove_grill");
    stoveCell<JalaibiStove, Jalaibi>(l, root, "JalaibiStove", "jalaibi", at(), "stove_fryer",
                                     [](JalaibiStove& s, GameObject&) { frames(s, "jalaibi"); });
    stoveCell<ShawarmaStove, ShawarmaBread>(l, root, "ShawarmaStove", "shawarma_bread", at(), "stove_grill",
                                            [](ShawarmaStove& s, GameObject&) { frames(s, "shawarma_bread"); });
    stoveCell<ShawarmaMachineStove, ShawarmaMeat>(
        l, root, "ShawarmaMachineStove", "shawarma_meat", at(), "stove_base",
        [](ShawarmaMachineStove& s, GameObject&) { frames(s, "shawarma_meat"); });
    stoveCell<TemporaRiceCookerStove, TemporaRice>(l, root, "TemporaRiceCookerStove", "tempora_rice", at(),
                                                   "stove_base", lid<TemporaRiceCookerStove>);
    stoveCell<TemporaMeatStove, TemporaMeat>(l, root, "TemporaMeatStove", "tempora_meat", at(), "stove_fryer");
    stoveCell<NoodlesStove, SkewerNoodles>(l, root, "NoodlesStove", "skewer_noodles", at(), "stove_base",
                                           lid<NoodlesStove>);
    stoveCell<SkewerMeatStove, SkewerMeat>(l, root, "SkewerMeatStove", "skewer_meat", at(), "stove_grill");
}

// ---- plates

struct Plates {
    Level l;
    GameObject* root = nullptr;
    // Parent of the food and add-ons before they are handed to the plate manager.
    GameObject* loose = nullptr;
    // Numbers the loose items so that two servings of one food get different names: the first item
    // made is patty1, the next tomato_salad2.
    int made = 0;

    // The list passed in decides the plate's type, since P is deduced from it, and also receives
    // the finished plate. The reference returned lets the caller adjust that plate afterwards.
    template <class P>
    P& plate(std::vector<Ref<P>>& array, const std::string& title, Vec2 at, const std::string& look,
             const std::string& ingredient = "") {
        auto& o = sprite(*root, title, look, at);
        o.localScale = {1.4f, 1.4f};
        auto& items = o.addChild("Items");
        items.setPosition(at);
        auto& itemsAt = o.addChild("ItemsAt");
        itemsAt.setPosition(at + Vec2{0, -6});
        auto& p = o.addComponent<P>();
        p.plateManager = Ref<PlateManager>(l.plates);
        p.parentOfItems = Ref<GameObject>(&items);
        p.positionOfItems = Ref<GameObject>(&itemsAt);
        p.nameOfItem = ingredient;
        p.isClickable = true;
        array.push_back(Ref<P>(&p));
        label(*root, title, at + Vec2{0, 80});
        return p;
    }
    // Makes food that is ready to serve without a stove, by setting isCooked directly. Its base
    // picture already shows the cooked food, so the overlay child stays transparent.
    template <class K>
    GameObject& cooked(const std::string& food, const std::string& tag = "") {
        auto& o = sprite(*loose, food + std::to_string(++made), food, {0, 0});
        o.tag = tag;
        sprite(o, "Cooked", food, {0, 0}).getComponent<eng::Image>()->color.a = 0;
        auto& k = o.addComponent<K>();
        k.nameOfItem = food;
        k.plateCookingItemImage = food;
        k.isCooked = true;
        return o;
    }
    // The type argument picks the add-on's kind, while the name picks its picture and is stored as
    // nameOfItem.
    template <class A>
    GameObject& addOn(const std::string& food, const std::string& tag = "") {
        auto& o = sprite(*loose, food + std::to_string(++made), food, {0, 0});
        o.localScale = {0.7f, 0.7f};
        o.tag = tag;
        o.addComponent<A>().nameOfItem = food;
        return o;
    }
};

// Carries the plates from buildPlates, which the engine calls with nothing but the scene, to
// assemblePlates. Its pointers belong to the Plates scene.
Plates gPlates;

void buildPlates(eng::Scene& s) {
    background(s);
    auto& p = gPlates;
    // Drops pointers from an earlier build and starts the item numbers from zero again.
    p = Plates{};
    p.l = level(s);
    p.root = &s.createRoot("Plates");
    p.loose = &s.createRoot("Loose");
    auto& pm = *p.l.plates;
    const float x0 = 110, dx = 212, y0 = 130, dy = 230;
    int i = 0;
    auto at = [&] {
        Vec2 v{x0 + dx * (i % 6), y0 + dy * (i / 6)};
        ++i;
        return v;
    };
    p.plate(pm.pattyPlates, "PattyPlate", at(), "plate_burger", "V-T");
    p.plate(pm.fishPlates, "FishPlate", at(), "plate_fish", "V-P");
    p.plate(pm.shashlikPlates, "ShashlikPlate", at(), "shashlik_plate", "shashlik_plate");
    p.plate(pm.chiniesRicePlates, "ChiniesRicePlate", at(), "rice_plate", "rice_plate");
    p.plate(pm.dosaPlates, "DosaPlate", at(), "dosa_plate", "dosa_plate");
    p.plate(pm.jalaibiPlates, "JalaibiPlate", at(), "jalaibi_plate", "jalaibi_plate");
    p.plate(pm.pooriPlates, "PooriPlate", at(), "poori_plate", "poori_plate");
    p.plate(pm.prathaPlates, "PrathaPlate", at(), "pratha_plate", "pratha_plate");
    p.plate(pm.shawarmaPlates, "ShawarmaPlate", at(), "shawarma_plate");
    p.plate(pm.mandiPlates, "MandiPlate", at(), "mandi_plate");
    p.plate(pm.temporaPlates, "TemporaPlate", at(), "tempora_plate");
    p.plate(pm.skewerPlates, "SkewerPlate", at(), "noodles_plate");
    // The shelf art is forced to a fixed size in place of its native one. With the plate scale of
    // 1.4 it covers 182 by 145.6, which fits the 212 by 230 cell.
    p.plate(pm.sheeraPlates, "SheeraPlate", at(), "kitchen_shelf").gameObject().size = {130, 104};
    p.plate(pm.onionPlates, "OnionPlate", at(), "kitchen_shelf").gameObject().size = {130, 104};
    p.plate(pm.friesPlates, "FriesPlate", at(), "kitchen_shelf").gameObject().size = {130, 104};
}

// Needs the Plates scene built and loaded. Items go to the plate manager without naming a plate,
// and a dish gets its main items before its add-ons. Salads, fries, broccoli and herbs go through
// adAdOn; sauces, kheer and gulab_jaman go through adAdOn3.
void assemblePlates() {
    auto& p = gPlates;
    auto& pm = *p.l.plates;
    pm.placeCookingItemInPlate(p.cooked<Patty>("patty"));
    pm.adAdOn(p.addOn<AdOn1>("tomato_salad"));
    pm.adAdOn3(p.addOn<AdOn3>("ketchup"));
    pm.placeCookingItemInPlate(p.cooked<Fish>("fish"));
    pm.adAdOn(p.addOn<AdOn2>("lettuce_salad"));
    pm.adAdOn3(p.addOn<AdOn4>("fish_sauce"));
    pm.placeCookingItemInPlate(p.cooked<Shashlik>("shashlik"));
    pm.adAdOn(p.addOn<AdOn1_1>("onion_salad"));
    pm.adAdOn3(p.addOn<AdOn3_1>("bbq_sauce"));
    pm.placeCookingItemInPlate(p.cooked<ChiniesRice>("chinese_rice"));
    pm.adAdOn3(p.addOn<AdOn2_1>("rice_sauce"));
    pm.adAdOn(p.addOn<AdOn4_1>("rice_salad"));
    pm.placeCookingItemInPlate(p.cooked<Dosa>("dosa"));
    pm.adAdOn(p.addOn<AdOn1_2>("dosa_salad"));
    pm.adAdOn3(p.addOn<AdOn3_2>("dosa_sauce"));
    // The jalaibi goes through the sheera bowl; a second one stays in the bowl.
    auto& jalaibi = p.cooked<Jalaibi>("jalaibi");
    jalaibi.getComponent<Jalaibi>()->sheeraBowl = "jalaibi";
    pm.placeCookingItemInPlate(jalaibi);
    // The tap sends the first jalaibi on to its plate, so it must come before the toppings and
    // before the second jalaibi needs the bowl.
    pm.sheeraPlates[0]->onClick();
    pm.adAdOn3(p.addOn<AdOn1_3>("kheer"));
    pm.adAdOn3(p.addOn<AdOn3_3>("gulab_jaman"));
    auto& second = p.cooked<Jalaibi>("jalaibi");
    second.getComponent<Jalaibi>()->sheeraBowl = "jalaibi";
    pm.placeCookingItemInPlate(second);

    pm.placeCookingItemInPlate(p.cooked<Poori>("poori"));
    pm.placeCookingItemInPlate(p.cooked<Bhaji>("bhaji"));
    pm.adAdOn3(p.addOn<AdOn2_2>("poori_sauce"));
    auto& onion = p.addOn<AdOn4_2>("poori_salad");
    onion.getComponent<AdOn4_2>()->vegiPlateImage = "poori_salad";
    pm.adAdOn(onion);
    // The same pattern as the bowl: the tap moves the first serving on, and the next one, with no
    // tap after it, remains.
    pm.onionPlates[0]->onClick();
    pm.adAdOn(p.addOn<AdOn4_2>("poori_salad"));  // stays on the onion plate

    pm.placeCookingItemInPlate(p.cooked<Pratha>("pratha"));
    pm.placeCookingItemInPlate(p.cooked<Kabab>("kabab"));
    pm.adAdOn3(p.addOn<AdOn4_3>("pratha_sauce"));
    pm.adAdOn(p.addOn<AdOn2_3>("pratha_salad"));

    // Dishes made of two tagged parts start here. The bread, rice or noodles go down first and the
    // meat follows.
    pm.placeCookingItemInPlate(p.cooked<ShawarmaBread>("shawarma_bread", "shawarmaBread"));
    pm.placeCookingItemInPlate(p.cooked<ShawarmaMeat>("shawarma_meat", "shawarmaMeat"));
    pm.adAdOn3(p.addOn<AdOn1_4>("shawarma_sauce"));
    pm.adAdOn(p.addOn<AdOn3_4>("shawarma_fries", "adon3_4"));
    pm.friesPlates[0]->onClick();
    pm.adAdOn(p.addOn<AdOn3_4>("shawarma_fries", "adon3_4"));  // stays on the fries plate

    pm.placeCookingItemInPlate(p.cooked<MandiRice>("mandi_rice", "mandiRice"));
    pm.placeCookingItemInPlate(p.cooked<MandiMeat>("mandi_meat", "mandiMeat"));
    pm.adAdOn(p.addOn<AdOn2_4>("mandi_salad"));
    pm.adAdOn3(p.addOn<AdOn4_4>("mandi_sauce"));
    pm.placeCookingItemInPlate(p.cooked<TemporaRice>("tempora_rice", "temporaRice"));
    pm.placeCookingItemInPlate(p.cooked<TemporaMeat>("tempora_meat", "temporaMeat"));
    pm.adAdOn(p.addOn<AdOn2_5>("tempora_broccoli"));
    pm.adAdOn3(p.addOn<AdOn4_5>("tempora_sauce"));
    pm.placeCookingItemInPlate(p.cooked<SkewerNoodles>("skewer_noodles", "skewerNoodles"));
    pm.placeCookingItemInPlate(p.cooked<SkewerMeat>("skewer_meat", "skewerMeat"));
    pm.adAdOn3(p.addOn<AdOn1_5>("skewer_sauce"));
    pm.adAdOn(p.addOn<AdOn3_5>("skewer_herbs", "adon3_5"));

    // A text check beside the picture: a plate whose main item did not arrive is marked as empty.
    for (auto* plate : pm.servingPlates())
        std::printf("%-18s %-8s %3d coins  %s\n", plate->gameObject().name.c_str(), plate->idOfProduct.c_str(),
                    plate->priceOfServingItem, plate->isMainItemPlaced ? "" : "(empty)");
}

// Runs whole frames of fixed length, so the result does not depend on real time. Adding 0.5 rounds
// to the nearest frame instead of cutting off: 2.5 seconds become 150 frames.
void step(eng::Engine& e, double seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60 + 0.5); ++f) e.step(1.0 / 60);
}

bool shot(eng::Engine& e, const std::filesystem::path& file) {
    // The draw is requested first and carried out by the step that follows, so a picture also
    // moves the game on by one frame.
    e.requestDraw();
    e.step(1.0 / 60);
    if (!e.renderer->saveScreenshot(file.string())) {
        std::fprintf(stderr, "could not save %s\n", file.string().c_str());
        return false;
    }
    std::printf("saved %s\n", file.string().c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    eng::EngineOptions o;
    // No window is opened, yet frames must still be drawn for the screenshots, hence both flags.
    // The fixed seed keeps runs repeatable.
    o.headless = true;
    o.offscreenDraw = true;
    o.memoryPrefs = true;
    o.seed = 1;
    o.dataDir = (out / "data").string();
    eng::Engine engine(o);
    // Registering just ties a name to a builder; the builder runs when the scene is loaded by that
    // name.
    engine.world.registerScene("Stoves", buildStoves);
    engine.world.registerScene("Plates", buildPlates);

    engine.world.loadSceneNow("Stoves");
    engine.step(1.0 / 60);
    // The trays are tapped with no frame in between, so the stoves start together and one picture
    // can show them at the same stage.
    for (auto* t : gTrays) t->onClick();
    step(engine, 2.5);
    bool ok = shot(engine, out / "stoves_cooking.png");
    // Counted on top of the first wait, so the burnt picture is taken about 26.5 seconds after the
    // taps.
    step(engine, 24);
    // The call stands before ok so that this picture is still taken when an earlier one failed;
    // the other order would skip it.
    ok = shot(engine, out / "stoves_burnt.png") && ok;

    engine.world.loadSceneNow("Plates");
    engine.step(1.0 / 60);
    assemblePlates();
    // Gives movement or fading started by the assembly 60 frames to play before the picture.
    step(engine, 1);
    ok = shot(engine, out / "plates_assembled.png") && ok;
    return ok ? 0 : 1;
}
