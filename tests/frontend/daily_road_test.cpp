// The daily features as a player meets them on the first day, after winning level 1.
#include <gtest/gtest.h>

#include <sstream>

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "platform/files.h"
#include "platform/scenario.h"
#include "scenes/gameplay_scene.h"
#include "scenes/kitchen_bot.h"
#include "scenes/main_menu_scene.h"
#include "scenes/scene_registry.h"
#include "services/remote_values.h"
#include "support/harness.h"

namespace {

// Returns false when the script is not found or a step of it fails. The log is shared by all runs
// of a test, so a failure message also shows the scenarios that went before.
bool runScenario(testing_support::Harness& h, const std::string& name, std::ostringstream& log) {
    auto text = eng::files::loadResource("scenarios/" + name);
    EXPECT_TRUE(text.has_value()) << name;
    if (!text) return false;
    eng::ScenarioRunner runner(*h.engine, log);
    // Every runner is new and needs its probes registered before run().
    scenes::addProbes(runner);
    addGameplayProbes(runner);
    addMenuProbes(runner);
    return runner.run(*text, name);
}

TEST(DailyRoad, AFirstDayPaysTheRewardOnceAndTheTaskPageCountsTheLevel) {
    RemoteValues::resetForTests();
    // A fresh data directory keeps coins, claims and level progress of earlier runs out of the
    // totals.
    testing_support::Harness h(false, testing_support::freshDataDir("daily-road"));
    auto& world = h.engine->world;
    scenes::registerAll(world);
    // The guards register a scene only if registerAll() has not done so already.
    if (!world.hasScene("Main Menu")) world.registerScene("Main Menu", buildMainMenu);
    if (!world.hasScene("GamePlay")) registerGameplayScenes(world);
    world.loadSceneNow("Main Menu");
    h.step(2);
    std::ostringstream log;
    ASSERT_TRUE(runScenario(h, "menu_road_start.txt", log)) << log.str();
    KitchenBot bot(*h.engine);
    ASSERT_EQ(bot.play(600), "won") << "taps: " << bot.taps();
    ASSERT_TRUE(runScenario(h, "menu_road_results.txt", log)) << log.str();
    // Read after the level's results are through, so coins won in the kitchen are not mistaken for
    // the reward or the task payment.
    const int coinsBefore = ItemsEconomy::instance()->SET_GET_TOTAL_COINS_OF_GAME();
    ASSERT_TRUE(runScenario(h, "daily_loop.txt", log)) << log.str();
    // The reward's 1000 and the coin task's 200, each once.
    EXPECT_EQ(ItemsEconomy::instance()->SET_GET_TOTAL_COINS_OF_GAME(), coinsBefore + 1000 + 200);
    EXPECT_GT(eng::prefs().getInt("ServeCustomers0", 0), 0) << "the level's customers counted";
}

}  // namespace
