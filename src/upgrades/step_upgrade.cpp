#include "upgrades/step_upgrade.h"

#include <algorithm>

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "platform/engine.h"
#include "progression/level_manager.h"
#include "upgrades/upgrade_items_manager.h"

int StepUpgrade::stepFlag(int step) const {
    return eng::prefs().getInt(GameConstants::key(design().prefix, step), 0);
}

void StepUpgrade::fillStep(int step) {
    quantityFrom = step;
    quantityTo = step + 1;
}

void StepUpgrade::updateStatusOfUpgrade() {
    const StepUpgradeDesign& s = design();
    if (eng::prefs().getInt(GameConstants::key(GameConstants::levelNumber, s.gateLevel), 0) == 0) {
        unlockLevelNumber = s.shownLevel;
        if (priceInfo) priceInfo->setActive(false);
        if (auto* image = pictureImage()) image->sprite = boxImage;
        isUnlocked = false;
        return;
    }
    isUnlocked = true;
    // One test per state, each overwriting the last: the latest stored flag decides, so a
    // later flag alone (an earlier one missing) still shows that later state.
    for (int step = 1; step <= s.steps(); ++step) {
        if (step == 1 ? stepFlag(0) != 0 : stepFlag(step - 1) != 1) continue;
        unlockedNumber = step;
        priceOfUpgrade = s.price(step);
        fillStep(step);
        if (step == 1 && s.tutorialLevel > 0 && stepFlag(1) == 0 && upgradeItemsManager &&
            upgradeItemsManager->levelManager && upgradeItemsManager->levelManager->levelNumber == s.tutorialLevel) {
            if (auto* m = marker()) m->setActive(true);
            const int coins = ItemsEconomy::instance() ? ItemsEconomy::instance()->SET_GET_TOTAL_COINS_OF_GAME() : 0;
            // A player with fewer coins than the margin gets it for nothing rather than a negative price.
            priceOfUpgrade = std::max(0, coins - s.tutorialMargin);
        }
        changeStatusOfUpgradeItem(false);
    }
    if (stepFlag(s.steps()) == 1) {
        unlockedNumber = s.steps() + 1;
        changeStatusOfUpgradeItem(true);
    }
}

void StepUpgrade::upgradeClickedItem() {
    if (unlockedNumber < 1 || unlockedNumber > design().steps()) return;  // nothing left on sale
    eng::prefs().setInt(GameConstants::key(design().prefix, unlockedNumber), 1);
    applyStep();
    updateStatusOfUpgrade();
}
