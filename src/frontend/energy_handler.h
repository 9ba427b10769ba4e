#pragma once
// Energy: full energy on the first run, one refill countdown whose length grows with the
// missing energy (all of it comes back at once when it ends), the countdown carried across
// scenes and restarts through stored clock values, the energy bar and the energy dialog that
// sells the missing energy for gems. Lives in the menu scene; the menu controller calls it.
#include <cstdint>

#include "platform/object.h"
#include "platform/ui.h"

class MainMenuUI;

class EnergyHandler : public eng::Component {
    ENG_COMPONENT(EnergyHandler)
public:
    // Design values: maximum energy (also what a refill or purchase restores), minutes of
    // countdown per missing energy, gems per missing energy.
    int energyBuyAndAdd = 5;
    int energyRefillTimer = 10;
    int gemsPerEnergy = 4;

    int minForCountDown = 0;
    int secForCountDown = 0;
    int minDiffForAddingEnergytime = 0;
    int64_t currentMiliSeconds = 0;
    int64_t storedMiliSeconds = 0;
    int64_t diffMiliSecondsForAddingEnergy = 0;
    int buyStatus = 0;  // 0: the dialog's button buys; 1: too few gems, it opens the shop

    eng::Ref<MainMenuUI> mainMenuUI;
    eng::Ref<eng::GameObject> energyBuyDialogue;
    eng::Ref<eng::GameObject> shopDialogue;
    eng::Ref<eng::GameObject> buyButtonOfBuyEnergy;
    eng::Ref<eng::GameObject> energyForShowOnBar;
    eng::Ref<eng::Text> textForEnergy;             // its parent holds the count
    eng::Ref<eng::Text> textForEnergyTimer;        // its parent holds the bar's countdown
    eng::Ref<eng::Text> energyBuyInfo;             // price, or "Buy"
    eng::Ref<eng::Text> textForEnergyRefillTimer;  // the dialog's countdown
    eng::Ref<eng::GameObject> fullEnergyText;

    bool wantsUpdate() const override { return false; }
    void onDestroy() override { saveEnergyValuesOnApllicationQuit(); }

    void calculateEnergy();
    void showEnergy();
    void calculateTimerForRefillEnergy();
    void saveEnergyValuesOnApllicationQuit();
    void showEnergyOnScreen();
    void clickOnBuyEnergyDialogue();
    void clickOnBuyEnergyButton();
    void closeEnergyDialogue(int number);
    void clickOnCrossOfDialogues(eng::GameObject& dlg);
    void coomonthingsOnEnergyTimerUp();
    void setFullEnergy();

    eng::Routine counterStartForRefillEnergy();
    eng::Routine counterStartForEnergy();

    // Local clock in milliseconds since year 1, as stored.
    static int64_t nowMillis();
    bool countdownRunning() const { return static_cast<bool>(countdown_); }

private:
    eng::Routine countdown(bool onBar);
    void stopCountdown();
    int energy() const;
    eng::RoutineHandle countdown_;
};
