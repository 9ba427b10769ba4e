/*
 * Exercises the special-offer service through an opened menu scene, then looks at its list, its
 * JSON file, boost prices, markers and logs. OnOfferAppeared updates the list and writes the file,
 * while assigning OfferList changes memory alone, so tests choose by whether they need the file.
 * openMenu comes before Instance is used, and calling it again plays a later start with the same
 * service. Offer times are milliseconds counted from kNoonUtc.
 */
#include <gtest/gtest.h>

#include "frontend/menu_fixture.h"
#include "frontend/store_upgrade_offer.h"
#include "progression/boosts.h"
#include "services/live_ops.h"
#include "services/service_log.h"
#include "platform/files.h"
#include "services/m_offer_service.h"

using namespace menu_test;

namespace {

struct SpecialOffersTest : MenuFixture {
    // The id has to be built before product is moved from. endsIn is relative to noon: 60000
    // leaves a minute to run, and a negative value has already ended.
    SpecialOfferRecord offer(std::string product, float price, int64_t endsIn) {
        SpecialOfferRecord r;
        r.id = "id-" + product;
        r.product = std::move(product);
        r.priceFactor = price;
        r.finishedTime = kNoonUtc + endsIn;
        return r;
    }
};

TEST_F(SpecialOffersTest, AReportedOfferIsWrittenAndReadBack) {
    openMenu();
    auto* s = mOfferService::Instance();
    ASSERT_NE(s, nullptr);
    s->OnOfferAppeared(offer("NoBurnBoost", 0.5f, 60000));
    s->OnOfferAppeared(offer("SteakStoveUpgrade", 0.75f, 60000));
    const std::string text = eng::files::readText(eng::files::dataPath(std::string(mOfferService::kFileName)));
    EXPECT_NE(text.find("\"Items\""), std::string::npos);
    // With the list in memory emptied, the two records checked below can come from the file alone.
    s->OfferList.clear();
    auto& list = mOfferService::reloadFromFile();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].product, "NoBurnBoost");
    EXPECT_FLOAT_EQ(list[1].priceFactor, 0.75f);
    EXPECT_EQ(list[1].finishedTime, kNoonUtc + 60000);
}

TEST_F(SpecialOffersTest, AMissingFileLeavesTheListAndABrokenOneEmptiesItWithALogLine) {
    openMenu();
    auto* s = mOfferService::Instance();
    // Set directly rather than reported, so no file is written and the first reload has nothing to
    // read.
    s->OfferList = {offer("NoBurnBoost", 0.5f, 1000)};
    EXPECT_EQ(mOfferService::reloadFromFile().size(), 1u);
    eng::files::writeAtomic(mOfferService::writerPath(), "{ not json");
    EXPECT_TRUE(mOfferService::reloadFromFile().empty());
    EXPECT_TRUE(logged("does not parse"));
}

TEST_F(SpecialOffersTest, FactorsFromTheFileAreRangeChecked) {
    struct Case {
        const char* json;
        float price, count;
    };
    // A factor that is out of range or not a number becomes the neutral 1, and the record itself
    // stays. A price factor of 0.5 passes but 0, 1.5 and -1 do not; a count factor of 2 passes but
    // 0.5, 100 and -3 do not.
    const Case cases[] = {
        {R"({"priceFactor":0.5,"countFactor":2})", 0.5f, 2.f},
        {R"({"priceFactor":0,"countFactor":0.5})", 1.f, 1.f},
        {R"({"priceFactor":1.5,"countFactor":100})", 1.f, 1.f},
        {R"({"priceFactor":"cheap"})", 1.f, 1.f},
        {R"({"priceFactor":-1,"countFactor":-3})", 1.f, 1.f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto list = mOfferService::parseOffers(std::string(R"({"Items":[)") + c.json + "]}");
        ASSERT_EQ(list.size(), 1u);
        EXPECT_FLOAT_EQ(list[0].priceFactor, c.price);
        EXPECT_FLOAT_EQ(list[0].countFactor, c.count);
    }
}

TEST_F(SpecialOffersTest, MenuMarkersLightForRunningBoostAndPackOffersOnly) {
    struct Case {
        const char* product;
        int64_t endsIn;
        bool lit;
    };
    // Still running is not enough: the SteakStoveUpgrade offer has a minute left, yet an upgrade
    // offer does not light the marker.
    for (Case c : {Case{"DoubleCoinsBoost", 60000, true}, Case{"com.sixkitchens.gems500", 60000, true},
                   Case{"DoubleCoinsBoost", -1000, false}, Case{"SteakStoveUpgrade", 60000, false}}) {
        SCOPED_TRACE(c.product);
        openMenu();
        auto& marker = h.scene().createRoot("Marker");
        ui().OfferCallToAction = {&marker};
        mOfferService::Instance()->OfferList = {offer(c.product, 0.5f, c.endsIn)};
        ui().SetUpIndicationOffer();
        EXPECT_EQ(marker.activeSelf(), c.lit);
    }
}

TEST_F(SpecialOffersTest, CountdownText) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // Leading zero units are dropped, so 3599 has no hour part. Minutes keep two digits even in
    // front (01:00), hours do not, and hours run past a day: 90061 seconds is 25:01:01.
    for (Case c : {Case{3600, "1:00:00"}, Case{3599, "59:59"}, Case{60, "01:00"}, Case{59, "59"}, Case{1, "1"},
                   Case{25 * 3600 + 61, "25:01:01"}})
        EXPECT_EQ(StoreUpgradeOffer::getDigitalFormattedTime(c.seconds), c.text) << c.seconds;
}

