// The main screen's settings: the fan, the sound and music switches, the settings dialog's
// language, privacy and link buttons, the games-service dialog and the exit dialog.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/menu_fixture.h"
#include "services/ads_utility.h"
#include "services/google_game_center.h"

namespace {

using menu_test::MenuFixture;
using GC = GameConstants;

struct SettingsTest : MenuFixture {
    // Addresses the menu asks to open are collected here in order, so nothing leaves the test.
    std::vector<std::string> opened;
    void SetUp() override {
        MenuFixture::SetUp();
        // The opener captures this fixture, so TearDown must clear it before the fixture is
        // destroyed; a later link would otherwise write into a dead object.
        AdsUtility::setOpener([this](const std::string& a) { opened.push_back(a); });
        GoogleGameCenter::resetForTests();
    }
    void TearDown() override {
        AdsUtility::setOpener(nullptr);
        GoogleGameCenter::resetForTests();
        MenuFixture::TearDown();
    }
    static constexpr const char* kFan = "MainScreen/SettingsButtons";
    // Taps the fan's toggle, so it opens the fan only when it is folded. The 30 frames, half a
    // second, let the buttons reach their places.
    void openFan() {
        tap("MainScreen/SettingsButton");
        h.step(30);
    }
    // Counts the effects played since mark. The mark must be an earlier size of the same history,
    // with no clearing in between, because the unsigned subtraction would wrap.
    size_t effectsSince(size_t mark) const { return eng::audio().history().size() - mark; }
};

// The fan's children start hidden, slide out to their places, and slide back before they are
// hidden again. Each stage is sampled after a set number of frames.
TEST_F(SettingsTest, TheFanOpensOntoItsPlacesAndFoldsBackHidden) {
    openMenu();
    auto& fan = obj(kFan);
    for (size_t i = 0; i < fan.childCount(); ++i) EXPECT_FALSE(fan.child(i)->activeSelf());
    openFan();
    EXPECT_TRUE(ui().toggleSettings);
    for (size_t i = 0; i < fan.childCount(); ++i) {
        SCOPED_TRACE(fan.child(i)->name);
        EXPECT_TRUE(fan.child(i)->activeSelf());
        // Child i belongs to buttonsPosition[i], so the order of the fan's children and the order
        // of that list must stay the same. Half a unit of tolerance absorbs the end of the
        // movement.
        EXPECT_NEAR(fan.child(i)->position().x, ui().buttonsPosition[i]->position().x, 0.5);
        EXPECT_NEAR(fan.child(i)->position().y, ui().buttonsPosition[i]->position().y, 0.5);
    }
    tap("MainScreen/SettingsButton");
    h.step(6);  // 0.1 s: still on the way back, still shown
    EXPECT_FALSE(ui().toggleSettings);
    EXPECT_TRUE(fan.child(0)->activeSelf());
    h.step(20);
    // Once 26 frames have passed since the tap, the buttons are hidden and back at the fan's own
    // position, ready for the next opening.
    for (size_t i = 0; i < fan.childCount(); ++i) {
        EXPECT_FALSE(fan.child(i)->activeSelf());
        EXPECT_NEAR(fan.child(i)->position().x, fan.position().x, 0.5);
    }
    // Opened again before the buttons were hidden: they stay.
    openFan();
    // Folding and reopening within 6 frames leaves a hide still due from the first tap. Opening
    // has to cancel it, or the buttons would vanish during the 30 frames that follow.
    tap("MainScreen/SettingsButton");
    h.step(6);
    tap("MainScreen/SettingsButton");
    h.step(30);
    EXPECT_TRUE(fan.child(0)->activeSelf());
}

TEST_F(SettingsTest, SoundSwitchIsStoredAndSilencesEffectsAtOnce) {
    // With no stored value the switch must show On, so a missing key counts as sound on.
    eng::prefs().deleteKey(GC::soundStatus);
    openMenu();
    openFan();
    EXPECT_TRUE(active(std::string(kFan) + "/SoundButton/On"));
    tap(std::string(kFan) + "/SoundButton");
    // The fallback of -1 tells a stored 0 apart from a key that was not written.
    EXPECT_EQ(get(GC::soundStatus, -1), 0);
    EXPECT_TRUE(active(std::string(kFan) + "/SoundButton/Off"));
    EXPECT_FALSE(active(std::string(kFan) + "/SoundButton/On"));
    // Folding the fan plays the button and pop-down sounds, were sound on.
    const size_t mark = eng::audio().history().size();
    tap("MainScreen/SettingsButton");
    // Read straight after the tap with no frame stepped in between, so the switch has to act on
    // the very next effect.
    EXPECT_EQ(effectsSince(mark), 0u);
    openFan();
    tap(std::string(kFan) + "/SoundButton");
    EXPECT_EQ(get(GC::soundStatus, -1), 1);
    EXPECT_TRUE(active(std::string(kFan) + "/SoundButton/On"));
    const size_t mark2 = eng::audio().history().size();
    tap("MainScreen/SettingsButton");
    // The same tap with sound back on does add effects, which shows that the zero above came from
    // the switch and not from a silent button.
    EXPECT_GT(effectsSince(mark2), 0u);
}

TEST_F(SettingsTest, MusicSwitchStopsAndStartsTheTrackAtOnce) {
    openMenu();
    // Music has to be playing before the switch is tried, or finding it stopped afterwards would
    // mean nothing.
    ASSERT_TRUE(eng::audio().musicPlaying());
    openFan();
    tap(std::string(kFan) + "/MusicButton");
    EXPECT_EQ(get(GC::musicStatus, -1), 0);
    EXPECT_FALSE(eng::audio().musicPlaying());
    EXPECT_TRUE(active(std::string(kFan) + "/MusicButton/Off"));
    tap(std::string(kFan) + "/MusicButton");
    EXPECT_EQ(get(GC::musicStatus, -1), 1);
    EXPECT_TRUE(eng::audio().musicPlaying());
}

// The restart is imitated by storing both switches as off before the menu is built. The menu must
// then show Off twice and start no track.
TEST_F(SettingsTest, ASwitchShowsTheStoredStateAfterARestart) {
    set(GC::soundStatus, 0);
    set(GC::musicStatus, 0);
    openMenu();
    openFan();
    EXPECT_TRUE(active(std::string(kFan) + "/SoundButton/Off"));
    EXPECT_TRUE(active(std::string(kFan) + "/MusicButton/Off"));
    EXPECT_FALSE(eng::audio().musicPlaying());
}

TEST_F(SettingsTest, LinksGoToTheOpenerWithTheirOwnAddress) {
    openMenu();
    struct Case {
        const char* button;
        std::string_view address;
    };
    // Each round starts from a folded fan and a closed dialog, because opening the dialog folds
    // the fan and the round closes the dialog at its end.
    for (Case c : {Case{"RateButton", MainMenuUI::kStoreAddress}, Case{"MailButton", MainMenuUI::kContactAddress},
                   Case{"MoreGamesButton", MainMenuUI::kMoreAppsAddress}}) {
        SCOPED_TRACE(c.button);
        // Emptied each round, so the size of 1 checked below means exactly one link was opened by
        // this button.
        opened.clear();
        openFan();
        tap(std::string(kFan) + "/SettingsDialogButton");
        h.step(20);
        EXPECT_TRUE(active("Popups/SettingsOverlay/SettingsDialog"));
        EXPECT_FALSE(ui().toggleSettings);  // opening a dialog folds the fan
        tap(std::string("Popups/SettingsOverlay/SettingsDialog/") + c.button);
        // A fatal check, since opened[0] is read next and an empty list has no such element.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], c.address);
        EXPECT_TRUE(AdsUtility::isOpenableAddress(opened[0]));
        tap("Popups/SettingsOverlay/SettingsDialog/Close");
        h.step(20);
        EXPECT_FALSE(active("Popups/SettingsOverlay"));
    }
}

TEST_F(SettingsTest, LanguageAndPrivacyButtonsReopenTheirScreens) {
    openMenu();
    openFan();
    tap(std::string(kFan) + "/SettingsDialogButton");
    h.step(20);
    tap("Popups/SettingsOverlay/SettingsDialog/LanguageButton");
    h.step(40);
    // The language button sets the selected flag back to 0, and the language screen is shown
    // again.
    EXPECT_EQ(get(GC::isLanguageSelected), 0);
    EXPECT_TRUE(active("LanguageScreen"));
    tap("LanguageScreen/LanguagePanel/Language_turkish");
    h.step(20);
    EXPECT_FALSE(active("LanguageScreen"));
    // The choice is stored as the name of the language's text file, not as the language name.
    EXPECT_EQ(eng::prefs().getString(GC::isSeletedLanguage), "localizedText_turkish.json");
    // Picking a language closes the settings dialog too, so the privacy half has to start again
    // from the fan.
    EXPECT_FALSE(active("Popups/SettingsOverlay"));

    openFan();
    tap(std::string(kFan) + "/SettingsDialogButton");
    h.step(20);
    tap("Popups/SettingsOverlay/SettingsDialog/PrivacyButton");
    h.step(20);
    EXPECT_TRUE(active("Consent"));
    EXPECT_TRUE(active("Consent/ConsentDialog/DeclineButton"));
    tap("Consent/ConsentDialog/DeclineButton");
    h.step(2);
    // The decline answer is stored as 1, and giving it closes the screen.
    EXPECT_EQ(get(GC::consentValue), 1);
    EXPECT_FALSE(active("Consent"));
}

// While signed out, the first tap on a board button only signs the player in; a second tap opens
// the board. Achievements then open at the first tap, because the sign-in lasts.
TEST_F(SettingsTest, LeaderboardsSignInFirstWhenSignedOut) {
    openMenu();
    // Set after the menu has opened, so the sign-in state does not depend on anything the menu's
    // start did.
    GoogleGameCenter::setSignedIn(false);
    GoogleGameCenter::setSignInSucceeds(true);
    openFan();
    tap(std::string(kFan) + "/GamesButton");
    h.step(20);
    EXPECT_TRUE(active("Popups/GamesOverlay/GamesDialog"));
    EXPECT_FALSE(ui().toggleSettings);
    tap("Popups/GamesOverlay/GamesDialog/CoinsBoardButton");
    h.step(2);
    auto* board = h.engine->world.find("ServiceOverlay/GamesLeaderboard");
    // The overlay may not have been created yet, so both a null result and a hidden object count
    // as no board.
    EXPECT_TRUE(board == nullptr || !board->activeSelf()) << "a board while signed out";
    EXPECT_TRUE(GoogleGameCenter::isSignedIn());
    tap("Popups/GamesOverlay/GamesDialog/CoinsBoardButton");
    h.step(2);
    // Looked up again because the first search may have returned null before the board existed.
    board = h.engine->world.find("ServiceOverlay/GamesLeaderboard");
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->activeSelf());
    ASSERT_TRUE(h.tap("ServiceOverlay/GamesLeaderboard/Panel/Close"));
    tap("Popups/GamesOverlay/GamesDialog/AchievementsButton");
    h.step(2);
    auto* list = h.engine->world.find("ServiceOverlay/GamesAchievements");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->activeSelf());
    ASSERT_TRUE(h.tap("ServiceOverlay/GamesAchievements/Panel/Close"));
    // Signed in by the board button, the open dialog offers a sign-out, not a second sign-in.
    EXPECT_FALSE(active("Popups/GamesOverlay/GamesDialog/SignInButton"));
    EXPECT_TRUE(active("Popups/GamesOverlay/GamesDialog/SignOutButton"));
    tap("Popups/GamesOverlay/GamesDialog/Close");
    h.step(20);
    openFan();
    tap(std::string(kFan) + "/GamesButton");
    h.step(20);
    EXPECT_FALSE(active("Popups/GamesOverlay/GamesDialog/SignInButton"));
    // Signing out also closes the dialog, so no tap on Close is needed.
    tap("Popups/GamesOverlay/GamesDialog/SignOutButton");
    h.step(20);
    EXPECT_FALSE(GoogleGameCenter::isSignedIn());
    EXPECT_FALSE(active("Popups/GamesOverlay"));
}

