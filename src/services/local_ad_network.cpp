/*
 * Plays the part of an ad service with house ads: full-screen videos and interstitials, banners,
 * toasts and an exit dialog. Requests for full-screen ads go into a queue; openNext() shows one at
 * a time, and the finish, skip and close methods hide it, fire its events and open the next. A
 * serial number goes up with each screen, so a timing routine left from an earlier screen can tell
 * that it is out of date and stop. Panels are found by name and reused, so each opening must reset
 * whatever the last one changed.
 */
#include "services/local_ad_network.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/log.h"
#include "services/service_overlay.h"
#include "services/service_text.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
namespace ui = service_ui;
using service_text::tr;

const Color kInk = Color::rgb(40, 30, 24);
const Color kGold = Color::rgb(255, 209, 102);

// The house ads: the game tells the player about itself.
struct HouseAd {
    const char* sprite;
    const char* headline;
    const char* body;
};
constexpr HouseAd kHouseAds[] = {
    {"ad_burger", "Faster stoves, more coins", "Upgrade your stoves in the kitchen window to cook in half the time."},
    {"ad_chef", "Keep the combo going", "Serve customers one after another without a pause for combo coins."},
    {"ad_cake", "Six restaurants to run", "Win levels, collect keys and open a new restaurant."},
    {"ad_coffee", "Boosts save the day", "No burning, instant cooking, no angry customers, double coins."},
};

// The serial wraps around the list: 5 % 4 = 1 picks "ad_chef". Adding an ad to the list needs no
// change here.
const HouseAd& houseAd(int serial) { return kHouseAds[static_cast<size_t>(serial) % std::size(kHouseAds)]; }

constexpr Vec2 kStandardBanner{480, 75};
constexpr Vec2 kLargeBanner{480, 150};

// These are node names as well: showBanner(), hideBanner() and isBannerShown() find a strip by
// them, so they must stay distinct and the same in all three.
std::string bannerName(AdNetwork::BannerView v) {
    switch (v) {
        case AdNetwork::BannerView::RightBig: return "LargeBanner";
        case AdNetwork::BannerView::LeftBig: return "SecondLargeBanner";
        case AdNetwork::BannerView::Configured: return "StandardBanner";
    }
    return "Banner";
}

// Null at any step, whether panel, path or component, gives null, so the routines can update a
// label without checking each part.
eng::Text* textAt(GameObject* panel, std::string_view path) {
    if (!panel) return nullptr;
    auto* g = panel->findPath(path);
    return g ? g->getComponent<eng::Text>() : nullptr;
}

// Panels are built once and kept; their fixed words are written at each opening, so they
// follow a language chosen since.
void setText(GameObject& panel, std::string_view path, std::string_view english) {
    if (auto* t = textAt(&panel, path)) t->text = tr(english);
}

// Rounded up, so 4.2 seconds left reads as 5 and the count does not reach 0 while time remains.
std::string rewardIn(double seconds) {
    return service_text::format("Reward in {0} s", {std::to_string(static_cast<int>(std::ceil(seconds)))});
}

}  // namespace

LocalAdNetwork::Settings& LocalAdNetwork::settings() {
    static Settings s;
    return s;
}

void LocalAdNetwork::initialize(bool consent, std::function<void(bool ok)> ready) {
    consent_ = consent;
    ready_ = std::move(ready);
    initialized_ = true;
    // The local service is ready at once; the handler is used once and let go.
    auto done = std::move(ready_);
    ready_ = nullptr;
    if (done) done(true);
}

bool LocalAdNetwork::isInterstitialAvailable(int placement) const { return loadedInterstitials_.count(placement) != 0; }
bool LocalAdNetwork::isRewardedVideoAvailable(int placement) const { return loadedRewarded_.count(placement) != 0; }

// Loads before the service has started come to nothing, as with a real service.
void LocalAdNetwork::loadInterstitial(int placement) {
    // A set holds the placements, so loading one twice still gives a single showing. With fill off
    // nothing is loaded, and a later showInterstitial() reports failure.
    if (settings().fill && initialized_) loadedInterstitials_.insert(placement);
}
void LocalAdNetwork::loadRewardedVideo(int placement) {
    if (settings().fill && initialized_) loadedRewarded_.insert(placement);
}

void LocalAdNetwork::showInterstitial(int placement) {
    // Showing uses up the load, so the same placement must be loaded again before its next
    // interstitial. The failure event fires inside this call, not later.
    if (loadedInterstitials_.erase(placement) == 0) {
        fire(Event::InterstitialFailedToShow, placement);
        return;
    }
    queue_.push_back({false, placement});
    openNext();
}

void LocalAdNetwork::showRewardedVideo(int placement) {
    // House videos are made on the spot: once loaded, a placement always has one ready.
    queue_.push_back({true, placement});
    openNext();
}

