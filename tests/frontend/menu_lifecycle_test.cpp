// The menu and a level going to the background and coming back, the menu's video for free
// coins, the live-ops offers that light the offer markers, and the tween pools at menu start.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/ui_manager.h"
#include "frontend/main_menu.h"
#include "frontend/menu_fixture.h"
#include "platform/files.h"
#include "platform/tween.h"
#include "scenes/gameplay_scene.h"
#include "services/ads_utility.h"
#include "services/live_ops.h"
#include "services/local_ad_network.h"
#include "services/m_offer_service.h"

namespace {

using menu_test::MenuFixture;
using GC = GameConstants;

// Being away is a state the engine keeps, so a repeated enterBackground, or an enterForeground
// with no background before it, runs no handler. Both counters therefore stop at 1 although each
// call is made twice.
TEST(EngineBackground, HandlersRunOnceAWayAndOnceOnComingBack) {
    testing_support::Harness h;
    int away = 0, back = 0;
    const int a = h.engine->addBackgroundHandler([&] { ++away; });
    const int b = h.engine->addForegroundHandler([&] { ++back; });
    h.engine->enterForeground();  // never went away
    EXPECT_EQ(back, 0);
    h.engine->enterBackground();  // minimised...
    h.engine->enterBackground();  // ...and unfocused
    EXPECT_EQ(away, 1);
    EXPECT_TRUE(h.engine->inBackground());
    h.engine->enterForeground();
    h.engine->enterForeground();
    EXPECT_EQ(back, 1);
    // Handlers are removed by the id that adding them returned. The full trip away and back that
    // follows leaves both counters at 1, which shows that neither lambda is still held.
    h.engine->removeBackgroundHandler(a);
    h.engine->removeForegroundHandler(b);
    h.engine->enterBackground();
    h.engine->enterForeground();
    EXPECT_EQ(away, 1);
    EXPECT_EQ(back, 1);
}

struct MenuLifecycle : MenuFixture {
    // The refill label starts with " : " and does not pad its seconds, so ten minutes reads " :
    // 10:0" and comparisons must build the text the same way.
    std::string dialogTimer() { return energy().textForEnergyRefillTimer->text; }
};

// Follows one countdown through the trip: 10:00 at the start, about 9:30 (570 s) after half a
// minute in the menu, and about 5:30 (330 s) after four more minutes away.
TEST_F(MenuLifecycle, TheBackgroundSavesTheEnergyClockAndTheReturnCountsTheTimeAway) {
    set(GC::firstTimeGiveAssets, 1);
    set(GC::totalEnergy, 4);
    openMenu(1);
    EXPECT_EQ(dialogTimer(), " : 10:0");
    h.step(60 * 30);  // 30 s in the menu
    // With the key deleted first, a value found after enterBackground can only have been written
    // by the trip to the background, not by an earlier save.
    eng::prefs().deleteKey(GC::energyTimeInMiliSecondsToStore);
    h.engine->enterBackground();
    EXPECT_TRUE(logged("Application goes in Background"));
    EXPECT_FALSE(eng::prefs().getString(GC::energyTimeInMiliSecondsToStore).empty()) << "the clock was not saved";
    // The remaining seconds are read back from the store, with one second of tolerance, and the
    // label expected later is computed from this reading rather than from a fixed 570.
    const int left = get(GC::energyTimeToStore);
    EXPECT_NEAR(left, 9 * 60 + 30, 1);
    // Four minutes away; the loop may have stood still meanwhile.
    clock->advanceMillis(4 * 60 * 1000);
    // The clock moved but no frame was stepped, so the four minutes can reach the label only
    // through the return itself. With 570 s left, 570 - 240 = 330 gives " : 5:30".
    h.engine->enterForeground();
    EXPECT_TRUE(logged("Application comin in Front"));
    const int now = left - 4 * 60;
    EXPECT_EQ(dialogTimer(), " : " + std::to_string(now / 60) + ":" + std::to_string(now % 60));
    EXPECT_TRUE(energy().countdownRunning());
}

TEST_F(MenuLifecycle, TheTopBarShowsTheStoredKeysBeforeTheMapOpens) {
    set(GC::keyValue, 37);
    openMenu();
    ASSERT_TRUE(active("MainScreen"));
    EXPECT_EQ(obj("TopBar/Keys/Value").getComponent<eng::Text>()->text, "37");
}

TEST_F(MenuLifecycle, TheMenuVideoPaysTenCoinsOnlyToTheMenu) {
    AdsUtility::resetForTests();  // no video or listener left by another test
    // The ad network's settings are shared by the whole process, so a copy is kept and put back at
    // the end; otherwise later tests would inherit the one-second video.
    LocalAdNetwork::Settings saved = LocalAdNetwork::settings();
    LocalAdNetwork::settings().videoSeconds = 1;
    AdsUtility::initializeMediation(true);
    openMenu();
    const int before = eco().SET_GET_TOTAL_COINS_OF_GAME();
    tap("MainScreen/FreeCoinsButton");
    // The tap writes the menu's tag into the shared checkForWatchVideo, and that tag decides which
    // screen a completed video pays.
    EXPECT_EQ(GC::checkForWatchVideo, GC::mainMenuCheck);
    h.run(1.5);
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), before + MainMenuUI::kVideoCoins);
    // The literal 10, next to kVideoCoins above, also pins the size of the reward.
    EXPECT_EQ(obj("TopBar/Coins/Value").getComponent<eng::Text>()->text, std::to_string(before + 10));
    // Another screen's tag on a completion the menu hears pays nothing here.
    GC::checkForWatchVideo = std::string(GC::shopCheck);
    ui().RewardedVideoComplete();
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), before + 10);
    LocalAdNetwork::settings() = saved;
    AdsUtility::resetForTests();
}

