#pragma once
// The menu scene's front screens: the consent screen, the language screen and the settings,
// built over the main screen.
namespace eng {
class Scene;
}
class MainMenu;
class MainMenuUI;

void buildConsentScreen(eng::Scene& scene, MainMenuUI& ui, MainMenu& menu);
// The language screen, chosen on the first start and from the settings; it also tells the
// language manager and the menu controller which objects it hides and shows.
void buildLanguageScreen(eng::Scene& scene, MainMenuUI& ui);
// The main screen's settings fan (sound, music, games service, achievements, settings dialog),
// the settings dialog (language, privacy, links) and the games-service dialog.
void buildSettings(eng::Scene& scene, MainMenuUI& ui);