TEST_F(SpecialOffersTest, ALaterWrapperCopyKeepsEveryRunningOffer) {
    openMenu();
    auto* first = mOfferService::Instance();
    first->OnOfferAppeared(offer("NoBurnBoost", 0.5f, 60000));
    openMenu();  // the menu scene again brings its own copy
    EXPECT_EQ(mOfferService::Instance(), first);
    ASSERT_EQ(first->OfferList.size(), 1u);
    // An offer reported now joins the earlier one in the file instead of replacing it.
    first->OnOfferAppeared(offer("InstantCookBoost", 0.5f, 60000));
    auto list = mOfferService::parseOffers(eng::files::readText(mOfferService::writerPath()));
    std::vector<std::string> products;
    for (auto& r : list) products.push_back(r.product);
    EXPECT_EQ(products, (std::vector<std::string>{"NoBurnBoost", "InstantCookBoost"}));
}

TEST_F(SpecialOffersTest, AnEndedRecordChangesNothingAndLeavesTheFileAtTheNextWrite) {
    openMenu();
    auto* s = mOfferService::Instance();
    s->OnOfferAppeared(offer("NoBurnBoost", 0.5f, 1000));
    s->OnOfferAppeared(offer("SomethingUnknown", 0.5f, 60000));
    // Two seconds go past the first offer's end at 1000 ms and leave the second, at 60000 ms,
    // running. Reopening the menu then drops the ended record from the list.
    clock->advanceMillis(2000);
    openMenu();
    auto* boost = h.scene().findDeep("NoBurnBoost")->getComponent<Boosts>();
    EXPECT_FLOAT_EQ(boost->priceFactor, 1);
    ASSERT_EQ(s->OfferList.size(), 1u);
    EXPECT_EQ(s->OfferList[0].product, "SomethingUnknown");  // kept, applied to nothing
    // This report rewrites the file from the pruned list, which is when NoBurnBoost disappears
    // from disk.
    s->OnOfferAppeared(offer("DoubleCoinsBoost", 0.5f, 60000));
    auto list = mOfferService::parseOffers(eng::files::readText(mOfferService::writerPath()));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].product, "SomethingUnknown");
}

TEST_F(SpecialOffersTest, ThePushTokenNeverAppearsInTheClear) {
    openMenu();
    ASSERT_TRUE(LiveOps::hasPushToken());
    mOfferService::OnTokenReceived("test", "secret-token-0123456789");
    for (auto& l : logLines) EXPECT_EQ(l.find("secret-token-0123456789"), std::string::npos) << l;
    const std::string events = eng::files::readText(eng::files::dataPath(ServiceLog::kFileName));
    // Without this check the next one would also pass on an empty event log.
    EXPECT_NE(events.find("push_token"), std::string::npos);
    EXPECT_EQ(events.find("secret-token-0123456789"), std::string::npos);
    EXPECT_EQ(LiveOps::maskToken("secret-token-0123456789"), "secr… (23 characters)");
}

TEST_F(SpecialOffersTest, TheLiveOpsStandInReportsTheTestersOffersOnce) {
    // Must be on disk before the menu opens, as the offers are picked up then. Entry c, with its
    // factor of 7, is dropped whole, whereas parseOffers would keep such a record with a factor of
    // 1.
    eng::files::writeAtomic(eng::files::dataPath(LiveOps::kOffersFile), R"({"offers":[
        {"id":"a","product":"com.sixkitchens.coins500","countFactor":1.5,"minutes":30},
        {"id":"b","product":"NoBurnBoost","priceFactor":0.5,"finishedTime":1804680600000},
        {"id":"c","product":"NoBurnBoost","priceFactor":7,"minutes":30},
        {"id":"d","product":"","minutes":30}]})");
    openMenu();
    auto* s = mOfferService::Instance();
    ASSERT_EQ(s->OfferList.size(), 2u);
    // Entry a gives minutes, which are added to the current clock: 30 * 60000 is 1800000 ms after
    // noon. Entry b brings its own finishedTime.
    EXPECT_EQ(s->OfferList[0].finishedTime, kNoonUtc + 30 * 60000);
    EXPECT_TRUE(logged("left out"));
    openMenu();  // a later start does not report them again
    EXPECT_EQ(s->OfferList.size(), 2u);
    auto running = mOfferService::getOffer("NoBurnBoost");
    ASSERT_TRUE(running.has_value());
    EXPECT_FLOAT_EQ(running->priceFactor, 0.5f);
    EXPECT_FALSE(mOfferService::getOffer("DoubleCoinsBoost").has_value());
}

TEST_F(SpecialOffersTest, PushReactionsAndPurchasesReachTheLiveOpsService) {
    openMenu();
    SpecialOfferRecord r;
    mOfferService::Instance()->OnPushDelivered(r, "camp-7", "title", "message");
    auto reactions = ServiceLog::find("liveops", "push_reaction");
    ASSERT_EQ(reactions.size(), 1u);
    EXPECT_EQ(reactions[0]["campaign"], "camp-7");
    // The currency sign may stand on either side and a comma works as the decimal point; text
    // without a number gives 0.
    EXPECT_DOUBLE_EQ(mOfferService::priceValue("$1.99"), 1.99);
    EXPECT_DOUBLE_EQ(mOfferService::priceValue("1,99 €"), 1.99);
    EXPECT_DOUBLE_EQ(mOfferService::priceValue("free"), 0);
}

}  // namespace
