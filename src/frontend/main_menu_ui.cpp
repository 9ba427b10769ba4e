/*
 * Runs the menu scene: fills the coin, gem and energy bars, opens and closes the dialogs, and
 * hands over to a gameplay scene. start() does the one-time set-up and registers two engine
 * handlers, which onDestroy() removes by their ids. The button handlers share a few flags:
 * toggleSettings tells whether the settings fan is open, while isEscapPressed and isOnLevelScreen
 * decide whether the back key may act. Scene references and singletons are tested before use, so a
 * scene that lacks one skips that step.
 */
#include "frontend/main_menu_ui.h"

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "frontend/consent.h"
#include "frontend/dialog_anim.h"
#include "frontend/daily_task_manager.h"
#include "frontend/energy_handler.h"
#include "frontend/game_subscription_handler.h"
#include "frontend/localization_manager.h"
#include "frontend/main_menu.h"
#include "frontend/menu_hooks.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "progression/level_manager.h"
#include "upgrades/upgrade_items_manager.h"
#include "services/ads_utility.h"
#include "services/custom_analytics.h"
#include "services/google_game_center.h"
#include "services/local_notifications.h"
#include "services/m_offer_service.h"
#include "services/remote_values.h"

namespace {
using GC = GameConstants;
// Takes the state to show, not the state before a click. With fewer than two entries nothing
// changes, which keeps looks[1] in range.
void showLook(const std::vector<eng::Ref<eng::GameObject>>& looks, bool on) {
    if (looks.size() < 2) return;
    if (looks[0]) looks[0]->setActive(on);
    if (looks[1]) looks[1]->setActive(!on);
}
// Searched for as substrings of an offer's product id in CallToActionIndication(); a name added
// here makes offers for that product light the markers too.
constexpr std::string_view kBoostProducts[] = {GC::noBurnBoostName, GC::instantCookBoostName,
                                               GC::noAngryCustomerBoostName, GC::doubleCoinsBoostName};
}  // namespace

void MainMenuUI::start() {
    if (levelSelectionScreen)
        if (auto* map = levelSelectionScreen->getComponent<LevelManager>()) {
            map->setUpMap();
            map->updateKeys();  // the top bar's key count, before the map first opens too
            // The upgrade items start hidden; read their state now so the target screen's
            // questions about them see every item.
            if (map->upgradeItemManager) map->upgradeItemManager->upgradeAllITemStatus();
        }
    // Must come before SetUpIndicationOffer(), which walks the service's OfferList and would
    // otherwise judge the records held before the reload.
    mOfferService::reloadFromFile();
    SetUpIndicationOffer();
    // A preference that was never stored counts as 1, so a first run shows sound and music on. The
    // value 1 picks image 0 and any other value picks image 1.
    if (sound) sound->sprite = soundImages[eng::prefs().getInt(GC::soundStatus, 1) == 1 ? 0 : 1];
    if (music) music->sprite = musicImages[eng::prefs().getInt(GC::musicStatus, 1) == 1 ? 0 : 1];
    // The switches show what is stored, also after a restart with sound or music off.
    showLook(soundOnOf, eng::prefs().getInt(GC::soundStatus, 1) == 1);
    showLook(musicOnOf, eng::prefs().getInt(GC::musicStatus, 1) == 1);
    if (energyHandler) energyHandler->calculateEnergy();
    // With false the offer button is bound to a pack but nothing pops up. While the target-screen
    // flag is set, even the binding is left out here.
    if (eng::prefs().getInt(GC::shouldTargetScreenOn, 0) == 0) hooks::showAvailableOfferPack(false);
    if (gameVersion) gameVersion->text = "V:" + std::string(kAppVersion);
    showCoins();
    showGems();
    // The engine keeps both callbacks beyond this call, so they capture a Ref and test it rather
    // than hold a bare this.
    eng::Ref<MainMenuUI> self(this);
    backgroundHandler_ = eng::Engine::get().addBackgroundHandler([self] {
        if (self) self->onApplicationBackground();
    });
    foregroundHandler_ = eng::Engine::get().addForegroundHandler([self] {
        if (self) self->onApplicationForeground();
    });
}

