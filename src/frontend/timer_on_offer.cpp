/*
 * Counts down one offer, found by its id, and restores normal values once no whole second is left.
 * StartTimer copies the finish time, so a later change to the offer record is not seen until it is
 * called again.
 */
#include "frontend/timer_on_offer.h"

#include "frontend/main_menu_ui.h"
#include "frontend/store_upgrade_offer.h"
#include "platform/engine.h"
#include "progression/boosts.h"
#include "services/in_app_purchasing.h"
#include "services/m_offer_service.h"

void TimerOnOffer::StartTimer(const std::string& id) {
    offerID_ = id;
    // Clears the time of an earlier id. If no record matches, 0 stays and the next update takes
    // the ended branch.
    OfferFinishedTime = 0;
    if (auto* service = mOfferService::Instance())
        for (auto& r : service->OfferList)
            if (r.product == id) {
                OfferFinishedTime = r.finishedTime;
                break;
            }
    LeftTimeLabel = gameObject().getComponent<eng::Text>();
}

std::string TimerOnOffer::getDigitalFormattedTime(int64_t remainingTime) {
    return StoreUpgradeOffer::getDigitalFormattedTime(remainingTime);
}

void TimerOnOffer::update() {
    const int64_t remaining = StoreUpgradeOffer::secondsUntil(OfferFinishedTime);
    OfferTimeLeft = static_cast<float>(remaining);
    if (remaining >= 1) {
        if (LeftTimeLabel) LeftTimeLabel->text = getDigitalFormattedTime(remaining);
        return;
    }
    if (auto* root = eng::world().activeScene().find("MenuController"))
        if (auto* menu = root->getComponent<MainMenuUI>()) menu->SetUpIndicationOffer();
    if (CutLine) CutLine->setActive(false);
    // A shop pack is looked up by the offer id in the SKU list, while a boost is reached through
    // its own reference.
    if (isInApp) {
        for (auto& s : InAppPurchasing::instance().SKUS)
            if (s.ID == offerID_) {
                s.countFactor = 1;
                break;
            }
    } else if (boost) {
        boost->priceFactor = 1;
    }
    if (NewPanel) NewPanel->setActive(false);
}
