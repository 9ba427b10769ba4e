/*
 * Sells packs from a parsed catalogue and runs one local purchase at a time through a confirmation
 * panel. The store is built on first use and reads its catalogue then; purchase() looks the
 * product up, remembers its id and owner, and opens the panel. The panel's buttons lead to
 * confirm(), cancel() or fail(), which take the pending id and owner out of the store before they
 * call back, so one purchase gets one answer. Pending id and panel are separate state: the panel
 * can outlast its purchase to show an error.
 */
#include "services/in_app_purchasing.h"

#include "platform/engine.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "services/m_offer_service.h"
#include "services/service_log.h"
#include "services/service_text.h"

namespace {
constexpr std::string_view kPrefix = "Store: ";
// Amounts above these are typing slips in the catalogue, not packs.
constexpr int64_t kMaxAmount = 10'000'000;
constexpr int kMaxBoosts = 1000;

// A function-local static exists before its first use, whatever order other files' statics are set
// up in. Null means that instance() still has to build the local store.
std::unique_ptr<InAppPurchasing>& held() {
    static std::unique_ptr<InAppPurchasing> store;
    return store;
}

// Unknown and missing types fall through to Consumable, so a misspelt type does not drop the
// entry.
StoreProductType typeOf(std::string_view s) {
    if (s == "nonconsumable") return StoreProductType::NonConsumable;
    if (s == "subscription") return StoreProductType::Subscription;
    return StoreProductType::Consumable;
}
}  // namespace

std::string_view toString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::Cancelled: return "cancelled";
        case PurchaseFailureReason::StoreFailure: return "store failure";
        case PurchaseFailureReason::UnknownProduct: return "unknown product";
        case PurchaseFailureReason::NothingGranted: return "nothing granted";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "failure";
}

InAppPurchasing& InAppPurchasing::instance() {
    auto& store = held();
    if (!store) {
        store = std::make_unique<LocalStore>();
        auto text = eng::files::loadResource("store_catalogue");
        // The store is kept even when its catalogue fails to load, so later calls neither retry
        // nor log again; purchases then end as UnknownProduct.
        if (!text || !store->loadCatalogue(*text)) eng::logError("Store: no pack catalogue; nothing can be bought");
    }
    return *store;
}

// Replacing the store destroys the old one, so a reference from instance() must not be kept across
// this call. Passing null makes the next instance() build a fresh local store. No catalogue is
// loaded here for the store passed in.
void InAppPurchasing::setInstance(std::unique_ptr<InAppPurchasing> store) { held() = std::move(store); }

SKU* InAppPurchasing::find(std::string_view id) {
    // The loop runs to the end instead of stopping at a match, which lets a later duplicate
    // override an earlier entry. The pointer goes into SKUS and is invalid once the catalogue is
    // loaded again.
    SKU* found = nullptr;
    for (auto& s : SKUS)
        if (s.ID == id) found = &s;
    return found;
}

bool InAppPurchasing::loadCatalogue(std::string_view text) {
    auto doc = eng::json::parse(text, "store catalogue");
    const eng::Json* products = doc && doc->is_object() ? eng::json::getMember(*doc, "products") : nullptr;
    // The document is checked before any member is touched, so a bad one leaves the previous
    // catalogue in place.
    if (!products || !products->is_array()) return false;
    storePrefix = eng::json::getString(*doc, "storePrefix");
    currency = eng::json::getString(*doc, "currency", "USD");
    SKUS.clear();
    for (auto& p : *products) {
        if (!p.is_object()) continue;
        SKU s;
        s.ID = eng::json::getString(p, "id");
        s.name = eng::json::getString(p, "name");
        s.productType = typeOf(eng::json::getString(p, "type"));
        // The default of -1 marks an absent amount, which the check below rejects; a pack must
        // state its zeros. For example, coins 500 and gems 0 without a "boosts" field gives
        // BoostCount -1, and the entry is skipped.
        s.Coins = eng::json::getInt64(p, "coins", -1);
        s.Gems = eng::json::getInt64(p, "gems", -1);
        s.BoostCount = eng::json::getInt(p, "boosts", -1);
        s.price = eng::json::getString(p, "price");
        if (s.ID.empty() || s.Coins < 0 || s.Gems < 0 || s.BoostCount < 0 || s.Coins > kMaxAmount ||
            s.Gems > kMaxAmount || s.BoostCount > kMaxBoosts) {
            eng::logWarning(std::string(kPrefix) + "catalogue entry \"" + s.ID + "\" is incomplete; skipped");
            continue;
        }
        SKUS.push_back(std::move(s));
    }
    // True even if every entry was skipped: the result speaks for the document's shape, not for
    // the number of packs.
    return true;
}

// ---------------------------------------------------------------- the local store

