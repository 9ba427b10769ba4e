/*
 * Trades one watched video for gems: start() fixes the amount and its label once, a tap only
 * requests the video, and the payout waits for RewardedVideoComplete(), reached through the
 * listener interface.
 */
#include "frontend/rewarded_gems.h"

#include "core/items_economy.h"
#include "frontend/main_menu_ui.h"
#include "frontend/menu_hooks.h"
#include "services/custom_analytics.h"
#include "services/m_offer_service.h"
#include "services/remote_values.h"

namespace {
// A remote value is range-checked before it becomes a reward.
constexpr int kMostGemsForAVideo = 100;
}  // namespace

void RewardedGems::start() {
    auto& remote = RemoteValues::Instance();
    GemsOnRewardedVideo = remote.getInt("GemOnRewardedVideo", 0, kMostGemsForAVideo);
    if (_rewardText) _rewardText->text = "+" + std::to_string(GemsOnRewardedVideo);
    if (!remote.getRemoteValue("ShowGemRewardedVideoOption").BooleanValue()) gameObject().setActive(false);
}

void RewardedGems::onClick() {
    hooks::play(hooks::Sfx::Button);
    AdsUtility::showRewardedVideo(this);
}

void RewardedGems::RewardedVideoComplete() {
    // Pays the number read in start(), so the player gets what the label shows even if the remote
    // value has changed since.
    if (auto* eco = ItemsEconomy::instance()) eco->SET_GET_TOTAL_GEMS_OF_GAME(GemsOnRewardedVideo);
    if (_mainMenuUI) _mainMenuUI->showGems();
    hooks::play(hooks::Sfx::CoinsAdd);
    CustomAnalytics::logDesignEvent("ad_reward_gems");
    // Hiding the button leaves nothing to tap for a second payout.
    gameObject().setActive(false);
    mOfferService::sendConversion({{"gems", GemsOnRewardedVideo}, {"RewardedVideo", -1}}, "levelSelection");
    CustomAnalytics::logDesignEvent("Ad_finished");
}
