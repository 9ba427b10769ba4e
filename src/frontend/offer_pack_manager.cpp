#include "frontend/offer_pack_manager.h"

void OfferPackManager::showAvailabeOfferPack(bool fromGameplay) {
    ++timesShown;
    boundPack = offerPacks.empty() ? -1 : eng::random().range(0, static_cast<int>(offerPacks.size()));
    if (offerButton) offerButton->setActive(true);
    if (fromGameplay && boundPack >= 0 && offerPacks[boundPack]) offerPacks[boundPack]->setActive(true);
}

void OfferPackManager::closeOfferPack() {
    boundPack = offerPacks.empty() ? -1 : eng::random().range(0, static_cast<int>(offerPacks.size()));
    for (auto& pack : offerPacks)
        if (pack) pack->setActive(false);
}
