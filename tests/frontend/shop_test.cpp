/*
 * Covers the shop from the catalogue to the player's balance: what a purchase grants, how the
 * store's confirmation panel ends, boosts paid with gems, the rewarded video, offer pop-ups and
 * timed special offers. Most tests open the menu, change a catalogue entry or announce an offer,
 * buy, and then compare balances with the entries in the service log. The catalogue, offer
 * service, log and clock outlive a single screen, so a second openMenu stands for a new start with
 * the same state. Stored balances carry over between those starts as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "frontend/dialog_anim.h"
#include "frontend/game_subscription_handler.h"
#include "frontend/menu_fixture.h"
#include "frontend/offer_pack_manager.h"
#include "frontend/shop.h"
#include "frontend/timer_on_offer.h"
#include "platform/files.h"
#include "progression/boosts.h"
#include "scenes/shop_builder.h"
#include "services/ads_utility.h"
#include "services/in_app_purchasing.h"
#include "services/local_ad_network.h"
#include "services/live_ops.h"
#include "services/m_offer_service.h"

using namespace menu_test;

namespace {

// Gives each test a catalogue of its own. Tests edit entries in place through sku(), so the
// instance is dropped both before and after every test.
struct ShopTest : MenuFixture {
    void SetUp() override {
        MenuFixture::SetUp();
        InAppPurchasing::setInstance(nullptr);  // a fresh catalogue from the resource
        // Sets the shared video tag to a known value, so a screen tag left by an earlier test
        // cannot decide who is paid.
        GC::checkForWatchVideo = std::string(GC::checkForRewardedVideo);
    }
    void TearDown() override {
        InAppPurchasing::setInstance(nullptr);
        MenuFixture::TearDown();
    }
    Shop& shop() { return *h.scene().findDeep("ShopDialog")->getComponent<Shop>(); }
    // The cast is unchecked and holds only while the installed purchasing instance is a
    // LocalStore.
    LocalStore& store() { return static_cast<LocalStore&>(InAppPurchasing::instance()); }
    // Returns the live catalogue entry, so writes to it change later purchases. The id must exist,
    // as the result of find is dereferenced without a check.
    SKU& sku(std::string_view id) { return *InAppPurchasing::instance().find(id); }
    // Numbers the boosts 1 to 4: no burn, instant cook, no angry customer, double coins. Any other
    // number also reads double coins.
    int stock(int n) {
        switch (n) {
            case 1: return eco().SET_GET_TOTAL_BOOST_NO_BURN();
            case 2: return eco().SET_GET_TOTAL_BOOST_INSTANT_COOK();
            case 3: return eco().SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY();
            default: return eco().SET_GET_TOTAL_BOOST_DOUBLE_COINS();
        }
    }
    // endsIn is in milliseconds and counts from the fixture's noon, not from the clock's present
    // time. After a test has moved the clock, the offer has that much less time left.
    SpecialOfferRecord offer(std::string id, std::string product, float count, float price, int64_t endsIn) {
        SpecialOfferRecord r;
        r.id = std::move(id);
        r.product = std::move(product);
        r.countFactor = count;
        r.priceFactor = price;
        r.finishedTime = kNoonUtc + endsIn;
        return r;
    }
    void openShop() {
        popup::open(shop().gameObject());
        // Twenty frames let the opening animation finish, so that taps land on buttons at rest.
        h.step(20);
    }
    // Buys through the store's confirmation panel as a player would.
    void buyThroughPanel(const std::string& buttonPath) {
        tap(buttonPath);
        h.step(2);
        // A failure here returns from this helper only; the calling test continues and fails on
        // the balance it expects.
        ASSERT_NE(h.scene().find("StoreConfirmation"), nullptr);
        tap("StoreConfirmation/Panel/Answers/Buy");
        h.step(2);
    }
    // Returns every conversion logged since the last ServiceLog::clear, so tests that count them
    // clear the log first.
    std::vector<eng::Json> conversions() { return ServiceLog::find("liveops", "conversion"); }
};

// ---------------------------------------------------------------- grants

struct GrantCase {
    const char* name;
    std::string_view product;
    // A factor of 1 means no offer is announced for the case.
    float countFactor;
    // Expected totals after the purchase, not differences; the balances start at zero. boostsEach
    // applies to each of the four boosts.
    int coins, gems, boostsEach;
    bool removesAds;
};
void PrintTo(const GrantCase& c, std::ostream* os) { *os << c.name; }

class ShopGrants : public ShopTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(ShopGrants, APurchaseGrantsItsContentsUnderItsCountFactor) {
    const GrantCase& c = GetParam();
    openMenu();
    const int64_t ends = 30 * 60000;
    // The factor is placed both in the offer service and in the catalogue entry, so the two agree
    // when the purchase is made.
    if (c.countFactor != 1)
        mOfferService::Instance()->OnOfferAppeared(offer("o", std::string(c.product), c.countFactor, 1, ends));
    sku(c.product).countFactor = c.countFactor;
    EXPECT_TRUE(shop().PurchaseSuccessful(std::string(c.product)));
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), c.coins);
    EXPECT_EQ(eco().SET_GET_TOTAL_GEMS_OF_GAME(), c.gems);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(stock(n), c.boostsEach) << "boost " << n;
    // Among these cases the daily reward pack alone leaves ads in place; the others set the flag,
    // whatever they contain.
    EXPECT_EQ(get(GC::isRemoveAds), c.removesAds ? 1 : 0);
}

// The 1.15 case guards the rounding. As a float, 1.15 lies slightly below its written value, so
// 2000 coins and 100 gems multiplied in double precision and cut would give 2299 and 114, not the
// 2300 and 115 expected.
INSTANTIATE_TEST_SUITE_P(
    Packs, ShopGrants,
    ::testing::Values(GrantCase{"Coins500", GC::coinPackOf500, 1, 500, 0, 0, true},
                      GrantCase{"Coins500AtOneAndAHalf", GC::coinPackOf500, 1.5f, 750, 0, 0, true},
                      GrantCase{"Gems100Doubled", GC::gemsPackOf100, 2, 0, 200, 0, true},
                      GrantCase{"CoinsAndGemsPackRoundsDown", GC::offerPack1, 1.15f, 2300, 115, 0, true},
                      GrantCase{"BoostPackDoubled", GC::offerPack3, 2, 0, 0, 6, true},
                      GrantCase{"MegaPack", GC::megaPurchase, 1, 10000, 0, 10, true},
                      GrantCase{"DailyRewardPackKeepsAds", GC::_subSciptionOffer, 1, 1000, 0, 2, false},
                      GrantCase{"RemoveAds", GC::removeAds, 1, 0, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopTest, TheDailyRewardPackPaysThroughTheDailyRewardAndRestartsItsCountdown) {
    openMenu();
    // A handler is created only when the menu scene has not brought one, so there is a single
    // instance either way. The frame stepped next lets it start before the purchase.
    if (!GameSubscriptionHandler::instance()) h.scene().createRoot("DailyReward").addComponent<GameSubscriptionHandler>();
    h.step(1);
    ASSERT_NE(GameSubscriptionHandler::instance(), nullptr);
    auto& handler = *GameSubscriptionHandler::instance();
    EXPECT_EQ(GameSubscriptionHandler::storedPaymentTime(), 0);
    EXPECT_TRUE(shop().PurchaseSuccessful(std::string(GC::_subSciptionOffer)));
    // The same amounts as the pack's row in the grants table: with a handler present the reward
    // must still be paid once, not once by the shop and again by the handler.
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), 1000);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(stock(n), 2) << "boost " << n;
    // The stored time was 0 before the purchase, so any positive value shows that the purchase
    // recorded a payment.
    EXPECT_GT(GameSubscriptionHandler::storedPaymentTime(), 0);
    EXPECT_TRUE(handler.countdownRunning());
    EXPECT_EQ(get(GC::isRemoveAds), 0);
}

TEST_F(ShopTest, CountFactorsRoundDownToWholeItemsAndThePageShowsWhatItGrants) {
    openMenu();
    mOfferService::Instance()->OnOfferAppeared(offer("o", std::string(GC::coinPackOf500), 1.25f, 1, 30 * 60000));
    // 333 is chosen because 333 x 1.25 = 416.25 leaves a fraction. It is set before the shop
    // opens, so the page is filled from it.
    sku(GC::coinPackOf500).Coins = 333;
    openShop();
    auto& holder = shop().coinPacks[0];
    EXPECT_EQ(holder.oldHolder->text, "333");
    EXPECT_EQ(holder.newHolder->text, "416");
    EXPECT_TRUE(holder.CutLine->activeSelf());
    EXPECT_TRUE(holder.NewPanel->activeSelf());
    // The grant must equal the 416 shown on the page; display and purchase have to round the same
    // way.
    EXPECT_TRUE(shop().PurchaseSuccessful(std::string(GC::coinPackOf500)));
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), 416);
    auto conv = conversions();
    ASSERT_FALSE(conv.empty());
    EXPECT_EQ(conv.back()["resources"]["coins"], 416);
    // In a conversion the pack itself is the resource given up, with -1, and the coins are what
    // was gained for it.
    EXPECT_EQ(conv.back()["resources"][std::string(GC::coinPackOf500)], -1);
}

TEST_F(ShopTest, ABoostPackClosesTheRegularPopUpsAndReportsOneBoostConversion) {
    openMenu();
    auto& mgr = *h.scene().findDeep("OfferPacks")->getComponent<OfferPackManager>();
    OfferPack& regular = *mgr.offerPacks[2];
    // Both kinds of pop-up are open at the moment of purchase. The purchase closes the regular one
    // and leaves the seasonal one up.
    OfferPack& seasonal = *mgr.christmasPacks[0];
    regular.showOfferPack();
    seasonal.showOfferPack();
    h.step(20);
    sku(GC::offerPack3).countFactor = 2;
    mOfferService::Instance()->OnOfferAppeared(offer("o", std::string(GC::offerPack3), 2, 1, 60000));
    // Cleared after the offer is announced, so that only what the purchase logs is counted.
    ServiceLog::clear();
    EXPECT_TRUE(shop().PurchaseSuccessful(std::string(GC::offerPack3)));
    h.step(30);
    EXPECT_FALSE(regular.gameObject().activeSelf());
    EXPECT_TRUE(seasonal.gameObject().activeSelf());
    int boostReports = 0;
    for (auto& c : conversions())
        if (c["resources"].contains("no_burn")) {
            ++boostReports;
            // Each boost reads 6, the pack's 3 times the factor 2, and all four stand in one
            // conversion. Four separate reports, one per boost, would fail this check.
            for (auto k : {"no_burn", "no_angry_customer", "double_coins", "instant_cook"}) EXPECT_EQ(c["resources"][k], 6);
        }
    EXPECT_EQ(boostReports, 1);
}

// The first purchase stores a flag for the pack, and the second finds it and sends no profile
// update. The gems are still granted both times, which gives 1000.
TEST_F(ShopTest, OnlyTheFirstPurchaseOfAPackUpdatesTheProfile) {
    openMenu();
    shop().PurchaseSuccessful(std::string(GC::gemsPackOf500));
    shop().PurchaseSuccessful(std::string(GC::gemsPackOf500));
    EXPECT_EQ(get(std::string("is_inapp_purchaser_gems500")), 1);
    EXPECT_EQ(ServiceLog::find("liveops", "profile").size(), 1u);
    EXPECT_EQ(eco().SET_GET_TOTAL_GEMS_OF_GAME(), 1000);
}

// ---------------------------------------------------------------- purchase results

TEST_F(ShopTest, APurchaseThatGrantsNothingIsReportedAsAFailure) {
    openMenu();
    // An id that is not in the catalogue returns false instead of failing on the missing entry.
    EXPECT_FALSE(shop().PurchaseSuccessful("com.sixkitchens.nosuchpack"));
    // A catalogue entry that holds nothing, bought through the store's panel.
    sku(GC::offerPack2).Coins = 0;
    sku(GC::offerPack2).Gems = 0;
    ServiceLog::clear();
    // Goes through the store, not straight to PurchaseSuccessful, because the store's own record
    // of the result is what is checked here.
    shop().clickOnPacks(2);
    h.step(2);
    ASSERT_TRUE(store().hasPending());
    store().confirm();
    h.step(2);
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), 0);
    auto results = ServiceLog::find("store", "purchase");
    ASSERT_EQ(results.size(), 1u);
    // The store turns the shop's refusal into its own result, and no live-ops purchase is
    // reported, so an empty pack does not count as a sale.
    EXPECT_EQ(results[0]["result"], "nothing granted");
    EXPECT_TRUE(ServiceLog::find("liveops", "purchase").empty());
    // The panel says so and closes on OK.
    auto* msg = h.scene().findPath("StoreConfirmation/Panel/Message");
    ASSERT_NE(msg, nullptr);
    EXPECT_TRUE(msg->activeSelf());
    tap("StoreConfirmation/Panel/Result/Ok");
    h.step(2);
    EXPECT_EQ(h.scene().find("StoreConfirmation"), nullptr);
}

// Makes three attempts at the same pack in order: cancelled, failed, then paid. Only the last may
// change coins, the ads flag or the purchase report.
TEST_F(ShopTest, CancelAndStoreFailureChangeNothingAndConfirmPaysThroughThePanel) {
    openMenu();
    openShop();
    const std::string buy = "Popups/ShopOverlay/ShopDialog/Pages/Page0/Pack2/Buy";
    tap(buy);
    h.step(2);
    auto* notice = h.scene().findPath("StoreConfirmation/Panel/Notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getComponent<eng::Text>()->text, LocalStore::kNoPaymentText);
    EXPECT_EQ(h.scene().findPath("StoreConfirmation/Panel/Price")->getComponent<eng::Text>()->text, "$1.99");
    tap("StoreConfirmation/Panel/Answers/Cancel");
    h.step(2);
    // Cancelling must clear the pending purchase, since the next tap on Buy starts a new one.
    EXPECT_FALSE(store().hasPending());
    tap(buy);
    h.step(2);
    tap("StoreConfirmation/Panel/Answers/Fail");
    h.step(2);
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), 0);
    EXPECT_EQ(get(GC::isRemoveAds), 0);
    // A failure leaves the panel up with its result, and it has to be dismissed before the button
    // behind it is tapped again.
    tap("StoreConfirmation/Panel/Result/Ok");
    h.step(2);
    buyThroughPanel(buy);
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), 1000);
    EXPECT_EQ(obj("TopBar/Coins/Value").getComponent<eng::Text>()->text, "1000");
    std::vector<std::string> results;
    for (auto& e : ServiceLog::find("store", "purchase")) results.push_back(e["result"]);
    EXPECT_EQ(results, (std::vector<std::string>{"cancelled", "store failure", "success"}));
    auto report = ServiceLog::find("liveops", "purchase");
    ASSERT_EQ(report.size(), 1u);
    // The panel shows the price as the text "$1.99", while the report carries it as a number with
    // the currency beside it.
    EXPECT_DOUBLE_EQ(report[0]["price"].get<double>(), 1.99);
    EXPECT_EQ(report[0]["currency"], "USD");
}

// The store outlives the scene its panel was built in. Opening the menu again destroys the panel,
// and the purchase waiting on it must be dropped, or the next one would find the store busy.
TEST_F(ShopTest, APanelLostWithItsSceneDoesNotBlockTheNextPurchase) {
    openMenu();
    shop().clickOnBuyCoinsPacks(1);
    h.step(2);
    EXPECT_TRUE(store().hasPending());
    openMenu();
    EXPECT_FALSE(store().hasPending());
    shop().clickOnBuyCoinsPacks(1);
    h.step(2);
    ASSERT_TRUE(store().hasPending());
    store().confirm();
    // Exactly 500 also shows that the lost purchase was not paid along with the new one.
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), 500);
}

TEST_F(ShopTest, EveryPackIdOfTheGameIsInTheCatalogueUnderOnePrefix) {
    auto& store = InAppPurchasing::instance();
    EXPECT_EQ(store.storePrefix, MainMenuUI::kStorePrefix);
    std::vector<std::string> ids;
    // Six coin packs, six gem packs, eight offer packs and three single products make 23 ids.
    for (int i = 1; i <= 6; ++i) ids.push_back(Shop::coinPackId(i)), ids.push_back(Shop::gemsPackId(i));
    for (int i = 1; i <= 8; ++i) ids.push_back(Shop::offerPackId(i));
    for (auto id : {GC::megaPurchase, GC::_subSciptionOffer, GC::removeAds}) ids.emplace_back(id);
    for (auto& id : ids) {
        // rfind with position 0 can match only at the start, so a result of 0 means the id begins
        // with the prefix.
        EXPECT_EQ(id.rfind(store.storePrefix, 0), 0u) << id;
        const SKU* s = store.find(id);
        ASSERT_NE(s, nullptr) << id;
        EXPECT_FALSE(s->price.empty()) << id;
    }
    // Numbers outside the range give an empty id, 7 for coin packs and 0 for offer packs, so
    // callers can test for that.
    EXPECT_TRUE(Shop::coinPackId(7).empty());
    EXPECT_TRUE(Shop::offerPackId(0).empty());
}

// ---------------------------------------------------------------- boosts for gems and the video

TEST_F(ShopTest, ABoostForGemsNeedsEnoughGems) {
    openMenu();
    openShop();
    eco().SET_GET_TOTAL_GEMS_OF_GAME(26);  // the instant-cook boost costs 27
    shop().BoostPurchase(2);
    EXPECT_EQ(eco().SET_GET_TOTAL_GEMS_OF_GAME(), 26);
    EXPECT_EQ(stock(2), 0);
    // The refused purchase leaves gemsAndCoins[1] showing in place of gemsAndCoins[0].
    EXPECT_TRUE(shop().gemsAndCoins[1]->activeSelf());
    EXPECT_FALSE(shop().gemsAndCoins[0]->activeSelf());
    // The argument is added to the balance, not stored as the balance: 26 + 1 = 27, exactly the
    // price. Paying must therefore work when it leaves nothing.
    eco().SET_GET_TOTAL_GEMS_OF_GAME(1);
    ServiceLog::clear();
    shop().BoostPurchase(2);
    shop().BoostPurchase(2);
    EXPECT_EQ(eco().SET_GET_TOTAL_GEMS_OF_GAME(), 0);  // one bought, the second refused
    EXPECT_EQ(stock(2), 1);
    EXPECT_EQ(shop().instantBoostCounter->text, "1");
    EXPECT_EQ(get(std::string("is_boost_purchaser_InstantCookBoost")), 1);
    auto conv = conversions();
    // The refused attempt logs no conversion; the single entry belongs to the boost that was
    // bought.
    ASSERT_EQ(conv.size(), 1u);
    EXPECT_EQ(conv[0]["place"], "BoostsPurchase");
    EXPECT_EQ(conv[0]["resources"]["gems"], -27);
}

TEST_F(ShopTest, TheVideoPaysOnlyTheShopsOwnRequest) {
    openMenu();
    AdsUtility::resetForTests();
    const auto saved = LocalAdNetwork::settings();
    LocalAdNetwork::settings().videoSeconds = 1;
    AdsUtility::initializeMediation(true);
    h.step(2);
    openShop();
    // A completion while the tag names another screen is not the shop's.
    GC::checkForWatchVideo = std::string(GC::gameCompleteCheck);
    // Called directly, as if the completion had reached the shop while another screen's request
    // was the current one.
    shop().RewardedVideoComplete();
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), 0);
    tap("Popups/ShopOverlay/ShopDialog/Pages/Page0/FreeCoins/Watch");
    EXPECT_EQ(GC::checkForWatchVideo, GC::shopCheck);
    // Half of the one-second video has played, so a reward given at its start would show here. The
    // next full second takes it past its end.
    h.run(0.5);
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), 0);  // paid only once watched to the end
    h.run(1);
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), Shop::kVideoCoins);
    EXPECT_EQ(obj("TopBar/Coins/Value").getComponent<eng::Text>()->text, std::to_string(Shop::kVideoCoins));
    EXPECT_EQ(conversions().back()["resources"]["RewardedVideo"], -1);
    // The settings are shared by the process, so the saved copy goes back before the next test.
    LocalAdNetwork::settings() = saved;
    AdsUtility::resetForTests();
}

// ---------------------------------------------------------------- why-ads dialog

TEST_F(ShopTest, TheWhyAdsDialogOpensOnEveryEighthLevelStartUntilAdsAreRemoved) {
    openMenu();
    // Builds the dialog under Popups and binds it to this shop, which sets the removeAdsDialogue
    // used on the next line.
    shop_builder::buildWhyAdsDialog(*h.scene().find("Popups"), shop());
    auto& dlg = *shop().removeAdsDialogue;
    std::vector<int> opened;
    for (int start = 1; start <= 24; ++start) {
        shop().CheckForWhyAdsDialogue();
        h.step(12);
        if (dlg.activeSelf()) {
            opened.push_back(start);
            // Closed each time, so a dialog still open from start 8 is not counted again at start
            // 9.
            shop().clickOnCloseButtonOfWhyAds();
            h.step(12);
            EXPECT_FALSE(dlg.activeSelf());
        }
    }
    EXPECT_EQ(opened, (std::vector<int>{8, 16, 24}));
    shop().PurchaseSuccessful(std::string(GC::removeAds));
    // Sixteen more starts would have brought the dialog up twice. Nothing closes it in this loop,
    // so a single opening would still be visible at the check.
    for (int start = 1; start <= 16; ++start) shop().CheckForWhyAdsDialogue();
    EXPECT_FALSE(dlg.activeSelf());
    EXPECT_FALSE(shop().removeAdsButton->activeSelf());
}

// ---------------------------------------------------------------- offer pop-ups

TEST_F(ShopTest, TheOfferButtonOpensARandomPickOfItsListAndClosingPicksAgain) {
    openMenu();
    auto& mgr = *h.scene().findDeep("OfferPacks")->getComponent<OfferPackManager>();
    // Despite its name this is a list of positions in offerPacks, not a length: {0, 2} allows the
    // first and third packs and leaves out the second.
    mgr.offerPackLength = {0, 2};
    std::set<OfferPack*> seen;
    // The pick is random, so it is repeated. If both packs are equally likely, 40 draws that all
    // agree have a chance of about 2 in 2^40.
    for (int i = 0; i < 40; ++i) {
        mgr.showAvailabeOfferPack(false);
        OfferPack* p = mgr.boundPack();
        ASSERT_TRUE(p == mgr.offerPacks[0].get() || p == mgr.offerPacks[2].get());
        seen.insert(p);
    }
    EXPECT_EQ(seen.size(), 2u);
    mgr.offerButton->click();
    h.step(20);
    // Kept in a local because closing the pop-up picks again, after which boundPack may name
    // another pack.
    OfferPack* shown = mgr.boundPack();
    EXPECT_TRUE(shown->gameObject().activeInHierarchy());
    shown->clickOnCrossButton();
    h.step(20);
    EXPECT_FALSE(shown->gameObject().activeInHierarchy());
    EXPECT_TRUE(mgr.offerButton->gameObject().activeSelf());
}

TEST_F(ShopTest, TheSeasonalSwitchPicksTheSeasonalSetAndALostLevelShowsThePickAtOnce) {
    // Published before the menu opens, so the value is in place when the menu's start takes in the
    // remote values.
    RemoteValues::publishForFetch({{"ShowChristmasPacks", "true"}});
    openMenu();
    auto& mgr = *h.scene().findDeep("OfferPacks")->getComponent<OfferPackManager>();
    // With true the chosen pack opens at once; with false, as below, it is only bound to the offer
    // button.
    mgr.showAvailabeOfferPack(true);
    h.step(20);
    ASSERT_EQ(mgr.boundPack(), mgr.christmasPacks[0].get());
    EXPECT_TRUE(mgr.boundPack()->gameObject().activeInHierarchy());
    mgr.christmasPackLength.clear();  // an empty list hides the button
    mgr.showAvailabeOfferPack(false);
    EXPECT_EQ(mgr.boundPack(), nullptr);
    EXPECT_FALSE(mgr.offerButton->gameObject().activeSelf());
}

// ---------------------------------------------------------------- the offer-dialog table

TEST_F(ShopTest, OfferJsonIsSeededFiveSecondsAfterTheFirstStartAndReadAfterwards) {
    const std::string path = eng::files::dataPath("Offer.json");
    openMenu();
    // Checked on both sides of the five seconds: no file at 4.5 s, a file at 5.5 s.
    h.run(4.5);
    EXPECT_FALSE(eng::files::exists(path));
    h.run(1);
    ASSERT_TRUE(eng::files::exists(path));
    EXPECT_EQ(get(GC::isDataLoadedForOfferItems), 1);
    auto& mgr = *h.scene().findDeep("OfferManager")->getComponent<OfferManager>();
    EXPECT_EQ(mgr.item_data.Sku, GC::offerPack1);
    EXPECT_TRUE(mgr.ready());
    // A later start reads the file, also when it was changed.
    eng::files::writeAtomic(path, R"({"isEnabled":false,"OfferId":7,"Sku":"x","offerimglink":"","Items":[{"key":"gems","value":5}]})");
    openMenu();
    h.run(5.5);
    // Looked up again because the earlier reference belongs to the scene that openMenu replaced.
    auto& again = *h.scene().findDeep("OfferManager")->getComponent<OfferManager>();
    // The 7 comes from the edited file, so the second start neither seeded the file again nor kept
    // the earlier table.
    EXPECT_EQ(again.item_data.OfferId, 7);
    ASSERT_EQ(again.item_data.Items.size(), 1u);
    EXPECT_EQ(again.item_data.Items[0].value, 5);
}

TEST_F(ShopTest, AFailedSeedWriteLeavesTheFlagUnset) {
    // A folder in the file's place makes the write fail.
    std::filesystem::create_directories(eng::files::dataPath("Offer.json") + "/x");
    openMenu();
    h.run(5.5);
    // The flag may be set only after a successful write. Set too early, it would make the next
    // start skip the copy and look for a file that is not there.
    EXPECT_EQ(get(GC::isDataLoadedForOfferItems), 0);
    EXPECT_TRUE(logged("copied again next start"));
}

// ---------------------------------------------------------------- special offers in the shop

TEST_F(ShopTest, ABoostOfferShowsTheTruncatedPriceAndEndsAtItsFinishTime) {
    openMenu();
    mOfferService::Instance()->OnOfferAppeared(offer("b", "InstantCookBoost", 1, 0.5f, 30 * 60000));
    // The offer is announced on the first menu; the second is needed for the shop's holders to
    // pick it up.
    openMenu();  // screens apply offers when they start
    openShop();
    shop().clickOnEnableMode(3);
    h.step(2);
    auto& h2 = shop().InstantCook;
    EXPECT_EQ(h2.oldHolder->text, "27");
    // 27 x 0.5 = 13.5 is cut to 13, in the player's favour.
    EXPECT_EQ(h2.newHolder->text, "13");
    EXPECT_TRUE(h2.CutLine->activeSelf());
    const std::string timer = h2._timer->gameObject().getComponent<eng::Text>()->text;
    // Some frames pass between opening the shop and reading the label, so the countdown may
    // already have lost its first second.
    EXPECT_TRUE(timer == "30:00" || timer == "29:59") << timer;
    clock->advanceMillis(30 * 60000);
    // The clock now stands at the finish time or just past it, and the frames let the timer notice
    // and restore the normal price display.
    h.step(2);
    EXPECT_FALSE(h2.NewPanel->activeSelf());
    EXPECT_FALSE(h2.CutLine->activeSelf());
    auto* boosts = h.scene().findDeep("InstantCookBoost")->getComponent<Boosts>();
    // The factor on the boost itself must go back to 1 as well; hiding the panel alone would leave
    // the reduced price in force.
    EXPECT_FLOAT_EQ(boosts->priceFactor, 1);
}

TEST_F(ShopTest, AnEndedPackOfferNoLongerRaisesWhatAPurchaseGrants) {
    openMenu();
    mOfferService::Instance()->OnOfferAppeared(offer("c", std::string(GC::coinPackOf500), 1.5f, 1, 60000));
    openMenu();
    shop().PurchaseSuccessful(std::string(GC::coinPackOf500));
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), 750);
    // No frame is stepped after the clock moves, so no timer can clear the offer. The purchase
    // itself has to see that it has ended: 500 x 1.5 = 750, then a plain 500, makes 1250.
    clock->advanceMillis(61000);  // ended while the shop was closed
    shop().PurchaseSuccessful(std::string(GC::coinPackOf500));
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), 1250);
}

// The two values are settled separately: the price factor is the one that arrived last, the finish
// time the one that comes first, whichever record holds it.
TEST_F(ShopTest, TwoRecordsForOneBoostTakeTheLaterFactorAndTheEarlierFinishTime) {
    openMenu();
    auto* s = mOfferService::Instance();
    s->OnOfferAppeared(offer("first", "NoBurnBoost", 1, 0.8f, 10 * 60000));
    s->OnOfferAppeared(offer("second", "NoBurnBoost", 1, 0.4f, 50 * 60000));
    openMenu();
    openShop();
    shop().clickOnEnableMode(3);
    h.step(2);
    // The earlier factor would show 20, from 25 x 0.8, so 10 proves that the second record
    // replaced it.
    EXPECT_EQ(shop().Unburnt.newHolder->text, "10");  // 25 x 0.4
    EXPECT_EQ(shop().Unburnt._timer->finishedTime(), kNoonUtc + 10 * 60000);
}

}  // namespace
