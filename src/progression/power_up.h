#pragma once
// The in-level power-up bar: armed boosts become running power-ups whose icons fly into the
// bar's slots; and the auto-serve button, unlocked from level 18 on, which sells auto-serve for
// gems (the first use free) and then hands finished items to waiting customers by itself.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

class GameManager;
class PowerUp;

class AutoServeCustomerBoost : public eng::Component {
    ENG_COMPONENT(AutoServeCustomerBoost)
public:
    eng::Ref<PowerUp> powerUp;
    eng::Ref<eng::GameObject> infoDialogue, buyDialogue, shopDialogue;
    eng::Ref<eng::GameObject> buyGemsButton, buyBoostButton, buyFreeButton;
    eng::Ref<eng::GameObject> moreCoinsRequiredObject, dialogueInformationPart;
    int priceOfPowerUp = 0;
    eng::Ref<eng::Text> infoText, buyInfoText, priceText, textOfInformation, textForNumberOfBoosts;
    bool isUnlocked = false;
    bool isActive = false;
    int buyStatus = 0;  // 0: the OK button buys; 1: it opens the shop
    int numberOfBoostAvailable = 0;
    eng::Ref<eng::GameObject> Particles, HighlightBG;
    bool isFreeForUse = false;
    static constexpr int kUnlockLevel = 18;

    void start() override;
    bool wantsUpdate() const override { return false; }

    void clickOnPowerUp();
    void FreeBoost();
    void boostItem();
    void unBoostItem();
    void showInformation();
    void clickOnOkButton();
    void clickOnCrossButtn(eng::GameObject& dialog);
    void clickOnCrossButtonOfDialogue(eng::GameObject& dialog);

private:
    void openBuyDialogue();
    bool dialogOpen_ = false;  // one purchase per opening
};

class PowerUp : public eng::Component {
    ENG_COMPONENT(PowerUp)
public:
    eng::Ref<GameManager> gameManager;
    std::vector<eng::Ref<eng::GameObject>> positions;  // the bar's slots, in filling order
    eng::Ref<AutoServeCustomerBoost> autoServe;
    std::vector<bool> positionStatus;
    std::vector<eng::Ref<eng::GameObject>> powerUpImages;  // one icon per power-up 0..3
    bool isDoubleCoins = false, isInstantCooking = false, isHappyCustomers = false, isBurntSave = false;

    void awake() override;
    void activeAnyPowerUpAvailable();
    void activePowerUp(int powerUpNumber);
    void resetPowerUps();
    void resetPositions();
    void autoServePowerUpisActive();
    void clickOnAutoServePowerUp();
    void diableAutoServe();
    bool wantsUpdate() const override { return false; }
};
