#pragma once
// The ad mediation service as the game's wrapper uses it. A phone build puts the mediation
// SDK behind this interface; LocalAdNetwork is the one that runs here.
#include <functional>
#include <string>

class AdNetwork {
public:
    enum class Event { RewardedClosed, RewardedCompleted, InterstitialClosed, InterstitialFailedToLoad,
                       InterstitialFailedToShow };
    enum class BannerView { RightBig, LeftBig, Configured };
    // Handlers get the placement number. One handler per event: setting one replaces the last,
    // so handlers never pile up however often they are set.
    using Handler = std::function<void(int placement)>;

    virtual ~AdNetwork() = default;

    // Starts the service; `ready` runs once it reports success or failure. A second call
    // replaces the pending `ready` and starts nothing new.
    virtual void initialize(bool consent, std::function<void(bool ok)> ready) = 0;
    virtual bool isInitialized() const = 0;

    virtual bool isInterstitialAvailable(int placement) const = 0;
    virtual void showInterstitial(int placement) = 0;
    virtual void loadInterstitial(int placement) = 0;
    virtual bool isRewardedVideoAvailable(int placement) const = 0;
    virtual void showRewardedVideo(int placement) = 0;
    virtual void loadRewardedVideo(int placement) = 0;

    virtual void createBannerViews() = 0;
    virtual bool hasBannerView(BannerView view) const = 0;
    virtual void showBanner(BannerView view, int placement) = 0;
    virtual void hideBanner(BannerView view) = 0;
    virtual bool isBannerShown(BannerView view) const = 0;

    virtual void setHandler(Event event, Handler handler) = 0;
    virtual void clearHandler(Event event) = 0;
    // How many handlers are set now (at most one per event).
    virtual int handlerCount() const = 0;

    // The platform's short message and its exit dialog.
    virtual void showToast(const std::string& text) = 0;
    virtual void showExitDialog() = 0;
};
