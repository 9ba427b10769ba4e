// The ad stand-in: what it records, what it refuses to open, and the feedback mail link.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "core/game_constants.h"
#include "services/ads_utility.h"
#include "services/local_ad_network.h"
#include "services/service_overlay.h"
#include "support/harness.h"

namespace {

using GC = GameConstants;

// The ad wrapper, the network settings and the requester tag are static and outlive a test, so the
// fixture resets them before and after each one. The settings are copied when the fixture is
// constructed, before SetUp changes them.
struct AdsFixture : ::testing::Test {
    testing_support::Harness h;
    std::vector<std::string> opened;
    LocalAdNetwork::Settings saved = LocalAdNetwork::settings();
    void SetUp() override {
        AdsUtility::resetForTests();
        // The waits in the tests are built on these two times: 1.2 s covers a whole video, and 0.7
        // s covers the delay before an interstitial can be closed.
        LocalAdNetwork::settings().videoSeconds = 1;
        LocalAdNetwork::settings().closeDelaySeconds = 0.5;
        // Addresses are collected here instead of being opened. The lambda holds the fixture's own
        // pointer, so TearDown has to remove it before the fixture goes away.
        AdsUtility::setOpener([this](const std::string& a) { opened.push_back(a); });
        GC::checkForWatchVideo = std::string(GC::checkForRewardedVideo);
    }
    void TearDown() override {
        AdsUtility::setOpener(nullptr);
        AdsUtility::resetForTests();
        LocalAdNetwork::settings() = saved;
        GC::checkForWatchVideo = std::string(GC::checkForRewardedVideo);
    }
    // An unchecked cast: it holds only while the wrapper's network is the local one.
    LocalAdNetwork& local() { return static_cast<LocalAdNetwork&>(AdsUtility::network()); }
    void start() { AdsUtility::initializeMediation(true); }
    // Counts the recorded calls that match both the operation and the placement, since the last
    // reset or clearCalls.
    int count(const std::string& op, int placement) {
        int n = 0;
        for (auto& c : AdsUtility::calls())
            if (c.operation == op && c.placement == placement) ++n;
        return n;
    }
};

// A screen that pays for videos while the requester tag names it, as the game's screens do.
class Payee : public eng::Component, public RewardedVideoListener {
    ENG_COMPONENT(Payee)
public:
    std::string tag;
    int paid = 0;
    // Pays only if the tag names this screen at the moment of the callback. A later request by
    // another screen overwrites the tag, so the wrapper has to put the asker's own tag back before
    // it calls, or the first asker goes unpaid.
    void RewardedVideoComplete() override {
        if (GC::checkForWatchVideo == tag) ++paid;
    }
};

// The scene owns the component, and the reference is good only until its object is destroyed.
Payee& payee(eng::Scene& scene, const std::string& name, std::string_view tag) {
    auto& p = scene.createRoot(name).addComponent<Payee>();
    p.tag = std::string(tag);
    return p;
}

// Asks for a video as a screen does: its tag first, then itself as the listener.
void ask(Payee& p) {
    GC::checkForWatchVideo = p.tag;
    AdsUtility::showRewardedVideo(&p);
}

}  // namespace

TEST_F(AdsFixture, AWatchedVideoPaysItsAskerOnceAndASkippedOneNothing) {
    start();
    auto& shop = payee(h.scene(), "Shop", GC::shopCheck);
    ask(shop);
    EXPECT_EQ(local().showing(), "video");
    auto* countdown = h.engine->world.find("ServiceOverlay/RewardedVideo/Countdown");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->getComponent<eng::Text>()->text, "Reward in 1 s");
    h.run(0.5);
    EXPECT_EQ(shop.paid, 0);
    h.run(0.7);
    EXPECT_EQ(shop.paid, 1);
    EXPECT_EQ(local().showing(), "");
    EXPECT_FALSE(h.engine->world.find("ServiceOverlay/RewardedVideo")->activeSelf());
    // Time well past the end of the video, to show that the reward is not paid a second time.
    h.run(2);
    EXPECT_EQ(shop.paid, 1);

    ask(shop);
    ASSERT_TRUE(h.tap("ServiceOverlay/RewardedVideo/Skip"));
    h.run(2);
    EXPECT_EQ(shop.paid, 1);
    EXPECT_EQ(local().showing(), "");
    // A skipped video also has to leave the count of pending videos, not only a completed one.
    EXPECT_EQ(AdsUtility::videosOnTheWay(), 0);
}

