// What the upgrade window sells shows up in the next gameplay scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/menu_fixture.h"
#include "core/products_game.h"
#include "kitchen/serving/add_on.h"
#include "upgrades/upgrade_items.h"
#include "kitchen/serving/juice_glass.h"
#include "kitchen/serving/plate.h"
#include "kitchen/stations/batch_maker.h"
#include "kitchen/stations/cooking_item.h"
#include "kitchen/stations/stove.h"
#include "scenes/gameplay_scene.h"

using namespace menu_test;

namespace {

// Takes a test from the saved level wins to the open upgrade window. From there the tests buy,
// press Continue, bring the target screen back and play, so the kitchen is checked after a real
// change of scene.
struct UpgradeKitchenTest : MenuFixture {
    // Wins the levels before `level`, then opens the upgrade window from its target screen.
    void openUpgradesBefore(int level, int coins, int keys = 0) {
        // Done before the menu opens, because these tests go on from the menu into the GamePlay
        // scene.
        registerGameplayScenes(h.engine->world);
        for (int n = 1; n < level; ++n) winLevel(n);
        // Written after the wins and before the menu opens, so the wallet starts at exactly
        // `coins` whatever the wins stored.
        eng::prefs().setInt(GC::totalCoins, coins);
        // With 0 keys the stored count is left alone instead of being overwritten with zero.
        if (keys) eng::prefs().setInt(GC::keyValue, keys);
        openMenu();
        openMap();
        tap(levelPath(level));
        tap("Popups/TargetOverlay/TargetScreen/UpgradeButton");
        h.step(2);
    }
};

TEST_F(UpgradeKitchenTest, BoughtStoveAndPlateStepsOpenInTheNextLevel) {
    openUpgradesBefore(5, 2000);
    for (const char* item : {"SteakStoveUpgrade", "PlatesUpgrade"}) {
        upgrades().clickOnItemForUpgrade(*h.scene().findDeep(item));
        upgrades().clickOnOkButton();
        // Gives the closing dialog time to finish before the next item is clicked.
        h.step(20);
    }
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), 2000 - 100 - 150);
    // Read after the purchase, so the last check of this test compares the value shown in the menu
    // with the one in the kitchen. A step that was lost or applied twice on the scene change would
    // make them differ.
    const int cooking = eco().TIMER_OF_COOKING_PATTY_STOVE();
    tap("Popups/UpgradeWindow/Frame/ContinueButton");
    map().showTargetScreen();
    tap("Popups/TargetOverlay/TargetScreen/PlayButton");
    h.step(5);
    ASSERT_EQ(h.scene().name, "GamePlay");
    h.step(2);
    auto stove = [&](const char* name) { return h.scene().findDeep(name)->getComponent<Stove>(); };
    auto plate = [&](const char* name) { return h.scene().findDeep(name)->getComponent<Plate>(); };
    // One step opens the second stove and no more: the third patty stove stays locked, and so does
    // the fish stove, whose item was not bought.
    EXPECT_FALSE(stove("PattyStove2")->isLocked);
    EXPECT_TRUE(stove("PattyStove3")->isLocked);
    EXPECT_TRUE(stove("FishStove2")->isLocked);
    EXPECT_FALSE(plate("PattyPlate2")->isLocked);
    EXPECT_TRUE(plate("PattyPlate3")->isLocked);
    EXPECT_EQ(eco().TIMER_OF_COOKING_PATTY_STOVE(), cooking);
}

// Every sprite an image of the subtree shows.
void collectSprites(const eng::GameObject& o, std::vector<std::string>& out) {
    // An inactive object adds no sprite, so a hidden image can't satisfy or spoil the search for
    // what the player sees.
    if (auto* img = o.getComponent<eng::Image>(); img && o.activeInHierarchy()) out.push_back(img->sprite);
    for (auto& c : o.children()) collectSprites(*c, out);
}

