#pragma once
// The menu scene's controller: the coin, gem and energy bars, the special-offer markers, the
// back key and the exit dialog, the energy dialog's buttons, and loading the gameplay scene of
// the chosen level's restaurant behind a loading screen.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/ui.h"
#include "services/ads_utility.h"
#include "services/live_ops.h"

class MainMenu;
class EnergyHandler;
struct SpecialOfferRecord;

class MainMenuUI : public eng::Component, public RewardedVideoListener, public LiveOpsListener {
    ENG_COMPONENT(MainMenuUI)
public:
    eng::Ref<MainMenu> mainMenu;
    eng::Ref<EnergyHandler> energyHandler;
    eng::Ref<eng::GameObject> mainMenuScreen, levelSelectionScreen;
    eng::Ref<eng::GameObject> loading;  // one child per restaurant, the last shared
    eng::Ref<eng::GameObject> exitDialogue;
    eng::Ref<eng::GameObject> consentDialogue;  // the consent screen
    eng::Ref<eng::Image> fillLoadingImage;
    eng::Ref<eng::Image> sound, music;
    std::vector<std::string> soundImages{"sound_on", "sound_off"};
    std::vector<std::string> musicImages{"music", "music_off"};
    eng::Ref<eng::GameObject> coinsForShowOnBar, gemsForShowOnBar;
    std::vector<eng::Ref<eng::Text>> textForCoins, textForGems;
    eng::Ref<eng::Text> gameVersion;
    bool isOnLevelScreen = false;
    bool isEscapPressed = false;
    std::vector<eng::Ref<eng::GameObject>> OfferCallToAction;
    // The settings fan and the dialogs it opens.
    eng::Ref<eng::GameObject> settingsButtons;                // its children fan out
    std::vector<eng::Ref<eng::GameObject>> buttonsPosition;  // where each child goes
    bool toggleSettings = false;
    eng::Ref<eng::GameObject> settingDialogue;
    eng::Ref<eng::GameObject> gamecenterDialogue;
    eng::Ref<eng::GameObject> achievementsParentDialogue;  // its image is the dimmed backdrop
    eng::Ref<eng::GameObject> achievementDialogue, statsDialogue;
    std::vector<eng::Ref<eng::GameObject>> soundOnOf, musicOnOf;  // 0: the "on" look, 1: "off"
    // The maker's app list in the store, and where player mail goes.
    static constexpr std::string_view kMoreAppsAddress = "https://play.google.com/store/apps/developer?id=Six+Kitchens";
    static constexpr std::string_view kStoreAddress = "https://play.google.com/store/apps/details?id=com.sixkitchens.game";
    static constexpr std::string_view kContactAddress = "mailto:support@sixkitchens.example";
    static constexpr float kFanSeconds = 0.3f;

    // What the language screen hides and shows: the main screen, the top bar, the consent
    // screen and the language screen's holder.
    std::vector<eng::Ref<eng::GameObject>> Objectsforchqange;

    // The common beginning of the shop packs' store product ids.
    static constexpr std::string_view kStorePrefix = "com.sixkitchens.";

    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    ~MainMenuUI() override;

    // The menu's video for free coins: paid only when the menu asked for the video.
    static constexpr int kVideoCoins = 10;
    void clickOnGetFreeCoins();
    void RewardedVideoComplete() override;

    // Live-ops: a special offer shown now lights the offer markers.
    void OnOfferAppeared(const SpecialOfferRecord& offer) override { CallToActionIndication(offer); }
    void OnOfferDisappeared(const SpecialOfferRecord&) override {}
    void OnFutureSpecialOfferAppeared(const SpecialOfferRecord&) override {}
    void OnPushDelivered(const SpecialOfferRecord&, const std::string&, const std::string&, const std::string&) override {}

    void showCoins();
    void showGems();
    void showEnergy();
    void showEnergyOnScreen();
    void saveEnergyValues();
    void clickOnBuyEnergyDialogue();
    void clickOnBuyEnergyButton();
    void closeEnergyDialogue(int number);
    // Shows the loading screen and loads the gameplay scene of the chosen level's restaurant;
    // false (and the loading screen hidden again) when no such scene exists.
    bool loadScene();
    eng::Routine loadAsync(std::string levelName);
    void clickOnHomeButton();
    void closeOfferPack();
    void ShowWhyWorldCantOpen(int keysNeeded);
    void SetUpIndicationOffer();
    void CallToActionIndication(const SpecialOfferRecord& offer);
    // Settings fan.
    void clickOnSettingsButton();
    void moveButtonsBack();
    eng::Routine doOffObjects(eng::Ref<eng::GameObject> obj);
    // Switches: stored at once and applied at once.
    void clickOnToggleSound();
    void clickOnToggleMusic();
    // Dialogs.
    void clickOnAboutUsOrShop(eng::GameObject& dialog);
    void clickOnCrossOfDialogues(eng::GameObject& dialog);
    void clickOnPlayOn();
    void clickOnQuitButton();
    // Privacy and links.
    void clickOnPrivacyButton();
    void clickOnLinkButtons(const std::string& link);
    void clickOnMoreApp();
    void showVIPDialogue();
    // Games service.
    void clinkOnGameCenter();
    void signInGameCenter();
    void signOutGameCenter();
    void closeGameCenterDialogue();
    void clickOnShowLeaderBoadCoins();
    void clickOnShowLeaderBoadGems();
    void clickOnShowGameAchievements();
    // Achievements and profile panel.
    void clickOnShowAchievments();
    void clickOnShowPlayerProfile();
    void clickOnHideAchievments();
    void showAchievements();
    void hideAchievements();
    // Language buttons: load the language of that file name; the settings' language button
    // opens the language screen again.
    void SetLanguge(const std::string& filename);
    void btnChangeLanguage();

    // The gameplay scene of a restaurant number.
    static std::string gameplaySceneFor(int gpNumber);

    // The app went to the background: the energy clock is saved; back in front, energy is
    // counted anew and the countdown goes on.
    void onApplicationBackground();
    void onApplicationForeground();

private:
    std::shared_ptr<eng::AsyncLoad> load_;
    int backgroundHandler_ = 0, foregroundHandler_ = 0;
};

// The games-service dialog's sign-in and sign-out buttons follow the sign-in state while the
// dialog is open: a leaderboard button signs a player in without closing it, and a phone's
// service answers later.
class GamesDialogSignIn : public eng::Component {
    ENG_COMPONENT(GamesDialogSignIn)
public:
    eng::Ref<eng::GameObject> signInButton, signOutButton;
    void onEnable() override { update(); }
    void update() override;
};
