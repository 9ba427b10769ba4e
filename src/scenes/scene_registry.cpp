#include "scenes/scene_registry.h"

#include "platform/engine.h"
#include "platform/scenario.h"
#include "platform/ui.h"
#include "scenes/gameplay_scene.h"
#include "scenes/main_menu_scene.h"

namespace scenes {

namespace {
void buildTitle(eng::Scene& scene) {
    auto& bg = scene.createRoot("Background");
    bg.localPosition = {eng::kDesignWidth / 2, eng::kDesignHeight / 2};
    bg.size = {eng::kDesignWidth, eng::kDesignHeight};
    bg.addComponent<eng::Image>("floor");
    auto& title = scene.createRoot("Title");
    title.localPosition = {eng::kDesignWidth / 2, eng::kDesignHeight / 2};
    title.size = {900, 120};
    auto& t = title.addComponent<eng::Text>("Six Kitchens", 72);
    t.outlineWidth = 3;
}
}  // namespace

void registerAll(eng::World& world) {
    world.registerScene("Title", buildTitle);
    world.registerScene("Main Menu", buildMainMenu);
    registerGameplayScenes(world);
}

std::string firstScene() { return "Main Menu"; }

void addProbes(eng::ScenarioRunner& runner) {
    runner.addProbe("scene", [] { return eng::world().activeScene().name; });
    runner.addProbe("timeScale", [] { return std::to_string(eng::timeScale()); });
    addGameplayProbes(runner);
    addMenuProbes(runner);
}

}  // namespace scenes
