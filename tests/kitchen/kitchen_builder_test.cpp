// The kitchen builder: every restaurant's table places, and a faulty table is refused rather
// than turned into a kitchen that silently lacks a station.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/game_constants.h"
#include "core/game_manager.h"
#include "kitchen/serving/plate_manager.h"
#include "kitchen/serving/side_plates.h"
#include "platform/engine.h"
#include "kitchen/stations/cross_fade_stove.h"
#include "kitchen/serving/glass_holder_manager.h"
#include "kitchen/stations/jicer_soda_manager.h"
#include "kitchen/stations/stove_manager.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "scenes/kitchen_builder.h"
#include "scenes/kitchen_table.h"
#include "support/harness.h"

namespace {

using kitchen_table::KitchenTable;
using kitchen_table::Station;

// Builds `table` in a fresh scene; returns the builder's refusal, empty when it placed it.
struct Built {
    // Declared first so that it is destroyed last; gm and root point into its world and are good
    // only as long as this Built lives.
    testing_support::Harness h;
    GameManager* gm = nullptr;
    eng::GameObject* root = nullptr;
    std::string error;

    explicit Built(const KitchenTable& table) {
        // The scene function holds the table by reference, which may be a temporary of the caller.
        // That works because the scene is loaded within this constructor; loading it again later
        // would read a table that may be gone.
        h.engine->world.registerScene("BuilderTest", [this, &table](eng::Scene& s) {
            auto& level = s.createRoot("Level");
            gm = &level.addComponent<GameManager>();
            level.setActive(false);
            // Set before the builder runs, so it points at a real object even if the table is
            // refused.
            root = &s.createRoot("Kitchen");
            try {
                // Caught right here, so that a refusal becomes text to compare and does not unwind
                // through the engine's scene loading.
                buildKitchenFrom(table, *root, *gm);
            } catch (const std::exception& e) {
                error = e.what();
            }
        });
        h.engine->world.loadSceneNow("BuilderTest");
    }
};

class RestaurantTables : public ::testing::TestWithParam<int> {};

// Pictures named in a table or a room that the visual catalogue lacks would draw nothing.
void collectMissingPictures(const eng::GameObject& o, std::vector<std::string>& missing) {
    // An image that has no picture set is passed over; only a name that the catalogue does not
    // know is reported, together with its object.
    if (auto* img = o.getComponent<eng::Image>())
        if (!img->sprite.empty() && !eng::Engine::get().visuals.has(img->sprite))
            missing.push_back(o.name + ": " + img->sprite);
    for (auto& c : o.children()) collectMissingPictures(*c, missing);
}

TEST_P(RestaurantTables, PlaceEveryRowWithItsPicturesAndNameOnlyObjectsTheyMake) {
    const KitchenTable& table = kitchenTable(GetParam());
    // Checked before anything is built, so an unknown kind is reported with the name of its row
    // and not just as a refused table.
    for (const Station& s : table.stations) EXPECT_TRUE(isKitchenKind(s.kind)) << s.name << ": " << s.kind;
    Built b(table);
    ASSERT_EQ(b.error, "");
    ASSERT_EQ(b.gm->unlockItemsbyLevel.size(), table.unlockItems.size());
    for (size_t i = 0; i < table.unlockItems.size(); ++i) {
        // The list must keep the table's order, since entry i is compared with name i.
        auto* o = b.gm->unlockItemsbyLevel[i].get();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name, table.unlockItems[i]);
        EXPECT_FALSE(o->activeSelf()) << o->name << " must wait for its level";
    }
    ASSERT_EQ(b.gm->objectsForTutorial.size(), table.tutorialObjects.size());
    std::vector<std::string> missing;
    collectMissingPictures(*b.root, missing);
    const std::string r = std::to_string(GetParam());
    // The room's pictures are checked by names made from the restaurant's number: restaurant 2
    // needs restaurant_wall_2 and restaurant_decor_2_0, among others.
    for (const std::string& room : {"restaurant_wall_" + r, "restaurant_sign_" + r, "restaurant_decor_" + r + "_0",
                                   "restaurant_decor_" + r + "_1", "seat_" + r})
        if (!eng::Engine::get().visuals.has(room)) missing.push_back("room: " + room);
    // GoogleTest evaluates the message only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.front() << " and " << missing.size() - 1 << " more";
    // A table may have no stations at all, and then no managers are asked for.
    if (!table.stations.empty()) {
        EXPECT_TRUE(b.gm->stoveManager);
        EXPECT_TRUE(b.gm->plateManager);
    }
}

// The upper bound is left out, so this covers restaurants 0 to 5.
INSTANTIATE_TEST_SUITE_P(Restaurants, RestaurantTables, ::testing::Range(0, 6),
                         [](const auto& info) { return "Restaurant" + std::to_string(info.param); });

// Starts from a single bin, a row that builds without trouble, so a refusal can be put down to the
// rows under test. They follow it in the order given, which matters because a group has to be
// listed before the rows placed in it.
KitchenTable withRows(std::vector<Station> rows) {
    KitchenTable t;
    t.stations = {{.kind = "Bin", .name = "Bin", .at = {640, 660}, .look = "kitchen_bin"}};
    t.stations.insert(t.stations.end(), rows.begin(), rows.end());
    return t;
}

struct Faulty {
    const char* name;
    KitchenTable table;
    const char* says;  // a part of the refusal
};

void PrintTo(const Faulty& f, std::ostream* os) { *os << f.name; }

class FaultyTables : public ::testing::TestWithParam<Faulty> {};

// A table that was accepted leaves the error empty, so the search finds nothing and the test fails
// as it should.
TEST_P(FaultyTables, AreRefused) {
    Built b(GetParam().table);
    EXPECT_NE(b.error.find(GetParam().says), std::string::npos) << b.error;
}

