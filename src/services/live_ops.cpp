/*
 * Turns a hand-written offers file into events for subscribed listeners, and writes the game's
 * outgoing reports to the service log. The file is read anew for each delivery or lookup, so edits
 * count without a restart; readOffersFile() validates the entries, and the callers decide by the
 * clock which are running, future or over. Listeners, push token and push settings share one
 * static state. For push messages, registration and handler must be set before
 * PushMessaging::initialize(), which hands out the token during the call.
 */
#include "services/live_ops.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "services/m_offer_service.h"
#include "services/service_log.h"

namespace {
struct State {
    // Plain pointers, not owned: a listener has to unsubscribe before it is destroyed.
    std::vector<LiveOpsListener*> listeners;
    std::string pushToken;
    bool registrationOnInit = false;
    PushMessaging::TokenHandler tokenHandler = nullptr;
};
State& state() {
    static State s;
    return s;
}

constexpr std::string_view kPrefix = "LiveOps stand-in: ";

// Times are left out on purpose. An offer given in minutes gets a new finish time at each reading,
// so comparing times would make it look new again and again.
bool sameOffer(const SpecialOfferRecord& a, const SpecialOfferRecord& b) {
    return a.id == b.id && a.product == b.product && a.countFactor == b.countFactor && a.priceFactor == b.priceFactor;
}

// Milliseconds, or 0 without an engine. At 0 an offer with a positive start time counts as future.
int64_t nowMs() { return eng::Engine::exists() ? eng::wallClock().utcMillis() : 0; }
}  // namespace

void LiveOps::subscribe(LiveOpsListener* listener) {
    auto& l = state().listeners;
    // A listener that subscribes twice is kept once, so it does not get each event twice.
    if (std::find(l.begin(), l.end(), listener) == l.end()) l.push_back(listener);
}

void LiveOps::unsubscribe(LiveOpsListener* listener) { std::erase(state().listeners, listener); }

std::vector<SpecialOfferRecord> LiveOps::readOffersFile(std::string_view text, int64_t now) {
    std::vector<SpecialOfferRecord> out;
    auto doc = eng::json::parse(text, kOffersFile);
    const eng::Json* offers = doc && doc->is_object() ? eng::json::getMember(*doc, "offers") : nullptr;
    if (!offers || !offers->is_array()) {
        eng::logWarning(std::string(kPrefix) + std::string(kOffersFile) + " holds no \"offers\" list; no offers");
        return out;
    }
    for (auto& o : *offers) {
        if (!o.is_object()) continue;
        SpecialOfferRecord r;
        r.id = eng::json::getString(o, "id");
        r.product = eng::json::getString(o, "product");
        r.countFactor = eng::json::getFloat(o, "countFactor", 1);
        r.priceFactor = eng::json::getFloat(o, "priceFactor", 1);
        r.payload = eng::json::getString(o, "payload");
        r.redeemable = eng::json::getBool(o, "redeemable");
        const int64_t minutes = eng::json::getInt64(o, "minutes", 0);
        r.finishedTime = eng::json::getInt64(o, "finishedTime", 0);
        // An explicit finish time wins over minutes. With minutes 30 the offer ends at now +
        // 1,800,000 ms. The limit of one year also keeps the multiplication far from overflow;
        // minutes outside it leave the time at 0, and the offer is dropped below.
        if (r.finishedTime == 0 && minutes > 0 && minutes < 60LL * 24 * 365) r.finishedTime = now + minutes * 60000;
        r.activatedAt = eng::json::getInt64(o, "startTime", 0);
        // The finite check stands beside the range check so that a NaN or infinite factor is
        // refused explicitly.
        const bool factorsOk = std::isfinite(r.countFactor) && std::isfinite(r.priceFactor) &&
                               r.countFactor >= SpecialOfferRecord::kMinCountFactor &&
                               r.countFactor <= SpecialOfferRecord::kMaxCountFactor &&
                               r.priceFactor >= SpecialOfferRecord::kMinPriceFactor &&
                               r.priceFactor <= SpecialOfferRecord::kMaxPriceFactor;
        if (r.product.empty() || r.finishedTime <= 0 || !factorsOk) {
            eng::logWarning(std::string(kPrefix) + "offer \"" + r.id + "\" left out: it needs a product, factors in range " +
                            "and a finish time");
            continue;
        }
        // An offer without an id goes by its product, so two such offers for one product share an
        // id.
        if (r.id.empty()) r.id = r.product;
        r.finishedAt = r.finishedTime;
        out.push_back(std::move(r));
    }
    return out;
}

