/*
 * Stands between the game and an AdNetwork: it shows interstitials, banners and rewarded videos,
 * reloads them after use, and opens store and mail links. One shared State holds the network, a
 * record of requests and a queue of who asked for which video. After initializeMediation reports
 * success, LoadingAds sets the handlers and loads the first ads; the show methods catch up through
 * lazyLoading if that has not happened. A finished video pays its own asker, and its close removes
 * the queue entry.
 */
#include "services/ads_utility.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <deque>
#include <thread>

#include "core/game_constants.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "services/local_ad_network.h"

extern char** environ;

namespace {

constexpr const char* kTrace = "Ads: ";
constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=";
constexpr const char* kPackageId = "com.sixkitchens.game";
constexpr const char* kProductName = "Six Kitchens";
#if defined(__ANDROID__)
constexpr const char* kPlatformName = "Android";
#else
constexpr const char* kPlatformName = "Linux";
#endif

struct Asker {
    eng::Ref<eng::Component> listener;
    std::string tag;  // who asked, as the requester tag read when the video was asked for
    // Set once the video's completion has been handled, even if there was nobody to pay. The entry
    // stays queued until the video closes.
    bool paid = false;
};

struct State {
    std::vector<AdsUtility::Call> calls;
    AdsUtility::Opener opener;
    std::unique_ptr<AdNetwork> network;
    std::deque<Asker> videos;  // shown and not yet closed, in the order shown
};

// Created on first use, so static initialisation order does not matter to callers.
State& state() {
    static State s;
    return s;
}

// At 512 entries the oldest 256 are dropped before the new one goes in, leaving 257. Positions in
// the list are therefore not stable over time.
void record(AdsUtility::Call call) {
    auto& calls = state().calls;
    // Keep the record short over a long session.
    if (calls.size() >= 512) calls.erase(calls.begin(), calls.begin() + 256);
    calls.push_back(std::move(call));
}

// Any value other than Large becomes Configured, so callers test knownView first.
AdNetwork::BannerView viewOf(MyBannerViewEnum v) {
    return v == MyBannerViewEnum::Large ? AdNetwork::BannerView::RightBig : AdNetwork::BannerView::Configured;
}

bool knownView(MyBannerViewEnum v) { return v == MyBannerViewEnum::Large || v == MyBannerViewEnum::Standard; }

// Does nothing in a headless run. The address is passed as a single argument without a shell, so
// characters such as "&" keep their plain meaning.
void startDesktopOpener(const std::string& address) {
    if (eng::Engine::exists() && eng::engine().options().headless) return;
    pid_t pid = 0;
    std::string program = "xdg-open";
    std::string arg = address;
    char* argv[] = {program.data(), arg.data(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        eng::logWarning("could not start xdg-open");
        return;
    }
    // Reap the opener when it exits so it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        // Blocks until the opener exits, which is why it runs on its own thread and not in the
        // game loop.
        waitpid(pid, &status, 0);
    }).detach();
}

}  // namespace

bool AdsUtility::isAllSet = false;
eng::Ref<eng::Component> AdsUtility::RewardedcallbackObj;

void AdsUtility::log(std::string_view message) { eng::debugLog(std::string(kTrace) + std::string(message)); }

// Falls back to LocalAdNetwork when none has been set, so a different service should be given to
// setNetwork before the first use.
AdNetwork& AdsUtility::network() {
    auto& n = state().network;
    if (!n) n = std::make_unique<LocalAdNetwork>();
    return *n;
}

// Destroys the previous network together with the handlers set on it. Passing null makes the next
// network() call create the local one again.
void AdsUtility::setNetwork(std::unique_ptr<AdNetwork> network) { state().network = std::move(network); }

void AdsUtility::initializeMediation(bool consent) {
    log(std::string("Starting the ad service, consent ") + (consent ? "given" : "not given"));
    // The service keeps one ready handler, so a second start cannot register a second one.
    network().initialize(consent, [](bool ok) {
        if (ok)
            LoadingAds();
        else
            log("The ad service failed to start.");
    });
}

// Runs its work once, guarded by isAllSet. The handlers go in before the first loads, so a load
// that fails at once already finds its handler. The handler for completed videos is set in
// showRewardedVideo instead.
void AdsUtility::LoadingAds() {
    if (isAllSet) return;
    auto& n = network();
    n.setHandler(AdNetwork::Event::RewardedClosed, &AdsUtility::OnRewardedAdClosed);
    n.setHandler(AdNetwork::Event::InterstitialClosed, &AdsUtility::OnInterstialAdClosed);
    n.setHandler(AdNetwork::Event::InterstitialFailedToLoad, &AdsUtility::OnInterstialAdFailedToLoad);
    n.setHandler(AdNetwork::Event::InterstitialFailedToShow, &AdsUtility::OnInterstialAdFailedToShown);
    n.loadRewardedVideo(kPlacementReward);
    for (int p : {kPlacementAppExit, kPlacementMainMenu, kPlacementSuccess, kPlacementFailure, kPlacementSelection,
                  kPlacementPause})
        n.loadInterstitial(p);
    n.createBannerViews();
    isAllSet = true;
}