// The only row is the bin, so nothing in the kitchen bears the name to be unlocked, and the
// refusal has to quote it.
KitchenTable unlockingNothing() {
    auto t = withRows({});
    t.unlockItems = {"Ketchup"};
    return t;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaultyTables,
    ::testing::Values(Faulty{"UnknownKind", withRows({{.kind = "PattyStoveX", .name = "S"}}), "unknown kind"},
                      Faulty{"MakerWithoutItsRow", withRows({{.kind = "CakeMaker", .name = "CakeMaker"}}),
                             "no machine row"},
                      Faulty{"RowInAGroupNotYetListed",
                             withRows({{.kind = "Picture", .name = "P", .in = "Later", .look = "x"}}), "no group"},
                      Faulty{"UnlockNameNoRowMakes", unlockingNothing(), "Ketchup"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KitchenBuilder, AStoveOpensWithItsUpgradeStepAndFilesUnderItsClass) {
    // Two rows share one name and differ in their step. No upgrade is stored, so step 0 opens at
    // once and step 1 stays behind its lock.
    Built b(withRows({
        {.kind = "ShashlikStove", .name = "ShashlikStove", .at = {200, 540}, .look = "stove_grill", .step = 0},
        {.kind = "ShashlikStove", .name = "ShashlikStove", .at = {330, 540}, .look = "stove_grill", .step = 1},
    }));
    ASSERT_EQ(b.error, "");
    // Stoves are filed in row order, so index 1 is the row with step 1.
    auto& stoves = b.gm->stoveManager->shashlikStove;
    ASSERT_EQ(stoves.size(), 2u);
    EXPECT_FALSE(stoves[0]->isLocked);
    EXPECT_TRUE(stoves[0]->isFree);
    EXPECT_TRUE(stoves[1]->isLocked);
    EXPECT_EQ(stoves[1]->unlockedNumber, 1);
    EXPECT_TRUE(stoves[1]->lockOfStove->activeSelf());
}

// A side plate's unlock hides its lock and nothing more, so it must already stand in view.
TEST(KitchenBuilder, ASidePlateOpenedByItsUpgradeStepIsInViewAndTakesItsItem) {
    Built b(withRows({
        {.kind = "SheeraPlate", .name = "SheeraBowl", .at = {200, 500}, .look = "bowl", .step = 0},
        {.kind = "SheeraPlate", .name = "SheeraBowl", .at = {320, 500}, .look = "bowl", .step = 1},
    }));
    ASSERT_EQ(b.error, "");
    // Stored only after the build, so the bowl starts out locked and it is upgradePlates() that
    // opens it. The key is the constant followed by the step number.
    eng::prefs().setInt(std::string(GameConstants::unlockSheeraPlate) + "1", 1);
    b.gm->plateManager->upgradePlates();
    auto& bowls = b.gm->plateManager->sheeraPlates;
    ASSERT_EQ(bowls.size(), 2u);
    EXPECT_FALSE(bowls[1]->isLocked);
    // Asks about the parents as well: a bowl that is open but stands under a hidden object could
    // not be seen.
    EXPECT_TRUE(bowls[1]->gameObject().activeInHierarchy());
    EXPECT_FALSE(bowls[1]->lockOfPlate->activeSelf());
}

TEST(KitchenBuilder, ATrayCarriesTheTagTwoPartPlatesTellPartsApartBy) {
    Built b(withRows({{.kind = "MandiRice", .name = "MandiRiceTray", .at = {200, 660}, .look = "tray_mandi_rice",
                       .ingredient = "mandi_rice", .tag = "mandiRice", .food = "stove_mandi_rice",
                       .plated = "plated_mandi_rice"}}));
    ASSERT_EQ(b.error, "");
    auto* tray = b.root->findDeep("MandiRiceTray");
    ASSERT_NE(tray, nullptr);
    // The tag is spelled differently from the ingredient, mandi_rice, so a builder that filled one
    // from the other would fail here.
    EXPECT_EQ(tray->tag, "mandiRice");
}

}  // namespace

namespace {

// The second kitchen's soda fountain as placed from its table: the level-start upgrade opens
// as many juicers as the soda step allows and their glasses land on the soda slots.
TEST(KitchenBuilder, TheSodaFountainPoursIntoItsSlotsOnceItsStationOpens) {
    // Restaurants count from 0, so this is the second one's own table and not a made-up one.
    Built b(kitchenTable(1));
    ASSERT_EQ(b.error, "");
    // Step 1 opens two of the three juicers; the third is there to show that the limit holds.
    eng::prefs().setInt("UNLOCK_JUICE_GLASSES_SODA_1", 1);
    b.h.step();
    ASSERT_TRUE(b.gm->juicer_Soda_Mangaer);
    b.root->findDeep("SodaStation")->setActive(true);
    // The slots are upgraded before the juicers start, so they are open by the time the first
    // glasses are poured.
    b.gm->glassHolderManager->upgradeGlassHolders();
    b.gm->juicer_Soda_Mangaer->upgradeItem();
    auto& juicers = b.gm->juicer_Soda_Mangaer->juicerSoda;
    ASSERT_EQ(juicers.size(), 3u);
    EXPECT_TRUE(juicers[0]->isWorking);
    EXPECT_TRUE(juicers[1]->isWorking);
    EXPECT_FALSE(juicers[2]->isWorking);
    // Long enough for both working juicers to fill a glass and set it down; the third slot stays
    // empty because its juicer is not working.
    b.h.run(8);
    auto& slots = b.gm->glassHolderManager->sodaGlassHolders;
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(slots[0]->itemOnPlace);
    EXPECT_TRUE(slots[1]->itemOnPlace);
    EXPECT_FALSE(slots[2]->itemOnPlace);
}

}  // namespace
