#pragma once
// The discount badge on an upgrade item's price panel: shows the offer's price and the time
// left, and when the offer ends puts the item's price factor back to 1 and removes itself.
#include <cstdint>
#include <string>

#include "platform/object.h"
#include "platform/ui.h"

class StoreUpgradeOffer : public eng::Component {
    ENG_COMPONENT(StoreUpgradeOffer)
public:
    eng::Ref<eng::Text> _newPriceValue;
    eng::Ref<eng::Text> LeftTimeLabel;

    void StartTimer(int64_t finishedTime);
    void update() override;

    float offerTimeLeft() const { return OfferTimeLeft; }

    // 3600 -> "1:00:00", 3599 -> "59:59", 60 -> "01:00", 59 -> "59", 0 -> "0".
    static std::string getDigitalFormattedTime(int64_t remainingTime);
    // Whole seconds from now to `finishedTime` (UTC ms), truncated toward zero; a finish time
    // from a file may be any number, so the difference saturates instead of wrapping.
    static int64_t secondsUntil(int64_t finishedTime);

private:
    int64_t OfferFinishedTime = 0;  // UTC milliseconds
    float OfferTimeLeft = 0;
};