// Opens the exit dialog once per press: isEscapPressed stays set while the key is held, so later
// frames do nothing, and clickOnPlayOn() clears it. On the level map the key is ignored here.
void MainMenuUI::update() {
    auto& input = eng::engine().input;
    if ((input.backHeld() || input.backPressed()) && !isEscapPressed && !isOnLevelScreen) {
        isEscapPressed = true;
        hooks::showAd(12);
        if (exitDialogue) clickOnAboutUsOrShop(*exitDialogue);
    }
}

// At shutdown the engine can be gone before this component, and asking for it then must be
// avoided; hence the exists() test. The energy is saved in either case.
void MainMenuUI::onDestroy() {
    if (eng::Engine::exists()) {
        eng::Engine::get().removeBackgroundHandler(backgroundHandler_);
        eng::Engine::get().removeForegroundHandler(foregroundHandler_);
    }
    saveEnergyValues();
}

// Offer events arrive only while the component is enabled. The destructor unsubscribes as well, so
// that an object destroyed without a preceding onDisable() does not stay registered.
void MainMenuUI::onEnable() { LiveOps::subscribe(this); }
void MainMenuUI::onDisable() { LiveOps::unsubscribe(this); }
MainMenuUI::~MainMenuUI() { LiveOps::unsubscribe(this); }

void MainMenuUI::clickOnGetFreeCoins() {
    // Marks the menu as the one that asked. It has to be set before the video starts, because
    // RewardedVideoComplete() compares it and pays nothing when another screen's mark is there.
    GC::checkForWatchVideo = std::string(GC::mainMenuCheck);
    hooks::play(hooks::Sfx::Button);
    CustomAnalytics::logDesignEvent("Watch Video button Clicked");
    AdsUtility::showRewardedVideo(this);
    CustomAnalytics::logDesignEvent("rewarded_ad_shown_coins");
}

void MainMenuUI::RewardedVideoComplete() {
    if (GC::checkForWatchVideo != GC::mainMenuCheck) return;
    if (auto* eco = ItemsEconomy::instance()) eco->SET_GET_TOTAL_COINS_OF_GAME(kVideoCoins);
    // Follows the booking of the reward because showCoins() reads the total afresh; the other way
    // round the bar would show the old sum.
    showCoins();
    hooks::play(hooks::Sfx::CoinsAdd);
    CustomAnalytics::logDesignEvent("ad_reward_coins");
}

void MainMenuUI::onApplicationBackground() {
    saveEnergyValues();
    eng::debugLog("Application goes in Background");
}

void MainMenuUI::onApplicationForeground() {
    eng::debugLog("Application comin in Front");
    if (energyHandler) energyHandler->calculateEnergy();
}

// Reads the total from the economy each time and writes it into each label, so callers change the
// economy first and then call this. Without an economy the labels show 0.
void MainMenuUI::showCoins() {
    if (coinsForShowOnBar) popup::pop(*coinsForShowOnBar);
    const int coins = ItemsEconomy::instance() ? ItemsEconomy::instance()->SET_GET_TOTAL_COINS_OF_GAME() : 0;
    for (auto& t : textForCoins)
        if (t) t->text = std::to_string(coins);
}

void MainMenuUI::showGems() {
    if (gemsForShowOnBar) popup::pop(*gemsForShowOnBar);
    const int gems = ItemsEconomy::instance() ? ItemsEconomy::instance()->SET_GET_TOTAL_GEMS_OF_GAME() : 0;
    for (auto& t : textForGems)
        if (t) t->text = std::to_string(gems);
}

void MainMenuUI::showEnergy() {
    if (energyHandler) energyHandler->showEnergy();
}
void MainMenuUI::showEnergyOnScreen() {
    if (energyHandler) energyHandler->showEnergyOnScreen();
}
void MainMenuUI::saveEnergyValues() {
    if (energyHandler) energyHandler->saveEnergyValuesOnApllicationQuit();
}

void MainMenuUI::clickOnBuyEnergyDialogue() {
    if (energyHandler) energyHandler->clickOnBuyEnergyDialogue();
    CustomAnalytics::logDesignEvent("get_energy_opened");
}

