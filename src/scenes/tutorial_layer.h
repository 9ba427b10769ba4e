#pragma once
// The tutorial's objects in a gameplay scene: the hint bar with its parking and show places,
// the frames that mark each hinted spot, and the pointing hand.
namespace eng {
class GameObject;
}
class GameManager;
class Tutorial;

// Builds under `root`; the frames are laid over the level's objectsForTutorial, so call it
// once the kitchen is built.
Tutorial& buildTutorialLayer(eng::GameObject& root, GameManager& gameManager, int restaurant);
