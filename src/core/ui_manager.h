#pragma once
// The level HUD's controller: relays the level controller's calls to the clock, the target
// bar and the combo meter, runs the pause and leave-level dialogs (the back key opens the
// latter) and loads the next scene.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

class GameManager;
class TargetedScript;
class TimerOrCustomer;
class Combo;

class UiMAnager : public eng::Component {
    ENG_COMPONENT(UiMAnager)
public:
    eng::Ref<GameManager> gameManager;
    eng::Ref<TargetedScript> targetedScript;
    eng::Ref<TimerOrCustomer> timerOrCustomer;
    eng::Ref<Combo> combo;
    eng::Ref<eng::GameObject> pauseDialogue;
    eng::Ref<eng::GameObject> energyDialogue;  // the leave-level dialog
    eng::Ref<eng::GameObject> loading;
    eng::Ref<eng::Image> fillLoadingImage;

    bool isEscapedPressed = false;
    bool isGamePaused() const { return isEscapedPressed; }

    void start() override;
    void update() override;
    void onDestroy() override;
    // The app went to the background during a level: it pauses at once under the pause dialog,
    // which the player closes on coming back.
    void pauseForBackground();

    // Buttons.
    void clickOnPauseButton();
    void clickOnContineuButton(eng::GameObject& dialog);
    void clickOnExitButton();
    void clickOnYesEnergyButton();

    void showPauseScreen();
    void hidePauseScreen();
    // 0 loads "Main Menu", any other number "GamePlay".
    void loadScene(int sceneNumber);

    // Relays to the widgets.
    void setTargetIconAndTextForCustomerOrTime(int icon, int total);
    void descreaseCustomerCounter();
    void addSecondsTime();
    void decreaseCustomer();
    void stopTimer();
    void setTotalTarget(int targetKind, int total, int sideRule);
    void updateTargetedBar(int progress);
    void adComboCoins(int coins);
    int getComboCoins();
    void timeEndOfLevel();

    // Pausing stops game time and every running tween; dialogs opened meanwhile still
    // animate. Resuming undoes all three.
    static void pauseGame();
    static void resumeGame();

private:
    void settleDialogs();
    void openDialogAndPause(eng::GameObject& dialog);
    std::shared_ptr<eng::AsyncLoad> load_;
    bool leaving_ = false;
    int backgroundHandler_ = 0;
};

// Picks the table art by restaurant: the second table from restaurant 2 on.
class TableDecider : public eng::Component {
    ENG_COMPONENT(TableDecider)
public:
    std::vector<eng::Ref<eng::GameObject>> tables;
    void awake() override;
    bool wantsUpdate() const override { return false; }
};
