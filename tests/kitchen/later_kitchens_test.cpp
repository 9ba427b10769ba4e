// The Dubai and Thailand kitchens as their tables build them: every order of their levels
// finds its stations open, the tutorial points at the station each step names, and the
// stations that open later (the hummus and strawberry bowls, the fries plates) open.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/customer_manager.h"
#include "core/game_constants.h"
#include "core/game_data_design.h"
#include "core/game_manager.h"
#include "core/items_economy.h"
#include "core/level_job.h"
#include "core/products_game.h"
#include "kitchen/serving/add_on.h"
#include "kitchen/serving/composite_plates.h"
#include "kitchen/serving/cutting_add_ons.h"
#include "kitchen/serving/holder_slot.h"
#include "kitchen/serving/indian_dishes_holder_manager.h"
#include "kitchen/serving/plain_add_ons.h"
#include "kitchen/serving/plate_manager.h"
#include "kitchen/serving/side_plates.h"
#include "kitchen/serving/vegitable_manager.h"
#include "kitchen/stations/batch_maker.h"
#include "kitchen/stations/cooking_item.h"
#include "kitchen/stations/cross_fade_stove.h"
#include "kitchen/stations/kitchen_services.h"
#include "kitchen/stations/pouring_machine.h"
#include "kitchen/stations/sprite_stove.h"
#include "platform/engine.h"
#include "scenes/kitchen_builder.h"
#include "support/harness.h"

namespace {

using eng::GameObject;

// A restaurant's kitchen on a headless engine, its level controller never started.
struct Kitchen {
    // Each Kitchen has a harness of its own. The tests below that store keys do it after
    // constructing the Kitchen and before calling build().
    testing_support::Harness h;
    GameManager* gm = nullptr;
    GameObject* root = nullptr;