void LiveOps::deliverOffers(std::vector<SpecialOfferRecord> known) {
    // A copy: listeners add to the list the caller passed while this walks it.
    std::string text = eng::files::readText(eng::files::dataPath(kOffersFile));
    if (text.empty()) return;
    const int64_t now = nowMs();
    auto offers = readOffersFile(text, now);
    for (auto& r : offers) {
        // An offer that ends exactly now is already over; currentOffer() draws the line at the
        // same point.
        if (r.finishedTime <= now) continue;
        bool seen = std::any_of(known.begin(), known.end(), [&](const SpecialOfferRecord& k) { return sameOffer(k, r); });
        if (seen) continue;
        // Copied for each offer, because a handler may subscribe or unsubscribe and would
        // otherwise upset the loop. Such a change counts from the next offer on.
        auto listeners = state().listeners;
        for (auto* l : listeners) {
            if (r.activatedAt > now)
                l->OnFutureSpecialOfferAppeared(r);
            else
                l->OnOfferAppeared(r);
        }
    }
}

std::optional<SpecialOfferRecord> LiveOps::currentOffer(std::string_view product) {
    std::string text = eng::files::readText(eng::files::dataPath(kOffersFile));
    if (text.empty()) return std::nullopt;
    const int64_t now = nowMs();
    for (auto& r : readOffersFile(text, now))
        if (r.product == product && r.finishedTime > now && r.activatedAt <= now) return r;
    return std::nullopt;
}

void LiveOps::sendConversion(const std::map<std::string, int64_t>& resources, std::string_view place) {
    eng::Json r = eng::Json::object();
    for (auto& [name, amount] : resources) r[name] = amount;
    ServiceLog::record("liveops", "conversion", eng::Json{{"resources", r}, {"place", place}});
}

void LiveOps::updateProfile(const eng::Json& properties) {
    ServiceLog::record("liveops", "profile", eng::Json{{"properties", properties}});
}

// A token made by PushMessaging has 35 characters and comes out as its first four, such as "lp-3",
// followed by "… (35 characters)".
std::string LiveOps::maskToken(std::string_view token) {
    return std::string(token.substr(0, std::min<size_t>(4, token.size()))) + "… (" + std::to_string(token.size()) +
           " characters)";
}

void LiveOps::updatePushToken(const std::string& token, std::string_view provider) {
    // The full token stays in memory, where hasPushToken() looks for it; the log line gets the
    // masked form.
    state().pushToken = token;
    ServiceLog::record("liveops", "push_token", eng::Json{{"token", maskToken(token)}, {"provider", provider}});
}

bool LiveOps::hasPushToken() { return !state().pushToken.empty(); }

void LiveOps::reportPushReaction(const std::string& campaignId) {
    ServiceLog::record("liveops", "push_reaction", eng::Json{{"campaign", campaignId}});
}

void LiveOps::reportPurchase(const std::string& productId, double price, const std::string& currency,
                             const std::string& transactionId, const std::string& receipt) {
    ServiceLog::record("liveops", "purchase",
                       eng::Json{{"product", productId},
                                 {"price", price},
                                 {"currency", currency},
                                 {"transaction", transactionId},
                                 {"receipt", receipt}});
}

// The token made by PushMessaging::initialize() is not cleared, so a later initialize() in the
// same run hands out the same one.
void LiveOps::resetForTests() {
    auto& s = state();
    s.listeners.clear();
    s.pushToken.clear();
    s.registrationOnInit = false;
    s.tokenHandler = nullptr;
}

void PushMessaging::setTokenRegistrationOnInitEnabled(bool on) { state().registrationOnInit = on; }
void PushMessaging::setTokenHandler(TokenHandler handler) { state().tokenHandler = handler; }

void PushMessaging::initialize() {
    auto& s = state();
    // With either one missing the call does nothing, and setting it afterwards does not make up
    // for it: initialize() has to be called again.
    if (!s.registrationOnInit || !s.tokenHandler) return;
    // One token per run, made here; a phone build gets it from the push provider.
    static std::string token;
    if (token.empty()) {
        // Not the game's seeded random source: a token must not repeat between runs.
        std::random_device rd;
        const char* hex = "0123456789abcdef";
        token = "lp-";
        // Each pass adds one hex digit, 32 in all after the "lp-" prefix.
        for (int i = 0; i < 32; ++i) token += hex[rd() % 16];
    }
    s.tokenHandler("local-push", token);
}