void MainMenuUI::clickOnBuyEnergyButton() {
    if (energyHandler) energyHandler->clickOnBuyEnergyButton();
    CustomAnalytics::logDesignEvent("buy_energy_from_diamond");
}

void MainMenuUI::closeEnergyDialogue(int number) {
    if (energyHandler) energyHandler->closeEnergyDialogue(number);
    CustomAnalytics::logDesignEvent("get_energy_closed");
}

// The strings are scene names looked up in the world, so their spelling must match the scenes
// exactly. Numbers other than 3, 4 and 5 get the plain "GamePlay".
std::string MainMenuUI::gameplaySceneFor(int gp) {
    switch (gp) {
        case 5: return "GamePlay ThaiLand";
        case 4: return "GamePlay Dubai";
        case 3: return "GamePlay Little Inida";
        default: return "GamePlay";
    }
}

bool MainMenuUI::loadScene() {
    const int gp = ItemsEconomy::instance() ? ItemsEconomy::instance()->gpNumber : 0;
    if (loading) {
        loading->setActive(true);
        const size_t n = loading->childCount();
        // The last child is shared by the restaurants and keeps its state. With four children and
        // gp 1, child 1 goes on, children 0 and 2 go off and child 3 is untouched. The test is
        // written i + 1 < n because n - 1 would wrap round to a huge number when there are no
        // children.
        for (size_t i = 0; i + 1 < n; ++i) loading->child(i)->setActive(static_cast<int>(i) == gp);
    }
    eng::debugLog("bigBannerIscalledOnloading");
    if (RemoteValues::isDealayCompleteForAds()) hooks::showLargeBanner(1);
    // Ends the menu's tweens before the scene changes, so that none goes on working on objects of
    // the scene being left.
    eng::tween::clearAll();
    std::string name = gameplaySceneFor(gp);
    // The later restaurants' scenes may not exist in this build; their kitchens share "GamePlay".
    if (!eng::world().hasScene(name) && eng::world().hasScene("GamePlay")) {
        eng::logWarning("MainMenuUI: no scene \"" + name + "\"; loading \"GamePlay\"");
        name = "GamePlay";
    }
    // Reached with the fallback already applied. For gp 4 the name starts as "GamePlay Dubai" and
    // becomes "GamePlay" if only that scene exists; this test fails only when neither does. The
    // loading screen must then go off, or it would cover the menu for good.
    if (!eng::world().hasScene(name)) {
        eng::logError("MainMenuUI: no gameplay scene to load");
        if (loading) loading->setActive(false);
        return false;
    }
    startRoutine(loadAsync(name));
    return true;
}

// levelName is taken by value because the coroutine runs on after loadScene() has returned and its
// local string is gone.
eng::Routine MainMenuUI::loadAsync(std::string levelName) {
    load_ = eng::world().loadSceneAsync(levelName);
    // The local copy shares ownership of the load, so the loop keeps polling the same one even if
    // load_ is assigned again meanwhile.
    auto op = load_;
    while (!op->isDone) {
        if (fillLoadingImage) fillLoadingImage->fillAmount = op->progress;
        // Gives control back on each pass; without it the loop would spin and neither the load nor
        // the progress bar could move on.
        co_await eng::wait(0);
    }
    eng::debugLog("load done");
}

void MainMenuUI::clickOnHomeButton() {
    // Lets the back key open the exit dialog again, since update() ignores it while the map counts
    // as open.
    isOnLevelScreen = false;
    hooks::changeTrack(hooks::Music::MainMenu);
    hooks::stopEffects();
    hooks::play(hooks::Sfx::Button);
    if (mainMenuScreen) mainMenuScreen->setActive(true);
    if (levelSelectionScreen) levelSelectionScreen->setActive(false);
}

void MainMenuUI::closeOfferPack() { hooks::closeOfferPack(); }

void MainMenuUI::ShowWhyWorldCantOpen(int keysNeeded) {
    if (levelSelectionScreen)
        if (auto* map = levelSelectionScreen->getComponent<LevelManager>()) map->ShowWhyLevelCantOpen(keysNeeded, false);
}