void LocalAdNetwork::setHandler(Event event, Handler handler) {
    // An empty handler removes the entry, so fire() does not meet an empty function, which would
    // throw when called.
    if (handler)
        handlers_[event] = std::move(handler);
    else
        handlers_.erase(event);
}
void LocalAdNetwork::clearHandler(Event event) { handlers_.erase(event); }

void LocalAdNetwork::fire(Event e, int placement) {
    auto it = handlers_.find(e);
    if (it == handlers_.end()) return;
    auto h = it->second;  // a handler may replace itself while it runs
    h(placement);
}

std::string LocalAdNetwork::showing() const {
    if (!open_ || !panel_) return "";
    return current_.video ? "video" : "interstitial";
}

void LocalAdNetwork::openNext() {
    // The panel went with an earlier engine: what it showed is over.
    if (open_ && !panel_) {
        open_ = false;
        queue_.clear();
        return;
    }
    // With a screen already open the request stays queued; closing that screen calls openNext()
    // again.
    if (open_ || queue_.empty()) return;
    current_ = queue_.front();
    queue_.pop_front();
    open_ = true;
    // Raised before the screen is built, because the choice of ad and the timing routine both use
    // the new number.
    ++serial_;
    if (current_.video)
        openVideo(current_.placement);
    else
        openInterstitial(current_.placement);
}

void LocalAdNetwork::closeScreen() {
    // The layer is only hidden, since the next ad of the same kind reuses it. Dropping panel_ and
    // open_ also stops a running routine at its next check.
    if (panel_) panel_->setActive(false);
    panel_.reset();
    open_ = false;
}

// ---------------------------------------------------------------- the rewarded video

void LocalAdNetwork::openVideo(int placement) {
    auto& layer = ui::layer("RewardedVideo", true, "ad_backdrop");
    // The child's presence shows whether the layer has been built. Texts that change stay empty
    // here and are filled in below at each opening.
    if (!layer.find("Screen")) {
        auto& screen = ui::node(layer, "Screen", {0, -20}, {900, 500});
        ui::image(screen, "ad_screen");
        ui::image(ui::node(screen, "Picture", {0, -70}, {180, 180}), "ad_burger");
        ui::label(ui::node(screen, "Headline", {0, 60}, {820, 60}), "", 40, kGold);
        ui::label(ui::node(screen, "Body", {0, 130}, {800, 80}), "", 26);
        auto& badge = ui::node(screen, "Badge", {-386, -220}, {88, 28});
        ui::image(badge, "ad_badge");
        ui::label(ui::node(badge, "Text", {0, 0}, {88, 28}), "Ad", 20, kInk, false);
        auto& countdown = ui::node(layer, "Countdown", {-300, -305}, {520, 50});
        auto& t = ui::label(countdown, "", 30);
        t.hAlign = eng::HAlign::Left;
        ui::image(ui::node(layer, "BarBack", {0, 270}, {900, 24}), "bar_back");
        auto& fill = ui::image(ui::node(layer, "Bar", {0, 270}, {892, 18}), "bar_fill_gold");
        // The bar is drawn in part from fillAmount, so progress needs no change to its size.
        fill.fillMethod = eng::FillMethod::Horizontal;
        ui::button(layer, "Skip", {500, -305}, {200, 56}, "button_grey", "Skip", [this] { skipVideo(); });
        ui::label(ui::node(layer, "SkipNote", {0, 318}, {900, 36}), "", 22, Color{1, 1, 1, 0.7f});
    }
    const HouseAd& ad = houseAd(serial_);
    layer.findPath("Screen/Picture")->getComponent<eng::Image>()->sprite = ad.sprite;
    setText(layer, "Screen/Headline", ad.headline);
    setText(layer, "Screen/Body", ad.body);
    setText(layer, "Screen/Badge/Text", "Ad");
    setText(layer, "Skip/Label", "Skip");
    setText(layer, "SkipNote", "Skipping gives no reward.");
    // The last video left the bar part or wholly filled, so it starts from empty again.
    layer.find("Bar")->getComponent<eng::Image>()->fillAmount = 0;
    textAt(&layer, "Countdown")->text = rewardIn(settings().videoSeconds);
    layer.setActive(true);
    ui::bringToFront();
    panel_ = eng::Ref<GameObject>(&layer);
    eng::debugLog("LocalAds: rewarded video at placement " + std::to_string(placement));
    // Started last, because the routine gives up when open_ or panel_ is not set.
    ui::host().startRoutine(runVideo(serial_));
}

