#include "frontend/shop.h"

#include "core/dialog_tweens.h"
#include "core/game_constants.h"
#include "platform/ui.h"
#include "services/custom_analytics.h"

namespace {
bool adsRemoved() { return eng::prefs().getInt(GameConstants::isRemoveAds, 0) == 1; }
}  // namespace

void Shop::checkForRemoveAdButton() {
    if (!removeAdButton) return;
    bool removed = adsRemoved();
    if (auto* img = removeAdButton->getComponent<eng::Image>())
        img->color = removed ? eng::Color::rgb(128, 128, 128) : eng::Color{1, 1, 1, 1};
    removeAdButton->setActive(!removed);
}

void Shop::CheckForWhyAdsDialogue() {
    if (adsRemoved()) return;
    int count = eng::prefs().getInt(GameConstants::adsPopupShowGamePlay, 0);
    if (count != 7) {
        eng::prefs().setInt(GameConstants::adsPopupShowGamePlay, count + 1);
        return;
    }
    eng::prefs().setInt(GameConstants::adsPopupShowGamePlay, 0);
    if (!whyAdsDialogue) return;
    CustomAnalytics::logDesignEvent("WhyAdsDialogueOpened");
    dialog::show(*whyAdsDialogue);
    dialog::open(*whyAdsDialogue, [] {
        eng::setTimeScale(0.0001f);
        eng::tween::pauseAll();
    });
}