// Switches the markers off first and then lets each running offer light them, so the result
// depends only on the current records. One fitting offer is enough for all markers.
void MainMenuUI::SetUpIndicationOffer() {
    for (auto& o : OfferCallToAction)
        if (o) o->setActive(false);
    auto* service = mOfferService::Instance();
    if (!service) return;
    const int64_t now = eng::wallClock().utcMillis();
    for (auto& r : service->OfferList) {
        // Writes into the service's own record, as r is a reference. The time is in UTC
        // milliseconds and the end itself is excluded: an offer ending at 5000 still counts at
        // 4999 but no longer at 5000.
        r.finishedAt = r.finishedTime;
        if (now < r.finishedAt) CallToActionIndication(r);
    }
}

// Only ever lights markers, never clears them; that is left to SetUpIndicationOffer(). The prefix
// and the boost names may stand anywhere in the product id, and other products leave the markers
// as they are.
void MainMenuUI::CallToActionIndication(const SpecialOfferRecord& offer) {
    bool lights = offer.product.find(kStorePrefix) != std::string::npos;
    for (auto b : kBoostProducts) lights = lights || offer.product.find(b) != std::string::npos;
    if (!lights) return;
    for (auto& o : OfferCallToAction)
        if (o) o->setActive(true);
}

void MainMenuUI::clickOnQuitButton() {
    hooks::play(hooks::Sfx::Button);
    // Saved ahead of the quit request, so the energy does not depend on onDestroy() still running
    // during shutdown.
    saveEnergyValues();
    Consent::onQuit();
    eng::engine().quit();
}

// ---------------------------------------------------------------- settings fan

void MainMenuUI::clickOnSettingsButton() {
    hooks::play(hooks::Sfx::Button);
    // The same button opens and closes the fan; moveButtonsBack() resets the flag itself.
    if (toggleSettings) {
        moveButtonsBack();
        return;
    }
    // Set before the buttons move, because a doOffObjects() routine may still be waiting from a
    // close a moment ago. It reads this flag when it wakes and then leaves its button on.
    toggleSettings = true;
    hooks::play(hooks::Sfx::PopUp);
    if (!settingsButtons) return;
    for (size_t i = 0; i < settingsButtons->childCount(); ++i) {
        eng::GameObject* b = settingsButtons->child(i);
        b->setActive(true);
        // Stops a closing tween that may still be running; otherwise two tweens would pull the
        // button towards different places.
        eng::tween::kill(*b);
        // A child without a matching position is shown but does not move: with five children and
        // four positions, child 4 stays where it is.
        if (i < buttonsPosition.size() && buttonsPosition[i])
            eng::tween::move(*b, buttonsPosition[i]->position(), kFanSeconds);
    }
}

// Some callers do not check toggleSettings first, so this must also work on a closed fan: its
// buttons are then inactive and no hiding routine starts.
void MainMenuUI::moveButtonsBack() {
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopDown);
    toggleSettings = false;
    if (!settingsButtons) return;
    for (size_t i = 0; i < settingsButtons->childCount(); ++i) {
        eng::GameObject* b = settingsButtons->child(i);
        eng::tween::kill(*b);
        eng::tween::move(*b, settingsButtons->position(), kFanSeconds);
        if (b->activeSelf()) startRoutine(doOffObjects(b));
    }
}

eng::Routine MainMenuUI::doOffObjects(eng::Ref<eng::GameObject> obj) {
    // Waits exactly as long as the closing tween lasts, so the button disappears on reaching the
    // centre. The object may be destroyed during the wait, hence the Ref and the test after it.
    co_await eng::wait(kFanSeconds);
    // Opened again meanwhile: the button stays.
    if (obj && !toggleSettings) obj->setActive(false);
}

void MainMenuUI::clickOnToggleSound() {
    // Holds the state before the click. If 1 is stored, the "off" look is shown, 0 is written and
    // running effects are stopped.
    const bool on = eng::prefs().getInt(GC::soundStatus, 1) == 1;
    showLook(soundOnOf, !on);
    eng::prefs().setInt(GC::soundStatus, on ? 0 : 1);
    // A sound still playing stops with the switch.
    if (on) hooks::stopEffects();
}

