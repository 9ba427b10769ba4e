/*
 * Ends levels through GameComplete and checks what a win, a fail, a bonus level and a watched
 * video pay and record. The fixture builds the services and a small results screen; play() then
 * writes a job's outcome into an inactive GameManager, and the results read it when an end method
 * is called. The checks read the economy's totals, the stored prefs, the achievement record, the
 * service log and the screen's texts. A level's win counts once, so a test that wins again first
 * sets isLevelCompleted back to 0.
 */
#include <gtest/gtest.h>

#include "core/game_constants.h"
#include "core/game_manager.h"
#include "core/items_economy.h"
#include "frontend/daily_task_manager.h"
#include "platform/engine.h"
#include "progression/achievement_manager.h"
#include "progression/game_complete.h"
#include "services/ads_utility.h"
#include "services/local_ad_network.h"
#include "services/google_game_center.h"
#include "services/remote_values.h"
#include "services/service_log.h"
#include "support/harness.h"

namespace {

using GC = GameConstants;

struct ResultsTest : ::testing::Test {
    testing_support::Harness h;
    GameManager* gm = nullptr;
    GameComplete* results = nullptr;

    void SetUp() override {
        // Remote values and the service log are static and outlive a test, so they are reset
        // before anything here reads or writes them. Otherwise the report counts below would
        // include earlier tests.
        RemoteValues::resetForTests();
        ServiceLog::clear();
        // The clock is replaced before the services are added, so nothing they do with the time
        // depends on the day of the run.
        h.engine->setWallClock(std::make_unique<eng::FakeWallClock>());
        auto& services = h.scene().createRoot("Services");
        services.addChild("ItemsEconomy").addComponent<ItemsEconomy>();
        services.addChild("achievementManager").addComponent<achievementManager>();
        services.addChild("DailyTaskManager").addComponent<DailyTaskManager>();
        // The level controller's state alone: it never starts a level here.
        auto& level = h.scene().createRoot("GameManager");
        gm = &level.addComponent<GameManager>();
        level.setActive(false);
        auto& root = h.scene().createRoot("Results");
        results = &root.addComponent<GameComplete>();
        results->gameManager = gm;
        auto& dlg = root.addChild("Win");
        // The dialog and the Next button start hidden, so finding them active later proves that
        // the results opened them.
        dlg.setActive(false);
        results->levelCompleteDialogue = &dlg;
        for (int i = 0; i < 4; ++i) results->combinationOfReward[static_cast<size_t>(i)] = &root.addChild("Row" + std::to_string(i));
        results->totalCoinsText = &root.addChild("Coins").addComponent<eng::Text>();
        results->gemsText = &root.addChild("Gems").addComponent<eng::Text>();
        results->keyText = &root.addChild("Key").addComponent<eng::Text>();
        results->comboText = &root.addChild("Combo").addComponent<eng::Text>();
        auto& video = root.addChild("VideoButton");
        // The label sits under the button object because a paid video hides the label's parent.
        results->watchVideoText[0] = &video.addChild("Label").addComponent<eng::Text>();
        auto& next = root.addChild("Next");
        next.setActive(false);
        results->nextButtons = {&next};
        h.step(2);
        // This comes after the services have been stepped and makes the first levelCompleted() of
        // the test count.
        eng::prefs().setInt(GC::isLevelCompleted, 0);
    }
    void TearDown() override { RemoteValues::resetForTests(); }

