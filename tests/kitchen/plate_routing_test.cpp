// The plate dispatcher's rows for the single-dish plates of the later kitchens: which plate
// takes a cooked item or an add-on, and what happens to what no plate takes.
#include <functional>
#include <string>
#include <vector>

#include "kitchen/serving/plain_add_ons.h"
#include "kitchen_fixture.h"

namespace {

// Builds a small scene with one PlateManager and two plates in each of four families, so
// dispatcher calls can be tried without stoves or customers. The scene function fills in gm, pm
// and loose, so they are null until the constructor has loaded the scene. Items made by cooked()
// and addOn() start under loose, go through a dispatcher call, and whereIs() then reads their
// parent to tell where they ended.
struct Rig {
    testing_support::Harness h;
    GameManager* gm = nullptr;
    PlateManager* pm = nullptr;
    eng::GameObject* loose = nullptr;

    Rig() {
        // The trace is shared by the whole program, so records left by an earlier test are dropped
        // before this scene starts.
        kitchen::trace().clear();
        h.engine->world.registerScene("Plates", [this](eng::Scene& s) {
            s.createRoot("Services").addComponent<ItemsEconomy>();
            s.createRoot("Services2").addComponent<ProductsGame>();
            auto& lvl = s.createRoot("Level");
            gm = &lvl.addComponent<GameManager>();
            lvl.setActive(false);
            auto& root = s.createRoot("Rig");
            pm = &root.addChild("PlateManager").addComponent<PlateManager>();
            // Manager and game manager refer to each other. Both must be set before the loop
            // below, because plate() hands pm to every plate it makes.
            pm->gameManager = eng::Ref<GameManager>(gm);
            gm->plateManager = eng::Ref<PlateManager>(pm);
            auto& bin = root.addChild("Bin");
            // Two plates per family are enough to tell the first plate from the next one. The
            // index becomes part of the object's name, which gives results such as "Rice1".
            for (int i = 0; i < 2; ++i) {
                plate<ShashlikPlate>(root, bin, "Shashlik", i, pm->shashlikPlates, "shashlik_plate");
                plate<ChiniesRicePlate>(root, bin, "Rice", i, pm->chiniesRicePlates, "rice_plate");
                plate<DosaPlate>(root, bin, "Dosa", i, pm->dosaPlates, "dosa_plate");
                plate<JalaibiPlate>(root, bin, "Jalaibi", i, pm->jalaibiPlates, "jalaibi_plate");
            }
            loose = &root.addChild("Loose");
        });
        h.engine->world.loadSceneNow("Plates");
        h.step();
    }

    // Makes one plate with its home, bin and item holder, and appends it to the manager's list for
    // that family. Since the loop runs upwards, position i in the list is the plate whose name
    // ends in i.
    template <class P>
    void plate(eng::GameObject& root, eng::GameObject& bin, const std::string& stem, int i,
               std::vector<eng::Ref<P>>& into, const std::string& name) {
        auto& home = root.addChild(stem + "Home" + std::to_string(i));
        auto& o = root.addChild(stem + std::to_string(i));
        o.addComponent<eng::Image>("plate", true);
        // whereIs() recognises a plate by a holder of exactly this name directly under it.
        auto& items = o.addChild("Items");
        auto& at = o.addChild("ItemsAt");
        auto& p = o.addComponent<P>();
        p.plateManager = eng::Ref<PlateManager>(pm);
        p.originalPosition = eng::Ref<eng::GameObject>(&home);
        p.parentOfItems = eng::Ref<eng::GameObject>(&items);
        p.positionOfItems = eng::Ref<eng::GameObject>(&at);
        p.trash = eng::Ref<eng::GameObject>(&bin);
        // This name becomes the first entry of orderNames once a main item lies on the plate, as
        // the dosa test below shows.
        p.nameOfItem = name;
        into.push_back(eng::Ref<P>(&p));
    }

