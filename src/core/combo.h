#pragma once
// The combo meter: items served in quick succession raise the step, lengthen the window for
// the next one and earn a random bonus that goes into the coins credited at the end, never
// into the level's target.
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

class UiMAnager;

class Combo : public eng::Component {
    ENG_COMPONENT(Combo)
public:
    eng::Ref<UiMAnager> uiManager;
    float comboTimer = 3;  // the base window, seconds
    float timeToIncrease = 0;
    int comboCounter = 0;
    int comboCoins = 0;
    eng::Ref<eng::Image> animateCircle;
    std::vector<eng::Ref<eng::GameObject>> comboCounterImages;  // one per step

    void awake() override;
    void doComboOn(int coins);
    int getComboCoins() const { return comboCoins; }
    bool wantsUpdate() const override { return false; }

private:
    void endCombo();
    eng::Tween countdown_;
};