// With the time scale at 0 scaled time stands still, so the countdown has to run on unscaled time
// to finish within the 1.2 s.
TEST_F(AdsFixture, TheVideoRunsBehindAFrozenLevel) {
    start();
    auto& results = payee(h.scene(), "Results", GC::gameCompleteCheck);
    eng::setTimeScale(0);
    ask(results);
    h.run(1.2);
    EXPECT_EQ(results.paid, 1);
    // The time scale is global, so it is put back for whatever runs next. The checks above are
    // EXPECTs, which do not leave the test early.
    eng::setTimeScale(1);
}

TEST_F(AdsFixture, TwoAskersAreEachPaidForTheirOwnVideo) {
    start();
    auto& results = payee(h.scene(), "Results", GC::gameCompleteCheck);
    auto& shop = payee(h.scene(), "Shop", GC::shopCheck);
    ask(results);
    // This sets the tag to the shop's while the results screen's video still plays. The results
    // screen must be paid all the same when its video ends, and the shop only after its own.
    ask(shop);  // before the first video has ended
    // The queue holds only the waiting request, not the video on screen.
    EXPECT_EQ(local().queued(), 1);
    h.run(1.2);
    EXPECT_EQ(results.paid, 1);
    EXPECT_EQ(shop.paid, 0);
    EXPECT_EQ(local().showing(), "video");  // the second video follows
    h.run(1.2);
    EXPECT_EQ(results.paid, 1);
    EXPECT_EQ(shop.paid, 1);
    // The last asker is the one remembered.
    EXPECT_EQ(AdsUtility::RewardedcallbackObj.get(), &shop);
}

TEST_F(AdsFixture, ACompletionWithNoListenerPaysNobodyAndLoadsNothing) {
    start();
    // Forgets the calls recorded so far, so that the counts below cover only what this test
    // triggers.
    AdsUtility::clearCalls();
    AdsUtility::internalRewardedComplete(AdsUtility::kPlacementReward);
    EXPECT_EQ(count("loadRewardedVideo", AdsUtility::kPlacementReward), 0);

    // A screen that is no listener asks: nobody is remembered, the video pays nobody.
    auto& plain = h.scene().createRoot("Plain").addComponent<eng::Image>();
    // An Image does not implement RewardedVideoListener, so the request plays a video but leaves
    // the callback handle empty.
    AdsUtility::showRewardedVideo(&plain);
    EXPECT_FALSE(AdsUtility::RewardedcallbackObj);
    h.run(1.2);
    EXPECT_EQ(count("loadRewardedVideo", AdsUtility::kPlacementReward), 1);  // only the reload on close
}

TEST_F(AdsFixture, AListenerDestroyedBeforeItsVideoEndsIsNotCalled) {
    start();
    auto& menu = payee(h.scene(), "Menu", GC::mainMenuCheck);
    ask(menu);
    // The listener goes while its video is still playing, so the wrapper has to notice at
    // completion time that its target no longer exists.
    eng::destroy(&menu.gameObject());
    h.run(1.2);  // would crash under the sanitizers if the listener were called
    EXPECT_EQ(local().showing(), "");
    // A scene load takes screens with it; the wrapper holds no handle that could dangle.
    auto& other = payee(h.scene(), "Other", GC::mainMenuCheck);
    ask(other);
    h.run(1.2);
    EXPECT_EQ(other.paid, 1);
}