    // Makes an item that is already cooked by setting the flag by hand, so no stove or waiting
    // time is involved. The price of 10, against 3 for an add-on, keeps the sums easy to follow.
    template <class Kind>
    eng::GameObject& cooked(const std::string& name) {
        auto& o = loose->addChild(name);
        o.addComponent<eng::Image>("cooked", true);
        o.addChild("Picture").addComponent<eng::Image>("cooked");
        auto& c = o.addComponent<Kind>();
        c.nameOfItem = name;
        c.isCooked = true;
        c.priceOfItem = 10;
        // Differs from the "cooked" sprite given above, so a test can see whether the plate look
        // was applied.
        c.plateCookingItemImage = "plated";
        return o;
    }
    template <class Kind>
    eng::GameObject& addOn(const std::string& name) {
        auto& o = loose->addChild(name);
        o.addComponent<eng::Image>("addon");
        auto& a = o.addComponent<Kind>();
        a.nameOfItem = name;
        a.priceOfItem = 3;
        return o;
    }
    // Where a thing ended up: "Dosa0" (the plate it sits on), "stays", "destroyed".
    std::string whereIs(eng::GameObject& thing) {
        // Destruction is checked before the parent, so a destroyed thing is not reported by the
        // place where it last sat.
        if (thing.isDestroyed()) return "destroyed";
        auto* items = thing.parent();
        // A thing under Dosa0/Items gives "Dosa0". Any other parent gives "stays", which therefore
        // means "on no plate" rather than "has not moved".
        if (items && items->name == "Items" && items->parent()) return items->parent()->name;
        return "stays";
    }
};

// Selects which of the dispatcher's three entry points the test calls.
enum class Route { Cooked, Vegitable, SauceOrSweet };

// One row of the routing table. Rows are built before any Rig exists, so the thing and the
// preparation are stored as functions that receive the Rig later. A null prepare leaves the plates
// empty, and an empty hint means that hints are not checked for that row.
struct RouteCase {
    // Also used as the suffix of the generated test name, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    std::function<eng::GameObject&(Rig&)> make;
    Route route;
    std::function<void(Rig&)> prepare;  // plates' state before
    std::string expected;
    int hintLevel = 0;
    std::string hint = {};
};
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class PlateRouting : public ::testing::TestWithParam<RouteCase> {};

TEST_P(PlateRouting, ThingsGoToTheFirstPlateThatTakesThem) {
    const auto& c = GetParam();
    Rig rig;
    rig.gm->levelNumber = c.hintLevel;
    if (c.prepare) c.prepare(rig);
    // Preparation may place main items that record hints of their own. Clearing here makes the
    // first recorded id belong to the routed thing.
    kitchen::trace().clear();
    auto& thing = c.make(rig);
    switch (c.route) {
        case Route::Cooked: rig.pm->placeCookingItemInPlate(thing); break;
        case Route::Vegitable: rig.pm->adAdOn(thing); break;
        case Route::SauceOrSweet: rig.pm->adAdOn3(thing); break;
    }
    EXPECT_EQ(rig.whereIs(thing), c.expected);
    if (!c.hint.empty()) {
        // Stops the test before front() is called on an empty list. Only the first id is compared,
        // since a placement can record more than one.
        ASSERT_FALSE(kitchen::trace().tutorialIds.empty());
        EXPECT_EQ(kitchen::trace().tutorialIds.front(), c.hint);
    }
}

template <class Kind>
std::function<eng::GameObject&(Rig&)> cooked(const char* n) {
    // The return type is spelled out because a deduced one would drop the reference and return a
    // copy. The name is captured as a pointer, so callers must pass text that outlives the row,
    // such as a literal.
    return [n](Rig& r) -> eng::GameObject& { return r.cooked<Kind>(n); };
}
template <class Kind>
std::function<eng::GameObject&(Rig&)> addOn(const char* n) {
    return [n](Rig& r) -> eng::GameObject& { return r.addOn<Kind>(n); };
}
// Puts a main item on plate i of a family.
template <class Kind, class P>
std::function<void(Rig&)> mainOn(std::vector<eng::Ref<P>> PlateManager::*plates, int i, const char* n) {
    // The member pointer names the family before there is a manager to look in. Calling placeItem
    // directly skips the dispatcher, so plate 1 can be filled while plate 0 stays empty.
    return [=](Rig& r) { ((r.pm->*plates)[i])->placeItem(r.cooked<Kind>(n)); };
}
// Runs a and then b on the same Rig, and can be nested for three steps. In the row with a
// customer, both plates are filled before plate 0 is marked as sent.
std::function<void(Rig&)> both(std::function<void(Rig&)> a, std::function<void(Rig&)> b) {
    return [=](Rig& r) {
        a(r);
        b(r);
    };
}

// A cooked item that finds no plate stays where it was, while a refused add-on is destroyed. The
// last row shows that the entry points do not share their rows: Shashlik0 would take the salad
// through adAdOn, but adAdOn3 destroys it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlateRouting,
    ::testing::Values(
        RouteCase{"ShashlikToTheFirstFreePlate", cooked<Shashlik>("shashlik"), Route::Cooked, nullptr, "Shashlik0",
                  23, "A2_0"},
        RouteCase{"ShashlikPastATakenPlate", cooked<Shashlik>("shashlik"), Route::Cooked,
                  mainOn<Shashlik>(&PlateManager::shashlikPlates, 0, "shashlik"), "Shashlik1"},
        RouteCase{"RicePastALockedPlate", cooked<ChiniesRice>("chinese_rice"), Route::Cooked,
                  [](Rig& r) { r.pm->chiniesRicePlates[0]->isLocked = true; }, "Rice1", 24, "B2_0"},
        RouteCase{"DosaWithEveryPlateTakenStays", cooked<Dosa>("dosa"), Route::Cooked,
                  both(mainOn<Dosa>(&PlateManager::dosaPlates, 0, "dosa"),
                       mainOn<Dosa>(&PlateManager::dosaPlates, 1, "dosa")),
                  "stays"},
        RouteCase{"JalaibiNeverStraightFromAStove", cooked<Jalaibi>("jalaibi"), Route::Cooked, nullptr, "stays"},
        RouteCase{"OnionSaladOnTheShashlik", addOn<AdOn1_1>("onion_salad"), Route::Vegitable,
                  mainOn<Shashlik>(&PlateManager::shashlikPlates, 1, "shashlik"), "Shashlik1", 25, "A3_0"},
        RouteCase{"OnionSaladWithoutShashlik", addOn<AdOn1_1>("onion_salad"), Route::Vegitable, nullptr,
                  "destroyed", 25},
        RouteCase{"OnionSaladPastAPlateWithACustomer", addOn<AdOn1_1>("onion_salad"), Route::Vegitable,
                  both(mainOn<Shashlik>(&PlateManager::shashlikPlates, 0, "shashlik"),
                       both(mainOn<Shashlik>(&PlateManager::shashlikPlates, 1, "shashlik"),
                            [](Rig& r) { r.pm->shashlikPlates[0]->isSentToCustomer = true; })),
                  "Shashlik1"},
        RouteCase{"RiceSaladIsTheRicePlatesSecondAddOn", addOn<AdOn4_1>("rice_salad"), Route::Vegitable,
                  mainOn<ChiniesRice>(&PlateManager::chiniesRicePlates, 0, "chinese_rice"), "Rice0"},
        RouteCase{"DosaSalad", addOn<AdOn1_2>("dosa_salad"), Route::Vegitable,
                  mainOn<Dosa>(&PlateManager::dosaPlates, 0, "dosa"), "Dosa0", 50, "A3_1"},
        RouteCase{"PrathaSaladHasNoPlateInTheseKitchens", addOn<AdOn2_3>("pratha_salad"), Route::Vegitable,
                  nullptr, "destroyed"},
        RouteCase{"BbqSauce", addOn<AdOn3_1>("bbq_sauce"), Route::SauceOrSweet,
                  mainOn<Shashlik>(&PlateManager::shashlikPlates, 0, "shashlik"), "Shashlik0"},
        RouteCase{"RiceSauce", addOn<AdOn2_1>("rice_sauce"), Route::SauceOrSweet,
                  mainOn<ChiniesRice>(&PlateManager::chiniesRicePlates, 1, "chinese_rice"), "Rice1", 27, "B3_0"},
        RouteCase{"DosaSauce", addOn<AdOn3_2>("dosa_sauce"), Route::SauceOrSweet,
                  mainOn<Dosa>(&PlateManager::dosaPlates, 0, "dosa"), "Dosa0"},
        RouteCase{"Kheer", addOn<AdOn1_3>("kheer"), Route::SauceOrSweet,
                  [](Rig& r) { r.pm->placeJalaibiInPlate(r.cooked<Jalaibi>("jalaibi")); }, "Jalaibi0", 90, "A3_2"},
        RouteCase{"GulabJaman", addOn<AdOn3_3>("gulab_jaman"), Route::SauceOrSweet,
                  [](Rig& r) { r.pm->placeJalaibiInPlate(r.cooked<Jalaibi>("jalaibi")); }, "Jalaibi0"},
        RouteCase{"ASaladSentAsASauceFindsNoRow", addOn<AdOn1_1>("onion_salad"), Route::SauceOrSweet,
                  mainOn<Shashlik>(&PlateManager::shashlikPlates, 0, "shashlik"), "destroyed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DishPlates, ChildrenAreDrawnInTheFamilysOrder) {
    Rig rig;
    auto& rice = *rig.pm->chiniesRicePlates[0];
    rice.placeItem(rig.cooked<ChiniesRice>("chinese_rice"));
    // The sauce goes on before the salad here, and the rice must still be child 0.
    rig.pm->adAdOn3(rig.addOn<AdOn2_1>("rice_sauce"));
    rig.pm->adAdOn(rig.addOn<AdOn4_1>("rice_salad"));
    EXPECT_NE(rice.parentOfItems->child(0)->getComponent<ChiniesRice>(), nullptr) << "the rice first";
    auto& dosa = *rig.pm->dosaPlates[0];
    dosa.placeItem(rig.cooked<Dosa>("dosa"));
    // The salad arrives before the sauce yet must end as the last child, index 2. Child order
    // follows the family, while orderNames checked below keeps the order of arrival.
    rig.pm->adAdOn(rig.addOn<AdOn1_2>("dosa_salad"));
    rig.pm->adAdOn3(rig.addOn<AdOn3_2>("dosa_sauce"));
    EXPECT_NE(dosa.parentOfItems->child(2)->getComponent<AdOn1_2>(), nullptr) << "the salad on top";
    EXPECT_EQ(dosa.orderNames, (std::vector<std::string>{"dosa_plate", "dosa", "dosa_salad", "dosa_sauce"}));
    EXPECT_EQ(dosa.idOfProduct, "A3_1");
    EXPECT_EQ(dosa.priceOfItems, 10 + 3 + 3);
}

TEST(DishPlates, AThrownRicePlateCountsOnlyTowardTheBonusLevel) {
    Rig rig;
    eng::prefs().setInt("BonusLevel", 1);
    rig.gm->sideTarget = 2;
    auto& rice = *rig.pm->chiniesRicePlates[0];
    rice.placeItem(rig.cooked<ChiniesRice>("chinese_rice"));
    // Two calls with no time between them act as a double tap and throw the plate.
    rice.increaseDoubleTapCounter();
    rice.increaseDoubleTapCounter();
    EXPECT_EQ(rig.gm->itemIsInBinCount, 1) << "counted at once, as it starts to fly";
    // Long enough for the flight to the bin to end, so the checks below see the plate already
    // emptied.
    rig.h.run(0.4);
    EXPECT_EQ(rig.gm->_trashedCount, 0);
    EXPECT_FALSE(rig.gm->sideTargetStatus) << "no breach of the disposal rule";
    EXPECT_FALSE(rice.isMainItemPlaced);
}

TEST(DishPlates, AJalaibiFromTheBowlShowsItsPlateLookOnItsOwnImage) {
    Rig rig;
    rig.gm->levelNumber = 86;
    auto& j = rig.cooked<Jalaibi>("jalaibi");
    // The result tells whether a plate took the jalaibi. This one fills the first of the two
    // plates.
    ASSERT_TRUE(rig.pm->placeJalaibiInPlate(j));
    EXPECT_EQ(j.getComponent<eng::Image>()->sprite, "plated");
    EXPECT_EQ(kitchen::trace().tutorialIds.front(), "A2_2");
    // One plate is left for two more jalaibis. The first call succeeds and the second is refused,
    // so the combined condition is false.
    EXPECT_FALSE(rig.pm->placeJalaibiInPlate(rig.cooked<Jalaibi>("jalaibi")) &&
                 rig.pm->placeJalaibiInPlate(rig.cooked<Jalaibi>("jalaibi")))
        << "two plates, three jalaibis";
}

}  // namespace
