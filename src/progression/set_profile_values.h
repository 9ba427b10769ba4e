#pragma once
// The profile screen: the ten lifetime statistics and the 13 achievement rows, each with its
// title, progress bar, next reward and a collect button while a reward waits. A collect flies
// five gems to the gem count and pays the stage's reward; a row whose stages are all paid shows
// its trophy. The count of waiting rewards shows on the screen and on the menu's button.
#include <array>
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

class SetProfileValues : public eng::Component {
    ENG_COMPONENT(SetProfileValues)
public:
    static constexpr int kRows = 13;

    eng::Ref<eng::Text> customer_served, coins_earned, gems_earned, levels_tried, levels_failed, angry_customers,
        boosts_used, items_burned, items_trashed, customer_likes;
    std::string trophyImage = "trophy";
    eng::Ref<eng::Text> diamondText;
    eng::Ref<eng::GameObject> position1, position2;
    eng::Ref<eng::Text> notificationText, notificationInDialogueText;
    // Each row's children: 0 backdrop, 1 title, 2 icon, 3 what hides once complete, 4 reward
    // label, 5 where the gems start, 6 progress bar (fill, label), 7 the collect button,
    // 8 the complete mark.
    std::array<eng::Ref<eng::GameObject>, kRows> achievements;
    std::array<eng::Ref<eng::GameObject>, 5> gems;
    std::array<std::string, kRows> leftTargetText, rightTargetText;
    eng::Ref<eng::Animator> StatsButton;

    void onEnable() override;
    bool wantsUpdate() const override { return false; }

    void fill();
    void showBarFillingValue(int row, int target);
    void updateNotificationText();
    void btnCollectReward(int row);
    void CheckingAchievementCollectionNo(int row);
    void hideExtraThings(int row);

    // Rewards of a row that wait to be collected: one per stage reached, less those paid.
    static int waitingRewards(int row);
    // Collects a row can take in all (its stages).
    static int stagesOf(int row);

private:
    eng::Routine waitForAnim(int row);
    eng::Routine startAnimation();
    std::array<bool, kRows> collecting_{};
};

// Opens and closes a page about coming content.
class ComingUpThings : public eng::Component {
    ENG_COMPONENT(ComingUpThings)
public:
    eng::Ref<eng::GameObject> pageToOpen;
    eng::Ref<eng::Animator> animatorToOFF;
    void tapOnOpenPage();
    void clickOnCrossButtonOfPage();
    bool wantsUpdate() const override { return false; }
};
