/*
 * Builds a kitchen scene on the headless engine and gives tests short ways to act on it and look
 * into it. A test stores the unlock and upgrade keys it wants, calls build(), then taps objects by
 * scene path and moves game time on with run(). SetUp() just empties the trace, so build() is left
 * to the test or to a derived fixture. The scene callback in build() sets gm, and
 * waitingCustomer() depends on it, while lookups by path go through the scene held by the harness
 * h.
 */
#pragma once
// The first restaurant's kitchen on a headless engine, without customers: a level controller
// that never starts (the tests set its level state), the economy store and the catalogue.
// Tests tap the kitchen's objects by path and step game time.
#include <gtest/gtest.h>

#include <string>

#include "core/customer.h"
#include "core/customer_manager.h"
#include "core/game_manager.h"
#include "core/items_economy.h"
#include "core/products_game.h"
#include "kitchen/serving/dish_plate.h"
#include "kitchen/serving/indian_dishes_holder_manager.h"
#include "kitchen/serving/sweet_manager.h"
#include "kitchen/serving/plate_manager.h"
#include "kitchen/serving/sauce_manager.h"
#include "kitchen/serving/vegitable_manager.h"
#include "kitchen/stations/cooking_item.h"
#include "kitchen/stations/cooking_item_manager.h"
#include "kitchen/stations/cross_fade_stove.h"
#include "kitchen/stations/kitchen_services.h"
#include "kitchen/stations/stove_manager.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "scenes/kitchen_builder.h"
#include "support/harness.h"

namespace kitchen_test {

inline const std::string kPattyTray = "Kitchen/Trays/PattyTray";
inline const std::string kFishTray = "Kitchen/Trays/FishTray";
inline std::string pattyStove(int n) { return "Kitchen/Stoves/PattyStove" + std::to_string(n); }
inline std::string fishStove(int n) { return "Kitchen/Stoves/FishStove" + std::to_string(n); }
// The plate hangs under a slot of the same number, so both parts of the path change together:
// pattyPlate(2) gives "Kitchen/Plates/PattyPlateSlot2/PattyPlate2".
inline std::string pattyPlate(int n) {
    return "Kitchen/Plates/PattyPlateSlot" + std::to_string(n) + "/PattyPlate" + std::to_string(n);
}
inline std::string fishPlate(int n) {
    return "Kitchen/Plates/FishPlateSlot" + std::to_string(n) + "/FishPlate" + std::to_string(n);
}
inline const std::string kTomato = "Kitchen/Trays/TomatoSalad";
inline const std::string kKetchup = "Kitchen/Trays/Ketchup";
inline const std::string kLettuce = "Kitchen/Trays/LettuceSalad";
inline const std::string kFishSauce = "Kitchen/Trays/FishSauce";
inline const std::string kPattyBun = "Kitchen/Trays/PattyBunTray";
inline const std::string kSausageBun = "Kitchen/Trays/SausageBunTray";

struct KitchenFixture : ::testing::Test {
    testing_support::Harness h;
    GameManager* gm = nullptr;

    void SetUp() override { kitchen::trace().clear(); }

    // Builds the kitchen for `level` and runs its level-start steps. Stored keys set before
    // (unlocks, upgrades) are read here.
    void build(int level = 2, int restaurant = 0) {
        h.engine->world.registerScene("KitchenTest", [this, level, restaurant](eng::Scene& s) {
            auto& services = s.createRoot("Services");
            services.addComponent<ItemsEconomy>();
            services.addComponent<ProductsGame>();
            auto& level_ = s.createRoot("Level");
            gm = &level_.addComponent<GameManager>();
            gm->levelNumber = level;
            auto& customers = s.createRoot("Customers");
            auto& cm = customers.addComponent<CustomerManager>();
            // Controller and customer manager refer to each other, and both links are in place
            // before buildKitchen receives the controller.
            cm.gameManager = eng::Ref<GameManager>(gm);
            gm->customerManager = eng::Ref<CustomerManager>(&cm);
            level_.setActive(false);  // the level itself never starts here
            auto& root = s.createRoot("Kitchen");
            gm->gpNumber = restaurant;
            buildKitchen(s, root, *gm, restaurant);
        });
        h.engine->world.loadSceneNow("KitchenTest");
        // One step comes between loading and upgrading, so the new objects exist and have had a
        // frame before the upgrade calls below reach them through gm.
        h.step();
        gm->stoveManager->upgradeStoves();
        gm->cookingItemManager->upgradeMeat();
        gm->plateManager->upgradePlates();
        gm->vegitableManager->upgradeVegitable();
        gm->sauceManager->upgradSauce();
        // From restaurant 3 upwards gm->sweetManager has to be set, since it is chosen by number;
        // the next line tests for its manager's presence instead.
        if (restaurant >= 3) gm->sweetManager->upgradItems();
        if (gm->indianDishesHolderManager) gm->indianDishesHolderManager->upgradeItems();
        // Emptied again so that sounds recorded while building and upgrading do not enter the
        // counts a test makes.
        kitchen::trace().clear();
    }

