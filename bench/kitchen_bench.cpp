// The first restaurant's kitchen under load, headless: one frame with every stove cooking
// and six customers waiting, and a whole timed job played by the kitchen bot.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/customer.h"
#include "core/customer_manager.h"
#include "core/game_manager.h"
#include "core/items_economy.h"
#include "kitchen/serving/dessert_holder_manager.h"
#include "kitchen/serving/glass_holder_manager.h"
#include "kitchen/stations/batch_maker.h"
#include "kitchen/stations/juicer.h"
#include "kitchen/stations/stove_manager.h"
#include "platform/engine.h"
#include "scenes/gameplay_scene.h"
#include "scenes/kitchen_bot.h"

namespace {

constexpr double kFrame = 1.0 / 60;

std::unique_ptr<eng::Engine> headlessEngine() {
    eng::EngineOptions o;
    o.headless = true;
    o.memoryPrefs = true;
    o.seed = 99;
    o.dataDir = (std::filesystem::temp_directory_path() / "sk-kitchen-bench").string();
    std::filesystem::create_directories(o.dataDir);
    return std::make_unique<eng::Engine>(o);
}

void startLevel(eng::Engine& e, int level, int job) {
    startLevelDirect(level, job);
    for (int i = 0; i < 3; ++i) e.step(kFrame);
}

int waitingCustomers(CustomerManager& cm) {
    int n = 0;
    for (auto& c : cm.customerOnTableList) n += c && c->isWaiting;
    return n;
}

// Opens what `keys` buy, starts the level, seats six waiting customers and puts food on
// every stove. Null when the level did not start.
GameManager* busyKitchen(eng::Engine& engine, std::initializer_list<const char*> keys, int level) {
    for (auto key : {"UNLOCK_PATTY_STOVE_1", "UNLOCK_PATTY_STOVE_2", "UNLOCK_FISH_STOVE_1", "UNLOCK_FISH_STOVE_2",
                     "UNLOCK_PLATE_1", "UNLOCK_PLATE_2", "UNLOCK_FISH_PLATE_1", "UNLOCK_FISH_PLATE_2"})
        engine.prefs.setInt(key, 1);
    for (auto key : keys) engine.prefs.setInt(key, 1);
    startLevel(engine, level, 1);
    auto* gm = currentGameManager();
    if (!gm || !gm->customerManager) return nullptr;
    auto& cm = *gm->customerManager;
    for (int frame = 0; frame < 1200 && waitingCustomers(cm) < 6; ++frame) {
        if (cm.customerOnTableList.size() < 6) cm.sendCustomerWithOrder({"A3", "B3"}, 0);
        engine.step(kFrame);
    }
    auto& scene = engine.world.activeScene();
    for (auto tray : {"PattyTray", "FishTray"})
        for (int i = 0; i < 3; ++i)
            if (auto* t = scene.findDeep(tray)) engine.tap(*t);
    return gm;
}

// Every stove of the kitchen open and busy, six customers seated and waiting.
void BM_BusyKitchenFrame(benchmark::State& state) {
    auto engine = headlessEngine();
    auto* gm = busyKitchen(*engine, {}, 12);
    if (!gm) {
        state.SkipWithError("no gameplay scene");
        return;
    }
    engine->step(kFrame);
    int cooking = 0;
    for (auto* s : gm->stoveManager->allStoves()) cooking += s->itemOnStove ? 1 : 0;
    // What the measured frames start from (the customers wait on while they run).
    state.counters["waiting"] = waitingCustomers(*gm->customerManager);
    state.counters["stovesBusy"] = cooking;
    for (auto _ : state) engine->step(kFrame);
}
BENCHMARK(BM_BusyKitchenFrame)->Unit(benchmark::kMicrosecond);

// The same with the machines of the kitchen open and working as well: the cake maker baking
// into its three slots and the jug pouring into its three glasses, kept busy between frames.
void BM_BusyKitchenWithMachinesFrame(benchmark::State& state) {
    auto engine = headlessEngine();
    auto* gm = busyKitchen(*engine,
                           {"UPGRADE_CAKE_MAKER_1", "UPGRADE_CAKE_MAKER_2", "UNLOCK_JUICE_GLASSES_1",
                            "UNLOCK_JUICE_GLASSES_2"},
                           16);
    if (!gm || !gm->cakeMaker || !gm->juicer || !gm->glassHolderManager || !gm->dessertHolderManager) {
        state.SkipWithError("no gameplay scene with machines");
        return;
    }
    auto& maker = *gm->cakeMaker;
    auto& jug = *gm->juicer;
    auto keepBusy = [&] {
        if (!maker.isWorking) {
            // Cakes nobody ordered make room for the next batch.
            for (auto& slot : gm->dessertHolderManager->cakeHolders)
                if (slot && slot->itemOnPlace) {
                    eng::destroy(slot->itemOnPlace.get());
                    slot->freeSlot();
                }
            engine->tap(maker.gameObject());
        }
        if (!jug.isWorking) {
            for (auto& g : gm->glassHolderManager->glasses)
                if (g) g->isFilled = false, g->setFill(0);
            gm->glassHolderManager->glassFilled();
        }
    };
    keepBusy();
    engine->step(kFrame);
    state.counters["waiting"] = waitingCustomers(*gm->customerManager);
    state.counters["cakeMakerBusy"] = maker.isWorking;
    state.counters["jugBusy"] = jug.isWorking;
    for (auto _ : state) {
        keepBusy();
        engine->step(kFrame);
    }
}
BENCHMARK(BM_BusyKitchenWithMachinesFrame)->Unit(benchmark::kMicrosecond);

// A whole timed job from its start to its verdict.
void BM_BotPlaysATimedJob(benchmark::State& state) {
    int taps = 0;
    double played = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = headlessEngine();
        startLevel(*engine, 17, 2);
        auto* gm = currentGameManager();
        state.ResumeTiming();
        KitchenBot bot(*engine);
        bot.play(200);
        state.PauseTiming();
        taps = bot.taps();
        played = engine->clock.time();
        (void)gm;
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["taps"] = taps;
    state.counters["gameSeconds"] = played;
}
BENCHMARK(BM_BotPlaysATimedJob)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
