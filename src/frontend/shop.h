#pragma once
// The shop dialog, in the menu and in every gameplay scene: coin, gem, offer and boost packs,
// the mega pack, the removal of ads and the daily-reward pack through the store; single boosts
// for gems; 100 coins for a watched video. Special offers raise a pack's contents or lower a
// boost's price; the page then shows the old value struck through, the new one and a countdown.
// The shop also owns the why-ads dialog shown at every eighth level start.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"
#include "services/ads_utility.h"
#include "services/in_app_purchasing.h"

class GameManager;
class LevelManager;
class BoostsManager;
class TimerOnOffer;
struct SpecialOfferRecord;

struct SimplePackTextHolder {
    eng::Ref<eng::Text> newHolder;
    eng::Ref<eng::Text> oldHolder;
    eng::Ref<eng::GameObject> CutLine;
    eng::Ref<eng::GameObject> NewPanel;
    eng::Ref<TimerOnOffer> _timer;
};

struct OfferPackTextHolder {
    eng::Ref<eng::Text> OldOfferCoins, NewOfferCoins, OldOfferGems, NewOfferGems;
    std::vector<eng::Ref<eng::Text>> OldOfferBoosts, NewOfferBoosts;
    eng::Ref<eng::GameObject> CutLine;
    eng::Ref<eng::GameObject> NewPanel;
    eng::Ref<TimerOnOffer> _timer;
};

class Shop : public eng::Component, public InAppPurchasesCallBacks, public RewardedVideoListener {
    ENG_COMPONENT(Shop)
public:
    static constexpr int kVideoCoins = 100;
    static constexpr int kMegaCoins = 10000;
    static constexpr int kMegaBoosts = 10;

    eng::Ref<eng::GameObject> removeAdsButton;
    eng::Ref<eng::GameObject> removeAdsDialogue;  // its parent is the backdrop
    std::vector<eng::Ref<eng::GameObject>> gemsAndCoins;    // pages, one per tab
    std::vector<eng::Ref<eng::Image>> coinsAndGemsImages;  // tab buttons, same order
    std::array<std::string, 2> whiteAndBlackSprites{"shop_tab_on", "shop_tab_off"};
    eng::Ref<GameManager> gameManager;    // gameplay scenes
    eng::Ref<LevelManager> levelManager;  // the menu
    eng::Ref<BoostsManager> boostManager;  // the menu's boost buttons
    eng::Ref<eng::Text> loadingInappText;
    eng::Ref<eng::Text> stoveBoostCounter, instantBoostCounter, doubleCoinsBoostCounter, customerBoostCounter;
    std::array<SimplePackTextHolder, 6> coinPacks;  // 500 ... 6000
    std::array<SimplePackTextHolder, 6> gemsPacks;  // 100 ... 3000
    std::array<OfferPackTextHolder, 5> OfferStuff;  // offerPack1 ... offerPack5
    SimplePackTextHolder Unburnt, InstantCook, AngryCustomer, DoubleCoins;

    void onEnable() override;
    bool wantsUpdate() const override { return false; }

    // Tabs: 0 coins, 1 gems, 2 packs, 3 boosts.
    void clickOnEnableMode(int number);
    void clickOnBuyCoinsPacks(int i);
    void clickOnBuyGemsPacks(int i);
    void clickOnPacks(int packNumber);
    void clickOnRemoveAdsButton();
    void purchaseMegaOffer();
    void purchaseSubscription();
    // Buys one boost for gems: 1 no burning, 2 instant cooking, 3 no angry customers, 4 double coins.
    void BoostPurchase(int boostNumber);
    void clickOnGetFreeCoins();
    void clickOnCloseButtonOfWhyAds();
    void checkForRemoveAdButton();
    void CheckForWhyAdsDialogue();
    void ShowBoostValues();
    void ShowBoostprices();
    void ShowPackValues();

    void addCoins(int coins);
    void addGems(int gems);
    void removeAdInaPP();
    void SettingInappOffers(const SpecialOfferRecord& offer);
    void closeOfferPack();

    bool PurchaseSuccessful(const std::string& sku) override;
    void PurchaseFailed(const std::string& sku, PurchaseFailureReason reason) override;
    void RewardedVideoComplete() override;

    // What a pack grants of an amount under its count factor: whole items, rounded down.
    static int64_t grantedAmount(int64_t amount, float countFactor);
    // The product id of a purchase request, or "" for a number outside its range.
    static std::string coinPackId(int i);
    static std::string gemsPackId(int i);
    static std::string offerPackId(int packNumber);
    int boostPrice(int boostNumber) const;

private:
    void ensureCreated();
    void requestPurchase(std::string_view productId);
    void showPack(SimplePackTextHolder& h, const SKU& sku, int64_t amount);
    void showOfferPack(OfferPackTextHolder& h, const SKU& sku, bool boosts);
    void refreshDisplays(bool coins, bool gems);
    void endedOffersBackToOne();
    std::optional<SKU> currenSku;
    bool created_ = false;
    bool whyAdsShowing_ = false;
};