TEST_F(SettingsTest, TheAchievementsButtonOpensTheDailyChallenges) {
    openMenu();
    openFan();
    tap(std::string(kFan) + "/AchievementsButton");
    h.step(20);
    EXPECT_TRUE(active("Popups/DailyTasksDialogOverlay/DailyTasksDialog"));
    EXPECT_FALSE(ui().toggleSettings);
}

// Opening the exit dialog with the back key disarms that key. The cross closes the dialog without
// arming it again; only PlayOnButton does that in this sequence.
TEST_F(SettingsTest, TheExitDialogNeedsPlayOnBeforeTheBackKeyWorksAgain) {
    openMenu();
    const size_t mark = eng::audio().history().size();
    h.engine->input.pressBack();
    h.step(20);
    EXPECT_TRUE(active("Popups/ExitOverlay/ExitDialog"));
    EXPECT_GE(effectsSince(mark), 2u);  // the button and pop-down sounds
    ui().clickOnCrossOfDialogues(*ui().exitDialogue);
    h.step(20);
    EXPECT_FALSE(active("Popups/ExitOverlay"));
    h.engine->input.pressBack();
    h.step(20);
    EXPECT_FALSE(active("Popups/ExitOverlay")) << "the back key stays inert until play-on";
    // The back key is inert at this point, so the dialog is opened through the menu's own method
    // to reach PlayOnButton.
    ui().clickOnAboutUsOrShop(*ui().exitDialogue);
    h.step(20);
    const size_t mark2 = eng::audio().history().size();
    tap("Popups/ExitOverlay/ExitDialog/PlayOnButton");
    h.step(20);
    EXPECT_GE(effectsSince(mark2), 2u);
    EXPECT_FALSE(active("Popups/ExitOverlay"));
    // This press succeeds where the one after the cross did nothing; the difference between them
    // is the play-on tap.
    h.engine->input.pressBack();
    h.step(20);
    EXPECT_TRUE(active("Popups/ExitOverlay/ExitDialog"));
}

}  // namespace
