/*
 * Runs the combo meter. Each call to doComboOn() raises the step, adds a random bonus to the coins
 * earned and restarts the countdown. When a countdown runs out undisturbed, endCombo() puts the
 * step and the window back to their start.
 */
#include "core/combo.h"

#include "core/game_manager.h"
#include "core/ui_manager.h"

void Combo::awake() { timeToIncrease = comboTimer; }

void Combo::doComboOn(int coins) {
    // The old countdown has to go first, or it would end the combo in the middle of the new
    // window.
    countdown_.kill(false);
    // The step stops at the number of images, and the window stops growing with it. With a
    // comboTimer of 3, the first item gives 5 seconds and the second 7.
    if (comboCounter < static_cast<int>(comboCounterImages.size())) {
        if (auto& img = comboCounterImages[comboCounter]) img->setActive(true);
        comboCounter += 1;
        timeToIncrease += 2;
    }
    int bonus = coins * eng::random().range(0, comboCounter);
    comboCoins += bonus;
    if (animateCircle) {
        animateCircle->fillAmount = 1;
        countdown_ = eng::tween::fill(*animateCircle, 0, timeToIncrease);
    } else {
        countdown_ = eng::tween::delay(*this, timeToIncrease, nullptr);
    }
    // The countdown may run on the circle, another object: it must not outlive this one.
    eng::Ref<Combo> self(this);
    countdown_.onComplete([self] {
        if (self) self->endCombo();
    });
    if (uiManager && uiManager->gameManager) uiManager->gameManager->_coinsEarned += bonus;
}

// comboCoins is left as it is, so it adds up over all combos.
void Combo::endCombo() {
    comboCounter = 0;
    timeToIncrease = comboTimer;
    for (auto& img : comboCounterImages)
        if (img) img->setActive(false);
}
