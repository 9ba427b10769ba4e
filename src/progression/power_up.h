#pragma once
// The in-level power-up bar: armed boosts become running power-ups whose icons fly into the
// bar's slots; and the auto-serve button, unlocked from level 18 on. Here the least of both:
// the auto-serve button takes one from the stock when there is any and switches auto-serve
// on; selling it for gems comes with the boosts.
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
    eng::Ref<eng::Text> textForNumberOfBoosts;
    bool isUnlocked = false;
    bool isActive = false;
    int numberOfBoostAvailable = 0;
    static constexpr int kUnlockLevel = 18;

    void start() override;
    void clickOnPowerUp();
    void boostItem();
    bool wantsUpdate() const override { return false; }
};

class PowerUp : public eng::Component {
    ENG_COMPONENT(PowerUp)
public:
    eng::Ref<GameManager> gameManager;
    std::vector<eng::Ref<eng::GameObject>> positions;  // the bar's slots, in filling order
    eng::Ref<AutoServeCustomerBoost> autoServe;
    std::vector<bool> positionStatus;
    std::vector<eng::Ref<eng::GameObject>> powerUpImages;  // one icon per power-up 0..3

    void awake() override;
    void activeAnyPowerUpAvailable();
    void activePowerUp(int powerUpNumber);
    void resetPowerUps();
    void resetPositions();
    void autoServePowerUpisActive();
    bool wantsUpdate() const override { return false; }
};
