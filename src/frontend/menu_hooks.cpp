/*
 * Turns plain function calls from the menu into calls on the sound, ad, spin, reward, tutorial and
 * offer objects. Singletons are looked up anew on each call and nothing is kept here, so a
 * neighbour that comes or goes with a scene change is noticed by the next call. Offer pack
 * managers and the menu's pointing hand are found by searching the active scene instead.
 */
#include "frontend/menu_hooks.h"

#include <string>
#include <vector>

#include "core/sound_manager.h"
#include "frontend/game_subscription_handler.h"
#include "frontend/offer_pack_manager.h"
#include "frontend/spin_wheel.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "progression/tutorial.h"
#include "services/ads_utility.h"
#include "services/service_log.h"

namespace hooks {

void play(Sfx sound, float v) {
    auto* s = SoundManager::instance();
    if (!s) return;
    // There is no default case, so a compiler that checks enum switches can point here when Sfx
    // grows; a value without a case would stay silent.
    switch (sound) {
        case Sfx::Button: s->buttonSound(v); break;
        case Sfx::PopUp: s->popUpSound(v); break;
        case Sfx::PopDown: s->popDownSound(v); break;
        case Sfx::ItemUnlock: s->itemUnlockSound(v); break;
        case Sfx::ItemTap: s->itemTapSound(v); break;
        case Sfx::UpgradeItem: s->upgradeItemSound(v); break;
        case Sfx::Sparkle: s->sparckleSound(v); break;
        case Sfx::PowerUpActive: s->powerUpActiveSound(v); break;
        case Sfx::CoinsSubtract: s->coinsSubtractSound(v); break;
        case Sfx::CoinsAdd: s->coinsAddSound(v); break;
        case Sfx::CoinsCount: s->coinsCountSound(v); break;
        case Sfx::LevelComplete: s->levelCompleteSound(v); break;
        case Sfx::LevelFail: s->levelFailSound(v); break;
        case Sfx::Spinning: s->spiningSound(v); break;
        case Sfx::SpinStopped: s->spinStopedSound(v); break;
    }
}

void changeTrack(Music music) {
    if (auto* s = SoundManager::instance())
        s->changeTrack(music == Music::MainMenu ? s->mainMenuMusic : s->levelSelectionMusic);
}

void stopMusic() {
    if (auto* s = SoundManager::instance()) s->stopMusic();
}

void playMusic() {
    if (auto* s = SoundManager::instance()) s->playMusic();
}

void stopEffects() {
    if (auto* s = SoundManager::instance()) s->soundAudioSource.stop();
}

void showAd(int placement) { AdsUtility::showAd(placement); }
void showBanner(int placement) { AdsUtility::showBanner(placement, MyBannerViewEnum::Standard); }
void showLargeBanner(int placement) { AdsUtility::showBanner(placement, MyBannerViewEnum::Large); }
void hideBanner() { AdsUtility::hideBanner(MyBannerViewEnum::Standard); }

void openLink(const std::string& address) { AdsUtility::openUrl(address); }

void initializeAds(bool consent) {
    ServiceLog::record("ads", "initialize", eng::Json{{"consent", consent}});
    AdsUtility::initializeMediation(consent);
}

void initializeSpin() {
    if (auto* wheel = SpinWheel::spinWheel()) wheel->initializeSpin();
}

void initializeDailyReward() {
    if (auto* reward = GameSubscriptionHandler::instance()) reward->initializeSubscription();
}

namespace {
// The menu's pointing hand: the scene's object named "TutorialHand", moved over its target.
eng::GameObject* hand() {
    // Searched by name on each call because the hand belongs to the scene and a stored pointer
    // would not outlive it.
    return eng::Engine::exists() ? eng::world().activeScene().findDeep("TutorialHand") : nullptr;
}
}  // namespace

void tutorialOff() {
    if (auto* t = Tutorial::instance()) t->offTutorial();
    if (auto* h = hand()) {
        // Ends the repeating pulse that tutorialHandOn() started; otherwise it would go on scaling
        // a hidden hand.
        eng::tween::kill(*h);
        h->setActive(false);
    }
}

void tutorialHandOn(eng::GameObject& target) {
    // A level's tutorial has a hand of its own.
    if (auto* t = Tutorial::instance(); t && t->hand) {
        t->MoveHandOnPositionAndClick(&target);
        return;
    }
    auto* h = hand();
    if (!h) return;
    // An earlier pulse may be stopped halfway, leaving the scale between 0.8 and 1, so it is
    // killed here and the scale set back to 1 before a new one starts.
    eng::tween::kill(*h);
    h->setActive(true);
    h->setAsLastSibling();
    // Shifted from the target's position: a target at (100, 200) puts the hand at (130, 240).
    h->setPosition(target.position() + eng::Vec2{30, 40});
    h->localScale = {1, 1};
    eng::tween::scale(*h, 0.8f, 0.45f).setLoops(-1).setEase(eng::Ease::InOutQuad);
}

void showAvailableOfferPack(bool fromLevel) {
    if (!eng::Engine::exists()) return;
    // The managers are collected first and called afterwards, so objects they switch on or off
    // cannot disturb the search.
    std::vector<OfferPackManager*> found;
    for (auto& root : eng::world().activeScene().roots()) root->getComponentsInChildren(found);
    for (auto* m : found) m->showAvailabeOfferPack(fromLevel);
}

void closeOfferPack() {
    if (!eng::Engine::exists()) return;
    std::vector<OfferPackManager*> found;
    for (auto& root : eng::world().activeScene().roots()) root->getComponentsInChildren(found, true);
    for (auto* m : found) m->closeOfferPack();
}

}  // namespace hooks
