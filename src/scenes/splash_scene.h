#pragma once
// The splash scene: the game's logo pops in while the menu scene loads behind it.
namespace eng {
class Scene;
}
void buildSplash(eng::Scene& scene);
