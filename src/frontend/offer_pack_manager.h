#pragma once
// The offer-pack button and its packs. Here the least of it: shows the button bound to a
// randomly picked pack, and opens that pack when asked from a level.
#include <vector>

#include "platform/engine.h"

class OfferPackManager : public eng::Component {
    ENG_COMPONENT(OfferPackManager)
public:
    eng::Ref<eng::GameObject> offerButton;
    std::vector<eng::Ref<eng::GameObject>> offerPacks;
    int boundPack = -1;
    int timesShown = 0;

    void showAvailabeOfferPack(bool fromGameplay);
    void closeOfferPack();
    bool wantsUpdate() const override { return false; }
};