void MainMenuUI::clickOnToggleMusic() {
    const bool on = eng::prefs().getInt(GC::musicStatus, 1) == 1;
    showLook(musicOnOf, !on);
    // Stored before the music is stopped or started, so whatever reads the preference during those
    // calls finds the new state.
    eng::prefs().setInt(GC::musicStatus, on ? 0 : 1);
    if (on)
        hooks::stopMusic();
    else
        hooks::playMusic();
}

// ---------------------------------------------------------------- dialogs

void MainMenuUI::clickOnAboutUsOrShop(eng::GameObject& dialog) {
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopDown);
    popup::open(dialog);
    // The test spares the fan's closing sounds and tweens when it is not open.
    if (toggleSettings) moveButtonsBack();
    CustomAnalytics::logDesignEvent("shop_opened_plus_button");
}

void MainMenuUI::clickOnCrossOfDialogues(eng::GameObject& dialog) {
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopUp);
    popup::closeAndHide(dialog);
}

void MainMenuUI::clickOnPlayOn() {
    // Arms the back key again; without this update() would not open the exit dialog a second time.
    isEscapPressed = false;
    if (exitDialogue) clickOnCrossOfDialogues(*exitDialogue);
}

void MainMenuUI::clickOnPrivacyButton() {
    hooks::play(hooks::Sfx::Button);
    if (toggleSettings) moveButtonsBack();
    // The consent screen asks anew when it shows again; an answer runs the service start again.
    if (consentDialogue) consentDialogue->setActive(true);
}

void MainMenuUI::clickOnLinkButtons(const std::string& link) {
    hooks::play(hooks::Sfx::Button);
    hooks::openLink(link);
}

void MainMenuUI::clickOnMoreApp() {
    hooks::openLink(std::string(kMoreAppsAddress));
    moveButtonsBack();
}

void MainMenuUI::showVIPDialogue() {
    if (auto* h = GameSubscriptionHandler::instance()) h->clickOnSubscriptionButton();
}

// ---------------------------------------------------------------- games service

void MainMenuUI::clinkOnGameCenter() {
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopUp);
    if (gamecenterDialogue) popup::open(*gamecenterDialogue);
    moveButtonsBack();
}

void MainMenuUI::signInGameCenter() {
    // A sign-in that throws is logged and goes no further, so the dialog below still closes.
    try {
        GoogleGameCenter::beginSignIn();
    } catch (const std::exception& e) {
        eng::debugLog(std::string("MainMenuUI: sign-in failed: ") + e.what());
    }
    closeGameCenterDialogue();
}

void MainMenuUI::signOutGameCenter() {
    if (GoogleGameCenter::isSignedIn()) GoogleGameCenter::signOut();
    closeGameCenterDialogue();
}

void MainMenuUI::closeGameCenterDialogue() {
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopUp);
    if (gamecenterDialogue) popup::closeAndHide(*gamecenterDialogue);
}

namespace {
// A signed-out player gets the sign-in instead of the leaderboard. The id is not remembered, so
// the button has to be pressed again afterwards.
void leaderboardOrSignIn(std::string_view id) {
    hooks::play(hooks::Sfx::Button);
    if (GoogleGameCenter::isSignedIn())
        GoogleGameCenter::showLeaderboard(id);
    else
        GoogleGameCenter::beginSignIn();
}
}  // namespace

// Compares before switching, so setActive() is called only when a button is in the wrong state. If
// the player is signed in and both buttons are on, the sign-in button goes off and the sign-out
// button is left alone.
void GamesDialogSignIn::update() {
    const bool in = GoogleGameCenter::isSignedIn();
    if (signInButton && signInButton->activeSelf() == in) signInButton->setActive(!in);
    if (signOutButton && signOutButton->activeSelf() != in) signOutButton->setActive(in);
}

void MainMenuUI::clickOnShowLeaderBoadCoins() { leaderboardOrSignIn(GC::coinsLeaderBoard); }
void MainMenuUI::clickOnShowLeaderBoadGems() { leaderboardOrSignIn(GC::gemsLeaderBoard); }

void MainMenuUI::clickOnShowGameAchievements() {
    hooks::play(hooks::Sfx::Button);
    if (GoogleGameCenter::isSignedIn())
        GoogleGameCenter::showAcievements();
    else
        GoogleGameCenter::beginSignIn();
}

// ---------------------------------------------------------------- achievements and profile

