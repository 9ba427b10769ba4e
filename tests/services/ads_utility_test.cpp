// The ad stand-in: what it records, what it refuses to open, and the feedback mail link.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "services/ads_utility.h"
#include "support/harness.h"

namespace {

struct AdsFixture : ::testing::Test {
    testing_support::Harness h;
    std::vector<std::string> opened;
    void SetUp() override {
        AdsUtility::clearCalls();
        AdsUtility::setOpener([this](const std::string& a) { opened.push_back(a); });
    }
    void TearDown() override { AdsUtility::setOpener(nullptr); }
};

}  // namespace

TEST_F(AdsFixture, RecordsAdsAndBannersUnlessRemoved) {
    AdsUtility::showAd(AdsUtility::kPlacementPause);
    AdsUtility::showBanner(AdsUtility::kPlacementGameplay, MyBannerViewEnum::Standard);
    EXPECT_TRUE(AdsUtility::isBannerShown(MyBannerViewEnum::Standard));
    EXPECT_FALSE(AdsUtility::isBannerShown(MyBannerViewEnum::Large));
    AdsUtility::hideBanner(MyBannerViewEnum::Standard);
    EXPECT_FALSE(AdsUtility::isBannerShown(MyBannerViewEnum::Standard));
    ASSERT_EQ(AdsUtility::calls().size(), 3u);
    EXPECT_EQ(AdsUtility::calls()[0], (AdsUtility::Call{"showAd", 6, 0, ""}));

    eng::prefs().setInt("RemoveAds", 1);
    AdsUtility::clearCalls();
    AdsUtility::showAd(AdsUtility::kPlacementSuccess);
    AdsUtility::showBanner(AdsUtility::kPlacementSuccess, MyBannerViewEnum::Large);
    EXPECT_TRUE(AdsUtility::calls().empty());
    EXPECT_FALSE(AdsUtility::isBannerShown(MyBannerViewEnum::Large));
}

TEST_F(AdsFixture, FeedbackMailEscapesBlanksAsPercent20) {
    AdsUtility::sendFeedbackEmail("help@example.com");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0],
              "mailto:help@example.com?subject=Issues%20With%3A%20Six%20Kitchens%20Platform%3A%20Linux"
              "&body=Please%20Type%20Your%20Feedback%20Below");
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
    AdsUtility::sendFeedbackEmail("bad address; rm -rf /");
    EXPECT_TRUE(opened.empty());
    AdsUtility::openRateApp();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("https://play.google.com/store/apps/details?id=", 0), 0u);
}
