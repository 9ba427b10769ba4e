// The first restaurant played from the first customer to the verdict, headless, by a bot
// that taps the kitchen's trays, stoves, add-ons and plates by name at their place on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "core/game_manager.h"
#include "core/items_economy.h"
#include "kitchen/stations/cooking_item.h"
#include "kitchen/stations/stove.h"
#include "kitchen/serving/dish_plate.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "scenes/gameplay_scene.h"
#include "progression/tutorial.h"
#include "scenes/kitchen_bot.h"
#include "scenes/scene_registry.h"
#include "support/harness.h"

namespace {

struct BotCase {
    const char* name;
    int level, job;
};
void PrintTo(const BotCase& c, std::ostream* os) { *os << c.name; }

class KitchenBotPlays : public ::testing::TestWithParam<BotCase> {
protected:
    testing_support::Harness h;
};

TEST_P(KitchenBotPlays, ALevelOfTheFirstRestaurantToAWin) {
    const auto& c = GetParam();
    startLevelDirect(c.level, c.job);
    h.step(3);
    auto* gm = currentGameManager();
    ASSERT_NE(gm, nullptr);
    ASSERT_EQ(gm->levelNumber, c.level);
    ASSERT_EQ(gm->gpNumber, 0);
    // The first play of a restaurant's first job hands the kitchen to the tutorial: before its
    // first hint, none of the objects it points at takes taps; later jobs are the player's.
    h.run(0.5);
    const bool led = c.level == 1 && c.job == 1;
    for (auto name : {"PattyTray", "PattyStove1", "PattyPlate1", "FishTray", "FishStove1", "FishPlate1"}) {
        auto* obj = h.engine->world.activeScene().findDeep(name);
        ASSERT_NE(obj, nullptr) << name;
        EXPECT_EQ(obj->getComponent<eng::Image>()->raycastTarget, !led) << name;
    }
    KitchenBot bot(*h.engine);
    const std::string verdict = bot.play(300);
    std::string last;
    for (size_t i = bot.tapped().size() > 12 ? bot.tapped().size() - 12 : 0; i < bot.tapped().size(); ++i)
        last += bot.tapped()[i] + " ";
    EXPECT_EQ(verdict, "won") << "coins " << gm->currentCoins << " of " << gm->targetLCoins << ", dishes "
                              << gm->serveDishes << " of " << gm->targetLDishes << ", last taps: " << last;
    EXPECT_GT(gm->_dishesServed, 0);
    EXPECT_EQ(gm->_trashedCount, 0) << "the bot throws nothing it did not have to";
}

INSTANTIATE_TEST_SUITE_P(Cases, KitchenBotPlays,
                         ::testing::Values(BotCase{"Level1FirstJob", 1, 1}, BotCase{"Level5FirstJob", 5, 1},
                                           BotCase{"Level5SecondJob", 5, 2}, BotCase{"Level8FirstJob", 8, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every job of the first restaurant must be winnable with the kitchen a new player has (no
// upgrades bought): the first job opens the next level, the others pay gems.
class FirstRestaurantLevels : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    testing_support::Harness h;
};

TEST_P(FirstRestaurantLevels, EveryJobCanBeWonWithoutUpgrades) {
    const auto [level, job] = GetParam();
    startLevelDirect(level, job);
    h.step(3);
    h.run(0.5);
    KitchenBot bot(*h.engine);
    auto* gm = currentGameManager();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(bot.play(300), "won") << "level " << level << " job " << job << ": coins " << gm->currentCoins
                                    << " of " << gm->targetLCoins << ", dishes " << gm->serveDishes << " of "
                                    << gm->targetLDishes << ", thumbs " << gm->thumbsUp << " of "
                                    << gm->targetLThumbsUp << ", time scale " << eng::timeScale() << ", "
                                    << bot.taps() << " taps, first: "
                                    << (bot.tapped().empty() ? std::string("none") : bot.tapped().front());
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstRestaurantLevels,
                         ::testing::Combine(::testing::Range(1, 21), ::testing::Range(1, 4)),
                         [](const auto& info) {
                             return "Level" + std::to_string(std::get<0>(info.param)) + "Job" +
                                    std::to_string(std::get<1>(info.param));
                         });

// A level that orders cake and juice: the bot bakes at the cake maker, taps the cakes on their
// slots and the glasses the jug filled, all at their place on screen.
TEST(KitchenBotMachines, WinsALevelWithCakeAndJuiceByTappingWhatItSees) {
    testing_support::Harness h;
    startLevelDirect(14, 1);
    h.step(3);
    h.run(0.5);
    auto* gm = currentGameManager();
    ASSERT_NE(gm, nullptr);
    for (auto name : {"CakeMaker", "CakeHolder1", "JuiceGlass1", "Jug"}) {
        auto* obj = h.engine->world.activeScene().findDeep(name);
        ASSERT_NE(obj, nullptr) << name;
        EXPECT_TRUE(obj->activeInHierarchy()) << name << " is open on the level that orders it";
    }
    KitchenBot bot(*h.engine);
    EXPECT_EQ(bot.play(300), "won");
    int cakes = 0, juices = 0;
    for (auto& t : bot.tapped()) {
        cakes += t.rfind("Cake on", 0) == 0;
        juices += t.rfind("JuiceGlass", 0) == 0;
    }
    EXPECT_GT(cakes, 0);
    EXPECT_GT(juices, 0);
    EXPECT_GT(gm->_drinksServed, 0);
}

// A patty cooked for nobody (every customer of this job orders fish) would burn on its stove;
// the bot puts it on its plate while the burn gauge runs, as a player keeping a no-burning
// rule does, and the plate waits for the next burger.
TEST(KitchenBotBurning, CookedFoodNoOrderWantsGoesOnAPlateBeforeItBurns) {
    testing_support::Harness h;
    startLevelDirect(5, 1);
    h.step(3);
    h.run(0.5);
    auto* eco = ItemsEconomy::instance();
    ASSERT_NE(eco, nullptr);
    for (auto& orders : eco->levelDataList) orders.assign(orders.size(), "B1");
    auto* tray = h.scene().findDeep("PattyTray");
    auto* stove = h.scene().findDeep("PattyStove1");
    ASSERT_NE(tray, nullptr);
    ASSERT_NE(stove, nullptr);
    h.engine->tapAt(tray->position());
    h.step();
    ASSERT_TRUE(stove->getComponent<Stove>()->itemOnStove) << "the patty is on its stove";
    const std::string patty = stove->getComponent<Stove>()->itemOnStove->getComponent<CookingItem>()->nameOfItem;
    KitchenBot bot(*h.engine);
    bool burnt = false;
    for (int frame = 0; frame < 25 * 60 && !burnt; ++frame) {
        bot.act();
        h.step();
        if (auto& item = stove->getComponent<Stove>()->itemOnStove)
            burnt = item->getComponent<CookingItem>() && item->getComponent<CookingItem>()->isBurnt;
    }
    EXPECT_FALSE(burnt);
    auto* plate = h.scene().findDeep("PattyPlate1");
    ASSERT_NE(plate, nullptr);
    const auto& onPlate = plate->getComponent<DishPlate>()->orderNames;
    EXPECT_TRUE(std::find(onPlate.begin(), onPlate.end(), patty) != onPlate.end()) << "the patty waits on its plate";
}

}  // namespace

// A new player on level 1's first job: while a hint is up, only what the hand points at is
// tapped; between hints the player carries on alone. The hints lead through both dishes and
// the level can be won.
TEST(TutorialLevel, TheHandLeadsThroughLevel1FirstJobToAWin) {
    testing_support::Harness h;
    startLevelDirect(1, 1);
    h.step(3);
    KitchenBot bot(*h.engine);
    std::vector<std::string> ledTo;
    std::string verdict = "running";
    int cooldown = 0;
    for (int frame = 0; frame < 300 * 60 && verdict == "running"; ++frame) {
        auto* t = Tutorial::instance();
        ASSERT_NE(t, nullptr);
        if (auto* target = t->handTarget()) {
            if (cooldown-- <= 0) {
                if (ledTo.empty() || ledTo.back() != target->name) ledTo.push_back(target->name);
                h.engine->tapAt(target->position());
                cooldown = 20;
            }
        } else {
            bot.act();
        }
        h.step();
        verdict = bot.verdict();
    }
    EXPECT_EQ(verdict, "won");
    EXPECT_EQ(ledTo, (std::vector<std::string>{"PattyTray", "PattyStove1", "PattyPlate1", "FishTray", "FishStove1",
                                               "FishPlate1"}));
}


// The bot kept in a window across levels: leaving a won level for the menu must not leave it
// reading the gone kitchen, and the next level's kitchen is learned afresh.
TEST(KitchenBotAcrossScenes, ForgetsALeftKitchenAndLearnsTheNextOne) {
    testing_support::Harness h;
    startLevelDirect(5, 1);
    h.step(3);
    h.run(0.5);
    KitchenBot bot(*h.engine);
    ASSERT_EQ(bot.play(300), "won");
    scenes::registerAll(h.engine->world);
    h.engine->world.loadSceneNow("Main Menu");
    for (int i = 0; i < 120; ++i) {
        bot.act();
        h.step();
    }
    ASSERT_EQ(currentGameManager(), nullptr);
    startLevelDirect(5, 2);
    h.step(3);
    h.run(0.5);
    auto* gm = currentGameManager();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(bot.play(300), "won") << "coins " << gm->currentCoins << " of " << gm->targetLCoins;
    EXPECT_GT(gm->_dishesServed, 0);
}
