#pragma once
// The countdown of a shop pack's or a boost price's special offer. While time is left it shows
// it; when the offer ends it puts the pack's count factor (or the boost's price factor) back to
// 1, hides the strike-through line and the new-value panel, and lets the menu's offer markers
// look again.
#include <cstdint>
#include <string>

#include "platform/object.h"
#include "platform/ui.h"

class Boosts;

class TimerOnOffer : public eng::Component {
    ENG_COMPONENT(TimerOnOffer)
public:
    eng::Ref<eng::GameObject> CutLine;
    eng::Ref<eng::GameObject> NewPanel;
    bool isInApp = true;  // a shop pack; false: a boost price
    eng::Ref<Boosts> boost;

    // Counts down to the first offer record of `id`; with none the offer counts as ended.
    void StartTimer(const std::string& id);
    void update() override;

    const std::string& offerID() const { return offerID_; }
    int64_t finishedTime() const { return OfferFinishedTime; }
    float offerTimeLeft() const { return OfferTimeLeft; }

    // 3600 -> "1:00:00", 3599 -> "59:59", 60 -> "01:00", 59 -> "59".
    static std::string getDigitalFormattedTime(int64_t remainingTime);

private:
    std::string offerID_;
    int64_t OfferFinishedTime = 0;  // UTC milliseconds
    float OfferTimeLeft = 0;
    eng::Ref<eng::Text> LeftTimeLabel;
};