    ItemsEconomy& eco() { return *ItemsEconomy::instance(); }
    Player_Data& record() { return achievementManager::instance()->data; }
    int pref(const std::string& k) { return eng::prefs().getInt(k, 0); }
    // job counts from 0, so job 0 is a level's first. _coinsEarned includes the combo: 120 coins
    // with a combo of 15 give 135, the sum that is paid. A key is carried unless the caller passes
    // 0.
    void play(int level, int job, int coins, int combo = 0, int key = 1) {
        gm->levelNumber = level;
        gm->subLevelNumber = job;
        gm->currentCoins = coins;
        gm->_coinsEarned = coins + combo;
        gm->targetLKeys = key;
    }
};

// job is the zero-based number that play() takes. The printed name and the stored count of
// finished jobs are one higher.
struct WinCase {
    int job;
    int key;
    int gems;
};
void PrintTo(const WinCase& c, std::ostream* os) { *os << "job " << c.job + 1; }

class WinRewards : public ResultsTest, public ::testing::WithParamInterface<WinCase> {};

// The three jobs of a level pay 2, 3 and 5 gems and the same 135 coins. Winning the first job is
// already enough to open level 8; the later ones raise the stored job count.
TEST_P(WinRewards, PayGemsByJobTheCoinsWithComboAndOpenTheNextJob) {
    const auto& c = GetParam();
    play(7, c.job, 120, 15, c.key);
    results->levelCompleted();
    EXPECT_EQ(eco().SET_GET_TOTAL_GEMS_OF_GAME(), c.gems);
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), 135);
    EXPECT_EQ(pref(GC::key(GC::levelNumber, 8)), 1);
    EXPECT_EQ(pref(GC::key(GC::levelNumber, GC::subLevels, 7)), c.job + 1);
    EXPECT_EQ(pref(GC::key(GC::keyGot, 7)), c.key);
    // Row 1 follows the key: a win that carries one completes it, a win without leaves it
    // untouched.
    EXPECT_EQ(record().achievements[1].status, c.key ? 2 : 0);
    EXPECT_TRUE(results->levelCompleteDialogue->activeSelf());
    // A second call in the same level changes nothing.
    results->levelCompleted();
    EXPECT_EQ(eco().SET_GET_TOTAL_GEMS_OF_GAME(), c.gems);
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), 135);
}

INSTANTIATE_TEST_SUITE_P(Results, WinRewards,
                         ::testing::Values(WinCase{0, 1, 2}, WinCase{1, 0, 3}, WinCase{2, 0, 5}),
                         [](const auto& info) { return "Job" + std::to_string(info.param.job + 1); });

TEST_F(ResultsTest, TheCountUpShowsCustomerCoinsThenGemsKeyAndCombo) {
    play(3, 0, 87, 0);
    results->levelCompleted();
    h.run(1.0);
    // One second in, the count-up is still running and Next stays hidden. After three seconds the
    // texts hold their final values and the button is there.
    EXPECT_FALSE(results->nextButtons[0]->activeSelf());
    h.run(2.0);
    EXPECT_EQ(results->totalCoinsText->text, "87");
    EXPECT_EQ(results->gemsText->text, "2");
    EXPECT_EQ(results->keyText->text, "1");
    EXPECT_EQ(results->comboText->text, "+0");
    EXPECT_TRUE(results->nextButtons[0]->activeSelf());
    EXPECT_TRUE(results->isCompleted);
}

TEST_F(ResultsTest, LastLevelOfARestaurantReportsTheClearedTableOnItsFirstJobOnly) {
    eco().gpNumber = 1;
    play(40, 0, 300);
    results->levelCompleted();
    auto reports = ServiceLog::find("liveops", "profile");
    // This must hold before the first report is read: an empty list has no element 0.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["properties"]["TableCleared"], 2);
    // Without this the second win would be ignored as a repeat, and the unchanged report count
    // would prove nothing about the second job.
    eng::prefs().setInt(GC::isLevelCompleted, 0);
    play(40, 1, 300);
    results->levelCompleted();
    EXPECT_EQ(ServiceLog::find("liveops", "profile").size(), 1u);
}

