/*
 * Times one frame of the gameplay scene while six customers sit waiting. The economy and product
 * components are created first, then a job made up here is loaded and selected, and only then is
 * the scene opened, so that it starts on that job. Untimed steps bring the customers to their
 * seats before measuring begins.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/customer.h"
#include "core/customer_manager.h"
#include "core/game_manager.h"
#include "core/items_economy.h"
#include "core/products_game.h"
#include "platform/engine.h"
#include "platform/json.h"
#include "scenes/gameplay_scene.h"

namespace {

eng::EngineOptions headless() {
    eng::EngineOptions o;
    o.headless = true;
    o.memoryPrefs = true;
    o.dataDir = (std::filesystem::temp_directory_path() / "sk-bench-gameplay").string();
    std::filesystem::create_directories(o.dataDir);
    o.seed = 1;
    return o;
}

// A long timed job of guests who each want three products and wait a long time.
std::string longJob() {
    // The job's limits are set to 100000 so that neither the clock nor a customer's patience ends
    // the scene while frames are measured.
    eng::Json job = {{"Time", 100000}, {"Dishes", 0},  {"Thumbs Up", 0},       {"Coins", 100000},
                     {"Key", 0},       {"Customer Time", 100000}, {"Side Target Number", 0}, {"GP_NO", 0},
                     {"Unlock Items", eng::Json::array()}};
    eng::Json customers = eng::Json::array();
    for (int i = 0; i < 12; ++i) customers.push_back({{"Order 1", "A3"}, {"Order 2", "B3"}, {"Order 3", "A2"}});
    job["Customers"] = customers;
    eng::Json level = eng::Json::array({eng::Json::array({job})});
    // The empty array takes index 0, so the level lands at index 1 beside it, with the job nested
    // inside.
    return eng::json::dump(eng::Json::array({eng::Json::array({eng::Json::array(), level})}));
}

}  // namespace

// One frame of a gameplay scene: six seated customers, every bubble open, the clock running.
static void BM_GameplayFrameSixCustomersWaiting(benchmark::State& state) {
    eng::Engine engine(headless());
    registerGameplayScenes(engine.world);
    auto& scene = engine.world.activeScene();
    scene.createRoot("ItemsEconomy").addComponent<ItemsEconomy>();
    scene.createRoot("ProductsGame").addComponent<ProductsGame>();
    engine.step(1.0 / 60);
    ItemsEconomy::instance()->loadLevelTable(longJob());
    ItemsEconomy::instance()->initializeData(1, 1);
    engine.world.loadSceneNow("GamePlay");
    engine.step(1.0 / 60);
    GameManager* gm = currentGameManager();
    auto& cm = *gm->customerManager;
    for (int i = 0; i < 6; ++i) cm.sendCustomerWithOrder({"A3", "B3", "A2"}, 0);
    // 600 steps are 10 seconds of game time for the customers to walk in and open their order
    // boxes.
    for (int i = 0; i < 600; ++i) engine.step(1.0 / 60);
    int waiting = 0;
    for (auto& c : cm.customerOnTableList) waiting += c && c->isWaiting ? 1 : 0;
    // A run with fewer waiting customers would measure a lighter frame, so it is reported as an
    // error instead of a time.
    if (waiting != 6) state.SkipWithError("the six customers are not all waiting");
    for (auto _ : state) engine.step(1.0 / 60);
    state.counters["waiting"] = waiting;
}
BENCHMARK(BM_GameplayFrameSixCustomersWaiting)->Unit(benchmark::kMicrosecond);
