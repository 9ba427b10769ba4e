/*
 * Fills the dialog with a served item's price before and after a step, and adds the step's coins
 * to the economy's price on purchase. fillStep sets effectFactor and applyStep spends it, so
 * fillStep must have run for the step being bought.
 */
#include "upgrades/price_step_upgrade.h"

#include "core/game_constants.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {
int price(ItemsEconomy::Tuning t) {
    auto* eco = ItemsEconomy::instance();
    return eco ? eco->tuning(t) : 0;
}
}  // namespace

int PriceStepUpgrade::purchaseCount() const {
    const auto& d = priceDesign();
    return d.counter.empty() ? 0 : eng::prefs().getInt(d.counter, 0);
}

void PriceStepUpgrade::fillStep(int step) {
    const auto& d = priceDesign();
    effectFactor = step == 1 ? d.added1 : d.added2;
    advantageFrom = price(d.price);
    advantageTo = advantageFrom + effectFactor;
    quantityFrom = d.quantityFrom;
    quantityTo = 1;
}

// The gain is added to the current price, so this must run once per purchase: steps of 2 and 4
// leave the price 6 higher.
void PriceStepUpgrade::applyStep() {
    const auto& d = priceDesign();
    if (!d.alsoPrefix.empty()) eng::prefs().setInt(GameConstants::key(d.alsoPrefix, unlockedNumber), 1);
    if (auto* eco = ItemsEconomy::instance()) eco->setTuning(d.price, eco->tuning(d.price) + effectFactor);
    if (!d.counter.empty()) {
        const int count = purchaseCount() + 1;
        eng::prefs().setInt(d.counter, count);
        eng::debugLog("updata value>>>>" + std::to_string(count));
    }
}
