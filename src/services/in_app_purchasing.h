#pragma once
// The game's only way to the store. A purchase names a product of the pack catalogue and a
// callback object; the store later reports success, cancel or failure with the same id.
//
// The local store that runs here shows its own confirmation panel over the game: it names the
// pack and its price and says that no payment is taken on this build. Buy completes the
// purchase, Cancel cancels it, and "Simulate failure" reports a store failure. A phone build
// puts the platform store behind the same interface.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"

enum class StoreProductType { Consumable, NonConsumable, Subscription };

// One catalogue entry. countFactor is a special offer's multiplier of the contents, 1 without.
struct SKU {
    std::string ID;
    std::string name;
    StoreProductType productType = StoreProductType::Consumable;
    int64_t Coins = 0;
    int64_t Gems = 0;
    int BoostCount = 0;
    float countFactor = 1;
    std::string price;  // as the store shows it, "$0.99"
};

enum class PurchaseFailureReason { Cancelled, StoreFailure, UnknownProduct, NothingGranted };
std::string_view toString(PurchaseFailureReason reason);

// What the store hands back with a completed purchase (the live-ops purchase report takes it).
struct StorePurchase {
    std::string productId;
    std::string localizedPrice;
    std::string isoCurrencyCode;
    std::string transactionId;
    std::string receipt;
};

class InAppPurchasesCallBacks {
public:
    virtual ~InAppPurchasesCallBacks() = default;
    // True when the purchase granted something. False means nothing was granted: the store
    // then reports the purchase as failed and does not finish it.
    virtual bool PurchaseSuccessful(const std::string& sku) = 0;
    virtual void PurchaseFailed(const std::string& sku, PurchaseFailureReason reason) = 0;
};

class InAppPurchasing {
public:
    virtual ~InAppPurchasing() = default;

    // The store in use; the local store unless a test or a platform build set another.
    static InAppPurchasing& instance();
    static void setInstance(std::unique_ptr<InAppPurchasing> store);

    // The pack catalogue, loaded from the "store_catalogue" resource on first use.
    std::vector<SKU> SKUS;
    std::string storePrefix;  // the common beginning of every product id, dot included
    std::string currency;     // ISO code of the catalogue's prices

    // The last entry with this id (ids compare exactly); nullptr when none.
    SKU* find(std::string_view id);
    // Reads a catalogue document; entries with an empty id or negative amounts are skipped
    // (logged). False when the text does not parse.
    bool loadCatalogue(std::string_view text);

    // Buys a product; `owner` is the component that implements the callbacks, so a result
    // that arrives after it was destroyed goes nowhere.
    virtual void purchase(std::string_view productId, eng::Component& owner) = 0;
    // A purchase waiting for the player's answer.
    virtual bool hasPending() const = 0;
};

// The store that runs here: a confirmation panel in the active scene.
class LocalStore final : public InAppPurchasing {
public:
    static constexpr std::string_view kNoPaymentText = "No payment is taken on this build.";

    void purchase(std::string_view productId, eng::Component& owner) override;
    bool hasPending() const override;

    // The panel's three answers, as its buttons give them.
    void confirm();
    void cancel();
    void fail();

    eng::GameObject* panel() const { return panel_.get(); }

private:
    void buildPanel(const SKU& sku);
    void closePanel();
    InAppPurchasesCallBacks* callbacks() const;
    std::string pendingId_;
    eng::Ref<eng::Component> owner_;
    eng::Ref<eng::GameObject> panel_;
    eng::Ref<eng::GameObject> message_;
    int transactions_ = 0;
    bool showingResult_ = false;
};
