/*
 * Checks how remotely configured values reach their readers: defaults when no fetch succeeds,
 * published values in their place, range checks, the delay between ads, and the price key chosen
 * for a number of required keys. Values are published before iniliaze, which takes them in. The ad
 * delay is measured on the fixture's clock, which the tests move by hand.
 */
#include <gtest/gtest.h>

#include "frontend/menu_fixture.h"
#include "services/remote_values.h"

using namespace menu_test;

namespace {

using RemoteValuesTest = MenuFixture;

TEST_F(RemoteValuesTest, WithNoFetchEveryReaderSeesTheDefaults) {
    auto& r = RemoteValues::Instance();
    r.iniliaze();
    ASSERT_EQ(r.defaults.size(), 27u);
    EXPECT_EQ(r.defaults.front().first, "AdDelay");
    EXPECT_EQ(r.defaults.back().first, "KeyPurchasingForLevels_191_200");
    EXPECT_EQ(r.getRemoteValue("StoveBoostPrice").LongValue(), 25);
    EXPECT_DOUBLE_EQ(r.getRemoteValue("AdDelay").DoubleValue(), 120);
    EXPECT_TRUE(r.getRemoteValue("ShowGemRewardedVideoOption").BooleanValue());
    EXPECT_FALSE(r.getRemoteValue("ShowChristmasPacks").BooleanValue());
    EXPECT_TRUE(logged("Fetch failed for unknown reason"));
}

// With the range 0 to 1000, 40 is accepted, while -5 is logged and the default 30 is returned.
TEST_F(RemoteValuesTest, AFetchedValueReplacesItsDefaultAndOutOfRangeOnesAreRefused) {
    RemoteValues::publishForFetch({{"StoveBoostPrice", "40"}, {"CustomerBoostPrice", "-5"}});
    auto& r = RemoteValues::Instance();
    r.iniliaze();
    EXPECT_EQ(r.getInt("StoveBoostPrice", 0, 1000), 40);
    EXPECT_EQ(r.getInt("CustomerBoostPrice", 0, 1000), 30);
    EXPECT_TRUE(logged("out of range"));
}

// The delay is 120 s: closed at 119 s, open at 121 s. A call that answers true also restarts the
// wait, so asking twice in a row gives true, then false.
TEST_F(RemoteValuesTest, TheAdGateOpensAfterTheDelayAndRestartsItsClock) {
    RemoteValues::Instance().iniliaze();
    clock->advanceMillis(119000);
    EXPECT_FALSE(RemoteValues::isDealayCompleteForAds());
    clock->advanceMillis(2000);
    EXPECT_TRUE(RemoteValues::isDealayCompleteForAds());
    EXPECT_FALSE(RemoteValues::isDealayCompleteForAds());
    clock->advanceMillis(130000);
    EXPECT_TRUE(RemoteValues::isDealayCompleteForAds());
    EXPECT_FALSE(RemoteValues::isDealayCompleteForAds());
}

// 100 s and 21 s add up to 121 s; a clock restarted by the second call would show only 21 s.
TEST_F(RemoteValuesTest, InitialisingTwiceKeepsTheClock) {
    auto& r = RemoteValues::Instance();
    r.iniliaze();
    clock->advanceMillis(100000);
    r.iniliaze();
    clock->advanceMillis(21000);
    EXPECT_TRUE(RemoteValues::isDealayCompleteForAds());
}

// A multiple of ten names the band just above it, so 10 gives 11_20. Values between bands or
// outside them give an empty key.
TEST_F(RemoteValuesTest, KeyPriceBandsFollowTheRequiredKeys) {
    EXPECT_EQ(RemoteValues::keyPriceKey(10), "KeyPurchasingForLevels_11_20");
    EXPECT_EQ(RemoteValues::keyPriceKey(100), "KeyPurchasingForLevels_101_110");
    EXPECT_EQ(RemoteValues::keyPriceKey(190), "KeyPurchasingForLevels_191_200");
    for (int none : {0, 5, 15, 200, -10}) EXPECT_EQ(RemoteValues::keyPriceKey(none), "") << none;
}

}  // namespace