namespace {
// Accepts null and a panel without an image, and does nothing for either. The colour is black at
// three quarters opacity.
void dimBackdrop(eng::GameObject* panel) {
    if (auto* img = panel ? panel->getComponent<eng::Image>() : nullptr) img->color = {0, 0, 0, 0.75f};
}
void setShown(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void MainMenuUI::clickOnShowAchievments() {
    hooks::play(hooks::Sfx::PopUp);
    if (!achievementsParentDialogue) return;
    // The parent goes on first, as its children cannot be seen under an inactive one. The two
    // panels share it, so one is switched off whenever the other is shown.
    achievementsParentDialogue->setActive(true);
    eng::tween::scale(*achievementsParentDialogue, 1, 0.1f);
    dimBackdrop(achievementsParentDialogue.get());
    setShown(statsDialogue, false);
    setShown(achievementDialogue, true);
    if (auto* m = DailyTaskManager::instance()) m->OpenDailyChallenges();
    if (achievementDialogue) popup::open(*achievementDialogue, false);
    if (toggleSettings) moveButtonsBack();
}

// The counterpart of clickOnShowAchievments() with the panels swapped; it leaves the daily
// challenges and the settings fan alone.
void MainMenuUI::clickOnShowPlayerProfile() {
    hooks::play(hooks::Sfx::PopUp);
    if (!achievementsParentDialogue) return;
    achievementsParentDialogue->setActive(true);
    dimBackdrop(achievementsParentDialogue.get());
    eng::tween::scale(*achievementsParentDialogue, 1, 0.1f);
    setShown(achievementDialogue, false);
    setShown(statsDialogue, true);
    if (statsDialogue) popup::open(*statsDialogue, false);
}

void MainMenuUI::clickOnHideAchievments() {
    hooks::play(hooks::Sfx::PopUp);
    if (!achievementsParentDialogue) return;
    eng::Ref<MainMenuUI> self(this);
    // The panels are switched off in the callback that popup::close() receives, not right away, so
    // the closing animation stays visible. The menu may be gone by then, which is why self is
    // tested.
    popup::close(*achievementsParentDialogue, [self] {
        if (!self) return;
        setShown(self->achievementsParentDialogue, false);
        setShown(self->achievementDialogue, false);
        setShown(self->statsDialogue, false);
    });
}

void MainMenuUI::showAchievements() {
    hooks::play(hooks::Sfx::PopUp);
    if (!achievementsParentDialogue) return;
    // Unlike clickOnShowAchievments(), this switches on the parent's second child and not the
    // parent itself; the count is tested because child 1 may not exist.
    if (achievementsParentDialogue->childCount() > 1) achievementsParentDialogue->child(1)->setActive(true);
    eng::tween::scale(*achievementsParentDialogue, 1, 0.1f);
    setShown(statsDialogue, false);
    setShown(achievementDialogue, true);
    if (achievementDialogue) popup::open(*achievementDialogue, false);
}

void MainMenuUI::hideAchievements() {
    hooks::play(hooks::Sfx::PopUp);
    if (!achievementsParentDialogue) return;
    auto* second = achievementsParentDialogue->childCount() > 1 ? achievementsParentDialogue->child(1) : nullptr;
    eng::Ref<MainMenuUI> self(this);
    auto hide = [self] {
        if (!self) return;
        setShown(self->achievementsParentDialogue, false);
        setShown(self->achievementDialogue, false);
        setShown(self->statsDialogue, false);
    };
    // The second child carries the closing animation. Without it there is nothing to wait for, so
    // the same lambda runs at once.
    if (second)
        popup::close(*second, hide);
    else
        hide();
}

void MainMenuUI::SetLanguge(const std::string& filename) {
    hooks::play(hooks::Sfx::Button);
    if (auto* m = LocalizationManager::instance()) m->LoadLocalizedText(filename);
}

void MainMenuUI::btnChangeLanguage() {
    hooks::play(hooks::Sfx::Button);
    // Cleared even when there is no localization manager, so the language counts as not chosen the
    // next time the flag is read.
    eng::prefs().setInt(GC::isLanguageSelected, 0);
    if (auto* m = LocalizationManager::instance()) m->chandobject();
}


