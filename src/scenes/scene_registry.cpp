/*
 * Registers the program's scenes by name with the engine and adds named probes that let a scenario
 * runner read the running game as text. registerAll sets up the scenes and picks the starting one;
 * addProbes hands over small functions that look up the current state each time they are called,
 * so they hold no pointers into a scene.
 */
#include "scenes/scene_registry.h"

#include "platform/engine.h"
#include "platform/scenario.h"
#include "platform/ui.h"
#include <algorithm>
#include <type_traits>
#include <vector>

#include "core/items_economy.h"
#include "core/products_game.h"
#include "core/sound_manager.h"
#include "frontend/daily_task_manager.h"
#include "frontend/localization_manager.h"
#include "progression/achievement_manager.h"
#include "scenes/gameplay_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/splash_scene.h"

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
// Counts components of type T in the active and the persistent scene together, so a service
// present in both gives 2. Destroyed roots are skipped before the search and destroyed children
// after it, since a live root can still hold them.
template <class T>
size_t liveCopies() {
    std::vector<T*> found;
    for (auto* scene : {&eng::world().activeScene(), &eng::world().persistentScene()})
        for (auto& root : scene->roots())
            if (!root->isDestroyed()) root->getComponentsInChildren(found, true);
    size_t live = 0;
    for (auto* c : found)
        if (!c->gameObject().isDestroyed()) ++live;
    return live;
}
}  // namespace

void registerAll(eng::World& world) {
    LocalizationManager::installServiceTexts();
    world.registerScene("Title", buildTitle);
    world.registerScene("Splash", buildSplash);
    world.registerScene("Main Menu", buildMainMenu);
    registerGameplayScenes(world);
    // The name has to match one registered above, letter for letter.
    world.setFirstScene(firstScene());
}

std::string firstScene() { return "Splash"; }

void addProbes(eng::ScenarioRunner& runner) {
    runner.addProbe("scene", [] { return eng::world().activeScene().name; });
    runner.addProbe("timeScale", [] { return std::to_string(eng::timeScale()); });
    // The economy store's current job (jobs counted from 1) and the wallet.
    runner.addProbe("economy.job", [] {
        auto* eco = ItemsEconomy::instance();
        // subLevelNumber counts from 0, so level 3 with subLevelNumber 0 reads "3/1".
        return eco ? std::to_string(eco->levelNumber) + "/" + std::to_string(eco->subLevelNumber + 1) : std::string("none");
    });
    // How many live copies the most copied process-wide service has (1 when each exists once).
    // How many live copies the most copied process-wide service has (1 when each exists once).
    runner.addProbe("services.copies", [] {
        // Takes the largest count, not the sum: 1, 1, 2, 1 and 1 give "2". A missing service does
        // not show as long as another exists.
        size_t most = std::max({liveCopies<ItemsEconomy>(), liveCopies<ProductsGame>(), liveCopies<SoundManager>(),
                                liveCopies<achievementManager>(), liveCopies<DailyTaskManager>()});
        return std::to_string(most);
    });
    runner.addProbe("wallet.coins", [] {
        auto* eco = ItemsEconomy::instance();
        return eco ? std::to_string(eco->SET_GET_TOTAL_COINS_OF_GAME()) : std::string("none");
    });
    addGameplayProbes(runner);
    addMenuProbes(runner);
}

}  // namespace scenes