    // Stored keys set before (unlocks, counts) are read as the kitchen starts.
    void build(int restaurant, int level) {
        // This callback fills gm and root, so open() and anyShown() need build() to have run
        // first.
        h.engine->world.registerScene("LaterKitchen", [this, restaurant, level](eng::Scene& s) {
            auto& services = s.createRoot("Services");
            services.addComponent<ItemsEconomy>();
            services.addComponent<ProductsGame>();
            auto& lvl = s.createRoot("Level");
            gm = &lvl.addComponent<GameManager>();
            gm->levelNumber = level;
            auto& cm = s.createRoot("Customers").addComponent<CustomerManager>();
            cm.gameManager = eng::Ref<GameManager>(gm);
            gm->customerManager = eng::Ref<CustomerManager>(&cm);
            lvl.setActive(false);
            root = &s.createRoot("Kitchen");
            buildKitchen(s, *root, *gm, restaurant);
        });
        h.engine->world.loadSceneNow("LaterKitchen");
        h.step();
        // The level controller is switched off and does not run its own start, so the economy is
        // told the level by hand.
        kitchen::economy().levelNumber = level;
        gm->plateManager->upgradePlates();
        gm->vegitableManager->upgradeVegitable();
    }
    // What a level's "Unlock Items" show, as the level start does.
    void open(const std::vector<int>& items) {
        // Everything is hidden first, so a call replaces the previous selection instead of adding
        // to it: open({0, 1}) followed by open({4}) leaves just item 4 switched on. Numbers count
        // from 0, and at() throws for one outside the list.
        for (auto& item : gm->unlockItemsbyLevel) item->setActive(false);
        for (int n : items) gm->unlockItemsbyLevel.at(static_cast<size_t>(n))->setActive(true);
    }
    // Searches the tree anew on each call, so the answer follows the latest open().
    template <class T>
    bool anyShown() const {
        std::vector<T*> found;
        root->getComponentsInChildren<T>(found);
        return !found.empty();
    }
};

// The levels from first to last, both included: 121 to 160 is 40 levels, or 120 jobs at three jobs
// a level.
struct LaterKitchen {
    int restaurant, first, last;
};
// GoogleTest finds PrintTo by the argument's type and uses it in failure messages; without it a
// plain struct is printed as raw bytes.
void PrintTo(const LaterKitchen& c, std::ostream* os) { *os << "Restaurant" << c.restaurant; }

class LaterKitchens : public ::testing::TestWithParam<LaterKitchen> {};

// A dish needs every ingredient after its plate from a tray or add-on that shows; a single
// item needs its maker or machine to show.
TEST_P(LaterKitchens, EveryOrderFindsItsStationsOpenOnItsLevel) {
    const auto& c = GetParam();
    LevelTable table;
    std::string error;
    ASSERT_TRUE(table.load(generateGameData(), &error)) << error;
    Kitchen k;
    // The kitchen is built once, for the first level of the range. Later levels differ through
    // open() alone, so the stations of all levels must already be in the tree.
    k.build(c.restaurant, c.first);
    ProductCatalogue catalogue;
    // These checks capture k by reference and run when an order is met, so each one sees the
    // stations of the job being examined and not those at the time the map was made.
    const std::map<std::string, std::function<bool()>> singleItems{
        {"C1_3", [&] { return k.anyShown<HummusMaking>(); }},
        {"D1_3", [&] { return k.anyShown<CoffeeMachine>(); }},
        {"C1_4", [&] { return k.anyShown<SweetStrawberryMaking>(); }},
        {"D1_4", [&] { return k.anyShown<ThaiJuiceMachine>(); }},
    };
    std::set<std::string> ordered;
    for (int level = c.first; level <= c.last; ++level)
        for (int j = 1; j <= 3; ++j) {
            LevelJobFields job;
            ASSERT_TRUE(table.initializeData(level, j, job));
            // Must come before the sources are collected, or the offers of the previous job would
            // be checked against this job's orders.
            k.open(job.unlockItemNumbers);
            std::vector<TappingItems*> sources;
            k.root->getComponentsInChildren<TappingItems>(sources);
            std::set<std::string> offered;
            // Several trays or add-ons may offer the same name; the set keeps one entry, which is
            // enough because the question is whether the ingredient can be had at all.
            for (auto* s : sources) offered.insert(s->nameOfItem);
            const std::string at = std::to_string(level) + "/" + std::to_string(j);
            for (const auto& customer : job.levelDataList)
                for (const auto& id : customer) {
                    ordered.insert(id);
                    // An id in the map depends on one station and skips the ingredient check; any
                    // other id is treated as a dish.
                    if (auto it = singleItems.find(id); it != singleItems.end()) {
                        EXPECT_TRUE(it->second()) << at << " orders " << id << " before its machine opens";
                        continue;
                    }
                    const auto& names = catalogue.getIngridientsList(id);
                    // Entry 0 is the plate and is not looked up, so a list with fewer than two
                    // names would let the loop below pass without checking anything. A list of
                    // plate, bread and meat checks bread and meat.
                    ASSERT_GE(names.size(), 2u) << id;
                    for (size_t n = 1; n < names.size(); ++n)
                        EXPECT_TRUE(offered.count(names[n]))
                            << at << " orders " << id << " but nothing offers " << names[n];
                }
        }
    // The whole menu is ordered somewhere in the restaurant.
    EXPECT_EQ(ordered.size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(Restaurants, LaterKitchens,
                         ::testing::Values(LaterKitchen{4, 121, 160}, LaterKitchen{5, 161, 200}),
                         [](const auto& info) { return "Restaurant" + std::to_string(info.param.restaurant); });

// The tutorial's object numbers of these two restaurants, each with the station its step
// points the hand at.
template <class T>
bool carries(const GameObject* o) {
    // A null object answers false, so a missing tutorial entry shows up as a failed expectation
    // with its index. The cast is there because the component lookup is made on a non-const
    // object.
    return o && const_cast<GameObject*>(o)->getComponent<T>() != nullptr;
}
using Carries = bool (*)(const GameObject*);

struct TutorialObjects {
    int restaurant;
    // Position matters: entry i is checked against objectsForTutorial[i], so a station inserted in
    // the middle of the kitchen's list shifts each check after it.
    std::vector<Carries> steps;
};
void PrintTo(const TutorialObjects& c, std::ostream* os) { *os << "Restaurant" << c.restaurant; }

class TutorialTargets : public ::testing::TestWithParam<TutorialObjects> {};

TEST_P(TutorialTargets, PointAtTheStationEachStepNames) {
    const auto& c = GetParam();
    Kitchen k;
    k.build(c.restaurant, c.restaurant == 4 ? 121 : 161);
    // The kitchen may hold more tutorial objects than are listed here, and the extra ones go
    // unchecked. A shorter list stops the test before the loop can index past its end.
    ASSERT_GE(k.gm->objectsForTutorial.size(), c.steps.size());
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const GameObject* o = k.gm->objectsForTutorial[i].get();
        EXPECT_TRUE(c.steps[i](o)) << "object " << i << " is " << (o ? o->name : "missing");
    }
}

// Restaurant 4 lists 18 objects and restaurant 5 lists 17; the first seventeen follow the same
// pattern of stations, and the fries plate is the extra one.
INSTANTIATE_TEST_SUITE_P(
    Restaurants, TutorialTargets,
    ::testing::Values(
        TutorialObjects{4,
                        {&carries<ShawarmaBread>, &carries<ShawarmaStove>, &carries<ShawarmaMeat>,
                         &carries<ShawarmaMachineStove>, &carries<ShawarmaPlate>, &carries<MandiRice>,
                         &carries<RiceCookerStove>, &carries<MandiMeat>, &carries<MandiMeatStove>,
                         &carries<MandiPlate>, &carries<HummusMaking>, &carries<HummusHolder>,
                         &carries<CoffeeMachine>, &carries<AdOn1_4>, &carries<AdOn2_4>, &carries<AdOn3_4>,
                         &carries<AdOn4_4>, &carries<FriesPlate>}},
        TutorialObjects{5,
                        {&carries<SkewerNoodles>, &carries<NoodlesStove>, &carries<SkewerMeat>,
                         &carries<SkewerMeatStove>, &carries<SkewerPlate>, &carries<TemporaRice>,
                         &carries<TemporaRiceCookerStove>, &carries<TemporaMeat>, &carries<TemporaMeatStove>,
                         &carries<TemporaPlate>, &carries<SweetStrawberryMaking>, &carries<SweetStrawberryHolder>,
                         &carries<ThaiJuiceMachine>, &carries<AdOn1_5>, &carries<AdOn2_5>, &carries<AdOn3_5>,
                         &carries<AdOn4_5>}}),
    [](const auto& info) { return "Restaurant" + std::to_string(info.param.restaurant); });

// A maker's stored batch count opens that many of its bowls, half a second into the level;
// without it only the first bowl is open.
struct BowlCase {
    const char* name;
    int restaurant;
    std::string_view countKey;
    // Zero means that the key is not stored at all, which is the default case, and not that a zero
    // is stored.
    int count;
    int expectedOpen;
};
void PrintTo(const BowlCase& c, std::ostream* os) { *os << c.name; }

class MakerBowls : public ::testing::TestWithParam<BowlCase> {};

TEST_P(MakerBowls, OpenFromTheMakersBatchCount) {
    const auto& c = GetParam();
    Kitchen k;
    if (c.count > 0) eng::prefs().setInt(c.countKey, c.count);
    k.build(c.restaurant, c.restaurant == 4 ? 131 : 171);
    k.open({4});  // the maker's station
    // Runs past the half second after which the bowls open; checking straight after build() would
    // be too early.
    k.h.run(0.6);
    auto& holders = *k.gm->indianDishesHolderManager;
    // The two holder lists have different slot types, so both are reduced to one list of flags. A
    // bowl counts as open when it is free and unlocked at once.
    std::vector<bool> open;
    if (c.restaurant == 4)
        for (auto& slot : holders.hummusHolder) open.push_back(slot->isFree && !slot->isLocked);
    else
        for (auto& slot : holders.sweetStrawberryHolder) open.push_back(slot->isFree && !slot->isLocked);
    ASSERT_EQ(open.size(), 3u);
    // Bowls open from the first without gaps: with two expected, the flags must read true, true,
    // false.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(open[static_cast<size_t>(i)], i < c.expectedOpen) << "bowl " << i;
}

// A stored count of 3 or 2 opens that many bowls, while the absent count still opens one.
INSTANTIATE_TEST_SUITE_P(
    Cases, MakerBowls,
    ::testing::Values(BowlCase{"HummusDefault", 4, GameConstants::upgradeHummusMakingCount, 0, 1},
                      BowlCase{"HummusThree", 4, GameConstants::upgradeHummusMakingCount, 3, 3},
                      BowlCase{"StrawberryTwo", 5, GameConstants::upgradeStrawberryMakingCount, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The fries plates wait hidden until the cutter opens; a cut then lays fries on the open
// fries plate, and a tap on it finishes the shawarma that has its bread, meat and sauce.
TEST(FriesCutter, FillsTheOpenFriesPlateThatFinishesAShawarma) {
    {
        Kitchen before;
        before.build(4, 124);
        // Items 0 and 1 are shown without item 2, which the second half opens together with the
        // stored cutter key.
        before.open({0, 1});
        EXPECT_FALSE(before.root->findDeep("FriesPlates")->activeInHierarchy());
    }
    Kitchen k;
    eng::prefs().setInt(std::string(GameConstants::unlockItemWithName) + "FriesCutter", 1);
    k.build(4, 125);
    k.open({0, 1, 2});
    // build() has run this step already, but before open() showed item 2, so it is repeated with
    // the cutter's station on the table.
    k.gm->vegitableManager->upgradeVegitable();
    ASSERT_TRUE(k.root->findDeep("FriesPlates")->activeInHierarchy());
    auto& plates = k.gm->plateManager->friesPlates;
    ASSERT_EQ(plates.size(), 3u);
    ASSERT_TRUE(k.h.engine->tap(*k.root->findDeep("FriesCutter")));
    // The extra second leaves time after the cut for the fries to reach their plate.
    k.h.run(CuttingAddOn::kCutSeconds + 1);
    EXPECT_TRUE(plates[0]->held()) << "the open plate holds fries";
    EXPECT_FALSE(plates[1]->held()) << "a locked plate takes none";
    EXPECT_TRUE(plates[1]->gameObject().activeInHierarchy()) << "a locked side plate stays on the table";
    ASSERT_TRUE(plates[1]->lockOfPlate);
    EXPECT_TRUE(plates[1]->lockOfPlate->activeInHierarchy());

    // A shawarma with bread and meat takes them.
    auto* tray = k.root->findDeep("ShawarmaBreadTray");
    auto* meat = k.root->findDeep("ShawarmaMeatTray");
    // Bread and meat go on their stoves together, so the single wait of seven seconds below cooks
    // both.
    ASSERT_TRUE(k.h.engine->tap(*tray));
    ASSERT_TRUE(k.h.engine->tap(*meat));
    k.h.run(7);
    // The bread is sent to the plate first and the meat after it, each with half a second to land,
    // before the plate is read.
    ASSERT_TRUE(k.h.engine->tap(*k.root->findDeep("ShawarmaStove1")));
    k.h.run(0.5);
    ASSERT_TRUE(k.h.engine->tap(*k.root->findDeep("ShawarmaMachineStove1")));
    k.h.run(0.5);
    auto& shawarma = *k.gm->plateManager->shawarmaPlates[0];
    ASSERT_TRUE(shawarma.isReadyToServe());
    // The product id follows what lies on the plate: A1_3 with bread and meat, A2_3 once the sauce
    // is added, A3_3 once the fries are.
    EXPECT_EQ(shawarma.idOfProduct, "A1_3");
    ASSERT_TRUE(k.h.engine->tap(*k.root->findDeep("ShawarmaSauce")));
    k.h.run(0.5);
    EXPECT_EQ(shawarma.idOfProduct, "A2_3");
    // Tapping the fries plate moves its portion to the shawarma, so the plate must be empty
    // afterwards as well as the dish complete.
    ASSERT_TRUE(k.h.engine->tap(plates[0]->gameObject()));
    k.h.run(0.5);
    EXPECT_FALSE(plates[0]->held());
    EXPECT_EQ(shawarma.idOfProduct, "A3_3");
}

}  // namespace
