/*
 * Sends events through CustomAnalytics and reads back what came out: records in ServiceLog, trace
 * lines, and the log file in the data folder. An event can take two routes. The analytics route is
 * open only while the stored ConsentValue is 2, which is looked up again for each event. The
 * social route ignores consent and depends only on setSocialInitialized. Both the consent value
 * and the social switch are static state, so a test has to set what it relies on before it sends
 * anything.
 */
#include <gtest/gtest.h>

#include "core/economy_fixture.h"
#include "platform/files.h"
#include "services/custom_analytics.h"
#include "services/service_log.h"

using econ_test::ServicesFixture;

namespace {
// Compared with the trace as it stands, so its spelling has to match the logged text.
constexpr const char* kNoConsent = "Analytics: Cant LogEvent: Consent is Not Given...";
using AnalyticsFixture = ServicesFixture;
}  // namespace

TEST_F(AnalyticsFixture, OnlyAnAcceptedConsentReachesTheAnalyticsService) {
    struct Case {
        int stored;  // -1: never asked
        bool sent;
    };
    const Case cases[] = {{-1, false}, {0, false}, {1, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The value lives in a static as well as in the preferences. Both are reset, or a case
        // could pass on what the case before it left behind.
        CustomAnalytics::ConsentValue = -1;
        eng::prefs().deleteKey("ConsentValue");
        if (c.stored >= 0) eng::prefs().setInt("ConsentValue", c.stored);
        ServiceLog::clear();
        logLines.clear();

        CustomAnalytics::logDesignEvent("Shop_Opened");
        EXPECT_EQ(analytics("Shop_Opened").size(), c.sent ? 1u : 0u);
        // Each event leaves one of two traces: the refusal when it is held back, or its own name
        // when it is sent.
        EXPECT_EQ(logged(kNoConsent), !c.sent);
        EXPECT_EQ(logged("Analytics: Shop_Opened"), c.sent);
    }
}

// Consent goes 0, 2, 1 and only "b" gets through. Event "a" is dropped, not kept for later: it is
// still missing after consent arrives.
TEST_F(AnalyticsFixture, ConsentCountsFromTheNextEventAndAWithdrawalStopsEvents) {
    eng::prefs().setInt("ConsentValue", 0);
    CustomAnalytics::logDesignEvent("a");
    eng::prefs().setInt("ConsentValue", 2);
    CustomAnalytics::logDesignEvent("b");
    eng::prefs().setInt("ConsentValue", 1);
    CustomAnalytics::logDesignEvent("c");
    CustomAnalytics::logLevelStarted("3", "0");
    EXPECT_TRUE(analytics("a").empty());
    EXPECT_EQ(analytics("b").size(), 1u);
    EXPECT_TRUE(analytics("c").empty()) << "a withdrawn consent stops events from then on";
    EXPECT_TRUE(analytics("level_started_3_0").empty());
    // The static mirrors the stored value as of the last event.
    EXPECT_EQ(CustomAnalytics::ConsentValue, 1);
}

TEST_F(AnalyticsFixture, AnUpgradeIsReportedUnderItsOwnNamesWithTheItemAsParameter) {
    giveConsent();
    CustomAnalytics::setSocialInitialized(true);
    CustomAnalytics::upgrade_item("SteakStoveUpgrade", "Upgrade:1,TableNo:0");
    // The two services use differently spelled event names, and each is matched letter by letter.
    // Analytics takes the item's name as the parameter key, while the social event puts it under
    // the fixed key "name".
    auto sent = analytics("item_updrade");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["params"]["SteakStoveUpgrade"], "Upgrade:1,TableNo:0");
    auto social = ServiceLog::find("social", "logAppEvent");
    ASSERT_EQ(social.size(), 1u);
    EXPECT_EQ(social[0]["event"], "item_upgrade");
    EXPECT_EQ(social[0]["value"], 1.0);
    EXPECT_EQ(social[0]["params"]["name"], "SteakStoveUpgrade");
    EXPECT_EQ(social[0]["params"]["details"], "Upgrade:1,TableNo:0");
    CustomAnalytics::setSocialInitialized(false);
}

