#pragma once
// The menu's profile screen (statistics and achievements) with the main screen's button that
// opens it, and the coming-up page of the level map.
namespace eng {
class GameObject;
}

// The button goes on `mainScreen`, the screen itself under `popups`.
void buildProfileScreen(eng::GameObject& popups, eng::GameObject& mainScreen);
// A button on `map` that opens a page of the restaurants still to come.
void buildComingUpPage(eng::GameObject& popups, eng::GameObject& map);
