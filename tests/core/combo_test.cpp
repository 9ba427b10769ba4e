// The combo meter: steps, windows and where the bonus goes.
#include <gtest/gtest.h>

#include "core/combo.h"
#include "core/game_manager.h"
#include "core/ui_manager.h"
#include "support/harness.h"

namespace {

// A minimal scene for the meter: one image per step, a base window of 3 seconds, and a GameManager
// reached through the UI manager to receive the bonus. awake() is called last, once the fields and
// images are in place.
struct ComboRig {
    testing_support::Harness h;
    Combo* combo = nullptr;
    GameManager* gm = nullptr;
    explicit ComboRig(int steps) {
        auto& scene = h.engine->world.activeScene();
        auto& root = scene.createRoot("Combo");
        gm = &scene.createRoot("GameManager").addComponent<GameManager>();
        auto& ui = scene.createRoot("UI").addComponent<UiMAnager>();
        ui.gameManager = gm;
        combo = &root.addComponent<Combo>();
        combo->comboTimer = 3;
        combo->uiManager = &ui;
        combo->animateCircle = &root.addChild("Circle").addComponent<eng::Image>("radial_fill");
        for (int i = 0; i < steps; ++i) combo->comboCounterImages.emplace_back(&root.addChild("Step"));
        combo->awake();
    }
    double t() const { return h.engine->clock.time(); }
    // The tolerance stops rounding in the summed steps from causing an extra one. The clock may
    // still pass the target by part of a step, so the tests check a little before and after a
    // deadline.
    void runTo(double s) {
        while (t() + 1e-9 < s) h.step();
    }
};

}  // namespace

// The window is 3 seconds plus 2 per step: 5 at step 1, 7 at step 2. The second item comes at 4,
// inside the first window, and moves the end to 4 + 7 = 11.
TEST(ComboMeter, QuickItemsRaiseTheStepAndLengthenTheWindow) {
    ComboRig rig(5);
    double t0 = rig.t();
    rig.combo->doComboOn(10);
    EXPECT_EQ(rig.combo->comboCounter, 1);
    EXPECT_EQ(rig.combo->getComboCoins(), 0);  // the first item of a chain earns no bonus
    EXPECT_FLOAT_EQ(rig.combo->timeToIncrease, 5);
    rig.runTo(t0 + 4);
    rig.combo->doComboOn(10);
    EXPECT_EQ(rig.combo->comboCounter, 2);
    EXPECT_FLOAT_EQ(rig.combo->timeToIncrease, 7);
    int bonus = rig.combo->getComboCoins();
    // At step 2 the bonus is zero or one times the price, so both outcomes are accepted.
    EXPECT_TRUE(bonus == 0 || bonus == 10);
    EXPECT_EQ(rig.gm->_coinsEarned, bonus);
    EXPECT_EQ(rig.gm->currentCoins, 0);
    rig.runTo(t0 + 10.9);
    EXPECT_EQ(rig.combo->comboCounter, 2);  // the window ends at t = 11
    rig.runTo(t0 + 11.1);
    EXPECT_EQ(rig.combo->comboCounter, 0);
    EXPECT_FLOAT_EQ(rig.combo->timeToIncrease, 3);
    for (auto& img : rig.combo->comboCounterImages) EXPECT_FALSE(img->activeSelf());
    rig.combo->doComboOn(10);  // after the window: step 1 again, no bonus
    EXPECT_EQ(rig.combo->comboCounter, 1);
    EXPECT_EQ(rig.combo->getComboCoins(), bonus);
}

TEST(ComboMeter, StopsClimbingAtTheLastStepImage) {
    ComboRig rig(5);
    for (int i = 0; i < 6; ++i) rig.combo->doComboOn(10);
    EXPECT_EQ(rig.combo->comboCounter, 5);
    EXPECT_FLOAT_EQ(rig.combo->timeToIncrease, 3 + 10);
    for (auto& img : rig.combo->comboCounterImages) EXPECT_TRUE(img->activeSelf());
    // Each bonus is a whole multiple of the price, at most (step - 1) times it.
    EXPECT_EQ(rig.combo->getComboCoins() % 10, 0);
    // The factors are the highest for steps 1 to 5, then step 5 again for the sixth item: 14 times
    // 10, or 140 coins.
    EXPECT_LE(rig.combo->getComboCoins(), 10 * (0 + 1 + 2 + 3 + 4 + 4));
}