namespace {
eng::GameObject& node(eng::GameObject& parent, std::string name, eng::Vec2 pos, eng::Vec2 size) {
    auto& o = parent.addChild(std::move(name));
    o.localPosition = pos;
    o.size = size;
    return o;
}

eng::Text& words(eng::GameObject& parent, std::string name, eng::Vec2 pos, eng::Vec2 size, std::string s,
                 float fontSize, eng::Color color = eng::Color::rgb(74, 46, 24)) {
    auto& t = node(parent, std::move(name), pos, size).addComponent<eng::Text>(std::move(s), fontSize);
    t.color = color;
    return t;
}

// The caption is translated here, so callers pass the English text. The label is a child as large
// as the button itself.
void storeButton(eng::GameObject& parent, std::string name, eng::Vec2 pos, eng::Vec2 size, std::string sprite,
                 std::string caption, std::function<void()> fn) {
    auto& b = node(parent, std::move(name), pos, size);
    b.addComponent<eng::Image>(std::move(sprite), true);
    b.addComponent<eng::Button>(std::move(fn));
    auto& t = words(b, "Label", {}, size, service_text::tr(caption), 28, eng::Color{1, 1, 1, 1});
    t.bold = true;
    t.outlineWidth = 2;
    t.outline = eng::Color::rgb(60, 40, 20);
}
}  // namespace

// Null when the owner has been destroyed or was never set, because dynamic_cast passes a null
// pointer through. Call it before owner_ is reset.
InAppPurchasesCallBacks* LocalStore::callbacks() const { return dynamic_cast<InAppPurchasesCallBacks*>(owner_.get()); }

// A panel lost with its scene takes its purchase with it, as a store dialog closed unanswered.
bool LocalStore::hasPending() const { return !pendingId_.empty() && panel_; }

void LocalStore::purchase(std::string_view productId, eng::Component& owner) {
    auto* cb = dynamic_cast<InAppPurchasesCallBacks*>(&owner);
    if (!cb) return;
    const std::string id(productId);
    // An id without a panel is an abandoned purchase. It has to be cleared here, and its end
    // logged, before the new purchase takes over the same fields.
    if (!pendingId_.empty() && !panel_) {
        ServiceLog::record("store", "purchase", eng::Json{{"product", pendingId_}, {"result", "cancelled"}});
        pendingId_.clear();
        owner_.reset();
    }
    if (hasPending()) {
        // One store dialog at a time, as on a phone.
        eng::debugLog(std::string(kPrefix) + "a purchase is already waiting; " + id + " refused");
        cb->PurchaseFailed(id, PurchaseFailureReason::StoreFailure);
        return;
    }
    const SKU* sku = find(id);
    if (!sku) {
        eng::logWarning(std::string(kPrefix) + "no product \"" + id + "\" in the catalogue");
        ServiceLog::record("store", "purchase", eng::Json{{"product", id}, {"result", "unknown product"}});
        cb->PurchaseFailed(id, PurchaseFailureReason::UnknownProduct);
        return;
    }
    // Id and owner are stored before the panel opens, since its buttons act on them.
    pendingId_ = id;
    owner_ = eng::Ref<eng::Component>(&owner);
    ServiceLog::record("store", "purchase_started", eng::Json{{"product", id}, {"price", sku->price}});
    // Without an engine there is no panel, but confirm(), cancel() and fail() still work because
    // they go by pendingId_.
    if (eng::Engine::exists()) buildPanel(*sku);
}

void LocalStore::buildPanel(const SKU& sku) {
    // A panel still showing an earlier error is removed first. This leaves pendingId_ alone, so
    // the purchase just started survives.
    closePanel();
    auto& root = eng::world().activeScene().createRoot("StoreConfirmation");
    root.localPosition = {eng::kDesignWidth / 2, eng::kDesignHeight / 2};
    root.size = {eng::kDesignWidth, eng::kDesignHeight};
    root.addComponent<eng::Image>("dim", true);
    auto& dlg = node(root, "Panel", {}, {640, 430});
    dlg.addComponent<eng::Image>("panel", true);
    using service_text::tr;
    auto& title = words(dlg, "Title", {0, -170}, {580, 50}, tr("Confirm purchase"), 38);
    title.bold = true;
    words(dlg, "Product", {0, -105}, {580, 46}, sku.name.empty() ? sku.ID : tr(sku.name), 32);
    auto& price = words(dlg, "Price", {0, -52}, {580, 46}, sku.price.empty() ? tr("Free") : sku.price, 36,
                        eng::Color::rgb(40, 120, 40));
    price.bold = true;
    words(dlg, "Notice", {0, 8}, {580, 44}, tr(kNoPaymentText), 28, eng::Color::rgb(190, 40, 30));
    auto& message = words(dlg, "Message", {0, 70}, {580, 70}, "", 26);
    // Kept by reference because confirm() and fail() write the error into it; it stays hidden
    // until then.
    message_ = &message.gameObject();
    message_->setActive(false);
    LocalStore* self = this;  // the store outlives every panel it builds
    // Answers and Result share one place, and only one of them is active at a time. The three
    // buttons span -285 to -95, -75 to 95 and 115 to 285, which leaves gaps of 20.
    auto& answers = node(dlg, "Answers", {0, 150}, {600, 80});
    storeButton(answers, "Buy", {-190, 0}, {190, 70}, "button_green", "Buy", [self] { self->confirm(); });
    storeButton(answers, "Cancel", {10, 0}, {170, 70}, "button_red", "Cancel", [self] { self->cancel(); });
    storeButton(answers, "Fail", {200, 0}, {170, 70}, "button_grey", "Fail", [self] { self->fail(); });
    // Under its button, and gone with it once the answer is in.
    words(answers, "FailHint", {200, 48}, {200, 24}, tr("simulates a store error"), 16);
    auto& ok = node(dlg, "Result", {0, 150}, {600, 80});
    storeButton(ok, "Ok", {0, 0}, {200, 70}, "button_green", "OK", [self] { self->closePanel(); });
    ok.setActive(false);
    panel_ = &root;
}

