// What the upgrade window sells shows up in the next gameplay scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/menu_fixture.h"
#include "core/products_game.h"
#include "kitchen/serving/plate.h"
#include "kitchen/stations/batch_maker.h"
#include "kitchen/stations/cooking_item.h"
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

// Every sprite an image of the subtree shows.
void collectSprites(const eng::GameObject& o, std::vector<std::string>& out) {
    if (auto* img = o.getComponent<eng::Image>(); img && o.activeInHierarchy()) out.push_back(img->sprite);
    for (auto& c : o.children()) collectSprites(*c, out);
}

TEST_F(UpgradeKitchenTest, BoughtDishMachineAndCupcakeStepsShowInTheNextLevel) {
    registerGameplayScenes(h.engine->world);
    for (int n = 1; n <= 9; ++n) winLevel(n);
    eng::prefs().setInt(GC::totalCoins, 5000);
    openMenu();
    openMap();
    tap(levelPath(10));
    tap("Popups/TargetOverlay/TargetScreen/UpgradeButton");
    h.step(2);
    const int patty = eco().PRICE_OF_PATTY();
    for (const char* item : {"SteakUpgrade", "CakeMakerUpgrade", "CupCakeUpgrade"}) {
        upgrades().clickOnItemForUpgrade(*h.scene().findDeep(item));
        upgrades().clickOnOkButton();
        h.step(20);
    }
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), 5000 - 300 - 300 - 500);
    eco().SUBTRACT_TOTAL_CUPCAKE_OF_GAME(eco().SET_GET_TOTAL_CUPCAKE_OF_GAME());
    tap("Popups/UpgradeWindow/Frame/ContinueButton");
    map().showTargetScreen();
    tap("Popups/TargetOverlay/TargetScreen/PlayButton");
    h.step(5);
    ASSERT_EQ(h.scene().name, "GamePlay");
    h.step(2);
    // The cake maker bakes two cakes a batch, an empty cupcake tray refills to 15.
    EXPECT_EQ(h.scene().findDeep("CakeMaker")->getComponent<BatchMaker>()->itemsToMake, 2);
    EXPECT_EQ(eco().SET_GET_TOTAL_CUPCAKE_OF_GAME(), 15);
    // A patty cooked now earns the raised price.
    ASSERT_TRUE(h.engine->tap(*h.scene().findDeep("PattyTray")));
    h.step(2);
    int cooking = 0;
    std::vector<const eng::GameObject*> stack{h.scene().findDeep("PattyStove1")};
    while (!stack.empty()) {
        const auto* o = stack.back();
        stack.pop_back();
        if (auto* p = o->getComponent<Patty>()) {
            ++cooking;
            EXPECT_EQ(p->priceOfItem, patty + 2);
        }
        for (auto& g : o->children()) stack.push_back(g.get());
    }
    EXPECT_EQ(cooking, 1);
    // Customers ask for the patty by its new look.
    h.run(20);
    std::vector<std::string> sprites;
    for (auto& root : h.scene().roots()) collectSprites(*root, sprites);
    EXPECT_NE(std::find(sprites.begin(), sprites.end(), "order_patty_1"), sprites.end());
    EXPECT_EQ(std::find(sprites.begin(), sprites.end(), "patty"), sprites.end());
}

}  // namespace
