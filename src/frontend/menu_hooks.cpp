#include "frontend/menu_hooks.h"

#include <string>

#include "platform/log.h"

// Neighbours that have not landed yet are traced, so a run's log still shows the calls.
namespace hooks {
namespace {
void trace(std::string_view what) { eng::debugLog("Menu: " + std::string(what)); }
}  // namespace

void play(Sfx, float) {}
void changeTrack(Music) {}
void stopMusic() {}
void stopEffects() {}

void showAd(int placement) { trace("ad at placement " + std::to_string(placement)); }
void showBanner(int placement) { trace("banner at placement " + std::to_string(placement)); }
void showLargeBanner(int placement) { trace("large banner at placement " + std::to_string(placement)); }
void hideBanner() {}

void tutorialOff() {}
void tutorialHandOn(eng::GameObject&) {}

void showAvailableOfferPack(bool) {}
void closeOfferPack() {}

}  // namespace hooks