// Covers a service that is ready although LoadingAds has not run yet; before the service is ready
// it does nothing.
void AdsUtility::lazyLoading() {
    if (!isAllSet && network().isInitialized()) LoadingAds();
}

// Only a stored 1 counts as removed; a missing entry reads as 0.
bool AdsUtility::areAdsRemoved() {
    const bool removed = eng::prefs().getInt(GameConstants::adsUtilityRemoveAds, 0) == 1;
    log(removed ? "Ads are Hidden" : "Ads are NOT Hidden");
    return removed;
}

// Hides banners that are already up, since the stored flag only stops new ones. Rewarded videos do
// not look at the flag and stay available.
void AdsUtility::removeAds() {
    eng::prefs().setInt(GameConstants::adsUtilityRemoveAds, 1);
    auto& n = network();
    for (auto v : {AdNetwork::BannerView::Configured, AdNetwork::BannerView::RightBig, AdNetwork::BannerView::LeftBig})
        if (n.hasBannerView(v)) n.hideBanner(v);
}

void AdsUtility::showAd(int placement) {
    if (areAdsRemoved()) {
        log("Ads Are Removed. No Ads will be Shown.");
        return;
    }
    lazyLoading();
    auto& n = network();
    if (n.isInitialized()) {
        // An interstitial that is not loaded is not shown later by this call; it is only
        // requested, so that a later call can find it.
        if (n.isInterstitialAvailable(placement)) {
            record({"showAd", placement, 0, ""});
            n.showInterstitial(placement);
            log("Showing Normal Ad from Mediation.");
        } else {
            record({"loadAd", placement, 0, ""});
            n.loadInterstitial(placement);
            log("Ad is not loaded.");
        }
    } else {
        log("The ad service is not started; no ad at placement " + std::to_string(placement));
    }
    log("Ads are not Removed");
}

void AdsUtility::showBanner(int placement, MyBannerViewEnum bannerView) {
    if (areAdsRemoved()) {
        log("Ads Are Removed. No Banner will be Shown.");
        return;
    }
    lazyLoading();
    // An unknown view leaves without a record, so calls() lists only requests that reached the
    // network.
    if (!knownView(bannerView)) return;
    network().showBanner(viewOf(bannerView), placement);
    record({"showBanner", placement, static_cast<int>(bannerView), ""});
    log(bannerView == MyBannerViewEnum::Large ? "Call sent for Large Banner..." : "Call sent for Standard Banner...");
}

void AdsUtility::hideBanner(MyBannerViewEnum bannerView) {
    eng::debugLog("Hiding Banner in Utils.");
    if (!knownView(bannerView)) return;
    network().hideBanner(viewOf(bannerView));
    record({"hideBanner", 0, static_cast<int>(bannerView), ""});
    if (bannerView == MyBannerViewEnum::Standard) log("Hide sent for Standard Banner...");
}

bool AdsUtility::isBannerShown(MyBannerViewEnum bannerView) {
    return knownView(bannerView) && network().isBannerShown(viewOf(bannerView));
}

void AdsUtility::showRewardedVideo(eng::Component* callingScript) {
    log("Rewarded Button Clicked... showRewardedVideo");
    lazyLoading();
    auto& n = network();
    if (!n.isRewardedVideoAvailable(kPlacementReward)) {
        log("Rewarded Button Clicked... NotRewardedVideoAvailable 4");
        n.showToast(std::string(kNoVideoMessage));
        record({"loadRewardedVideo", kPlacementReward, 0, ""});
        n.loadRewardedVideo(kPlacementReward);
        return;
    }
    // With a null script the listener remembered from an earlier call stays, and this video is
    // queued for that one.
    if (callingScript) {
        // One that is no listener is remembered as none: its video pays nobody.
        RewardedcallbackObj = dynamic_cast<RewardedVideoListener*>(callingScript)
                                  ? eng::Ref<eng::Component>(callingScript)
                                  : eng::Ref<eng::Component>();
    }
    // Each video remembers its own asker, so a second request before the first video ends
    // cannot take the first asker's reward.
    state().videos.push_back({RewardedcallbackObj, GameConstants::checkForWatchVideo, false});
    // The asker is queued and this handler set before the video is shown, so even a completion
    // reported during the show call finds both.
    n.setHandler(AdNetwork::Event::RewardedCompleted, &AdsUtility::internalRewardedComplete);
    record({"showRewardedVideo", kPlacementReward, 0, ""});
    n.showRewardedVideo(kPlacementReward);
}

