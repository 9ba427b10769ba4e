// What the upgrade window sells shows up in the next gameplay scene.
#include <gtest/gtest.h>

#include "frontend/menu_fixture.h"
#include "kitchen/serving/plate.h"
#include "kitchen/stations/stove.h"
#include "scenes/gameplay_scene.h"

using namespace menu_test;

namespace {

using UpgradeKitchenTest = MenuFixture;

TEST_F(UpgradeKitchenTest, BoughtStoveAndPlateStepsOpenInTheNextLevel) {
    registerGameplayScenes(h.engine->world);
    for (int n = 1; n <= 4; ++n) winLevel(n);
    eng::prefs().setInt(GC::totalCoins, 2000);
    openMenu();
    openMap();
    tap(levelPath(5));
    tap("Popups/TargetOverlay/TargetScreen/UpgradeButton");
    h.step(2);
    for (const char* item : {"SteakStoveUpgrade", "PlatesUpgrade"}) {
        upgrades().clickOnItemForUpgrade(*h.scene().findDeep(item));
        upgrades().clickOnOkButton();
        h.step(20);
    }
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), 2000 - 100 - 150);
    const int cooking = eco().TIMER_OF_COOKING_PATTY_STOVE();
    tap("Popups/UpgradeWindow/Frame/ContinueButton");
    map().showTargetScreen();
    tap("Popups/TargetOverlay/TargetScreen/PlayButton");
    h.step(5);
    ASSERT_EQ(h.scene().name, "GamePlay");
    h.step(2);
    auto stove = [&](const char* name) { return h.scene().findDeep(name)->getComponent<Stove>(); };
    auto plate = [&](const char* name) { return h.scene().findDeep(name)->getComponent<Plate>(); };
    EXPECT_FALSE(stove("PattyStove2")->isLocked);
    EXPECT_TRUE(stove("PattyStove3")->isLocked);
    EXPECT_TRUE(stove("FishStove2")->isLocked);
    EXPECT_FALSE(plate("PattyPlate2")->isLocked);
    EXPECT_TRUE(plate("PattyPlate3")->isLocked);
    EXPECT_EQ(eco().TIMER_OF_COOKING_PATTY_STOVE(), cooking);
}

}  // namespace
