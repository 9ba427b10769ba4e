#pragma once
// The game's only way to the ad service. Here a local stand-in: every call is recorded (and
// logged), nothing is shown. Opening the store page or a feedback mail hands the address to
// the desktop's opener, without a shell, and only for http, https and mailto addresses.
#include <functional>
#include <string>
#include <vector>

enum class MyBannerViewEnum { Standard = 1, Large = 2 };

class AdsUtility {
public:
    // Placements the game asks for.
    static constexpr int kPlacementMainMenu = 1;
    static constexpr int kPlacementSuccess = 4;
    static constexpr int kPlacementFailure = 5;
    static constexpr int kPlacementPause = 6;
    static constexpr int kPlacementGameplay = 8;

    struct Call {
        std::string operation;  // "showAd", "showBanner", "hideBanner", "openUrl"
        int placement = 0;
        int banner = 0;
        std::string detail;  // the address opened
        bool operator==(const Call&) const = default;
    };

    static void showAd(int placement);
    static void showBanner(int placement, MyBannerViewEnum bannerView);
    static void hideBanner(MyBannerViewEnum bannerView);
    static void openRateApp();
    // Opens a web or mail address (see isOpenableAddress) in the platform's browser.
    static void openUrl(const std::string& address) { openAddress(address); }
    static void sendFeedbackEmail(const std::string& supportEmail);
    static bool areAdsRemoved();
    static bool isBannerShown(MyBannerViewEnum bannerView);
    // Escapes text for a mail link: every byte but letters, digits and -_.~ as %XX, so a
    // blank is %20, never "+".
    static std::string MyEscapeURL(const std::string& text);

    // Whether an address may be handed to the opener: http://, https:// or mailto:, with no
    // blanks or control characters.
    static bool isOpenableAddress(const std::string& address);
    // What opens addresses. The default starts "xdg-open" with the address as its only
    // argument; headless engines only record. Tests put their own here.
    using Opener = std::function<void(const std::string& address)>;
    static void setOpener(Opener opener);

    static const std::vector<Call>& calls();
    static void clearCalls();

private:
    static void openAddress(const std::string& address);
};