eng::Routine LocalAdNetwork::runVideo(int serial) {
    // The minimum of 0.1 keeps the division below valid when the setting is zero or negative, and
    // such a video still runs one step.
    const double total = std::max(0.1, settings().videoSeconds);
    double elapsed = 0;
    while (elapsed < total) {
        // Unscaled time keeps the countdown going while the game's own time is slowed or stopped.
        co_await eng::waitUnscaled(0.1);
        if (serial != serial_ || !open_ || !panel_) co_return;  // skipped or replaced
        elapsed += 0.1;
        const double left = std::max(0.0, total - elapsed);
        // The tiny subtraction absorbs rounding from the repeated 0.1 steps. Without it, a
        // remainder a hair above 4 would round up and show 5.
        if (auto* t = textAt(panel_.get(), "Countdown"))
            t->text = left > 0 ? rewardIn(left - 1e-9) : tr("Reward earned!");
        if (auto* bar = panel_->find("Bar")) bar->getComponent<eng::Image>()->fillAmount = static_cast<float>(std::min(1.0, elapsed / total));
    }
    finishVideo();
}

void LocalAdNetwork::finishVideo() {
    // Ignores a call when no video is open, so a video already skipped cannot give a reward.
    if (!open_ || !current_.video) return;
    // Copied because a handler may open another ad, which overwrites current_.
    const int placement = current_.placement;
    // The screen closes before the events fire, so an ad requested by a handler can open at once.
    // The openNext() at the end then finds it open and leaves it alone.
    closeScreen();
    // As on a phone: completed first, then closed.
    fire(Event::RewardedCompleted, placement);
    fire(Event::RewardedClosed, placement);
    openNext();
}

void LocalAdNetwork::skipVideo() {
    if (!open_ || !current_.video) return;
    const int placement = current_.placement;
    closeScreen();
    // Closed without completed is how a handler learns that no reward is due.
    fire(Event::RewardedClosed, placement);
    openNext();
}

// ---------------------------------------------------------------- interstitials

void LocalAdNetwork::openInterstitial(int placement) {
    auto& layer = ui::layer("Interstitial", true, "ad_backdrop");
    if (!layer.find("Card")) {
        auto& card = ui::node(layer, "Card", {0, 0}, {720, 440});
        ui::image(card, "ad_card");
        auto& badge = ui::node(card, "Badge", {-306, -190}, {88, 28});
        ui::image(badge, "ad_badge");
        ui::label(ui::node(badge, "Text", {0, 0}, {88, 28}), "Ad", 20, kInk, false);
        ui::image(ui::node(card, "Picture", {0, -70}, {160, 160}), "ad_burger");
        ui::label(ui::node(card, "Headline", {0, 50}, {660, 56}), "", 38, Color::rgb(193, 18, 31), false);
        ui::label(ui::node(card, "Body", {0, 120}, {640, 80}), "", 26, kInk, false);
        ui::label(ui::node(card, "Wait", {250, -180}, {220, 40}), "", 22, kInk, false);
        auto& close = ui::button(card, "Close", {320, -180}, {56, 56}, "ad_close", "", [this] { closeInterstitial(); });
        close.setActive(false);
    }
    // Shifted by one from the video's choice: at serial 5 a video shows "ad_chef" and an
    // interstitial "ad_cake".
    const HouseAd& ad = houseAd(serial_ + 1);
    layer.findPath("Card/Picture")->getComponent<eng::Image>()->sprite = ad.sprite;
    setText(layer, "Card/Headline", ad.headline);
    setText(layer, "Card/Body", ad.body);
    setText(layer, "Card/Badge/Text", "Ad");
    // A previous showing ended with this button visible, so it is hidden again until the delay has
    // passed.
    layer.findPath("Card/Close")->setActive(false);
    textAt(&layer, "Card/Wait")->text = "";
    layer.setActive(true);
    ui::bringToFront();
    panel_ = eng::Ref<GameObject>(&layer);
    eng::debugLog("LocalAds: interstitial at placement " + std::to_string(placement));
    ui::host().startRoutine(runCloseDelay(serial_));
}

// Counts down in steps of up to half a second, then reveals the close button. A delay of 0.7 shows
// "Close in 1", waits 0.5, shows it again for the remaining 0.2, and ends with left at -0.3. A
// zero or negative delay skips the loop and reveals the button at once.
eng::Routine LocalAdNetwork::runCloseDelay(int serial) {
    double left = std::max(0.0, settings().closeDelaySeconds);
    while (left > 0) {
        if (serial != serial_ || !open_ || !panel_) co_return;
        if (auto* t = textAt(panel_.get(), "Card/Wait")) t->text = service_text::format("Close in {0}", {std::to_string(static_cast<int>(std::ceil(left)))});
        co_await eng::waitUnscaled(std::min(left, 0.5));
        left -= 0.5;
    }
    // Checked again after the last wait, since the screen may have changed during it; otherwise an
    // old routine could reveal the button of a newer ad early.
    if (serial != serial_ || !open_ || !panel_) co_return;
    if (auto* t = textAt(panel_.get(), "Card/Wait")) t->text = "";
    if (auto* c = panel_->findPath("Card/Close")) c->setActive(true);
}

