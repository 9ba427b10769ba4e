#pragma once
// The gameplay scenes: background, seats and customers, the restaurant's kitchen (see
// kitchen_builder.h), the HUD and the level's dialogs.
#include <string>

namespace eng {
class Scene;
class World;
class ScenarioRunner;
}  // namespace eng
class GameManager;

// Builds the gameplay scene for the restaurant of the economy store's current job.
void buildGameplayScene(eng::Scene& scene);

// Registers the builder under the four gameplay scene names ("GamePlay" for restaurants 0 to
// 2, then "GamePlay Little Inida", "GamePlay Dubai", "GamePlay ThaiLand").
void registerGameplayScenes(eng::World& world);

// The gameplay scene name of a restaurant number.
std::string gameplaySceneName(int restaurant);

// Creates whichever process-wide services a level needs (economy store, product catalogue,
// sound, achievements, daily tasks) are missing, as the menu scene would.
void ensureLevelServices();

// Starts job `job` (counted from 1) of `level` straight away: makes the services that are
// missing, lets them start, selects the job in the economy store and loads its gameplay scene.
void startLevelDirect(int level, int job);

// The level controller of the active scene, if it is a gameplay scene.
GameManager* currentGameManager();

// Values scenario files can check: "level.customersSent", "level.customersLeft",
// "level.currentCoins", "level.coinsEarned", "level.verdict" ("running", "won", "offer",
// "failed", "bonus over") and "level.seated".
void addGameplayProbes(eng::ScenarioRunner& runner);
