#include "upgrades/step_upgrade.h"

#include <algorithm>

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "platform/engine.h"
#include "progression/level_manager.h"
#include "upgrades/upgrade_items_manager.h"

namespace {
int flag(std::string_view prefix, int step) { return eng::prefs().getInt(GameConstants::key(prefix, step), 0); }
}  // namespace

void StepUpgrade::fillStep(int step) {
    quantityFrom = step;
    quantityTo = step + 1;
}

void StepUpgrade::updateStatusOfUpgrade() {
    const StepUpgradeDesign& s = design();
    if (eng::prefs().getInt(GameConstants::key(GameConstants::levelNumber, s.gateLevel), 0) == 0) {
        unlockLevelNumber = s.shownLevel;
        if (priceInfo) priceInfo->setActive(false);
        if (auto* image = gameObject().getComponent<eng::Image>()) image->sprite = boxImage;
        isUnlocked = false;
        return;
    }
    isUnlocked = true;
    if (flag(s.prefix, 0) == 0) {
        unlockedNumber = 1;
        priceOfUpgrade = s.price1;
        fillStep(1);
        if (s.tutorialLevel > 0 && flag(s.prefix, 1) == 0 && upgradeItemsManager && upgradeItemsManager->levelManager &&
            upgradeItemsManager->levelManager->levelNumber == s.tutorialLevel) {
            if (auto* m = marker()) m->setActive(true);
            const int coins = ItemsEconomy::instance() ? ItemsEconomy::instance()->SET_GET_TOTAL_COINS_OF_GAME() : 0;
            // A player with fewer coins than the margin gets it for nothing rather than a negative price.
            priceOfUpgrade = std::max(0, coins - s.tutorialMargin);
        }
        changeStatusOfUpgradeItem(false);
    }
    if (flag(s.prefix, 1) == 1) {
        unlockedNumber = 2;
        priceOfUpgrade = s.price2;
        fillStep(2);
        changeStatusOfUpgradeItem(false);
    }
    if (flag(s.prefix, 2) == 1) {
        unlockedNumber = kSteps + 1;
        changeStatusOfUpgradeItem(true);
    }
}

void StepUpgrade::upgradeClickedItem() {
    if (unlockedNumber < 1 || unlockedNumber > kSteps) return;  // nothing left on sale
    eng::prefs().setInt(GameConstants::key(design().prefix, unlockedNumber), 1);
    applyStep();
    updateStatusOfUpgrade();
}