// The 40 coins miss the target of 100, yet they are paid with the combo of 5, so the balance is
// 45. Gems stay at 0, and level 8 stays closed.
TEST_F(ResultsTest, AFailTakesOneEnergyPaysTheCoinsAndOpensNothingNew) {
    eco().SET_GET_TOTAL_ENERGY_OF_GAME(5);
    // The fixture has no fail dialog, so the test adds one, hidden at first.
    auto& fail = h.scene().find("Results")->addChild("Fail");
    fail.setActive(false);
    results->levelFailDialogue = &fail;
    play(7, 0, 40, 5);
    gm->currentTask = 0;
    gm->targetLCoins = 100;
    results->levelFailed();
    EXPECT_EQ(eco().SET_GET_TOTAL_ENERGY_OF_GAME(), 4);
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), 45);
    EXPECT_EQ(eco().SET_GET_TOTAL_GEMS_OF_GAME(), 0);
    EXPECT_EQ(pref(GC::key(GC::levelNumber, 8)), 0);
    EXPECT_EQ(record().statistics.levels_failed, 1);
    EXPECT_TRUE(fail.activeSelf());
    h.step(20);
    EXPECT_EQ(eng::timeScale(), 0);  // frozen behind the dialog
    results->clickOnReplay();
    // The time scale is global. Leaving through replay sets it back to 1, so the freeze does not
    // carry over.
    EXPECT_EQ(eng::timeScale(), 1);
    EXPECT_EQ(pref(std::string(GC::shouldTargetScreenOn)), 1);
    EXPECT_EQ(pref(std::string(GC::shouldLevelScreenActive)), 1);
}

// Whole thousands count and the rest is dropped: 4999 coins give 4 x 5 = 20 gems, 999 give none.
// With the bonus flag at 0 even 3000 coins pay nothing.
TEST_F(ResultsTest, ABonusEndPaysFiveGemsPerFullThousandAndNoCoins) {
    struct Case {
        int coins, bonusFlag, gems;
    };
    // The balance keeps growing over the cases (0, 20, 25, 25), so each case is measured against
    // the one before.
    int before = 0;
    for (Case c : {Case{999, 1, 0}, Case{4999, 1, 20}, Case{1000, 1, 5}, Case{3000, 0, 0}}) {
        SCOPED_TRACE(c.coins);
        eng::prefs().setInt(GC::bunusLevelCheck, c.bonusFlag);
        // The same component serves all four cases, so the gems of the last one are cleared first.
        results->gems = 0;
        play(201, 0, c.coins);
        results->levelOver();
        EXPECT_EQ(eco().SET_GET_TOTAL_GEMS_OF_GAME() - before, c.gems);
        EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), 0);
        before = eco().SET_GET_TOTAL_GEMS_OF_GAME();
    }
}

// Up to 500 coins the reward is the same amount doubled, so 400 gives 800. Above that it can be
// small: 998 gets the 2 that lead to 1000, 1200 gets the 300 that lead to 1500, and 1000 gets 0.
TEST_F(ResultsTest, TheVideoBonusDoublesSmallWinsAndOtherwiseFollowsTheBonusTable) {
    struct Case {
        int coins;
        int reward;
        const char* label;
    };
    for (Case c : {Case{0, 0, "2x Coins"}, Case{400, 800, "2x Coins"}, Case{500, 1000, "2x Coins"},
                   Case{998, 2, "2 Coins"}, Case{1000, 0, "0 Coins"}, Case{1498, 2, "2 Coins"},
                   Case{1200, 300, "300 Coins"}, Case{2500, 100, "100 Coins"}}) {
        SCOPED_TRACE(c.coins);
        EXPECT_EQ(GameComplete::videoReward(c.coins), c.reward);
        EXPECT_EQ(GameComplete::videoLabel(c.coins, true), c.label);
    }
    // The second argument decides the space between number and word.
    EXPECT_EQ(GameComplete::videoLabel(1200, false), "300Coins");
}