// The references are dropped at once, so whenever the engine carries out the destroy, the code
// here no longer sees a panel.
void LocalStore::closePanel() {
    if (panel_) eng::destroy(panel_.get());
    panel_.reset();
    message_.reset();
    showingResult_ = false;
}

void LocalStore::confirm() {
    if (pendingId_.empty()) return;
    const std::string id = pendingId_;
    // Cleared before the callback, so a second press of Buy finds nothing pending and cannot grant
    // the pack twice.
    pendingId_.clear();
    auto* cb = callbacks();
    owner_.reset();
    const SKU* sku = find(id);
    // An owner that is gone counts as nothing granted: cb is null and the purchase takes the
    // failure path.
    bool granted = cb && cb->PurchaseSuccessful(id);
    if (!granted) {
        // Nothing reached the player, so the purchase is not finished and not reported as made.
        eng::logWarning(std::string(kPrefix) + "purchase of " + id + " granted nothing; reported as failed");
        ServiceLog::record("store", "purchase", eng::Json{{"product", id}, {"result", "nothing granted"}});
        if (cb) cb->PurchaseFailed(id, PurchaseFailureReason::NothingGranted);
        if (panel_ && message_) {
            message_->getComponent<eng::Text>()->text = service_text::tr("The purchase failed: nothing was granted.");
            message_->setActive(true);
            if (auto* a = panel_->findDeep("Answers")) a->setActive(false);
            if (auto* r = panel_->findDeep("Result")) r->setActive(true);
            showingResult_ = true;
        }
        return;
    }
    StorePurchase p;
    p.productId = id;
    // The product can be missing here if the catalogue was reloaded while the panel was open; the
    // price is then left blank.
    p.localizedPrice = sku ? sku->price : "";
    p.isoCurrencyCode = currency;
    // Counted up before use, so a new store's first granted purchase is "local-1". Failed and
    // cancelled ones use no number.
    p.transactionId = "local-" + std::to_string(++transactions_);
    p.receipt = "local store receipt for " + id;
    ServiceLog::record("store", "purchase", eng::Json{{"product", id}, {"result", "success"}, {"transaction", p.transactionId}});
    mOfferService::logPurchase(p);
    closePanel();
}

void LocalStore::cancel() {
    // With nothing pending this only dismisses whatever panel is left, and no callback is made.
    if (pendingId_.empty()) {
        closePanel();
        return;
    }
    const std::string id = pendingId_;
    pendingId_.clear();
    auto* cb = callbacks();
    owner_.reset();
    ServiceLog::record("store", "purchase", eng::Json{{"product", id}, {"result", "cancelled"}});
    // The panel goes before the callback, so a purchase started inside the callback keeps its own
    // new panel.
    closePanel();
    if (cb) cb->PurchaseFailed(id, PurchaseFailureReason::Cancelled);
}

void LocalStore::fail() {
    if (pendingId_.empty()) return;
    const std::string id = pendingId_;
    pendingId_.clear();
    auto* cb = callbacks();
    owner_.reset();
    ServiceLog::record("store", "purchase", eng::Json{{"product", id}, {"result", "store failure"}});
    // The panel stays open with the answers swapped for OK, which closes it. As pendingId_ is
    // already empty, a new purchase is accepted meanwhile and replaces this panel.
    if (panel_ && message_) {
        message_->getComponent<eng::Text>()->text = service_text::tr("The store reported an error. Nothing was charged.");
        message_->setActive(true);
        if (auto* a = panel_->findDeep("Answers")) a->setActive(false);
        if (auto* r = panel_->findDeep("Result")) r->setActive(true);
        showingResult_ = true;
    }
    if (cb) cb->PurchaseFailed(id, PurchaseFailureReason::StoreFailure);
}
