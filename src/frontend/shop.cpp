/*
 * Sells packs through the store and boosts for gems, and pays out what was bought. A tap ends in
 * requestPurchase(), which passes the shop as listener; the store answers through
 * PurchaseSuccessful() or PurchaseFailed(), and nothing is paid before that. Special offers live
 * as factors in the shared SKUS list and on the menu's boost buttons: ensureCreated() loads them,
 * and endedOffersBackToOne() must run before a factor is shown or charged. Coins and gems from
 * purchases go through addCoins() and addGems(), which also switch the ads off.
 */
#include "frontend/shop.h"

#include <cmath>

#include "core/dialog_tweens.h"
#include "core/game_constants.h"
#include "core/game_manager.h"
#include "core/items_economy.h"
#include "frontend/game_subscription_handler.h"
#include "frontend/menu_hooks.h"
#include "frontend/timer_on_offer.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "progression/boosts.h"
#include "progression/level_manager.h"
#include "services/ads_utility.h"
#include "services/custom_analytics.h"
#include "services/m_offer_service.h"
#include "services/remote_values.h"

namespace {
using GC = GameConstants;

// Both readers of the remote price, boostPrice() and ShowBoostprices(), pass this limit; keep it
// the same for both, or the page could show another price than the one charged.
constexpr int kMaxBoostPrice = 100000;
// Order matters: a pack's place here must match its place in kCoinEvents and in the coinPacks
// holders. Request number 3 means index 2 in all three, the pack of 1500. The gem tables follow
// the same rule with gemsPacks.
constexpr std::string_view kCoinPacks[] = {GC::coinPackOf500,  GC::coinPackOf1000, GC::coinPackOf1500,
                                           GC::coinPackOf2500, GC::coinPackOf4000, GC::coinPackOf6000};
constexpr std::string_view kCoinEvents[] = {GC::gameAnalyticsIdcoinPackOf500,  GC::gameAnalyticsIdcoinPackOf1000,
                                            GC::gameAnalyticsIdcoinPackOf1500, GC::gameAnalyticsIdcoinPackOf2500,
                                            GC::gameAnalyticsIdcoinPackOf4000, GC::gameAnalyticsIdcoinPackOf6000};
constexpr std::string_view kGemPacks[] = {GC::gemsPackOf100,  GC::gemsPackOf500,  GC::gemsPackOf1000,
                                          GC::gemsPackOf1500, GC::gemsPackOf2000, GC::gemsPackOf3000};
constexpr std::string_view kGemEvents[] = {GC::gameAnalyticsIdgemsPackOf100,  GC::gameAnalyticsIdgemsPackOf500,
                                           GC::gameAnalyticsIdgemsPackOf1000, GC::gameAnalyticsIdgemsPackOf1500,
                                           GC::gameAnalyticsIdgemsPackOf2000, GC::gameAnalyticsIdgemsPackOf3000};
// Eight packs can be requested, but only the first five have a text holder in OfferStuff.
// ShowPackValues() also relies on the order: indices 0 and 1 show coins and gems, indices 2 to 4
// show boosts.
constexpr std::string_view kOfferPacks[] = {GC::offerPack1, GC::offerPack2, GC::offerPack3, GC::offerPack4,
                                            GC::offerPack5, GC::_6boostPack, GC::christmasPack, GC::_8boostPack};
constexpr std::string_view kOfferEvents[] = {"Offer1Opened", "Offer2Opened", "Offer3Opened",
                                             "Offer4Opened", "Offer5Opened", "Offer6BoostOpened",
                                             "OffeChristmasPackOpened", "Offer8BoostOpened"};

bool adsRemoved() { return eng::prefs().getInt(GC::isRemoveAds, 0) == 1; }

// Takes the boost numbers 1 to 4 used by BoostPurchase(). Any other number would land in the
// default case and add double coins, so callers must check the range first.
void addStock(ItemsEconomy& eco, int n, int amount) {
    switch (n) {
        case 1: eco.SET_GET_TOTAL_BOOST_NO_BURN(amount); break;
        case 2: eco.SET_GET_TOTAL_BOOST_INSTANT_COOK(amount); break;
        case 3: eco.SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(amount); break;
        default: eco.SET_GET_TOTAL_BOOST_DOUBLE_COINS(amount); break;
    }
}

// Boosts of every kind, in the order no burning, no angry customers, double coins, instant cooking.
void addEveryBoost(int amount) {
    auto* eco = ItemsEconomy::instance();
    // A pack of coins or gems alone arrives here with amount 0 and leaves the boost stock
    // untouched.
    if (!eco || amount <= 0) return;
    for (int n : {1, 3, 4, 2}) addStock(*eco, n, amount);
}

// Unset references are skipped here and in setText(), so a scene may leave out parts of the page.
void show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

void setText(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

// The daily-reward pack pays through the daily reward's handler, which also restarts its
// countdown and shows its congratulation. With no handler alive the same reward is paid here
// (1000 coins and 2 of each boost, never a removal of ads).
void giveSubscriptionReward() {
    // The early return keeps the two ways of paying apart; running on would pay the reward twice.
    if (auto* handler = GameSubscriptionHandler::instance()) {
        handler->GiveSubscriptionReward();
        return;
    }
    if (auto* eco = ItemsEconomy::instance()) eco->SET_GET_TOTAL_COINS_OF_GAME(1000);
    addEveryBoost(2);
    CustomAnalytics::earn_virtual_currency("coins", 1000);
    hooks::play(hooks::Sfx::CoinsAdd);
}

// Cuts every occurrence of the prefix, wherever it stands in the id. The check for an empty prefix
// is vital: find() would match it at position 0 and erase nothing, and the loop would not end.
std::string tailOf(std::string sku, std::string_view prefix) {
    if (prefix.empty()) return sku;
    for (size_t at; (at = sku.find(prefix)) != std::string::npos;) sku.erase(at, prefix.size());
    return sku;
}
}  // namespace

// ---------------------------------------------------------------- amounts and ids

int64_t Shop::grantedAmount(int64_t amount, float countFactor) {
    // Decimal factors such as 1.15 are not exact in float; a hair of slack keeps 1.15 x 100 at 115.
    const double v = static_cast<double>(countFactor) * static_cast<double>(amount);
    // Must come before the cast, because converting NaN or infinity to int64_t is undefined. Zero
    // and negative products also grant 0.
    if (!std::isfinite(v) || v <= 0) return 0;
    // In float 1.15 is about 1.14999998, so 100 items give 114.999998, which floor alone would cut
    // to 114; with the slack the result is 115. A real fraction is still dropped: 3 x 1.5 = 4.5
    // grants 4.
    return static_cast<int64_t>(std::floor(v + 1e-3));
}

std::string Shop::coinPackId(int i) { return i >= 1 && i <= 6 ? std::string(kCoinPacks[i - 1]) : std::string(); }
std::string Shop::gemsPackId(int i) { return i >= 1 && i <= 6 ? std::string(kGemPacks[i - 1]) : std::string(); }
std::string Shop::offerPackId(int n) { return n >= 1 && n <= 8 ? std::string(kOfferPacks[n - 1]) : std::string(); }

// The menu's boost button is asked first, because its price includes a running offer. Without a
// manager or a button in that slot, the plain remote price applies. Numbers outside 1 to 4 cost 0,
// so callers have to reject them before charging.
int Shop::boostPrice(int n) const {
    if (n < 1 || n > 4) return 0;
    if (boostManager)
        if (auto& b = boostManager->boosts[static_cast<size_t>(n - 1)]) return b->getPriceOfBoost();
    return RemoteValues::Instance().getInt(Boosts::designOf(n).remotePriceKey, 0, kMaxBoostPrice);
}

// ---------------------------------------------------------------- creation and showing

void Shop::ensureCreated() {
    // Runs once per shop object. It is called on enabling, before a purchase request and on a
    // purchase result, so offers are loaded even if the page has never been shown.
    if (created_) return;
    created_ = true;
    for (auto& r : mOfferService::reloadFromFile()) SettingInappOffers(r);
}

// An offer on a boost lowers its gem price, while one on a store product raises its contents. The
// boost branch returns even when there are no boost buttons to update, so a boost offer never
// reaches the SKUS list.
void Shop::SettingInappOffers(const SpecialOfferRecord& offer) {
    for (int n = 1; n <= 4; ++n)
        if (offer.product == Boosts::designOf(n).offerProduct) {
            if (levelManager && boostManager)
                if (auto& b = boostManager->boosts[static_cast<size_t>(n - 1)]) b->priceFactor = offer.priceFactor;
            return;
        }
    for (auto& sku : InAppPurchasing::instance().SKUS)
        if (sku.ID == offer.product) sku.countFactor = offer.countFactor;
}

void Shop::endedOffersBackToOne() {
    // A factor stays only while its offer runs, also on pages whose countdown is not showing.
    for (auto& sku : InAppPurchasing::instance().SKUS)
        if (sku.countFactor != 1 && !mOfferService::runningOffer(sku.ID)) sku.countFactor = 1;
    if (boostManager)
        for (auto& b : boostManager->boosts)
            if (b && b->priceFactor != 1 && !mOfferService::runningOffer(b->design().offerProduct)) b->priceFactor = 1;
}

// The offers have to be loaded first, since ShowPackValues() draws from the factors they set.
void Shop::onEnable() {
    ensureCreated();
    ShowPackValues();
    checkForRemoveAdButton();
}

// The plain amount is always written. Only a factor above 1 adds the cut line, the countdown and
// the new amount: 1000 coins at 1.5 show 1000 struck through and 1500 beside it.
void Shop::showPack(SimplePackTextHolder& h, const SKU& sku, int64_t amount) {
    setText(h.oldHolder, std::to_string(amount));
    if (sku.countFactor > 1) {
        show(h.CutLine, true);
        if (h._timer) h._timer->StartTimer(sku.ID);
        setText(h.newHolder, std::to_string(grantedAmount(amount, sku.countFactor)));
        show(h.NewPanel, true);
    }
}

void Shop::showOfferPack(OfferPackTextHolder& h, const SKU& sku, bool boosts) {
    const bool offer = sku.countFactor > 1;
    if (boosts) {
        // BoostCount holds for each kind of boost, so every label gets the same number. The two
        // label lists are filled separately, hence the check against the length of the second.
        for (size_t i = 0; i < h.OldOfferBoosts.size(); ++i) {
            setText(h.OldOfferBoosts[i], std::to_string(sku.BoostCount));
            if (i < h.NewOfferBoosts.size())
                setText(h.NewOfferBoosts[i], std::to_string(grantedAmount(sku.BoostCount, sku.countFactor)));
        }
    } else {
        setText(h.OldOfferCoins, std::to_string(sku.Coins));
        setText(h.OldOfferGems, std::to_string(sku.Gems));
    }
    if (!offer) return;
    show(h.CutLine, true);
    if (h._timer) h._timer->StartTimer(sku.ID);
    show(h.NewPanel, true);
    if (!boosts) {
        setText(h.NewOfferCoins, std::to_string(grantedAmount(sku.Coins, sku.countFactor)));
        setText(h.NewOfferGems, std::to_string(grantedAmount(sku.Gems, sku.countFactor)));
    }
}

void Shop::ShowPackValues() {
    // Has to precede the loop, or a pack whose offer has ended would still be drawn with its
    // raised amount.
    endedOffersBackToOne();
    for (auto& sku : InAppPurchasing::instance().SKUS) {
        for (size_t i = 0; i < 6; ++i) {
            if (sku.ID == kCoinPacks[i]) showPack(coinPacks[i], sku, sku.Coins);
            if (sku.ID == kGemPacks[i]) showPack(gemsPacks[i], sku, sku.Gems);
        }
        for (size_t i = 0; i < 5; ++i)
            if (sku.ID == kOfferPacks[i]) showOfferPack(OfferStuff[i], sku, i >= 2);
    }
    ShowBoostValues();
    ShowBoostprices();
}

void Shop::ShowBoostValues() {
    auto* eco = ItemsEconomy::instance();
    if (!eco) return;
    // Called without an argument, the SET_GET methods only read the total; with one, they add it
    // to the stock.
    setText(stoveBoostCounter, std::to_string(eco->SET_GET_TOTAL_BOOST_NO_BURN()));
    setText(instantBoostCounter, std::to_string(eco->SET_GET_TOTAL_BOOST_INSTANT_COOK()));
    setText(customerBoostCounter, std::to_string(eco->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY()));
    setText(doubleCoinsBoostCounter, std::to_string(eco->SET_GET_TOTAL_BOOST_DOUBLE_COINS()));
}

void Shop::ShowBoostprices() {
    // Holder order must follow the boost numbers 1 to 4, because the same n picks the holder, the
    // design and the button.
    SimplePackTextHolder* holders[] = {&Unburnt, &InstantCook, &AngryCustomer, &DoubleCoins};
    for (int n = 1; n <= 4; ++n) {
        auto& h = *holders[n - 1];
        const BoostDesign& d = Boosts::designOf(n);
        const int remote = RemoteValues::Instance().getInt(d.remotePriceKey, 0, kMaxBoostPrice);
        setText(h.oldHolder, std::to_string(remote));
        Boosts* b = boostManager ? boostManager->boosts[static_cast<size_t>(n - 1)].get() : nullptr;
        // For boosts an offer is a factor below 1, the reverse of packs. Without a button, as in
        // scenes that have no boostManager, only the remote price is shown.
        if (!b || b->priceFactor >= 1) continue;
        show(h.CutLine, true);
        setText(h.newHolder, std::to_string(b->getPriceOfBoost()));
        if (h._timer) {
            // Both fields are set before StartTimer(), so the countdown already knows that it
            // belongs to a boost and not to a store product.
            h._timer->isInApp = false;
            h._timer->boost = b;
            h._timer->StartTimer(std::string(d.offerProduct));
        }
        show(h.NewPanel, true);
    }
}

void Shop::clickOnEnableMode(int number) {
    hooks::play(hooks::Sfx::Button);
    // Exactly the page whose index equals the number stays visible; a number that matches no page
    // hides them all. The first sprite marks the chosen tab, the second the others.
    for (size_t i = 0; i < gemsAndCoins.size(); ++i) {
        const bool on = static_cast<int>(i) == number;
        if (i < coinsAndGemsImages.size() && coinsAndGemsImages[i])
            coinsAndGemsImages[i]->sprite = whiteAndBlackSprites[on ? 0 : 1];
        show(gemsAndCoins[i], on);
    }
    // The boost page is redrawn on each visit, so its stock and prices are current when it opens.
    if (number == 3) {
        ShowBoostValues();
        ShowBoostprices();
    }
}

// ---------------------------------------------------------------- purchase requests

void Shop::requestPurchase(std::string_view productId) {
    ensureCreated();
    InAppPurchasing::instance().purchase(productId, *this);
}

void Shop::clickOnBuyCoinsPacks(int i) {
    // The number indexes the tables directly, so it is checked before anything else; a bad one
    // makes no sound, event or request. The gem and offer packs do the same.
    if (i < 1 || i > 6) return;
    hooks::play(hooks::Sfx::Button);
    CustomAnalytics::logDesignEvent(std::string(kCoinEvents[i - 1]) + std::string(GC::openedSuffix));
    requestPurchase(kCoinPacks[i - 1]);
}

void Shop::clickOnBuyGemsPacks(int i) {
    if (i < 1 || i > 6) return;
    hooks::play(hooks::Sfx::Button);
    CustomAnalytics::logDesignEvent(std::string(kGemEvents[i - 1]) + std::string(GC::openedSuffix));
    requestPurchase(kGemPacks[i - 1]);
}

void Shop::clickOnPacks(int packNumber) {
    if (packNumber < 1 || packNumber > 8) return;
    hooks::play(hooks::Sfx::Button);
    requestPurchase(kOfferPacks[packNumber - 1]);
    CustomAnalytics::logDesignEvent(kOfferEvents[packNumber - 1]);
}

void Shop::clickOnRemoveAdsButton() {
    hooks::play(hooks::Sfx::Button);
    CustomAnalytics::logDesignEvent(std::string(GC::gameAnalyticsIdRemoveAds) + std::string(GC::openedSuffix));
    requestPurchase(GC::removeAds);
}

void Shop::purchaseMegaOffer() {
    hooks::play(hooks::Sfx::Button);
    CustomAnalytics::logDesignEvent("SubscriptionMegaOfferClicked");
    requestPurchase(GC::megaPurchase);
}

void Shop::purchaseSubscription() {
    hooks::play(hooks::Sfx::Button);
    CustomAnalytics::logDesignEvent("SubscriptionPurchaseClicked");
    requestPurchase(GC::_subSciptionOffer);
}

// ---------------------------------------------------------------- purchase results

bool Shop::PurchaseSuccessful(const std::string& sku) {
    // Returns true when the purchase was handled and false when nothing was granted. Three
    // products with special handling are dealt with first and return early; every other id is
    // looked up in the SKUS list and paid by its factor.
    ensureCreated();
    const std::string purchased(GC::purchasedSuffix);
    if (sku == GC::removeAds) {
        CustomAnalytics::logDesignEvent(std::string(GC::gameAnalyticsIdRemoveAds) + purchased);
        removeAdInaPP();
        mOfferService::sendConversion({{"no_ads", 1}, {sku, -1}}, "shop");
        return true;
    }
    if (sku == GC::_subSciptionOffer) {
        giveSubscriptionReward();
        // The reward is paid outside addCoins(), so the coin display has to be refreshed here.
        refreshDisplays(true, false);
        ShowBoostValues();
        CustomAnalytics::logDesignEvent(std::string(GC::gameAnalyticsIdSubscription) + purchased);
        mOfferService::sendConversion({{"subscription", 1}, {sku, -1}}, "shop");
        return true;
    }
    // The contents come from the constants, 10 of each boost and 10000 coins, and no offer factor
    // applies. Because the coins go through addCoins(), this pack also removes the ads.
    if (sku == GC::megaPurchase) {
        if (auto* eco = ItemsEconomy::instance()) {
            eco->SET_GET_TOTAL_BOOST_NO_BURN(kMegaBoosts);
            eco->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(kMegaBoosts);
            eco->SET_GET_TOTAL_BOOST_DOUBLE_COINS(kMegaBoosts);
            eco->SET_GET_TOTAL_BOOST_INSTANT_COOK(kMegaBoosts);
        }
        addCoins(kMegaCoins);
        ShowBoostValues();
        if (auto* handler = GameSubscriptionHandler::instance()) handler->clickOnCongratulationDialogue();
        CustomAnalytics::logDesignEvent(std::string(GC::gameAnalyticsIdMegaOffer) + purchased);
        mOfferService::sendConversion({{"mega_offer", 1}, {sku, -1}}, "shop");
        return true;
    }

    auto& store = InAppPurchasing::instance();
    const std::string key = std::string(GC::isInappPurchaser) + tailOf(sku, store.storePrefix);
    // The stored flag makes the profile update happen once per product; later purchases of the
    // same product skip it.
    if (eng::prefs().getInt(key, 0) == 0) {
        eng::prefs().setInt(key, 1);
        mOfferService::updateProfile(eng::Json{{key, "Yes"}});
    }
    // Must run before the amounts are worked out, so that an ended offer no longer raises what is
    // granted.
    endedOffersBackToOne();
    SKU* entry = store.find(sku);
    if (!entry) {
        eng::logWarning("Shop: a purchase of \"" + sku + "\" matches no pack; nothing granted");
        currenSku.reset();
        return false;
    }
    // A copy, so the payout below does not depend on later changes to the shared list.
    currenSku = *entry;
    const SKU& s = *currenSku;
    // Each amount is scaled and rounded down on its own: 1000 coins at factor 1.15 pay 1150.
    const int64_t nc = grantedAmount(s.Coins, s.countFactor);
    const int64_t ng = grantedAmount(s.Gems, s.countFactor);
    const int nb = static_cast<int>(grantedAmount(s.BoostCount, s.countFactor));
    if (nc <= 0 && ng <= 0 && nb <= 0) {
        eng::logWarning("Shop: the pack \"" + sku + "\" holds nothing; nothing granted");
        return false;
    }
    // Both calls run even when their amount is 0, so any pack paid here, one of boosts alone
    // included, removes the ads.
    addCoins(static_cast<int>(nc));
    addGems(static_cast<int>(ng));
    addEveryBoost(nb);
    ShowBoostValues();
    CustomAnalytics::logDesignEvent(s.ID + purchased);
    hooks::play(hooks::Sfx::CoinsAdd);
    if (s.Coins > 0) mOfferService::sendConversion({{"coins", nc}, {sku, -1}}, "shop");
    if (s.Gems > 0) mOfferService::sendConversion({{"gems", ng}, {sku, -1}}, "shop");
    if (s.BoostCount > 0) {
        closeOfferPack();
        mOfferService::sendConversion(
            {{"no_burn", nb}, {"no_angry_customer", nb}, {"double_coins", nb}, {"instant_cook", nb}, {sku, -1}}, "shop");
    }
    return true;
}

// The wallet is not touched when a purchase is requested, so a failure leaves nothing to undo.
void Shop::PurchaseFailed(const std::string& sku, PurchaseFailureReason reason) {
    eng::debugLog("Shop: purchase of " + sku + " not made (" + std::string(toString(reason)) + ")");
}

// ---------------------------------------------------------------- wallet

void Shop::refreshDisplays(bool coins, bool gems) {
    // Only one side is refreshed, and the menu's manager wins if both are set.
    if (levelManager) {
        if (coins) levelManager->showCoins();
        if (gems) levelManager->showGems();
    } else if (gameManager) {
        if (coins) gameManager->showCoins();
        if (gems) gameManager->showGems();
    }
}

void Shop::addCoins(int coins) {
    if (auto* eco = ItemsEconomy::instance()) eco->SET_GET_TOTAL_COINS_OF_GAME(coins);
    refreshDisplays(true, false);
    removeAdInaPP();
    CustomAnalytics::earn_virtual_currency("coins", coins);
}

void Shop::addGems(int gems) {
    if (auto* eco = ItemsEconomy::instance()) eco->SET_GET_TOTAL_GEMS_OF_GAME(gems);
    hooks::play(hooks::Sfx::CoinsAdd);
    refreshDisplays(false, true);
    removeAdInaPP();
    CustomAnalytics::earn_virtual_currency("gems", gems);
}

void Shop::removeAdInaPP() {
    // One purchase can come here twice, through addCoins() and addGems(). The stored flag turns
    // the second call, and those of later purchases, into a no-op.
    if (adsRemoved()) return;
    eng::prefs().setInt(GC::isRemoveAds, 1);
    if (removeAdsButton) {
        if (auto* img = removeAdsButton->getComponent<eng::Image>()) img->color = eng::Color::rgb(128, 128, 128);
        if (auto* b = removeAdsButton->getComponent<eng::Button>()) b->interactable = false;
        removeAdsButton->setActive(false);
    }
    if (removeAdsDialogue && removeAdsDialogue->activeInHierarchy()) {
        hooks::play(hooks::Sfx::PopUp);
        eng::Ref<eng::GameObject> dlg = removeAdsDialogue;
        dialog::close(*removeAdsDialogue, [dlg] {
            if (!dlg) return;
            dlg->setActive(false);
            if (auto* p = dlg->parent()) p->setActive(false);
        });
        // Undoes the freeze that CheckForWhyAdsDialogue() sets. Clearing the flag also stops an
        // opening animation that is still running from freezing the game when it ends.
        whyAdsShowing_ = false;
        eng::setTimeScale(1);
        eng::tween::playAll();
    }
    if (loadingInappText) loadingInappText->gameObject().setActive(false);
    CustomAnalytics::logDesignEvent("AdsRemoved");
    AdsUtility::removeAds();
}

// Brings the button in line with the stored flag each time the shop is enabled, which covers
// scenes loaded after the ads were removed.
void Shop::checkForRemoveAdButton() {
    if (!removeAdsButton) return;
    const bool removed = adsRemoved();
    if (auto* img = removeAdsButton->getComponent<eng::Image>())
        img->color = removed ? eng::Color::rgb(128, 128, 128) : eng::Color{1, 1, 1, 1};
    removeAdsButton->setActive(!removed);
    if (loadingInappText) loadingInappText->gameObject().setActive(!removed);
}

// ---------------------------------------------------------------- boosts for gems

void Shop::BoostPurchase(int boostNumber) {
    if (boostNumber < 1 || boostNumber > 4) return;
    hooks::play(hooks::Sfx::Button);
    // Done before the price is read, so a discount that has run out is not charged.
    endedOffersBackToOne();
    auto* eco = ItemsEconomy::instance();
    if (!eco) return;
    const int price = boostPrice(boostNumber);
    // Too few gems change nothing and lead to the gems tab. At a price of 50, a player with 49 is
    // sent there, while one with exactly 50 buys and keeps 0.
    if (eco->SET_GET_TOTAL_GEMS_OF_GAME() < price) {
        clickOnEnableMode(1);
        return;
    }
    const BoostDesign& d = Boosts::designOf(boostNumber);
    eco->SUBTRACT_TOTAL_GEMS_OF_GAME(price);
    addStock(*eco, boostNumber, 1);
    mOfferService::sendConversion({{std::string(d.offerProduct), 1}, {"gems", -int64_t{price}}}, "BoostsPurchase");
    const std::string key = std::string(GC::isBoostPurchaser) + std::string(d.offerProduct);
    if (eng::prefs().getInt(key, 0) == 0) {
        eng::prefs().setInt(key, 1);
        mOfferService::updateProfile(eng::Json{{key, "Yes"}});
    }
    refreshDisplays(false, true);
    ShowBoostValues();
    // The menu's boost buttons show values of their own, so they are refreshed as well after the
    // stock has changed.
    if (boostManager)
        for (auto& b : boostManager->boosts)
            if (b) b->SetBoostValues();
    CustomAnalytics::spent_virtual_currency("gems", price);
    CustomAnalytics::logDesignEvent("BoostPurchasedOnShop");
}

// ---------------------------------------------------------------- free coins for a video

void Shop::clickOnGetFreeCoins() {
    // Marks the shop as the one that asked for the video; RewardedVideoComplete() pays only while
    // this static mark still holds the shop's value.
    GC::checkForWatchVideo = std::string(GC::shopCheck);
    hooks::play(hooks::Sfx::Button);
    AdsUtility::showRewardedVideo(this);
}

void Shop::RewardedVideoComplete() {
    if (GC::checkForWatchVideo != GC::shopCheck) return;
    // Paid straight into the wallet and not through addCoins(), which would also remove the ads in
    // return for a single video.
    if (auto* eco = ItemsEconomy::instance()) eco->SET_GET_TOTAL_COINS_OF_GAME(kVideoCoins);
    if (levelManager) levelManager->showCoins();
    if (gameManager) gameManager->showCoins();
    hooks::play(hooks::Sfx::CoinsAdd);
    mOfferService::sendConversion({{"coins", kVideoCoins}, {"RewardedVideo", -1}}, "shop");
}

// ---------------------------------------------------------------- why-ads dialog

void Shop::CheckForWhyAdsDialogue() {
    if (!removeAdsDialogue || adsRemoved()) return;
    const int count = eng::prefs().getInt(GC::adsPopupShowGamePlay, 0);
    // The counter is stored across sessions. Seven calls raise it from 0 to 7; the eighth finds 7,
    // opens the dialog and sets it back to 0. Once the ads are removed it no longer moves.
    if (count != 7) {
        eng::prefs().setInt(GC::adsPopupShowGamePlay, count + 1);
        return;
    }
    CustomAnalytics::logDesignEvent("WhyAdsDialogueOpened");
    hooks::play(hooks::Sfx::PopUp);
    whyAdsShowing_ = true;
    dialog::show(*removeAdsDialogue);
    eng::Ref<Shop> self(this);
    // The freeze waits until the dialog is fully open, since pausing all tweens earlier could stop
    // the opening too. If the shop is gone or the dialog was closed meanwhile, nothing is frozen,
    // as no button would be left to undo it.
    dialog::open(*removeAdsDialogue, [self] {
        if (!self || !self->whyAdsShowing_) return;
        eng::setTimeScale(0.0001f);
        eng::tween::pauseAll();
    });
    eng::prefs().setInt(GC::adsPopupShowGamePlay, 0);
}

void Shop::clickOnCloseButtonOfWhyAds() {
    // The flag lets only the first tap through; further taps during the closing do nothing.
    if (!removeAdsDialogue || !whyAdsShowing_) return;
    whyAdsShowing_ = false;
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopDown);
    // Time and tweens resume before the closing starts, so it does not begin under the freeze.
    eng::setTimeScale(1);
    eng::tween::playAll();
    eng::Ref<eng::GameObject> dlg = removeAdsDialogue;
    eng::Ref<GameManager> gm = gameManager;
    dialog::close(*removeAdsDialogue, [dlg, gm] {
        if (!dlg) return;
        // The backdrop stays active if the game is already completed. Without a game manager, as
        // in the menu, it is always hidden along with the dialog.
        if (auto* p = dlg->parent(); p && !(gm && gm->isGameCompleted)) p->setActive(false);
        dlg->setActive(false);
    });
}

// ---------------------------------------------------------------- offer pop-ups

void Shop::closeOfferPack() {
    // Gameplay closes the pop-up through its manager, the menu through the hook; a scene with
    // neither does nothing.
    if (gameManager) gameManager->closeOfferPack();
    if (levelManager) hooks::closeOfferPack();
}
