// The road of a new player through the program's scenes: a fresh data folder, the menu, the
// map, level 1 played by the kitchen bot, the results, the map again, and a restart.
#include <gtest/gtest.h>

#include <sstream>

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/scenario.h"
#include "scenes/gameplay_scene.h"
#include "scenes/kitchen_bot.h"
#include "scenes/main_menu_scene.h"
#include "scenes/scene_registry.h"
#include "services/remote_values.h"
#include "support/harness.h"

namespace {

using GC = GameConstants;

// The program as main() sets it up: every scene registered, the menu first.
std::unique_ptr<testing_support::Harness> startProgram(const std::string& dataDir) {
    RemoteValues::resetForTests();  // a new process
    auto h = std::make_unique<testing_support::Harness>(false, dataDir);
    auto& world = h->engine->world;
    scenes::registerAll(world);
    if (!world.hasScene("Main Menu")) world.registerScene("Main Menu", buildMainMenu);
    if (!world.hasScene("GamePlay")) registerGameplayScenes(world);
    world.loadSceneNow("Main Menu");
    h->step(2);
    return h;
}

bool runScenario(testing_support::Harness& h, const std::string& name, std::ostringstream& log) {
    auto text = eng::files::loadResource("scenarios/" + name);
    EXPECT_TRUE(text.has_value()) << name;
    if (!text) return false;
    eng::ScenarioRunner runner(*h.engine, log);
    scenes::addProbes(runner);
    addGameplayProbes(runner);
    addMenuProbes(runner);
    return runner.run(*text, name);
}

TEST(MenuRoad, AFreshPlayerWinsLevelOneAndFindsTheSameStateAfterARestart) {
    const std::string dir = testing_support::freshDataDir("road");
    std::ostringstream log;
    int coins = 0;
    {
        auto h = startProgram(dir);
        ASSERT_TRUE(runScenario(*h, "menu_road_start.txt", log)) << log.str();
        KitchenBot bot(*h->engine);
        ASSERT_EQ(bot.play(600), "won") << "taps: " << bot.taps();
        ASSERT_TRUE(runScenario(*h, "menu_road_results.txt", log)) << log.str();
        coins = ItemsEconomy::instance()->SET_GET_TOTAL_COINS_OF_GAME();
        EXPECT_GE(coins, 30);  // at least the job's coin target
    }
    auto h = startProgram(dir);
    ASSERT_TRUE(runScenario(*h, "menu_road_restart.txt", log)) << log.str();
    EXPECT_EQ(ItemsEconomy::instance()->SET_GET_TOTAL_COINS_OF_GAME(), coins);
    EXPECT_EQ(eng::prefs().getInt(GC::key(GC::levelNumber, GC::subLevels, 1)), 1);
}

// The saved state that opens every restaurant, then each restaurant's first level started
// from the map and left again.
TEST(MenuRoad, EveryRestaurantsFirstLevelStartsFromTheMap) {
    std::ostringstream log;
    auto h = startProgram(testing_support::freshDataDir("every"));
    ASSERT_TRUE(runScenario(*h, "every_restaurant_open.txt", log)) << log.str();
    EXPECT_TRUE(runScenario(*h, "every_restaurant_road.txt", log)) << log.str();
}

TEST(MenuRoad, AFirstVisitFindsItsWayAroundTheMenu) {
    std::ostringstream log;
    auto h = startProgram(testing_support::freshDataDir("visit"));
    EXPECT_TRUE(runScenario(*h, "menu_first_visit.txt", log)) << log.str();
}

}  // namespace
