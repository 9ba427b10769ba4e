/*
 * Checks the screens between the level map and a level: the job's statement, its stars, the
 * upgrade button, the key gates and the bonus levels. The tests run inside the menu that
 * MenuFixture opens. Most store the player's progress first, open the menu, choose a level and job
 * with initializeData, and then show the screen and read its widgets. Targets are written after
 * initializeData, so that the screen shows the test's numbers and not the job's own.
 */
#include <gtest/gtest.h>

#include "frontend/menu_fixture.h"
#include "frontend/localization_manager.h"
#include "scenes/menu_layout.h"
#include "services/custom_analytics.h"

using namespace menu_test;

namespace {

// A target of 0 means that the job does not ask for it, and a time of 0 means no limit. rule picks
// the side rule, with 0 for none; clock tells whether the timer icon is expected.
struct JobCase {
    const char* name;
    int coins, dishes, thumbs, time, rule;
    const char* statement;
    bool clock;
    const char* icon;
};
void PrintTo(const JobCase& c, std::ostream* os) { *os << c.name; }

class TargetStatement : public MenuFixture, public ::testing::WithParamInterface<JobCase> {};

TEST_P(TargetStatement, JoinsTheTargetClockAndSideRule) {
    const JobCase& c = GetParam();
    openMenu();
    auto& e = eco();
    e.initializeData(5, 1);
    e.targetCoins = c.coins;
    e.targetDishes = c.dishes;
    e.targetThumbsUp = c.thumbs;
    e.targetTime = c.time;
    e.sideTarget = c.rule;
    map().showTargetScreen();
    // The whole string is compared, with its punctuation and end spaces: a timed target ends in a
    // comma, an untimed one in a full stop, and the side rule is joined straight on.
    EXPECT_EQ(map().notificationText->text, c.statement);
    EXPECT_EQ(map().timer->enabled(), c.clock);
    EXPECT_EQ(map().targetImage->sprite, c.icon);
    EXPECT_EQ(map().sideTarget->enabled(), c.rule != 0);
}

// The cases cover the three kinds of target and the rules 1 (burn), 2 (dispose) and 3 (angry). The
// last one sets 80 coins and 30 dishes together, and both the text and the icon follow the coins.
INSTANTIATE_TEST_SUITE_P(
    TargetScreen, TargetStatement,
    ::testing::Values(JobCase{"TimedCoins", 150, 0, 0, 90, 0, "Earn 150 coins in 90 seconds, ", true, "target_coins"},
                      JobCase{"CustomerDishesNoBurn", 0, 20, 0, 0, 1, "Serve 20 dishes.No Item should BURN!", false,
                              "target_dishes"},
                      JobCase{"DishesNothingAfterTheStop", 0, 25, 0, 0, 0, "Serve 25 dishes.", false, "target_dishes"},
                      JobCase{"ThumbsUpTimedNoAngry", 0, 0, 12, 120, 3,
                              "Get 12 thumbs up in 120 seconds, No Customer should get ANGRY!", true, "target_thumbs"},
                      JobCase{"CoinsWinOverDishes", 80, 30, 0, 0, 2, "Earn 80 coins.Don't DISPOSE any item!", false,
                              "target_coins"}),
    [](const auto& info) { return std::string(info.param.name); });

using TargetScreenTest = MenuFixture;

// Other languages order the words their own way: the target and its time are one sentence.
TEST_F(TargetScreenTest, TheStatementIsInThePlayersLanguage) {
    // The language is stored before the menu opens, so the texts are already loaded in it when the
    // statement is built.
    eng::prefs().setString(GC::isSeletedLanguage, "localizedText_russia.json");
    openMenu();
    auto& e = eco();
    e.initializeData(5, 1);
    e.targetCoins = 150;
    e.targetDishes = e.targetThumbsUp = 0;
    e.targetTime = 90;
    e.sideTarget = 1;
    map().showTargetScreen();
    EXPECT_EQ(map().notificationText->text, "Заработайте 150 монет за 90 секунд. Ничего не должно подгореть!");
    // The same open menu shows the screen a second time. The new text must replace the old one
    // completely, with neither the time nor the side rule left in it.
    e.targetTime = 0;
    e.sideTarget = 0;
    map().showTargetScreen();
    EXPECT_EQ(map().notificationText->text, "Заработайте 150 монет. ");
}

// Jobs count from 1 here. The stars stand for the jobs already won, job - 1, and the bar is that
// number out of 2: job 2 has one gold star and a bar of 0.5.
TEST_F(TargetScreenTest, StarsBarAndLabelFollowTheJob) {
    openMenu();
    struct Case {
        int job;
        const char* label;
        int wonStars;
        float bar;
    };
    for (Case c : {Case{1, "7 - 1", 0, 0.f}, Case{2, "7 - 2", 1, 0.5f}, Case{3, "7 - 3", 2, 1.f}}) {
        SCOPED_TRACE(c.label);
        eco().initializeData(7, c.job);
        map().commonDataOfTargetScreen();
        EXPECT_EQ(map().textForLevelNumber->text, c.label);
        int won = 0;
        // The comparison gives 0 or 1, so the sum is the number of gold stars.
        for (auto& s : map().levelCounterStars) won += s->sprite == "star_gold";
        EXPECT_EQ(won, c.wonStars);
        EXPECT_FLOAT_EQ(map().fillerOfLevelCounter->fillAmount, c.bar);
        // Every level's first job carries its key.
        EXPECT_TRUE(map().keysOnLevelTarget[0]->enabled());
        EXPECT_FALSE(map().keysOnLevelTarget[1]->enabled());
    }
}

TEST_F(TargetScreenTest, UpgradeButtonFromLevelThreeWithTheHandUpToLevelEight) {
    struct Case {
        int level;
        bool button;
        bool hand;
    };
    for (Case c : {Case{2, false, false}, Case{3, true, true}, Case{9, true, false}}) {
        SCOPED_TRACE(c.level);
        set(GC::key(GC::levelNumber, c.level), 1);
        set(GC::upgradeClickedToturial, 1);  // the button was pressed once, so hints come once per level
        // Level 9 is marked as having had its press, so no hint is due there, while level 3 has no
        // such mark and gets the hand.
        if (c.level == 9) set(GC::key(GC::isThisLEvelUpgradeClicked, 9), 1);
        // The menu is opened anew in each round, after the progress of that case has been stored.
        openMenu();
        eco().initializeData(c.level, 1);
        map().showTargetScreen();
        EXPECT_EQ(active("Popups/TargetOverlay/TargetScreen/UpgradeButton"), c.button);
        EXPECT_EQ(active("TutorialHand"), c.hand);
        // The play button is compared with its set place just in the cases where the upgrade
        // button stands beside it.
        if (c.button) {
            EXPECT_EQ(map().playButton->position().x, map().placeOfPlayButton->position().x);
        }
    }
}

// One press has to do three things: close the target screen, open the upgrade window on Page0
// alone, and store that the button was used. The hand goes away with it.
TEST_F(TargetScreenTest, UpgradeButtonOpensTheRestaurantsPageAndRemembersThePress) {
    set(GC::key(GC::levelNumber, 3), 1);
    openMenu();
    eco().initializeData(3, 1);
    map().showTargetScreen();
    tap("Popups/TargetOverlay/TargetScreen/UpgradeButton");
    EXPECT_EQ(get(GC::upgradeClickedToturial), 1);
    EXPECT_FALSE(active("Popups/TargetOverlay/TargetScreen"));
    EXPECT_TRUE(active("Popups/UpgradeWindow/Frame/Page0/Rack0/SteakStoveUpgrade"));
    EXPECT_FALSE(active("Popups/UpgradeWindow/Frame/Page1"));
    EXPECT_FALSE(active("TutorialHand"));
}

// Level 11 needs 10 keys and the player has 3, so 7 are missing. The price of 15 is for the gate
// as a whole, not for each key: 40 gems become 25 and the keys go to 10.
TEST_F(TargetScreenTest, MissingKeysAreOfferedForTheBandPriceOfTheGate) {
    set(GC::key(GC::levelNumber, 11), 1);
    set(GC::keyValue, 3);
    eng::prefs().setInt(GC::totalGems, 40);
    openMenu();
    openMap();
    tap(levelPath(11));
    EXPECT_TRUE(active("Popups/InfoOverlay/InfoDialog/BuyKeys"));
    EXPECT_EQ(map().priceValueText->text, "15");
    EXPECT_EQ(map().requireKeysToPlay, 7);
    const std::string& msg = map().informationDialogueText->text;
    EXPECT_NE(msg.find("10"), std::string::npos);
    EXPECT_NE(msg.find("3"), std::string::npos);

    tap("Popups/InfoOverlay/InfoDialog/BuyKeys/BuyButton");
    EXPECT_EQ(get(GC::keyValue), 10);
    EXPECT_EQ(eco().SET_GET_TOTAL_GEMS_OF_GAME(), 25);
    EXPECT_TRUE(active("Popups/TargetOverlay/TargetScreen"));
    // The purchase also opens the level on the map, without the menu being built again.
    EXPECT_EQ(level(11).state(), Level::State::Current);
    // A second tap while the dialog closes sells nothing more.
    map().BuyUsingGems();
    EXPECT_EQ(eco().SET_GET_TOTAL_GEMS_OF_GAME(), 25);
}

TEST_F(TargetScreenTest, TooFewGemsForKeysOpensTheShopAndChangesNothing) {
    set(GC::key(GC::levelNumber, 11), 1);
    set(GC::keyValue, 3);
    // One gem less than the price of 15, the nearest balance that must be refused.
    eng::prefs().setInt(GC::totalGems, 14);
    openMenu();
    openMap();
    tap(levelPath(11));
    tap("Popups/InfoOverlay/InfoDialog/BuyKeys/BuyButton");
    // The steps give the info dialog time to close and the shop time to open before both are
    // checked.
    h.step(20);
    EXPECT_EQ(get(GC::keyValue), 3);
    EXPECT_EQ(eco().SET_GET_TOTAL_GEMS_OF_GAME(), 14);
    EXPECT_TRUE(active("Popups/ShopOverlay/ShopDialog"));
    EXPECT_FALSE(active("Popups/InfoOverlay"));
}

TEST_F(TargetScreenTest, EachKeyGateHasItsRemoteBand) {
    openMenu();
    // Prices by gate: entry k - 1 belongs to the gate of 10 x k keys, so 10 keys cost 15 gems and
    // 190 keys cost 350.
    const int expected[] = {15, 25, 37, 50, 57, 70, 89, 90, 127, 143, 159, 170, 200, 225, 250, 275, 300, 325, 350};
    for (int k = 1; k <= 19; ++k) {
        SCOPED_TRACE(k);
        map().ShowWhyLevelCantOpen(10 * k, true);
        EXPECT_EQ(map().valueOfPurchasingKeys, expected[k - 1]);
    }
    // A count outside the bands keeps the previous price.
    map().ShowWhyLevelCantOpen(15, true);
    // 350 is left over from the last round of the loop, the gate of 190 keys.
    EXPECT_EQ(map().valueOfPurchasingKeys, 350);
}

TEST_F(TargetScreenTest, RestaurantWordingOfTheMissingKeysMessage) {
    openMenu();
    set(GC::keyValue, 39);
    map().ShowWhyLevelCantOpen(40, false);
    // The expected text is put together from the same lookups, so it follows the loaded language
    // table. The needed count comes first and the owned count second; the difference, 40 - 39, is
    // the one key to buy.
    EXPECT_EQ(map().informationDialogueText->text,
              LocalizationManager::lookup("You need") + "40" + LocalizationManager::lookup("openWorld") + "39" +
                  LocalizationManager::lookup("Play the previous levels"));
    EXPECT_EQ(map().requireKeysToPlay, 1);
}

// Progress up to level 41 lets the bonus dialog open. Without a stored gemsForBunusLevelPlay the
// play button shows the energy picture; once it is 1, it shows gems.
TEST_F(TargetScreenTest, BonusPlaysCostEnergyFirstThenGemsAndTooFewGemsOpenTheShop) {
    set(GC::key(GC::levelNumber, 41), 1);
    openMenu();
    openMap();
    map().BonusLevelClicked();
    tap("Popups/BonusOverlay/BonusDialog/BonusLevel1");
    EXPECT_EQ(get(GC::bunusLevelCheck), 1);
    EXPECT_EQ(eco().levelNumber, menu_layout::kBonusLevel1);
    EXPECT_EQ(map().playButton_ObjectiveScreen->getComponent<eng::Image>()->sprite, map().playButtonEnergy);
    // Only the objective screen is left over the map, so its buttons take the taps.
    EXPECT_FALSE(active("Popups/BonusOverlay"));
    EXPECT_EQ(h.engine->world.hitTest(map().playButton_ObjectiveScreen->position()), map().playButton_ObjectiveScreen.get());

    set(GC::gemsForBunusLevelPlay, 1);
    eng::prefs().setInt(GC::totalGems, 4);
    map().showObjectiveScreen(2);
    EXPECT_EQ(map().playButton_ObjectiveScreen->getComponent<eng::Image>()->sprite, map().playButtonGems);
    // With 4 gems the play is refused: the shop opens and the objective screen closes, so the two
    // do not lie over each other.
    map().clickOnPlayButtonOfTargetScreen();
    EXPECT_TRUE(active("Popups/ShopOverlay/ShopDialog"));
    EXPECT_FALSE(active("Popups/ObjectiveOverlay/ObjectiveScreen"));
}

// No progress is stored here, so the same click that opens the bonus dialog for a player at level
// 41 brings up the locked dialog.
TEST_F(TargetScreenTest, LockedBonusLevelsExplainThemselves) {
    openMenu();
    map().BonusLevelClicked();
    EXPECT_TRUE(active("Popups/BonusLockedOverlay/BonusLockedDialog"));
    EXPECT_FALSE(active("Popups/BonusOverlay"));
}

}  // namespace