TEST_F(ResultsTest, AWatchedVideoPaysOnlyWhenTheResultsAskedForIt) {
    play(3, 0, 300);
    // The tag says who asked for the video. With the main menu's tag the finished video pays
    // nothing here; clickOnWatch() sets the results' own tag, and 300 coins then pay 600.
    GC::checkForWatchVideo = std::string(GC::mainMenuCheck);
    results->RewardedVideoComplete();
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), 0);
    results->clickOnWatch();
    results->RewardedVideoComplete();
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), 600);
    EXPECT_FALSE(results->watchVideoText[0]->gameObject().parent()->activeSelf());
    auto conv = ServiceLog::find("liveops", "conversion");
    ASSERT_FALSE(conv.empty());
    EXPECT_EQ(conv.back()["resources"]["coins"], 600);
    EXPECT_EQ(conv.back()["resources"]["RewardedVideo"], -1);
    // The tag is static, so it is put back for the tests that follow.
    GC::checkForWatchVideo = std::string(GC::checkForRewardedVideo);
}

TEST_F(ResultsTest, TheWatchButtonPlaysAVideoAndItsRewardIsPaidOnce) {
    AdsUtility::resetForTests();
    // A video of one second ends within the 1.3 s that the test runs after each click.
    LocalAdNetwork::settings().videoSeconds = 1;
    AdsUtility::initializeMediation(true);
    play(3, 0, 300);
    const int before = eco().SET_GET_TOTAL_COINS_OF_GAME();
    results->clickOnWatch();
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), before);  // nothing before the video has played
    h.run(1.3);
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), before + 600);
    // The skip-level video reaches the same listener with the tag still set: no second reward.
    results->calickOnSkipLevelWatchVedio();
    h.run(1.3);
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), before + 600);
    // The coin text counts up to the new sum, so it is read some seconds after the payment.
    h.run(3);
    EXPECT_EQ(results->totalCoinsText->text, "600");
    AdsUtility::resetForTests();
    LocalAdNetwork::settings() = {};
    GC::checkForWatchVideo = std::string(GC::checkForRewardedVideo);
}

// The stages start at 500, 1000 and 5000 for customers in these cases, at 500, 1500 and 5000 for
// dishes and at 300, 900 and 2000 for drinks. The first case stays one below each first band.
TEST_F(ResultsTest, LifetimeCountersMoveTheirAchievementsByBand) {
    struct Case {
        int served, dishes, drinks;
        int customerStage, dishStage, drinkStage;
    };
    for (Case c : {Case{499, 499, 299, 0, 0, 0}, Case{500, 500, 300, 1, 1, 1}, Case{1000, 1500, 900, 2, 2, 2},
                   Case{5000, 5000, 2000, 3, 3, 3}}) {
        SCOPED_TRACE(c.served);
        // Rows and lifetime counters are cleared for each case. Without that 499 and 500 would add
        // up to 999, and a stage reached earlier would remain.
        for (int row : {3, 4, 5}) record().achievements[static_cast<size_t>(row)] = Achievement();
        record().statistics.customer_served = 0;
        eng::prefs().setInt(GC::dishServingCounterForAchive, 0);
        eng::prefs().setInt(GC::drinkServingCounterForAchive, 0);
        eng::prefs().setInt(GC::isLevelCompleted, 0);
        play(3, 0, 10);
        gm->_customerServed = c.served;
        gm->_dishesServed = c.dishes;
        gm->_drinksServed = c.drinks;
        results->levelCompleted();
        EXPECT_EQ(record().achievements[3].stage, c.customerStage);
        EXPECT_EQ(record().achievements[4].stage, c.dishStage);
        EXPECT_EQ(record().achievements[5].stage, c.drinkStage);
        EXPECT_EQ(record().achievements[0].status, 2);
        // Stage 3 does not finish the row by itself; the status becomes 2 at 5000 customers.
        EXPECT_EQ(record().achievements[3].status, c.served >= 5000 ? 2 : c.served >= 500 ? 1 : 0);
    }
}

TEST_F(ResultsTest, EachButtonSaysHowTheMenuOpensAndOnlyTheFirstPressCounts) {
    results->clickOnNext();
    EXPECT_EQ(pref(std::string(GC::shouldLevelScreenActive)), 1);
    // The second press must leave the stored choice of the first alone, so the flag is still 1
    // after Home.
    results->clickOnHome();
    EXPECT_EQ(pref(std::string(GC::shouldLevelScreenActive)), 1);
}

}  // namespace