TEST_F(UpgradeKitchenTest, BoughtDishMachineAndCupcakeStepsShowInTheNextLevel) {
    openUpgradesBefore(10, 5000);
    // Taken before SteakUpgrade is bought, as the base for the raised price: the cooked patty must
    // carry this value plus 2.
    const int patty = eco().PRICE_OF_PATTY();
    for (const char* item : {"SteakUpgrade", "CakeMakerUpgrade", "CupCakeUpgrade"}) {
        upgrades().clickOnItemForUpgrade(*h.scene().findDeep(item));
        upgrades().clickOnOkButton();
        h.step(20);
    }
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), 5000 - 300 - 300 - 500);
    // Takes away the whole stock, leaving 0, so the 15 found later must come from the refill and
    // not from cupcakes already held.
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
    // Walks the stove's subtree with an explicit stack, since the patty may hang at any depth
    // below it.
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
    // Without this count the price check would pass unnoticed when no patty reached the stove.
    EXPECT_EQ(cooking, 1);
    // Customers ask for the patty by its new look.
    h.run(20);
    std::vector<std::string> sprites;
    for (auto& root : h.scene().roots()) collectSprites(*root, sprites);
    // std::find compares whole strings, so "order_patty_1" does not count as "patty". The new
    // sprite has to be on show and the plain one has to be gone.
    EXPECT_NE(std::find(sprites.begin(), sprites.end(), "order_patty_1"), sprites.end());
    EXPECT_EQ(std::find(sprites.begin(), sprites.end(), "patty"), sprites.end());
}

// Adds a shortcut for tests that need one step of several items and then look at the kitchen parts
// these steps change.
struct KitchenReadsFlags : UpgradeKitchenTest {
    // Buys step 1 of each item on the target screen of `level`, then plays that level.
    void buyThenPlay(int level, std::initializer_list<const char*> items) {
        // Large sums of coins and keys, so that prices play no part in these tests.
        openUpgradesBefore(level, 50000, 500);
        for (const char* item : items) {
            SCOPED_TRACE(item);
            upgrades().clickOnItemForUpgrade(*h.scene().findDeep(item));
            upgrades().clickOnOkButton();
            h.step(20);
            auto* bought = h.scene().findDeep(item)->getComponent<UpgradeItems>();
            // The number starts at 1 for an item with no step bought, so 2 means exactly one
            // purchase went through.
            EXPECT_EQ(bought->unlockedNumber, 2);
        }
        tap("Popups/UpgradeWindow/Frame/ContinueButton");
        map().showTargetScreen();
        tap("Popups/TargetOverlay/TargetScreen/PlayButton");
        h.step(5);
        h.step(2);
    }
    // Searches the scene that is current at the time of the call, so call it after buyThenPlay to
    // reach kitchen objects.
    template <class C>
    C& at(const char* name) {
        auto* o = h.scene().findDeep(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->getComponent<C>();
    }
};

TEST_F(KitchenReadsFlags, BurgerBarSidesAndJuiceGlassesFollowTheirSteps) {
    buyThenPlay(10, {"SteakUpgrade", "TomatoUpgrade", "KitchupUpgrade", "JuicerMachineUpgrade"});
    EXPECT_EQ(at<AddOn>("TomatoSalad").ownLevel(), 1);
    EXPECT_EQ(at<AddOn>("TomatoSalad").dishLevel(), 1);
    EXPECT_EQ(at<AddOn>("Ketchup").ownLevel(), 1);
    // Lettuce was not among the purchases. Both of its levels must stay 0, which shows that the
    // steps for the patty and the tomato don't spill over to another side.
    EXPECT_EQ(at<AddOn>("LettuceSalad").ownLevel(), 0);
    EXPECT_EQ(at<AddOn>("LettuceSalad").dishLevel(), 0);
    EXPECT_FALSE(at<Glass>("JuiceGlass2").isLocked);
    EXPECT_TRUE(at<Glass>("JuiceGlass3").isLocked);
}

TEST_F(KitchenReadsFlags, GrillHouseOvenAndSaladFollowTheirSteps) {
    buyThenPlay(25, {"ShashlikUpgrade", "Onion_Mix_Salad_Upgrade", "PieMakerUpgrade"});
    // buyThenPlay does not check where it ended up, so this stops the test before any kitchen
    // object is looked up in the wrong scene.
    ASSERT_EQ(h.scene().name, "GamePlay");
    EXPECT_EQ(at<BatchMaker>("PieMaker").itemsToMake, 2);
    EXPECT_EQ(at<AddOn>("OnionSalad").ownLevel(), 1);
    EXPECT_EQ(at<AddOn>("OnionSalad").dishLevel(), 1);
}

}  // namespace
