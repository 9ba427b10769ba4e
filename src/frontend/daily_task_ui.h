#pragma once
// One row of the daily-challenges page: description, progress bar and count, the reward with
// its icon, and the collect button or the tick once collected.
#include <array>
#include <string>

#include "platform/object.h"
#include "platform/types.h"
#include "platform/ui.h"

class MainMenuUI;

class DailyTaskUI : public eng::Component {
    ENG_COMPONENT(DailyTaskUI)
public:
    eng::Ref<eng::GameObject> _collectButton;
    eng::Ref<eng::GameObject> _tickImage;
    eng::Ref<eng::GameObject> rewardTextObj;
    eng::Ref<eng::Text> _descriptionText, _progressText, _rewardValueText;
    eng::Ref<eng::Image> _progressBar;
    eng::Ref<eng::Image> _rewardImage;
    std::string _gems = "gem", _coins = "coin";
    // [0] instant cook, [1] double coins, [2] no angry customers, [3] no burning.
    std::array<std::string, 4> _boosts{"boost_instant_cook", "boost_double_coins", "boost_no_angry", "boost_no_burn"};
    eng::Ref<MainMenuUI> mainMenuUI;
    eng::Ref<eng::GameObject> _coinPos, _gemPos;  // where a collected icon flies

    bool wantsUpdate() const override { return false; }

    // Icon index: 4 gems, 5 coins, else a boost of _boosts.
    void SetTaskUI(int progress, int total, const std::string& description, int rewardQuantity, bool isCompleted,
                   bool isCollected, int rewardType);
    // The collect button of row `taskNo` (1 to 3).
    void CollectReward(int taskNo);
};