void AdsUtility::internalRewardedComplete(int placement) {
    log("Rewarded Video Complete User Shall be rewarded");
    auto& videos = state().videos;
    Asker* asker = nullptr;
    // Takes the oldest unpaid entry. If the first of two videos is complete but not yet closed, it
    // is still at the front with paid set, so the next completion goes to the second.
    for (auto& v : videos)
        if (!v.paid) {
            asker = &v;
            break;
        }
    // A listener whose screen is gone is no listener.
    RewardedVideoListener* listener = nullptr;
    if (asker && asker->listener) listener = dynamic_cast<RewardedVideoListener*>(asker->listener.get());
    if (!listener) {
        // Marked as handled although nobody was paid; otherwise the next completion would be
        // matched to this video.
        if (asker) asker->paid = true;
        log("Call Back Object is Null, Cant Reward Users. Needs a Fix in Code.");
        return;
    }
    // Set before the callback, which may itself ask for another video or complete one. The entry
    // is not used after the callback, so changes to the queue there do no harm.
    asker->paid = true;
    // The listeners pay only while the requester tag names them: put back the one of this video.
    GameConstants::checkForWatchVideo = asker->tag;
    listener->RewardedVideoComplete();
    record({"loadRewardedVideo", placement, 0, ""});
    network().loadRewardedVideo(kPlacementReward);
}

// Assumes videos close in the order they were shown. A video closed without completing loses its
// unpaid entry here, so it pays nothing. A close with an empty queue only reloads.
void AdsUtility::OnRewardedAdClosed(int placement) {
    auto& videos = state().videos;
    if (!videos.empty()) videos.pop_front();
    record({"loadRewardedVideo", placement, 0, ""});
    network().loadRewardedVideo(placement);
}

// A shown interstitial is used up, so the next one is requested for the same placement.
void AdsUtility::OnInterstialAdClosed(int placement) {
    record({"loadAd", placement, 0, ""});
    network().loadInterstitial(placement);
}
void AdsUtility::OnInterstialAdFailedToLoad(int placement) {
    record({"loadAd", placement, 0, ""});
    network().loadInterstitial(placement);
}
void AdsUtility::OnInterstialAdFailedToShown(int placement) {
    record({"loadAd", placement, 0, ""});
    network().loadInterstitial(placement);
}

// The exit dialog is asked for in any case; the ad after it still depends on the checks in showAd.
void AdsUtility::showExitAd() {
    network().showExitDialog();
    showAd(kPlacementDefault);
}

int AdsUtility::videosOnTheWay() { return static_cast<int>(state().videos.size()); }

// Keeps letters, digits and "-_.~" and writes each other byte as a percent sign with two hex
// digits, so a space becomes %20. Bytes are read as unsigned, so one above 127 also gives exactly
// two digits, which fit the buffer with the closing zero.
std::string AdsUtility::MyEscapeURL(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

// The prefix test is case-sensitive. Spaces, control characters and an empty address are refused.
bool AdsUtility::isOpenableAddress(const std::string& address) {
    auto startsWith = [&](const char* p) { return address.rfind(p, 0) == 0; };
    if (!startsWith("http://") && !startsWith("https://") && !startsWith("mailto:")) return false;
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

void AdsUtility::setOpener(Opener opener) { state().opener = std::move(opener); }

void AdsUtility::openAddress(const std::string& address) {
    if (!isOpenableAddress(address)) {
        eng::logWarning("refused to open an address that is not a web or mail link");
        return;
    }
    // Recorded before opening, so the request appears in calls() even when a headless run opens
    // nothing.
    record({"openUrl", 0, 0, address});
    log("opening " + std::string(address.rfind("mailto:", 0) == 0 ? "a feedback mail" : "the store page"));
    if (state().opener)
        state().opener(address);
    else
        startDesktopOpener(address);
}

void AdsUtility::openRateApp() { openAddress(std::string(kStorePage) + kPackageId); }

// Subject and body contain spaces, which openAddress would refuse, so both are escaped. The mail
// address goes in unchanged and must hold no spaces itself.
void AdsUtility::sendFeedbackEmail(const std::string& supportEmail) {
    std::string subject = std::string("Issues With: ") + kProductName + " Platform: " + kPlatformName;
    openAddress("mailto:" + supportEmail + "?subject=" + MyEscapeURL(subject) +
                "&body=" + MyEscapeURL("Please Type Your Feedback Below"));
}

// Returns the live list, not a copy, so later requests and clearCalls change what the caller sees.
const std::vector<AdsUtility::Call>& AdsUtility::calls() { return state().calls; }
void AdsUtility::clearCalls() { state().calls.clear(); }

// Clearing isAllSet goes with dropping the network: the next one needs its handlers and first
// loads again. A custom opener stays in place.
void AdsUtility::resetForTests() {
    auto& s = state();
    s.calls.clear();
    s.videos.clear();
    s.network.reset();
    isAllSet = false;
    RewardedcallbackObj.reset();
}