TEST_F(AdsFixture, StartingTheServiceTwiceRegistersEachHandlerOnce) {
    start();
    start();  // consent accepted a second time
    auto& menu = payee(h.scene(), "Menu", GC::mainMenuCheck);
    ask(menu);
    ask(menu);
    // Five handlers after two starts: a second start that registered again would give ten, and
    // each video would then pay twice.
    EXPECT_EQ(AdsUtility::network().handlerCount(), 5);
    // The second request waits for the first video, so two videos of one second each fit into the
    // 3 s.
    h.run(3);
    EXPECT_EQ(menu.paid, 2);  // one payment a video, not one per registration
}

TEST_F(AdsFixture, NoVideoReadyTellsThePlayerAndRemembersNoListener) {
    // Set before the service starts, so no video is ready by the time the screen asks.
    LocalAdNetwork::settings().fill = false;
    start();
    auto& menu = payee(h.scene(), "Menu", GC::mainMenuCheck);
    ask(menu);
    EXPECT_EQ(local().showing(), "");
    EXPECT_FALSE(AdsUtility::RewardedcallbackObj);
    auto toasts = service_ui::toasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], AdsUtility::kNoVideoMessage);
    // The failed request itself asks for a load, so that a later request can find a video.
    EXPECT_EQ(count("loadRewardedVideo", AdsUtility::kPlacementReward), 1);
    h.run(3);
    EXPECT_TRUE(service_ui::toasts().empty());
    LocalAdNetwork::settings().fill = true;
}

TEST_F(AdsFixture, RemovedAdsSilenceInterstitialsAndBannersButNotRewardedVideos) {
    start();
    // The preference is written after the start, so the wrapper has to look it up on each show and
    // not just once at start. Rewarded videos ignore it.
    eng::prefs().setInt("RemoveAds", 1);
    AdsUtility::showAd(AdsUtility::kPlacementSuccess);
    AdsUtility::showBanner(AdsUtility::kPlacementSuccess, MyBannerViewEnum::Large);
    EXPECT_EQ(local().showing(), "");
    EXPECT_FALSE(AdsUtility::isBannerShown(MyBannerViewEnum::Large));
    auto& shop = payee(h.scene(), "Shop", GC::shopCheck);
    ask(shop);
    EXPECT_EQ(local().showing(), "video");
    h.run(1.2);
    EXPECT_EQ(shop.paid, 1);
}

TEST_F(AdsFixture, RemoveAdsStoresTheFlagAndHidesEveryBanner) {
    start();
    AdsUtility::showBanner(AdsUtility::kPlacementGameplay, MyBannerViewEnum::Standard);
    AdsUtility::showBanner(AdsUtility::kPlacementSuccess, MyBannerViewEnum::Large);
    // Both banners are already up, so it is not enough to block later ones: the call also has to
    // take down those on screen, in both views.
    AdsUtility::removeAds();
    EXPECT_EQ(eng::prefs().getInt("RemoveAds", 0), 1);
    EXPECT_TRUE(AdsUtility::areAdsRemoved());
    EXPECT_FALSE(AdsUtility::isBannerShown(MyBannerViewEnum::Standard));
    EXPECT_FALSE(AdsUtility::isBannerShown(MyBannerViewEnum::Large));
}

TEST_F(AdsFixture, AnInterstitialClosesOnlyAfterItsDelayAndIsLoadedAgain) {
    AdsUtility::showAd(AdsUtility::kPlacementPause);  // service not started: skipped
    EXPECT_EQ(local().showing(), "");
    start();
    AdsUtility::showAd(AdsUtility::kPlacementPause);
    EXPECT_EQ(local().showing(), "interstitial");
    // One and not two: the call made before the service started left no showAd record.
    EXPECT_EQ(count("showAd", AdsUtility::kPlacementPause), 1);
    auto* close = h.engine->world.find("ServiceOverlay/Interstitial/Card/Close");
    ASSERT_NE(close, nullptr);
    // The button exists from the start but stays hidden until the 0.5 s delay is over, and find
    // returns it even while it is inactive.
    EXPECT_FALSE(close->activeInHierarchy());
    // Shown again before a reload: nothing is shown, a load is asked for.
    AdsUtility::showAd(AdsUtility::kPlacementPause);
    // This load comes from the refused second show. Closing the ad adds another, which makes the
    // two counted below.
    EXPECT_EQ(count("loadAd", AdsUtility::kPlacementPause), 1);
    h.run(0.7);
    EXPECT_TRUE(close->activeInHierarchy());
    ASSERT_TRUE(h.tap("ServiceOverlay/Interstitial/Card/Close"));
    EXPECT_EQ(local().showing(), "");
    EXPECT_EQ(count("loadAd", AdsUtility::kPlacementPause), 2);  // the close handler reloads
    // The exit ad's placement was never loaded: asking for it only loads it.
    AdsUtility::showAd(AdsUtility::kPlacementDefault);
    EXPECT_EQ(local().showing(), "");
    EXPECT_EQ(count("loadAd", AdsUtility::kPlacementDefault), 1);
}

