#pragma once
// The "Main Menu" scene: the main screen, the level map with its target screen and dialogs,
// the upgrade window, the energy bar and dialog, and the services created with the menu.
namespace eng {
class Scene;
}

void buildMainMenu(eng::Scene& scene);