TEST_F(AnalyticsFixture, SocialTwinIsSentWhateverTheConsentOnceInitialised) {
    eng::prefs().setInt("ConsentValue", 1);
    CustomAnalytics::logDesignEvent("x");
    EXPECT_TRUE(ServiceLog::find("social", "logAppEvent").empty()) << "not initialised yet";

    CustomAnalytics::setSocialInitialized(true);
    CustomAnalytics::logDesignEvent("x");
    CustomAnalytics::spent_virtual_currency("coins", 400);
    auto social = ServiceLog::find("social", "logAppEvent");
    // Two, not three: the "x" sent before initialisation is lost and does not turn up afterwards.
    // A plain event has the value 1, while a currency event carries its amount, here 400.
    ASSERT_EQ(social.size(), 2u);
    EXPECT_EQ(social[0]["event"], "x");
    EXPECT_EQ(social[0]["value"], 1.0);
    EXPECT_EQ(social[1]["value"], 400.0);
    EXPECT_EQ(social[1]["params"]["mygame_purchased_item"], "coins");
    EXPECT_TRUE(analytics("x").empty());
}

TEST_F(AnalyticsFixture, CurrencyEventsCarryTheAmountUnderTheCurrencyName) {
    giveConsent();
    CustomAnalytics::spent_virtual_currency("coins", 400);
    CustomAnalytics::earn_virtual_currency("gems", 12);
    auto spent = analytics("spend_virtual_currency");
    auto earned = analytics("earn_virtual_currency");
    ASSERT_EQ(spent.size(), 1u);
    ASSERT_EQ(earned.size(), 1u);
    // Compares the whole parameter object, so an extra key fails as well as a wrong amount.
    EXPECT_EQ(spent[0]["params"], (eng::Json{{"coins", 400}}));
    EXPECT_EQ(earned[0]["params"], (eng::Json{{"gems", 12}}));
}

// The border lies between 50 and 51. Level 50 becomes part of the event name, level_started_50_2,
// while level 51 goes out as plain level_started with "51_0" in the Level parameter. The trace
// line has the same form for both.
TEST_F(AnalyticsFixture, LevelEventsNameSmallLevelsAndParameteriseLargeOnes) {
    giveConsent();
    CustomAnalytics::logLevelStarted("50", "2");
    CustomAnalytics::logLevelStarted("51", "0");
    CustomAnalytics::logLevelCompleted("7", "1");
    EXPECT_EQ(analytics("level_started_50_2").size(), 1u);
    auto large = analytics("level_started");
    // Just one, so the lookup matches whole names: level_started_50_2 is not counted here.
    ASSERT_EQ(large.size(), 1u);
    EXPECT_EQ(large[0]["params"]["Level"], "51_0");
    EXPECT_EQ(analytics("level_completed_7_1").size(), 1u);
    EXPECT_TRUE(logged("Analytics: logLevelStarted:50:2"));
    EXPECT_TRUE(logged("Analytics: logLevelStarted:51:0"));
    EXPECT_TRUE(logged("Analytics: logLevelCompleted:7:1"));
}

// Consent is given, so it is the level text alone that stops the analytics event. The failure is
// traced and must not keep the social event from going out.
TEST_F(AnalyticsFixture, ALevelThatIsNotANumberIsTracedAndOnlyTheSocialEventGoes) {
    giveConsent();
    CustomAnalytics::setSocialInitialized(true);
    CustomAnalytics::logLevelFailed("bonus_level_", "0");
    EXPECT_TRUE(ServiceLog::find("analytics", "logEvent").empty());
    EXPECT_TRUE(logged("Analytics: Error in Analytics: "));
    auto social = ServiceLog::find("social", "logAppEvent");
    ASSERT_EQ(social.size(), 1u);
    EXPECT_EQ(social[0]["event"], "level_failed");
    EXPECT_EQ(social[0]["params"]["level"], "bonus_level_");
    EXPECT_EQ(social[0]["params"]["level_no"], "0");
}

TEST_F(AnalyticsFixture, EveryRecordedCallIsAlsoALineOfTheDataFolderFile) {
    giveConsent();
    CustomAnalytics::logDesignEvent("one");
    // The byte 0xff never occurs in valid UTF-8, so a strict JSON writer would fail on it.
    CustomAnalytics::logDesignEvent("two \xff");  // not UTF-8: still one line, never a throw
    const std::string text = eng::files::readText(eng::files::dataPath(ServiceLog::kFileName));
    std::vector<eng::Json> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // Has to stop the test: with no newline found, end + 1 would wrap round to 0 and the loop
        // would start over without end.
        ASSERT_NE(end, std::string::npos) << "each record ends its line";
        auto j = eng::json::parse(std::string_view(text).substr(start, end - start));
        ASSERT_TRUE(j);
        lines.push_back(*j);
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["service"], "analytics");
    EXPECT_EQ(lines[0]["event"], "one");
    // The list in memory and the file must agree on the number of records.
    EXPECT_EQ(ServiceLog::events().size(), 2u);
}
