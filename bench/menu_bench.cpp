// The menu's two waits a player feels: the program's start to the menu's first frame, and
// the gameplay scene's load after the target screen's play button.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/items_economy.h"
#include "frontend/main_menu_ui.h"
#include "platform/engine.h"
#include "scenes/gameplay_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/scene_registry.h"
#include "services/remote_values.h"

namespace {
eng::EngineOptions headless() {
    eng::EngineOptions o;
    o.headless = true;
    o.memoryPrefs = true;
    o.dataDir = (std::filesystem::temp_directory_path() / "sk-bench-menu").string();
    std::filesystem::create_directories(o.dataDir);
    o.seed = 1;
    return o;
}

void registerScenes(eng::World& world) {
    scenes::registerAll(world);
    if (!world.hasScene("Main Menu")) world.registerScene("Main Menu", buildMainMenu);
    if (!world.hasScene("GamePlay")) registerGameplayScenes(world);
}
}  // namespace

// A new process: engine, scenes, the menu built and its first frame drawn (headless).
static void BM_StartToMainMenuFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        RemoteValues::resetForTests();
        eng::Engine engine(headless());
        registerScenes(engine.world);
        engine.world.loadSceneNow("Main Menu");
        engine.step(1.0 / 60);
    }
}
BENCHMARK(BM_StartToMainMenuFirstFrame)->Unit(benchmark::kMillisecond);

// From the menu, level 1's gameplay scene loaded and its first frame played.
static void BM_GameplaySceneFromTheMenu(benchmark::State& state) {
    RemoteValues::resetForTests();
    eng::Engine engine(headless());
    registerScenes(engine.world);
    for (auto _ : state) {
        state.PauseTiming();
        engine.world.loadSceneNow("Main Menu");
        engine.step(1.0 / 60);
        auto* eco = ItemsEconomy::instance();
        eco->initializeData(1, 1);
        auto* ui = engine.world.activeScene().find("MenuController")->getComponent<MainMenuUI>();
        state.ResumeTiming();
        ui->loadScene();
        while (engine.world.activeScene().name == "Main Menu") engine.step(1.0 / 60);
        engine.step(1.0 / 60);
    }
}
BENCHMARK(BM_GameplaySceneFromTheMenu)->Unit(benchmark::kMillisecond);
