#pragma once
// Every scene of the game, registered by name.
#include <string>

namespace eng {
class World;
class ScenarioRunner;
}

namespace scenes {
void registerAll(eng::World& world);
// The scene a normal start opens.
std::string firstScene();
// Values scenario files can check with `expect probe NAME ...`.
void addProbes(eng::ScenarioRunner& runner);
}  // namespace scenes