TEST_F(AdsFixture, BannersUseTheirOwnViewAndSize) {
    start();
    AdsUtility::showBanner(AdsUtility::kPlacementSuccess, MyBannerViewEnum::Large);
    AdsUtility::showBanner(AdsUtility::kPlacementGameplay, MyBannerViewEnum::Standard);
    EXPECT_TRUE(AdsUtility::isBannerShown(MyBannerViewEnum::Large));
    EXPECT_TRUE(AdsUtility::isBannerShown(MyBannerViewEnum::Standard));
    auto* large = h.engine->world.find("ServiceOverlay/Banners/LargeBanner");
    auto* standard = h.engine->world.find("ServiceOverlay/Banners/StandardBanner");
    ASSERT_TRUE(large && standard);
    EXPECT_GT(large->size.y, standard->size.y);
    // World y grows downwards, so the rectangle's top plus its height must equal the design
    // height.
    EXPECT_EQ(large->worldRect().y + large->worldRect().h, eng::kDesignHeight);  // along the bottom edge
    AdsUtility::hideBanner(MyBannerViewEnum::Standard);
    EXPECT_FALSE(AdsUtility::isBannerShown(MyBannerViewEnum::Standard));
    EXPECT_TRUE(AdsUtility::isBannerShown(MyBannerViewEnum::Large));
    // The value 3 belongs to neither of the two views. The standard banner was hidden just above,
    // so the check would notice if an unknown value fell back to it.
    AdsUtility::showBanner(AdsUtility::kPlacementGameplay, static_cast<MyBannerViewEnum>(3));
    EXPECT_FALSE(AdsUtility::isBannerShown(MyBannerViewEnum::Standard));
}

TEST_F(AdsFixture, FeedbackMailEscapesBlanksAsPercent20) {
    AdsUtility::sendFeedbackEmail("help@example.com");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0],
              "mailto:help@example.com?subject=Issues%20With%3A%20Six%20Kitchens%20Platform%3A%20Linux"
              "&body=Please%20Type%20Your%20Feedback%20Below");
    // In a mailto link a plus sign is a literal plus and not a blank, so form-style escaping would
    // show up in the subject line.
    EXPECT_EQ(opened[0].find('+'), std::string::npos);
}

TEST_F(AdsFixture, OpensOnlyWebAndMailAddresses) {
    struct Case {
        const char* address;
        bool opens;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=x", true},
        {"http://example.com", true},
        {"mailto:a@b.c?subject=x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"-https://example.com", false},
        {"", false},
    };
    for (auto& c : cases) EXPECT_EQ(AdsUtility::isOpenableAddress(c.address), c.opens) << c.address;
    // Blanks in the recipient are not escaped into something valid: the whole link is refused and
    // the opener is never called.
    AdsUtility::sendFeedbackEmail("bad address; rm -rf /");
    EXPECT_TRUE(opened.empty());
    AdsUtility::openRateApp();
    ASSERT_EQ(opened.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
    // app's id open.
    EXPECT_EQ(opened[0].rfind("https://play.google.com/store/apps/details?id=", 0), 0u);
}
