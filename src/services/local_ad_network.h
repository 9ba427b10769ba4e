#pragma once
// The ad service that runs on this machine: house ads shown by the game itself. An
// interstitial is a full-screen card whose close button appears after a short delay; a
// rewarded video is a panel with a visible countdown and a skip button, ending in completed
// (the countdown ran out) or skipped; banners are strips along the bottom edge. Requests that
// arrive while a panel is up wait their turn, in order. Nothing reaches a network.
#include <deque>
#include <map>
#include <set>

#include "platform/object.h"
#include "services/ad_network.h"

class LocalAdNetwork final : public AdNetwork {
public:
    struct Settings {
        double videoSeconds = 5;     // the rewarded video's countdown
        double closeDelaySeconds = 2;  // before an interstitial can be closed
        bool fill = true;            // false: every load fails, as with no ad to show
    };
    static Settings& settings();

    void initialize(bool consent, std::function<void(bool ok)> ready) override;
    bool isInitialized() const override { return initialized_; }
    bool isInterstitialAvailable(int placement) const override;
    void showInterstitial(int placement) override;
    void loadInterstitial(int placement) override;
    bool isRewardedVideoAvailable(int placement) const override;
    void showRewardedVideo(int placement) override;
    void loadRewardedVideo(int placement) override;
    void createBannerViews() override;
    bool hasBannerView(BannerView view) const override { return views_.count(view) != 0; }
    void showBanner(BannerView view, int placement) override;
    void hideBanner(BannerView view) override;
    bool isBannerShown(BannerView view) const override;
    void setHandler(Event event, Handler handler) override;
    void clearHandler(Event event) override;
    int handlerCount() const override { return static_cast<int>(handlers_.size()); }
    void showToast(const std::string& text) override;
    void showExitDialog() override;

    bool consent() const { return consent_; }
    // What is on screen: "video", "interstitial" or "" (tests and probes).
    std::string showing() const;
    int queued() const { return static_cast<int>(queue_.size()); }
    // Ends the video on screen as the player would: by its countdown running out, or the skip.
    void finishVideo();
    void skipVideo();
    void closeInterstitial();

private:
    struct Screen {
        bool video = false;
        int placement = 0;
    };
    void fire(Event e, int placement);
    void openNext();
    void openVideo(int placement);
    void openInterstitial(int placement);
    void closeScreen();
    eng::Routine runVideo(int serial);
    eng::Routine runCloseDelay(int serial);

    bool initialized_ = false;
    bool consent_ = false;
    std::function<void(bool)> ready_;
    std::set<int> loadedInterstitials_;
    std::set<int> loadedRewarded_;
    std::map<Event, Handler> handlers_;
    std::set<BannerView> views_;
    std::map<BannerView, int> shownBanners_;  // view -> placement
    std::deque<Screen> queue_;
    Screen current_;
    bool open_ = false;
    int serial_ = 0;  // which screen a running countdown belongs to
    eng::Ref<eng::GameObject> panel_;
};
