#pragma once
// The menu scene's front screens: the consent screen (and later the language screen and the
// settings), built over the main screen.
namespace eng {
class Scene;
}
class MainMenu;
class MainMenuUI;

void buildConsentScreen(eng::Scene& scene, MainMenuUI& ui, MainMenu& menu);
