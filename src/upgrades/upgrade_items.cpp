/*
 * Shows an upgrade item's state on its button and passes clicks on to the upgrade manager.
 * updateStatusOfUpgrade has to set the unlock state, step number and price before it calls
 * changeStatusOfUpgradeItem, which reads them.
 */
#include "upgrades/upgrade_items.h"

#include <cmath>

#include "platform/log.h"
#include "services/custom_analytics.h"
#include "upgrades/upgrade_items_manager.h"

// The refresh comes first so that priceOfUpgrade matches the step now on sale. Fractions round up:
// a price of 550 with a factor of 0.25 gives 137.5 and becomes 138.
int UpgradeItems::newPrice() {
    updateStatusOfUpgrade();
    const float price = std::ceil(priceFactor * static_cast<float>(priceOfUpgrade));
    if (!(price > 0)) return 0;  // also a factor that is not a number
    // Converting a float beyond the int range is undefined, so large results stop at a value that
    // still fits.
    return price >= 2.0e9f ? 2000000000 : static_cast<int>(price);
}

void UpgradeItems::clickOnUpgrade() {
    const std::string& name = gameObject().name;
    CustomAnalytics::logDesignEvent(name + "_Upgraded");
    eng::debugLog(name + " button clicked");
    if (upgradeItemsManager) upgradeItemsManager->clickOnItemForUpgrade(gameObject());
}

void UpgradeItems::changeStatusOfUpgradeItem(bool status) {
    if (!isUnlocked) return;
    auto* image = pictureImage();
    const int i = unlockedNumber - 1;
    if (image && i >= 0 && i < static_cast<int>(upgradeImages.size())) image->sprite = upgradeImages[static_cast<size_t>(i)];
    showStepPictures();
    auto* button = gameObject().getComponent<eng::Button>();
    if (status) {
        if (priceInfo) priceInfo->setActive(false);
        if (finishUpgradeImage) finishUpgradeImage->setActive(true);
        if (coinsInfoText) coinsInfoText->gameObject().setActive(false);
        if (button) button->interactable = false;
    } else {
        if (priceInfo) priceInfo->setActive(true);
        if (finishUpgradeImage) finishUpgradeImage->setActive(false);
        if (coinsInfoText) {
            coinsInfoText->gameObject().setActive(true);
            coinsInfoText->text = std::to_string(priceOfUpgrade);
        }
        if (button) button->interactable = true;
    }
    isUpgradedComplete = status;
    if (upgradeItemsManager) upgradeItemsManager->recommendOption(*this);
}

// The marker is found by position, so it has to stay the item's last child.
eng::GameObject* UpgradeItems::marker() const {
    const size_t n = gameObject().childCount();
    return n ? gameObject().child(n - 1) : nullptr;
}

// Falls back to the item's own image when no picture is assigned; that can be missing too, so
// callers test the result.
eng::Image* UpgradeItems::pictureImage() const {
    return picture ? picture.get() : gameObject().getComponent<eng::Image>();
}
