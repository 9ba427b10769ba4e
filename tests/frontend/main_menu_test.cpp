/*
 * Runs the "Main Menu" scene without a window and checks which screens, dialogs, labels and stored
 * values result from a start, a tap or the back key. Tests write preferences before openMenu(),
 * because the menu reads them as it starts, and then step frames so that input and scene loads
 * take effect. The map is reached through the main screen's play button, so openMap() needs that
 * screen to be showing. Gameplay scenes are absent unless a test registers them, which lets both a
 * successful load and a refused one be tried.
 */
#include <gtest/gtest.h>

#include "frontend/localization_manager.h"
#include "frontend/main_menu.h"
#include "frontend/menu_fixture.h"
#include "services/ads_utility.h"

using namespace menu_test;

namespace {

using MainMenuTest = MenuFixture;

TEST_F(MainMenuTest, AResultsScreensFlagOpensTheMapOnceThenTheMainScreen) {
    set(GC::shouldLevelScreenActive, 1);
    openMenu();
    EXPECT_TRUE(active("LevelMap"));
    EXPECT_FALSE(active("MainScreen"));
    // The default of -1 tells a flag that was reset to 0 from one that was deleted.
    EXPECT_EQ(get(GC::shouldLevelScreenActive, -1), 0);
    // The map is open, yet this stays false: it becomes true when the map is opened with the play
    // button, as the next test shows.
    EXPECT_FALSE(ui().isOnLevelScreen);
    openMenu();
    EXPECT_FALSE(active("LevelMap"));
    EXPECT_TRUE(active("MainScreen"));
}

TEST_F(MainMenuTest, PlayAndHomeSwitchTheScreens) {
    openMenu();
    openMap();
    EXPECT_TRUE(ui().isOnLevelScreen);
    EXPECT_TRUE(active("LevelMap"));
    tap("LevelMap/HomeButton");
    EXPECT_FALSE(ui().isOnLevelScreen);
    EXPECT_TRUE(active("MainScreen"));
    EXPECT_FALSE(active("LevelMap"));
}

TEST_F(MainMenuTest, GameplaySceneByRestaurant) {
    const char* scenes[] = {"GamePlay", "GamePlay", "GamePlay", "GamePlay Little Inida", "GamePlay Dubai",
                            "GamePlay ThaiLand"};
    for (int gp = 0; gp < 6; ++gp) EXPECT_EQ(MainMenuUI::gameplaySceneFor(gp), scenes[gp]) << gp;
    // A number beyond the six restaurants falls back to the common scene.
    EXPECT_EQ(MainMenuUI::gameplaySceneFor(9), "GamePlay");
}

TEST_F(MainMenuTest, LoadingShowsTheRestaurantsPictureAndLoadsItsScene) {
    std::string built;
    // The builders record their name, so the test can tell which scene was really built and not
    // just requested.
    h.engine->world.registerScene("GamePlay", [&](eng::Scene& s) {
        built = "GamePlay";
        s.createRoot("Kitchen");
    });
    h.engine->world.registerScene("GamePlay Dubai", [&](eng::Scene& s) {
        built = "GamePlay Dubai";
        s.createRoot("Kitchen");
    });
    openMenu();
    eco().gpNumber = 4;
    ASSERT_TRUE(ui().loadScene());
    auto& loading = obj("Loading");
    EXPECT_TRUE(loading.activeSelf());
    // Child i is the picture of restaurant i, so with gpNumber 4 only child 4 may be active. The
    // loop stops before the last child, which isn't held to this rule.
    for (size_t i = 0; i + 1 < loading.childCount(); ++i) EXPECT_EQ(loading.child(i)->activeSelf(), i == 4) << i;
    h.step(3);
    EXPECT_EQ(built, "GamePlay Dubai");
    EXPECT_EQ(h.scene().name, "GamePlay Dubai");

    // A restaurant whose scene is missing plays in "GamePlay".
    openMenu();
    // Restaurant 5 maps to "GamePlay ThaiLand", which isn't registered here. `built` still holds
    // "GamePlay Dubai" from the first load, so the change to "GamePlay" proves that the fallback
    // was built.
    eco().gpNumber = 5;
    ASSERT_TRUE(ui().loadScene());
    h.step(3);
    EXPECT_EQ(built, "GamePlay");
}

TEST_F(MainMenuTest, NoGameplaySceneKeepsTheMenuAndItsPlayButton) {
    openMenu();
    openMap();
    // The fixture registers the menu scene alone, so this attempt to play finds neither the
    // restaurant's scene nor the fallback.
    tap(levelPath(1));
    tap("Popups/TargetOverlay/TargetScreen/PlayButton");
    h.step(3);
    EXPECT_EQ(h.scene().name, "Main Menu");
    EXPECT_FALSE(active("Loading"));
    EXPECT_TRUE(logged("no gameplay scene"));
}

TEST_F(MainMenuTest, TheBackKeyOpensTheExitDialogOnceUntilPlayOn) {
    openMenu();
    // Drops calls recorded while the menu opened, so the count below covers the back key alone.
    AdsUtility::clearCalls();
    h.engine->input.pressBack();
    h.step(1);
    EXPECT_TRUE(active("Popups/ExitOverlay/ExitDialog"));
    EXPECT_TRUE(ui().isEscapPressed);
    h.engine->input.pressBack();
    h.step(1);
    int ads = 0;
    // The comparison adds 1 for each matching call. A total of 1 after two presses shows that the
    // second press didn't run the exit path again.
    for (auto& c : AdsUtility::calls()) ads += c.operation == "showAd" && c.placement == 12;
    EXPECT_EQ(ads, 1);
    tap("Popups/ExitOverlay/ExitDialog/PlayOnButton");
    EXPECT_FALSE(ui().isEscapPressed);
    // On the map the back key does nothing.
    h.step(20);
    // The 20 frames before this let the exit dialog go away, so the play button can be tapped.
    openMap();
    h.engine->input.pressBack();
    h.step(1);
    EXPECT_FALSE(ui().isEscapPressed);
}

TEST_F(MainMenuTest, BarsShowTheWalletAndTheVersion) {
    eng::prefs().setInt(GC::totalCoins, 1234);
    eng::prefs().setInt(GC::totalGems, 56);
    set(GC::keyValue, 7);
    openMenu();
    // The wallet labels belong to the menu, but the key count is a label of the map.
    openMap();
    EXPECT_EQ(ui().textForCoins[0]->text, "1234");
    EXPECT_EQ(ui().textForGems[0]->text, "56");
    EXPECT_EQ(map().newEateryText[0]->text, "7");
    EXPECT_EQ(ui().gameVersion->text, "V:1.0.0");
}

// Every label of the menu shows a text of the English table, never the missing-text string.
TEST_F(MainMenuTest, EveryLabelIsLocalized) {
    set(GC::key(GC::levelNumber, 41), 1);
    openMenu();
    std::vector<eng::Text*> labels;
    // The flag includes inactive objects, so labels on closed screens and dialogs are checked too.
    for (auto& root : h.scene().roots()) root->getComponentsInChildren(labels, true);
    // Guards against an empty pass: with no labels collected, the loop below would succeed without
    // checking anything.
    ASSERT_GT(labels.size(), 100u);
    for (auto* t : labels) EXPECT_NE(t->text, LocalizationManager::kMissingText) << t->gameObject().path();
    // And the texts code writes later.
    for (auto key : {"You need", "keys to play", "openWorld", "Play the previous levels", "Unlock after Level ",
                     "You don't have enough energy to play this level, Buy some energy", "Buy"})
        EXPECT_NE(LocalizationManager::lookup(key), LocalizationManager::kMissingText) << key;
}

TEST_F(MainMenuTest, LocalizationLooksUpExactKeysAndReportsMissingOnes) {
    openMenu();
    auto* loc = LocalizationManager::instance();
    ASSERT_NE(loc, nullptr);
    EXPECT_TRUE(loc->GetIsReady());
    EXPECT_EQ(loc->GetLocalizedValue("Play"), "Play");
    EXPECT_EQ(loc->GetLocalizedValue("play"), LocalizationManager::kMissingText);
    EXPECT_EQ(get(GC::isLanguageSelected), 1);
    EXPECT_EQ(eng::prefs().getString(GC::isSeletedLanguage), "localizedText_en.json");
    loc->LoadLocalizedText("localizedText_klingon.json");
    EXPECT_EQ(loc->GetLocalizedValue("Play"), "Play");  // a failed load keeps the table
    EXPECT_TRUE(logged("Cannot find file!"));
    // The failed load must not store its name either, or the next start would ask for a file that
    // doesn't exist.
    EXPECT_EQ(eng::prefs().getString(GC::isSeletedLanguage), "localizedText_en.json");
}

}  // namespace
