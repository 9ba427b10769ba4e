#pragma once
// The menu's button that trades one rewarded video for gems. The number of gems and whether
// the button shows at all are remote values; once paid it hides until its screen is built again.
#include "platform/engine.h"
#include "platform/ui.h"
#include "services/ads_utility.h"

class MainMenuUI;

class RewardedGems : public eng::Component, public RewardedVideoListener {
    ENG_COMPONENT(RewardedGems)
public:
    int GemsOnRewardedVideo = 1;
    eng::Ref<eng::Text> _rewardText;
    eng::Ref<MainMenuUI> _mainMenuUI;

    void start() override;
    bool acceptsTaps() const override { return true; }
    void onClick() override;
    void RewardedVideoComplete() override;
    bool wantsUpdate() const override { return false; }
};