void LocalAdNetwork::closeInterstitial() {
    // The counterpart of the check in finishVideo(): a call while a video is open, or nothing is,
    // has no effect.
    if (!open_ || current_.video) return;
    const int placement = current_.placement;
    closeScreen();
    fire(Event::InterstitialClosed, placement);
    openNext();
}

// ---------------------------------------------------------------- banners, messages, exit

void LocalAdNetwork::createBannerViews() {
    views_ = {BannerView::RightBig, BannerView::LeftBig, BannerView::Configured};
}

void LocalAdNetwork::showBanner(BannerView view, int placement) {
    if (!hasBannerView(view)) return;
    auto& layer = ui::layer("Banners", false, "");
    const std::string name = bannerName(view);
    GameObject* strip = layer.find(name);
    const Vec2 size = view == BannerView::Configured ? kStandardBanner : kLargeBanner;
    if (!strip) {
        // Positions are centres and y grows downwards, so half the height up from the bottom edge
        // sets the strip flush with it: 37.5 for the standard banner, 75 for a large one.
        auto& s = ui::node(layer, name, {0, eng::kDesignHeight / 2 - size.y / 2}, size);
        ui::image(s, "ad_banner", true);  // a banner takes its own taps, as on a phone
        // Wide enough for the longest word for "ad" among the languages.
        auto& badge = ui::node(s, "Badge", {-size.x / 2 + 40, -size.y / 2 + 16}, {68, 22});
        ui::image(badge, "ad_badge");
        ui::label(ui::node(badge, "Text", {0, 0}, {68, 22}), "Ad", 16, kInk, false);
        // Leaves room for the badge. At width 480 the badge ends at -166 and this text runs from
        // -152 to 220, 20 short of the right edge.
        ui::label(ui::node(s, "Text", {34, 0}, {size.x - 108, size.y - 10}), "",
                  view == BannerView::Configured ? 20.f : 26.f, kGold);
        strip = &s;
    }
    setText(*strip, "Badge/Text", "Ad");
    setText(*strip, "Text", view == BannerView::Configured ? "Six Kitchens: upgrade your kitchen!"
                                                           : "Six Kitchens\nsix restaurants, two hundred levels");
    strip->setActive(true);
    // Showing a visible banner again just replaces its placement; the strip is reused.
    shownBanners_[view] = placement;
    ui::bringToFront();
}

void LocalAdNetwork::hideBanner(BannerView view) {
    // The record goes first, so isBannerShown() is false even when no strip was ever built.
    shownBanners_.erase(view);
    auto& layer = ui::layer("Banners", false, "");
    if (auto* s = layer.find(bannerName(view))) s->setActive(false);
}

bool LocalAdNetwork::isBannerShown(BannerView view) const {
    // The map alone is not enough: the strip must also exist and be active, along with all its
    // parents.
    if (!shownBanners_.count(view) || !eng::Engine::exists()) return false;
    // A banner of an earlier engine is gone with it.
    auto* r = eng::world().persistentScene().find(service_ui::kRootName);
    auto* s = r ? r->findPath("Banners/" + bannerName(view)) : nullptr;
    return s && s->activeInHierarchy();
}

void LocalAdNetwork::showToast(const std::string& text) { ui::toast(tr(text), 2.5); }

void LocalAdNetwork::showExitDialog() {
    auto& layer = ui::layer("ExitDialog", true);
    if (!layer.find("Panel")) {
        auto& p = ui::node(layer, "Panel", {0, 0}, {520, 300});
        ui::image(p, "panel");
        ui::label(ui::node(p, "Text", {0, -60}, {460, 80}), "", 36, kInk, false);
        ui::button(p, "Yes", {-120, 80}, {200, 64}, "button_red", "Quit", [] { eng::engine().quit(); });
        // The layer is looked up when the button is pressed, so the button holds no reference to
        // it and does nothing if it is gone.
        ui::button(p, "No", {120, 80}, {200, 64}, "button_green", "Stay", [] {
            if (auto* r = eng::world().persistentScene().find(service_ui::kRootName))
                if (auto* l = r->find("ExitDialog")) l->setActive(false);
        });
    }
    // Words are set again on each call, so calling this while the dialog is open merely refreshes
    // it.
    setText(layer, "Panel/Text", "Quit Six Kitchens?");
    setText(layer, "Panel/Yes/Label", "Quit");
    setText(layer, "Panel/No/Label", "Stay");
    layer.setActive(true);
    ui::bringToFront();
}
