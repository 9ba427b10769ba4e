#pragma once
// The main screen of the menu scene: decides at scene start whether the main screen or the
// level map shows first, opens the map from the play button, picks the background and music.
#include <cstdint>
#include <string>

#include "platform/object.h"

class MainMenuUI;

class MainMenu : public eng::Component {
    ENG_COMPONENT(MainMenu)
public:
    eng::Ref<MainMenuUI> maineMenuUI;
    eng::Ref<eng::GameObject> levelSelection;  // the level map screen, with the LevelManager
    std::string simpleBG = "menu_background";
    std::string christmasBG = "menu_background_winter";
    eng::Ref<eng::GameObject> shop;
    // Room for the menu's and the levels' tweens at once.
    static constexpr uint32_t kTweenCapacity = 10000;
    static constexpr uint32_t kSequenceCapacity = 5000;

    void onEnable() override;
    void start() override;
    bool wantsUpdate() const override { return false; }

    void clickOnPlayButton();
    void SetMenuBG();
    void showCoins();
    void showGems();
    void showEnergy();

private:
    void pickBackground();
};
