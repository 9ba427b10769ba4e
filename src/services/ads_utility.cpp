#include "services/ads_utility.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <thread>

#include "core/game_constants.h"
#include "platform/engine.h"
#include "platform/log.h"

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

struct State {
    std::vector<AdsUtility::Call> calls;
    bool standardShown = false;
    bool largeShown = false;
    AdsUtility::Opener opener;
};

State& state() {
    static State s;
    return s;
}

void record(AdsUtility::Call call) {
    eng::debugLog(std::string(kTrace) + call.operation + " " + std::to_string(call.placement) + " " +
                  std::to_string(call.banner) + (call.detail.empty() ? "" : " " + call.detail));
    auto& calls = state().calls;
    // Keep the record short over a long session.
    if (calls.size() >= 512) calls.erase(calls.begin(), calls.begin() + 256);
    calls.push_back(std::move(call));
}

void startDesktopOpener(const std::string& address) {
    if (eng::Engine::exists() && eng::engine().options().headless) return;
    pid_t pid = 0;
    std::string program = "xdg-open";
    std::string arg = address;
    char* argv[] = {program.data(), arg.data(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        eng::logWarning("could not start xdg-open for " + address);
        return;
    }
    // Reap the opener when it exits so it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

}  // namespace

bool AdsUtility::areAdsRemoved() { return eng::prefs().getInt(GameConstants::adsUtilityRemoveAds, 0) == 1; }

void AdsUtility::showAd(int placement) {
    if (areAdsRemoved()) {
        eng::debugLog(std::string(kTrace) + "Ads Are Removed. No Ads will be Shown.");
        return;
    }
    record({"showAd", placement, 0, ""});
}

void AdsUtility::showBanner(int placement, MyBannerViewEnum bannerView) {
    if (areAdsRemoved()) {
        eng::debugLog(std::string(kTrace) + "Ads Are Removed. No Banner will be Shown.");
        return;
    }
    if (bannerView == MyBannerViewEnum::Large)
        state().largeShown = true;
    else if (bannerView == MyBannerViewEnum::Standard)
        state().standardShown = true;
    else
        return;
    record({"showBanner", placement, static_cast<int>(bannerView), ""});
}

void AdsUtility::hideBanner(MyBannerViewEnum bannerView) {
    eng::debugLog("Hiding Banner in Utils.");
    if (bannerView == MyBannerViewEnum::Large)
        state().largeShown = false;
    else if (bannerView == MyBannerViewEnum::Standard)
        state().standardShown = false;
    else
        return;
    record({"hideBanner", 0, static_cast<int>(bannerView), ""});
}

bool AdsUtility::isBannerShown(MyBannerViewEnum bannerView) {
    return bannerView == MyBannerViewEnum::Large ? state().largeShown : state().standardShown;
}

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
    record({"openUrl", 0, 0, address});
    if (state().opener)
        state().opener(address);
    else
        startDesktopOpener(address);
}

void AdsUtility::openRateApp() { openAddress(std::string(kStorePage) + kPackageId); }

void AdsUtility::sendFeedbackEmail(const std::string& supportEmail) {
    std::string subject = std::string("Issues With: ") + kProductName + " Platform: " + kPlatformName;
    openAddress("mailto:" + supportEmail + "?subject=" + MyEscapeURL(subject) +
                "&body=" + MyEscapeURL("Please Type Your Feedback Below"));
}

const std::vector<AdsUtility::Call>& AdsUtility::calls() { return state().calls; }
void AdsUtility::clearCalls() {
    state().calls.clear();
    state().standardShown = state().largeShown = false;
}
