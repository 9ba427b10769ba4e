#pragma once
// Restaurant (world) selection on the level map: one button per restaurant that shows once a
// given level is reached, explains missing keys, or plays a short loading bar and switches
// the map to that restaurant.
#include <vector>

#include "platform/object.h"

class MainMenuUI;
class LevelManager;

class NewWorld : public eng::Component {
    ENG_COMPONENT(NewWorld)
public:
    int needKeys = 0;
    int worldNumber = 0;
    int gpNumber = 0;
    int showLevelNumber = 35;
    int animateLevelNumber = 41;
    bool isPrevious = false;  // always shown

    void start() override;
    bool wantsUpdate() const override { return false; }
};

class ActiveNewWorld : public eng::Component {
    ENG_COMPONENT(ActiveNewWorld)
public:
    eng::Ref<MainMenuUI> mainMenuUI;
    eng::Ref<LevelManager> levelManager;  // keeps the map's own idea of the shown view
    std::vector<eng::Ref<eng::GameObject>> worlds;

    void loadWorld(eng::GameObject& button);
    eng::Routine loadSelectedWorld(int index);
    void unlockWorld();
    bool wantsUpdate() const override { return false; }
    bool loading() const { return loading_; }

private:
    bool loading_ = false;
};
