/*
 * Counts an upgrade offer down on every update and undoes the discount when time runs out.
 * StartTimer must come before the first update: the default finish time of 0 is long past and
 * would end the offer at once.
 */
#include "frontend/store_upgrade_offer.h"

#include <cstdio>
#include <limits>

#include "platform/engine.h"
#include "upgrades/upgrade_items.h"

void StoreUpgradeOffer::StartTimer(int64_t finishedTime) { OfferFinishedTime = finishedTime; }

std::string StoreUpgradeOffer::getDigitalFormattedTime(int64_t remaining) {
    // For example, 3725 gives 1 hour, leaves 125, then 2 minutes and 5 seconds: "1:02:05".
    // Negative input falls through every test and gives "0".
    int64_t hours = remaining >= 3600 ? remaining / 3600 : 0;
    remaining -= hours * 3600;
    int64_t minutes = remaining >= 60 ? remaining / 60 : 0;
    remaining -= minutes * 60;
    int64_t seconds = remaining >= 1 ? remaining : 0;
    char buf[64];
    if (hours > 0)
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", static_cast<long long>(hours),
                      static_cast<long long>(minutes), static_cast<long long>(seconds));
    else if (minutes > 0)
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(minutes), static_cast<long long>(seconds));
    else
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(seconds));
    return buf;
}

int64_t StoreUpgradeOffer::secondsUntil(int64_t finishedTime) {
    int64_t ms;
    // On overflow the sign of the finish time tells the direction: negative means long over,
    // otherwise far ahead.
    if (__builtin_sub_overflow(finishedTime, eng::wallClock().utcMillis(), &ms))
        ms = finishedTime < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return ms / 1000;
}

void StoreUpgradeOffer::update() {
    const int64_t remaining = secondsUntil(OfferFinishedTime);
    OfferTimeLeft = static_cast<float>(remaining);
    if (remaining >= 1) {
        if (LeftTimeLabel) LeftTimeLabel->text = getDigitalFormattedTime(remaining);
        return;
    }
    // Climbs from the badge towards the root and resets only the nearest UpgradeItems.
    for (eng::GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* item = o->getComponent<UpgradeItems>()) {
            item->priceFactor = 1;
            break;
        }
    eng::destroy(&gameObject());
}
