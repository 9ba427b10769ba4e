#pragma once
// The level map of the menu scene and the screens it opens: one button per level in one
// scroll view per restaurant, the current level and the key count worked out from stored
// progress at every draw; the target screen (or, for a bonus level, the objective screen)
// that shows the chosen job before it is played; the missing-keys dialog that sells keys
// for gems; the no-job, information and low-energy dialogs.
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

class Level;
class MainMenu;
class MainMenuUI;
class UpgradeItemsManager;

class LevelManager : public eng::Component {
    ENG_COMPONENT(LevelManager)
public:
    // ---- the map
    eng::Ref<MainMenu> mainMenu;
    eng::Ref<MainMenuUI> mainMenuUi;
    std::vector<eng::Ref<Level>> level;  // position i is level i + 1
    eng::Ref<eng::GameObject> noJobAvaiableDialogue;
    eng::Ref<eng::GameObject> informationDialogue;  // also the missing-keys dialog
    eng::Ref<eng::GameObject> targetContent;        // the target screen's details panel
    std::vector<eng::Ref<eng::GameObject>> scrolViews;  // one per restaurant
    std::vector<eng::Ref<eng::Text>> newEateryText;     // key counts
    eng::Ref<eng::Text> informationDialogueText;
    std::vector<eng::Ref<eng::ScrollView>> scrollValueBar;  // the scroller of each view
    bool isPressed = false;
    int worldNumber = 0;
    int instentCookBoostCounter = 0, noBurnBoostCounter = 0, doubleCoinsBoostCounter = 0, noAngryBoostCounter = 0;
    eng::Ref<eng::GameObject> levelBonus;      // the bonus-level entry
    eng::Ref<eng::GameObject> newWorldButton;  // the restaurant selection
    eng::Ref<eng::GameObject> VIPButton;

    // ---- the target and objective screens
    eng::Ref<UpgradeItemsManager> upgradeItemManager;
    eng::Ref<eng::GameObject> placeOfPlayButton;
    eng::Ref<eng::GameObject> playButton;
    eng::Ref<eng::GameObject> targetScreen;
    eng::Ref<eng::GameObject> upgradeButton;  // child 0: the exclamation mark
    eng::Ref<eng::Image> targetImage;
    eng::Ref<eng::Image> timer;
    eng::Ref<eng::Image> sideTarget;
    std::vector<eng::Ref<eng::Image>> levelCounterStars;
    std::vector<eng::Ref<eng::Image>> keysOnLevelTarget;
    eng::Ref<eng::Image> fillerOfLevelCounter;
    std::vector<std::string> levelCounterStarSprite{"star_empty", "star_gold"};
    std::vector<std::string> targetedIcons{"target_coins", "target_dishes", "target_thumbs"};
    std::vector<std::string> sideTargetImages{"", "rule_no_burn", "rule_no_trash", "rule_no_angry"};
    eng::Ref<eng::Text> textForLevelNumber;
    eng::Ref<eng::Text> targetText;
    eng::Ref<eng::Text> notificationText;
    int levelNumber = 0;
    int subLevelNumber = 0;
    int targetLTime = 0, targetLDishes = 0, targetLThumbsUp = 0, targetLCoins = 0;
    int sideTargetNumber = 0;
    std::string targetTextForNotification, timerTextForNotification;
    eng::Ref<eng::GameObject> bonusLevelDialog;
    eng::Ref<eng::GameObject> unlockBonusLevelDialog;
    eng::Ref<eng::GameObject> shopDialog;
    std::string bonusLevel1 = "bonus_table_1", bonusLevel2 = "bonus_table_2";
    std::string playButtonEnergy = "button_play_energy", playButtonGems = "button_play_gems";
    eng::Ref<eng::GameObject> playButton_ObjectiveScreen;
    eng::Ref<eng::GameObject> ObjectiveScreen;
    int requireKeysToPlay = 0;
    int valueOfPurchasingKeys = 15;  // used when no remote band applies
    eng::Ref<eng::Text> priceValueText;
    eng::Ref<eng::GameObject> infoPreviousLevel, infoPlayLevel;

    void start() override;
    bool wantsUpdate() const override { return false; }

    // Map.
    void playAnimationsOfLevel();
    void activeScrolView(int scrolViewNumber);
    void changeScrollValue(Level& lvl);
    eng::Routine changeValueOfScroll(eng::Ref<Level> value);
    void showInformationDialogue();
    void showNoJobAvailableDialogue();
    void showEnergyLowMsg();
    void clickOnOkbuttonOfFindJob();
    void clickOnCrossButtonOfDialogue(eng::GameObject& dlg);
    void ShowWhyLevelCantOpenAssetBundle();
    void updateAchievementData(int BoostCounterValue, int achievementNo);
    void showCoins();
    void showGems();
    void addCoins(int coins);
    void updateKeys();
    void closeOfferPack();
    void LoadingScreen(int levelNumber);

    // Loads a job of a level into the economy store, never past the level's last job: a
    // finished level (job counter 4) loads its last job.
    void loadJob(int levelNumber, int job);

    // Target and objective screens.
    void showTargetScreen();
    void hideTargetScreen();
    void showObjectiveScreen(int num);
    void commonDataOfTargetScreen();
    void clickOnPlayButtonOfTargetScreen();
    eng::Routine Load();
    void clickOnUpgradeButton();
    void clickOnShowTargetContent();
    void BonusLevelClicked();
    void ShowWhyLevelCantOpen(int requiredKeys, bool isLevel);
    void BuyUsingGems();

    // What the map does once when it is created: the VIP and bonus entries by progress, the
    // coins statistic and the boost-use achievements. Runs at the menu's start even while the
    // map screen is hidden.
    void setUpMap();

    // The level chosen as current by the last draw (index into `level`).
    int currentIndex() const { return currentIndex_; }

private:
    int currentIndex_ = 1;
    bool setUp_ = false;
    bool loading_ = false;
};

// The upgrade button's exclamation mark: pulses while an upgrade of the chosen level's
// restaurant is affordable, hidden otherwise.
class ExclaimationAnimationHandler : public eng::Component {
    ENG_COMPONENT(ExclaimationAnimationHandler)
public:
    eng::Ref<UpgradeItemsManager> upgradeItemManager;
    void shouldUpgradeButtonAnimate();
    bool wantsUpdate() const override { return false; }
};
