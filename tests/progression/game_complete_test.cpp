// The results' least layer: what a win, a fail and a bonus end credit and grant.
#include <gtest/gtest.h>

#include "core/level_driver.h"
#include "core/ui_manager.h"
#include "progression/game_complete.h"

using namespace level_test;

namespace {

// A small job with three customers. Its key is what the win test expects to find stored as
// GotKeyOfLevel7.
Job plainJob() {
    Job j;
    j.coins = 100;
    j.key = 1;
    j.customerTime = 600;
    j.customers.assign(3, {"A1"});
    return j;
}

}  // namespace

TEST(GameCompleteResults, WinGrantsGemsByJobOnceAndOpensTheNextLevel) {
    for (int job : {1, 2, 3}) {
        // A fresh driver for each job keeps one win's gems and coins out of the next total.
        LevelDriver d;
        d.start(plainJob(), 7, job);
        // Earnings are set directly, so no customer has to be served to reach a known total.
        d.gm()._coinsEarned = 120;
        d.gm().gameComplete->levelCompleted();
        d.gm().gameComplete->levelCompleted();  // a win is credited once
        // Jobs 1, 2 and 3 pay 2, 3 and 5 gems. Crediting twice would double these and turn the 120
        // coins into 240.
        EXPECT_EQ(d.eco().SET_GET_TOTAL_GEMS_OF_GAME(), job == 1 ? 2 : job == 2 ? 3 : 5) << job;
        EXPECT_EQ(d.eco().SET_GET_TOTAL_COINS_OF_GAME(), 120);
        EXPECT_EQ(d.pref("LevelNumber8"), 1);
        EXPECT_EQ(d.pref("LevelNumberSubLevelsOfResturent7"), job);
        EXPECT_EQ(d.pref("GotKeyOfLevel7"), 1);
        // The dialog isn't up as soon as the win is credited; it needs time to open.
        d.run(0.5);
        EXPECT_TRUE(d.panelShown("LevelCompleteDialogue"));
    }
}

TEST(GameCompleteResults, FailTakesEnergyCreditsCoinsAndFreezesPlay) {
    LevelDriver d;
    d.start(plainJob());
    d.gm()._coinsEarned = 45;
    d.gm()._trashedCount = 2;
    d.gm().gameComplete->levelFailed();
    d.run(0.5);
    // The energy total has no floor at zero here, so the one taken shows as -1.
    EXPECT_EQ(d.eco().SET_GET_TOTAL_ENERGY_OF_GAME(), -1);
    EXPECT_EQ(d.eco().SET_GET_TOTAL_COINS_OF_GAME(), 45);
    // The level's own trash count is added to the achievement statistics when the level ends.
    EXPECT_EQ(achievementManager::instance()->data.statistics.items_trashed, 2);
    EXPECT_TRUE(d.panelShown("LevelFailDialogue"));
    EXPECT_EQ(eng::timeScale(), 0.f);
    // Home restores time and leaves through the loading overlay.
    ASSERT_TRUE(d.tap("Dialogs/ResultsOverlay/LevelFailDialogue/Home"));
    EXPECT_EQ(eng::timeScale(), 1.f);
    EXPECT_EQ(d.pref("ShouldLevelScreenActive", -1), 0);
    EXPECT_TRUE(d.gm().uiManager->loading->activeSelf());
}

TEST(GameCompleteResults, BonusEndPaysFivePerFullThousand) {
    struct Case {
        int coins, gems;
    };
    for (auto c : {Case{999, 0}, Case{1000, 5}, Case{4999, 20}}) {
        LevelDriver d;
        d.h.step();
        // The bonus flag is stored before start, so the level begins as a bonus level.
        eng::prefs().setInt("BonusLevel", 1);
        d.start(plainJob());
        d.gm().currentCoins = c.coins;
        d.gm()._coinsEarned = c.coins;
        // Only full thousands count: 4999 / 1000 gives 4, and 4 * 5 is 20 gems, while 999 gives
        // none.
        d.gm().gameComplete->levelOver();
        EXPECT_EQ(d.eco().SET_GET_TOTAL_GEMS_OF_GAME(), c.gems) << c.coins;
        // A bonus level pays in gems alone, so its coins never reach the total.
        EXPECT_EQ(d.eco().SET_GET_TOTAL_COINS_OF_GAME(), 0);
    }
}

TEST(GameCompleteResults, TheWinDialogCountsItsRowsUpBeforeOfferingTheWayOn) {
    LevelDriver d;
    d.start(plainJob(), 7, 1);
    d.gm().currentCoins = 80;
    d.gm()._coinsEarned = 80;
    d.gm().gameComplete->levelCompleted();
    // Half a second is enough to open the dialog but not to finish counting its rows.
    d.run(0.5);
    const std::string win = "Dialogs/ResultsOverlay/LevelCompleteDialogue/";
    auto find = [&](const std::string& path) { return d.h.engine->world.find(path); };
    auto* next = find(win + "Next");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->activeSelf()) << "the way on shows once the count-up ends";
    EXPECT_TRUE(find(win + "WatchVideo")->activeSelf());
    // By now the count has ended, so the rows hold their final values and Next is on.
    d.run(3);
    EXPECT_TRUE(next->activeSelf());
    auto text = [&](const std::string& path) { return find(win + path)->getComponent<eng::Text>()->text; };
    EXPECT_EQ(text("CoinsRow/Value"), "80");
    EXPECT_EQ(text("GemsRow/Value"), "2");
    EXPECT_EQ(text("WatchVideo/Label"), "2x Coins");
    // Level number first, then job number, matching the 7 and 1 given to start.
    EXPECT_EQ(text("Level"), "7 - 1");
}
