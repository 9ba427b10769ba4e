#include "progression/power_up.h"

#include "core/game_constants.h"
#include "core/game_manager.h"
#include "core/items_economy.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "services/custom_analytics.h"

namespace {

struct ArmedBoost {
    std::string_view key;
    std::string_view event;
};

// In the order they are switched on; the index is the power-up number.
const ArmedBoost kArmedBoosts[] = {
    {GameConstants::autoOfCustomer, "HappyPowerUpActive"},
    {GameConstants::autoOfStoves, "NoBurnPowerUpActive"},
    {GameConstants::instantOfStoves, "QuickCookPowerUpActive"},
    {GameConstants::doubleCoins, "2XCoinsPowerUpActive"},
};

}  // namespace

void PowerUp::awake() {
    if (positionStatus.size() != positions.size()) positionStatus.assign(positions.size(), false);
}

void PowerUp::activeAnyPowerUpAvailable() {
    for (int n = 0; n < 4; ++n) {
        if (eng::prefs().getInt(kArmedBoosts[n].key, 0) != 1) continue;
        activePowerUp(n);
        CustomAnalytics::logDesignEvent(std::string(kArmedBoosts[n].event));
    }
}

void PowerUp::activePowerUp(int powerUpNumber) {
    size_t slot = 0;
    for (size_t i = 0; i < positionStatus.size(); ++i)
        if (!positionStatus[i]) {
            positionStatus[i] = true;
            slot = i;
            break;
        }
    if (gameManager) gameManager->activePowerUp(powerUpNumber);
    if (powerUpNumber < 0 || powerUpNumber >= static_cast<int>(powerUpImages.size())) return;
    auto& icon = powerUpImages[powerUpNumber];
    if (!icon) return;
    icon->setActive(true);
    if (auto* s = SoundManager::instance()) s->powerUpActiveSound(1);
    if (slot < positions.size() && positions[slot]) eng::tween::move(*icon, positions[slot]->position(), 1.f);
}

void PowerUp::resetPositions() { positionStatus.assign(positionStatus.size(), false); }

void PowerUp::resetPowerUps() {
    resetPositions();
    for (auto& boost : kArmedBoosts) eng::prefs().setInt(boost.key, 0);
}

void PowerUp::autoServePowerUpisActive() {
    if (gameManager) gameManager->autoServePowerUpisActive();
}

void AutoServeCustomerBoost::start() {
    auto* eco = ItemsEconomy::instance();
    numberOfBoostAvailable = eco ? eco->SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER() : 0;
    if (textForNumberOfBoosts)
        textForNumberOfBoosts->text = numberOfBoostAvailable <= 0 ? "+" : std::to_string(numberOfBoostAvailable);
    isUnlocked = eng::prefs().getInt(GameConstants::isautoServeCustomersUnlocked, 0) == 1;
    GameManager* gm = powerUp ? powerUp->gameManager.get() : nullptr;
    if ((gm && gm->levelNumber >= kUnlockLevel) || isUnlocked) {
        isUnlocked = true;
        eng::prefs().setInt(GameConstants::isautoServeCustomersUnlocked, 1);
        gameObject().setActive(true);
    } else {
        gameObject().setActive(false);
    }
}

void AutoServeCustomerBoost::clickOnPowerUp() {
    if (!isUnlocked || isActive) return;
    if (auto* s = SoundManager::instance()) s->buttonSound(1);
    boostItem();
}

void AutoServeCustomerBoost::boostItem() {
    UiMAnager::resumeGame();
    if (numberOfBoostAvailable > 0)
        if (auto* eco = ItemsEconomy::instance()) eco->SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(1);
    isActive = true;
    if (powerUp) powerUp->autoServePowerUpisActive();
    CustomAnalytics::logDesignEvent("auto_customer_boost_purchased");
}
