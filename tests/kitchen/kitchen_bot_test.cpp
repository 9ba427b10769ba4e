// The first restaurant played from the first customer to the verdict, headless, by a bot
// that taps the kitchen's trays, stoves, add-ons and plates by name at their place on screen.
#include <gtest/gtest.h>

#include <string>

#include "core/game_manager.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "scenes/gameplay_scene.h"
#include "scenes/kitchen_bot.h"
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
    // The first play of a restaurant's first job hands the kitchen to the tutorial; its
    // objects must still take taps once the level has set up, before the first customer.
    h.run(0.5);
    for (auto name : {"PattyTray", "PattyStove1", "PattyPlate1", "FishTray", "FishStove1", "FishPlate1"}) {
        auto* obj = h.engine->world.activeScene().findDeep(name);
        ASSERT_NE(obj, nullptr) << name;
        EXPECT_TRUE(obj->getComponent<eng::Image>()->raycastTarget) << name;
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

// Every level of the first restaurant opens the next on its first job, so each first job must
// be winnable with the kitchen a new player has (no upgrades bought).
class FirstRestaurantLevels : public ::testing::TestWithParam<int> {
protected:
    testing_support::Harness h;
};

TEST_P(FirstRestaurantLevels, FirstJobCanBeWonWithoutUpgrades) {
    startLevelDirect(GetParam(), 1);
    h.step(3);
    h.run(0.5);
    KitchenBot bot(*h.engine);
    auto* gm = currentGameManager();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(bot.play(300), "won") << "level " << GetParam() << ": coins " << gm->currentCoins << " of "
                                    << gm->targetLCoins << ", dishes " << gm->serveDishes << " of "
                                    << gm->targetLDishes << ", thumbs " << gm->thumbsUp << " of "
                                    << gm->targetLThumbsUp;
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstRestaurantLevels, ::testing::Range(1, 21),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace

