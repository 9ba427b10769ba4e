#pragma once
// The results of a level, in the gameplay scene: a win, a fail, or the end of a bonus level.
// Each end credits the player, writes the progress the level map reads, feeds the lifetime
// statistics, achievements, daily tasks, leaderboard and analytics, and opens its dialog. The
// win dialog counts the coins up, then shows gems, key and combo bonus one after the other.
// The buttons lead back to the menu: to the map (next), to the map with the target screen
// reopened (replay), or to the main screen (home).
//
// Every dialog widget is optional: a scene may leave any of them out.
#include <array>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"
#include "services/ads_utility.h"

class GameManager;

class GameComplete : public eng::Component, public RewardedVideoListener {
    ENG_COMPONENT(GameComplete)
public:
    eng::Ref<GameManager> gameManager;
    eng::Ref<eng::GameObject> levelCompleteDialogue;
    eng::Ref<eng::GameObject> levelFailDialogue;
    eng::Ref<eng::GameObject> levelOverDialogue;
    std::array<eng::Ref<eng::GameObject>, 4> combinationOfReward;  // coins, gems, key, combo rows
    std::vector<eng::Ref<eng::GameObject>> nextButtons;             // shown when the count-up ends
    int randomGemsToAdd = 0;
    eng::Ref<eng::Image> congradulationText;
    eng::Ref<eng::Image> targetImageOnLevelFail;
    std::vector<std::string> targetImageSprite{"target_coins", "target_dishes", "target_thumbs"};
    std::vector<std::string> sideTargetSprite{"", "rule_no_burn", "rule_no_trash", "rule_no_angry"};
    eng::Ref<eng::Image> sideTarget;
    std::array<eng::Ref<eng::Text>, 2> levelText;               // [0] win, [1] fail and bonus end
    std::array<eng::Ref<eng::Text>, 2> targetTextForLevelFail;  // progress, "/" and target
    eng::Ref<eng::Text> keyText, gemsText, totalCoinsText, comboText;
    std::array<eng::Ref<eng::Text>, 2> watchVideoText;  // [0] win, [1] fail and bonus end
    std::vector<eng::Ref<eng::GameObject>> starsParticles;
    eng::Ref<eng::Text> targetCoinsTextForLevelover, targetGemsTextForLevelover;
    // The bonus-end dialog's own level line and video label, written with levelText[1] and
    // watchVideoText[1].
    eng::Ref<eng::Text> levelTextForLevelOver, watchVideoTextForLevelOver;
    // Where the fail and bonus-end dialogs show the coins a watched video paid.
    std::vector<eng::Ref<eng::Text>> videoRewardTexts;
    bool isCompleted = false;
    bool isFailed = false;
    int number = 0;  // full thousands of a bonus level's coins
    int gems = 0;    // gems of a bonus level's end

    // The game's page on a social network, opened by openSocialPage.
    std::string socialPage = "https://www.facebook.com/sixkitchens";

    void levelCompleted();
    void levelFailed();
    void levelOver();

    void clickOnReplay();
    void clickOnHome();
    void clickOnNext();
    void clickOnWatch();
    void calickOnSkipLevelWatchVedio();
    void openSocialPage();
    // The ad service's call when a rewarded video was watched to the end.
    void RewardedVideoComplete() override;
    void OnAdFailedToShow();
    void OnAdClosed();

    void addCoinsInLeaderBoard();
    void callAd(int placement);
    void ItemsTrashedCounterAcheivement();
    void CustomerServedCounterAchievment();
    void ServedDishesCounterAchievement();
    void ServedDrinksCounterAchievement();

    eng::Routine countTotalCoins();
    eng::Routine countRewardOfWatchVideo(int reward);
    eng::Routine stopGame(float seconds);

    // The coins a watched video pays for `coins` earned, and the video button's words.
    // Twice the coins for 500 or fewer; otherwise what the economy store's bonus table says,
    // so that a bonus of exactly 2 coins (998, 1498, 1998 earned) is 2 coins, not a doubling.
    static int videoReward(int coins);
    static std::string videoLabel(int coins, bool blankBeforeCoins);

    bool wantsUpdate() const override { return false; }

private:
    eng::Routine Load();
    void commonThings();
    void openPanel(eng::GameObject& panel, bool freeze);
    void leave();
    void counters();
    void setSideRuleIcon();
    std::string levelLine() const;
    int videoRewardCoins_ = 0;
    bool videoPaid_ = false;  // one video reward per results screen
    bool leaving_ = false;
};
