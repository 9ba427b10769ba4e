#pragma once
// Plays a gameplay scene headless on a small fixture level table, serving product ids
// through the level controller's serving path the way a plate or a single item would.
#include <functional>
#include <string>
#include <vector>

#include "core/customer.h"
#include "core/game_constants.h"
#include "core/customer_manager.h"
#include "core/game_manager.h"
#include "core/items_economy.h"
#include "core/products_game.h"
#include "frontend/daily_task_manager.h"
#include "kitchen/serving/plate.h"
#include "platform/engine.h"
#include "progression/achievement_manager.h"
#include "scenes/gameplay_scene.h"
#include "services/ads_utility.h"
#include "support/harness.h"

namespace level_test {

// A served item: a plate or single item whose product id and price are set by hand.
class ServedItem : public OrderServingScript {
    ENG_COMPONENT(ServedItem)
public:
    int servingActions = 0;
    void onServingAction() override {
        ++servingActions;
        eng::destroy(&gameObject());
    }
};

// A plate that only counts the taps that would throw it away.
class PlateDouble : public Plate {
    ENG_COMPONENT(PlateDouble)
public:
    int doubleTaps = 0;
    void increaseDoubleTapCounter() override { ++doubleTaps; }
};

struct Job {
    int time = 0;
    int dishes = 0;
    int thumbsUp = 0;
    int coins = 0;
    int key = 0;
    int customerTime = 60;
    int sideTarget = 0;
    int gp = 0;
    std::vector<std::vector<std::string>> customers;
};

// "GameData" text holding `job` as job `jobNumber` (from 1) of `level`; other jobs are copies.
inline std::string gameData(int level, int jobNumber, const Job& job) {
    eng::Json jobObject = {{"Time", job.time},
                           {"Dishes", job.dishes},
                           {"Thumbs Up", job.thumbsUp},
                           {"Coins", job.coins},
                           {"Key", job.key},
                           {"Customer Time", job.customerTime},
                           {"Side Target Number", job.sideTarget},
                           {"GP_NO", job.gp},
                           {"Unlock Items", eng::Json::array()}};
    eng::Json customers = eng::Json::array();
    for (auto& orders : job.customers) {
        eng::Json c = eng::Json::object();
        for (size_t i = 0; i < orders.size(); ++i) c["Order " + std::to_string(i + 1)] = orders[i];
        customers.push_back(c);
    }
    jobObject["Customers"] = customers;
    eng::Json levelJobs = eng::Json::array();
    for (int j = 1; j <= std::max(3, jobNumber); ++j) levelJobs.push_back(eng::Json::array({jobObject}));
    eng::Json levels = eng::Json::array();
    for (int n = 0; n <= level; ++n) levels.push_back(n == level ? levelJobs : eng::Json::array());
    return eng::json::dump(eng::Json::array({levels}));
}

class LevelDriver {
public:
    testing_support::Harness h;
    double startTime = 0;

    LevelDriver() { registerGameplayScenes(h.engine->world); }

    // Makes the services (without sound), loads the fixture table and the gameplay scene, and
    // runs the first frame of the level.
    void start(const Job& job, int level = 5, int jobNumber = 1) {
        auto& scene = h.engine->world.activeScene();
        scene.createRoot("ItemsEconomy").addComponent<ItemsEconomy>();
        scene.createRoot("ProductsGame").addComponent<ProductsGame>();
        scene.createRoot("achievementManager").addComponent<achievementManager>();
        scene.createRoot("DailyTaskManager").addComponent<DailyTaskManager>();
        h.step();
        eco().loadLevelTable(gameData(level, jobNumber, job));
        eco().initializeData(level, jobNumber);
        // From level 18 the first free auto-serve stops play until taken; these levels are
        // about other things, so it counts as already offered unless a test says otherwise.
        if (eng::prefs().getInt(GameConstants::autoServeBoostFirstUse, -1) == -1)
            eng::prefs().setInt(GameConstants::autoServeBoostFirstUse, 1);
        AdsUtility::clearCalls();
        AdsUtility::setOpener([](const std::string&) {});
        h.engine->world.loadSceneNow("GamePlay");
        h.step();
        startTime = now();  // the controller set the level up in this frame
    }

    ItemsEconomy& eco() { return *ItemsEconomy::instance(); }
    GameManager& gm() { return *currentGameManager(); }
    CustomerManager& cm() { return *gm().customerManager; }
    double now() const { return h.engine->clock.time(); }
    // Game seconds since the level started.
    double levelTime() const { return now() - startTime; }

    void step(int frames = 1) { h.step(frames); }
    // Plays on until `seconds` of game time after the level's start (or, while game time
    // stands still, for as many frames as that would take).
    void runTo(double seconds) {
        int frames = static_cast<int>((seconds - levelTime()) * 60 + 0.5);
        for (int i = 0; i < frames + 2 && levelTime() + 1e-9 < seconds; ++i) h.step();
    }
    void run(double seconds) { runTo(levelTime() + seconds); }
    // Plays on until the predicate holds; false when it did not within `limit` seconds of
    // frames.
    bool runUntil(const std::function<bool()>& pred, double limit = 120) {
        int frames = static_cast<int>(limit * 60);
        while (!pred()) {
            if (frames-- <= 0) return false;
            h.step();
        }
        return true;
    }

    std::vector<Customer*> waiting() {
        std::vector<Customer*> out;
        for (auto& c : cm().customerOnTableList)
            if (c && c->isWaiting) out.push_back(c.get());
        return out;
    }
    bool waitingCount(size_t n) { return waiting().size() == n; }

    // Hands an item with this product id to the controller, as a tap on a finished plate or
    // item does.
    eng::Ref<eng::GameObject> serve(const std::string& id, int price = 10, bool drink = false) {
        auto& obj = h.engine->world.activeScene().createRoot("Served " + id);
        obj.localPosition = {640, 500};
        obj.size = {60, 60};
        auto& item = obj.addComponent<ServedItem>();
        item.idOfProduct = id;
        item.priceOfServingItem = price;
        item.isDrink = drink;
        gm().clickedOnItemForServing(obj);
        return eng::Ref<eng::GameObject>(&obj);
    }
    // Serves every open bubble of every waiting customer.
    void serveAllWaiting(int price = 10) {
        for (auto* c : waiting())
            for (auto& id : c->orderID)
                if (id != kGarbageCustomerId) serve(id, price);
    }

    bool panelShown(const std::string& name) {
        auto* root = h.engine->world.activeScene().find("Dialogs");
        auto* panel = root ? root->findDeep(name) : nullptr;
        return panel && panel->activeInHierarchy();
    }
    bool tap(const std::string& path) { return h.tap(path); }
    int pref(std::string_view key, int def = 0) { return eng::prefs().getInt(key, def); }
};

}  // namespace level_test
