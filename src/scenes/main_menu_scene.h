#pragma once
// The "Main Menu" scene: the main screen, the level map with its target screen and dialogs,
// the upgrade window, the energy bar and dialog, and the services created with the menu.
namespace eng {
class Scene;
class ScenarioRunner;
}  // namespace eng

void buildMainMenu(eng::Scene& scene);

// Values scenario files can check in the menu: "menu.screen" ("main", "map" or "none"),
// "map.current" (the level the map picked as current), "map.job" (its next job, 4 when all
// are won), and "map.level1" to "map.level20" ("locked", "short of keys", "current" or
// "done N" with N stars).
void addMenuProbes(eng::ScenarioRunner& runner);