    eng::GameObject& obj(const std::string& path) {
        auto* o = h.engine->world.find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    template <class T>
    T& get(const std::string& path) {
        auto* c = obj(path).getComponent<T>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    // ASSERT_TRUE leaves this helper, not the calling test, so after a failed tap the test carries
    // on with the failure recorded.
    void tap(const std::string& path) { ASSERT_TRUE(h.tap(path)) << path; }
    void run(double seconds) { h.run(seconds); }

    CrossFadeStove& stove(const std::string& path) { return get<CrossFadeStove>(path); }
    // Null stands both for an empty stove and for an item that has no CookingItem component.
    CookingItem* itemOn(const std::string& stovePath) {
        auto* item = stove(stovePath).itemOnStove.get();
        return item ? item->getComponent<CookingItem>() : nullptr;
    }
    static void unlock(const std::string& trayName) {
        eng::prefs().setInt("UnlockItemWithName_" + trayName, 1);
    }
    static void unlockAllAddOns() {
        for (auto n : {"TomatoSalad", "Ketchup", "LettuceSalad", "FishSauce"}) unlock(n);
    }
    // A seated customer, already waiting, with one bubble per product id.
    Customer& waitingCustomer(std::vector<std::string> ids) {
        // The child count is read before the new child is added, so customers are named Customer0,
        // Customer1 and so on.
        auto& root = obj("Customers");
        auto& o = root.addChild("Customer" + std::to_string(root.childCount()));
        o.setPosition({640, 200});
        auto& c = o.addComponent<Customer>();
        c.customerManager = eng::Ref<CustomerManager>(gm->customerManager.get());
        // Bubble i belongs to product id i, so orders and orderID stay parallel; three ids put
        // bubbles at x 600, 680 and 760. The ids are moved away after this loop, which still needs
        // their count.
        for (size_t i = 0; i < ids.size(); ++i) {
            auto& bubble = o.addChild("Bubble" + std::to_string(i));
            bubble.setPosition({600.f + 80 * i, 150});
            c.orders.push_back(eng::Ref<eng::GameObject>(&bubble));
        }
        c.orderID = std::move(ids);
        c.isSent = true;
        c.isWaiting = true;
        gm->customerManager->customerOnTableList.push_back(eng::Ref<Customer>(&c));
        return c;
    }
    // Matches the exact name through the whole active scene, so hidden templates count too, while
    // objects already marked destroyed do not.
    int copiesOf(const std::string& name) {
        int n = 0;
        count(h.engine->world.activeScene(), name, n);
        return n;
    }
    // A patty cooked on the first stove and put on the first patty plate.
    void pattyOnPlate(int cookSeconds = 5) {
        tap(kPattyTray);
        run(cookSeconds);
        tap(pattyStove(1));
    }

private:
    static void countIn(const eng::GameObject& o, const std::string& name, int& n) {
        if (o.name == name && !o.isDestroyed()) ++n;
        for (auto& c : o.children()) countIn(*c, name, n);
    }
    static void count(const eng::Scene& s, const std::string& name, int& n) {
        for (auto& r : s.roots()) countIn(*r, name, n);
    }
};

}  // namespace kitchen_test
