#pragma once
// The game's only way to the ad service: interstitials by placement, rewarded videos that pay
// through a listener, two kinds of banner, the stored no-ads flag, and three small platform
// services (the store page, a feedback mail, the exit dialog). The service behind it is an
// AdNetwork; here the local one, whose panels the player sees and uses. Opening the store page
// or a feedback mail hands the address to the desktop's opener, without a shell, and only for
// http, https and mailto addresses.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"
#include "services/ad_network.h"

enum class MyBannerViewEnum { Standard = 1, Large = 2 };

// Implemented by every screen that pays for a watched video.
class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener() = default;
    // The player watched a rewarded video to the end and is to be paid.
    virtual void RewardedVideoComplete() = 0;
};

class AdsUtility {
public:
    static constexpr int kPlacementDefault = 0;
    static constexpr int kPlacementMainMenu = 1;
    static constexpr int kPlacementSelection = 2;
    static constexpr int kPlacementSuccess = 4;
    static constexpr int kPlacementFailure = 5;
    static constexpr int kPlacementPause = 6;
    static constexpr int kPlacementGameplay = 8;
    static constexpr int kPlacementAppExit = 12;
    static constexpr int kPlacementReward = 15;

    static constexpr std::string_view kNoVideoMessage = "No Video is Availble, Please Try Later.";

    struct Call {
        // "showAd", "loadAd", "showBanner", "hideBanner", "showRewardedVideo",
        // "loadRewardedVideo", "openUrl"
        std::string operation;
        int placement = 0;
        int banner = 0;
        std::string detail;  // the address opened
        bool operator==(const Call&) const = default;
    };

    // The handlers are registered, the first loads requested and the banner views made.
    static bool isAllSet;
    // The last listener that asked for a video that was shown; kept after use.
    static eng::Ref<eng::Component> RewardedcallbackObj;

    // Starts the ad service with the player's consent; once it reports ready, LoadingAds.
    // Calling it again (consent accepted twice) registers nothing twice.
    static void initializeMediation(bool consent);
    static void LoadingAds();

    static void showAd(int placement);
    static void showBanner(int placement, MyBannerViewEnum bannerView);
    static void hideBanner(MyBannerViewEnum bannerView);
    // Shows a rewarded video; `callingScript` (a RewardedVideoListener) is paid when that very
    // video is watched to the end. A null caller keeps the last listener. Rewarded videos
    // ignore the no-ads flag.
    static void showRewardedVideo(eng::Component* callingScript);
    static void removeAds();
    static bool areAdsRemoved();
    static bool isBannerShown(MyBannerViewEnum bannerView);
    static void showExitAd();

    static void openRateApp();
    // Opens a web or mail address (see isOpenableAddress) in the platform's browser.
    static void openUrl(const std::string& address) { openAddress(address); }
    static void sendFeedbackEmail(const std::string& supportEmail);
    // Escapes text for a mail link: every byte but letters, digits and -_.~ as %XX, so a
    // blank is %20, never "+".
    static std::string MyEscapeURL(const std::string& text);

    // Handlers of the service's events (placement given).
    static void internalRewardedComplete(int placement);
    static void OnRewardedAdClosed(int placement);
    static void OnInterstialAdClosed(int placement);
    static void OnInterstialAdFailedToLoad(int placement);
    static void OnInterstialAdFailedToShown(int placement);
    static void log(std::string_view message);

    // Whether an address may be handed to the opener: http://, https:// or mailto:, with no
    // blanks or control characters.
    static bool isOpenableAddress(const std::string& address);
    // What opens addresses. The default starts "xdg-open" with the address as its only
    // argument; headless engines only record. Tests put their own here.
    using Opener = std::function<void(const std::string& address)>;
    static void setOpener(Opener opener);

    // The service behind the wrapper (the local one unless a test or a phone build sets one).
    static AdNetwork& network();
    static void setNetwork(std::unique_ptr<AdNetwork> network);
    // Videos shown and not yet closed, oldest first.
    static int videosOnTheWay();

    static const std::vector<Call>& calls();
    static void clearCalls();
    // Forgets everything, as at a fresh start, with a fresh local service.
    static void resetForTests();

private:
    static void openAddress(const std::string& address);
    static void lazyLoading();
};