TEST_F(MenuLifecycle, AnOfferShownWhileTheMenuIsUpLightsTheMarkers) {
    openMenu();
    for (auto& m : ui().OfferCallToAction) ASSERT_FALSE(m->activeSelf());
    SpecialOfferRecord upgrade;
    upgrade.id = "cheap-stove";
    upgrade.product = "SteakStoveUpgrade";
    upgrade.priceFactor = 0.5;
    upgrade.finishedTime = clock->utcMillis() + 3600000;
    // The offer is live for another hour, so it is its product, a stove upgrade, that keeps the
    // markers dark.
    ui().OnOfferAppeared(upgrade);
    for (auto& m : ui().OfferCallToAction) EXPECT_FALSE(m->activeSelf()) << "an upgrade offer lights nothing";
    // Through the live-ops service, as its file reports a new offer.
    eng::files::writeAtomic(eng::files::dataPath(LiveOps::kOffersFile),
                            R"({"offers":[{"id":"double","product":"DoubleCoinsBoost","priceFactor":0.5,"minutes":30}]})");
    // The offers file must be on disk before this delivery. Its DoubleCoinsBoost entry, unlike the
    // upgrade, lights every marker.
    LiveOps::deliverOffers({});
    h.step(2);
    for (auto& m : ui().OfferCallToAction) EXPECT_TRUE(m->activeSelf());
}

TEST_F(MenuLifecycle, TheMenuStartLeavesRoomForTheTweens) {
    openMenu();
    // Compared with at least, so pools that are already larger than the menu asks for also pass.
    EXPECT_GE(eng::tween::tweenCapacity(), MainMenu::kTweenCapacity);
    EXPECT_GE(eng::tween::sequenceCapacity(), MainMenu::kSequenceCapacity);
}

struct LevelBackground : MenuFixture {
    void SetUp() override {
        MenuFixture::SetUp();
        // The test loads "GamePlay" by name, so the gameplay scenes have to be registered before
        // it does.
        registerGameplayScenes(h.engine->world);
    }
    // Searches the current scene afresh on each call, so no reference outlives a scene change. A
    // missing component throws instead of returning a null the test would dereference.
    UiMAnager& uiManager() {
        for (auto& root : h.scene().roots())
            if (auto* u = root->getComponentInChildren<UiMAnager>(true)) return *u;
        throw std::runtime_error("no UiMAnager");
    }
};

TEST_F(LevelBackground, ALevelPausesAtOnceAndWaitsForThePlayer) {
    openMenu();
    eco().initializeData(1, 1);
    h.engine->world.loadSceneNow("GamePlay");
    h.run(5);
    // Time has to be running here, or the zero checked next would prove nothing about the
    // background.
    ASSERT_GT(eng::timeScale(), 0);
    h.engine->enterBackground();
    // Checked before any frame is stepped: the pause takes effect inside enterBackground itself,
    // while the dialog is given frames to appear.
    EXPECT_EQ(eng::timeScale(), 0) << "no game time passes while away";
    h.step(30);
    EXPECT_TRUE(uiManager().isGamePaused());
    EXPECT_TRUE(uiManager().pauseDialogue->activeInHierarchy());
    h.engine->enterForeground();
    h.step(30);
    EXPECT_EQ(eng::timeScale(), 0) << "the level goes on only from the pause dialog";
    // Coming back leaves the time scale at 0. It rises again after this button, which also closes
    // the dialog.
    uiManager().clickOnContineuButton(*uiManager().pauseDialogue);
    h.step(30);
    EXPECT_GT(eng::timeScale(), 0);
    EXPECT_FALSE(uiManager().pauseDialogue->activeInHierarchy());
}

}  // namespace
