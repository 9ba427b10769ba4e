/*
 * Connects the live-ops and push services to the game's list of special offers and keeps that list
 * in a file. The held instance loads the file, subscribes to LiveOps once, and then has LiveOps
 * deliver offers. An offer that appears is added to OfferList and the whole list is written back.
 * Readers call reloadFromFile, which checks factors and drops ended records, and then look up a
 * product with runningOffer. Most static helpers work without an instance, but the list exists
 * only while one is held.
 */
#include "services/m_offer_service.h"

#include <charconv>
#include <cmath>

#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "services/in_app_purchasing.h"
#include "services/service_log.h"

// finishedAt and activatedAt are left out on purpose: only finishedTime survives a write and a
// reload.
void to_json(eng::Json& j, const SpecialOfferRecord& r) {
    j = eng::Json::object();
    j["id"] = r.id;
    j["product"] = r.product;
    j["countFactor"] = r.countFactor;
    j["priceFactor"] = r.priceFactor;
    j["payload"] = r.payload;
    j["redeemable"] = r.redeemable;
    j["finishedTime"] = r.finishedTime;
}

void from_json(const eng::Json& j, SpecialOfferRecord& r) {
    // Clears the record first, so a reused one keeps nothing from before and a value that is not
    // an object yields plain defaults.
    r = SpecialOfferRecord();
    if (!j.is_object()) return;
    r.id = eng::json::getString(j, "id");
    r.product = eng::json::getString(j, "product");
    r.countFactor = eng::json::getFloat(j, "countFactor", 1);
    r.priceFactor = eng::json::getFloat(j, "priceFactor", 1);
    r.payload = eng::json::getString(j, "payload");
    r.redeemable = eng::json::getBool(j, "redeemable");
    r.finishedTime = eng::json::getInt64(j, "finishedTime");
}

namespace {
constexpr std::string_view kPrefix = "LiveOps: ";

// Both bounds are allowed. A factor outside them is not moved to the nearest bound but becomes 1:
// a price factor of 0.01 gives the full price, not the 0.05 minimum.
float checkedFactor(float f, float lo, float hi, std::string_view what, const SpecialOfferRecord& r) {
    if (std::isfinite(f) && f >= lo && f <= hi) return f;
    eng::logWarning(std::string(kPrefix) + "offer " + r.id + " for " + r.product + ": " + std::string(what) +
                    " out of range, ignored");
    return 1;
}
}  // namespace

mOfferService* mOfferService::Instance() { return eng::SingleInstance<mOfferService>::instance(); }

void mOfferService::awake() {
    registered_ = eng::SingleInstance<mOfferService>::claim(*this);
    // The first copy starts the service at once, so screens that start before it find the
    // offers the service reports at its start.
    if (registered_ && !isInitialized) initialize();
}

// For the first copy this is the second initialize, after the one in awake. It reloads the file
// and delivers offers again but does not subscribe again.
void mOfferService::start() {
    // A later copy has already destroyed itself in awake; the held one starts over.
    if (auto* held = Instance()) held->initialize();
}

void mOfferService::onDestroy() { LiveOps::unsubscribe(this); }

// Normally runs after onDestroy has already unsubscribed, and also for copies that never
// subscribed, so LiveOps::unsubscribe has to accept a listener it does not hold.
mOfferService::~mOfferService() { LiveOps::unsubscribe(this); }

// May run many times on one instance: the list is rebuilt each time, while the hooks into the
// services are set up only once.
void mOfferService::initialize() {
    // The list starts from the file rather than empty, so a scene change loses no offer.
    OfferList.clear();
    // Replaces the list only when the file has text, so without the clear above old records would
    // remain when the file is missing or empty.
    reloadFromFile();
    if (!isInitialized) {
        PushMessaging::setTokenRegistrationOnInitEnabled(true);
        // Set before PushMessaging::initialize, so a token reported during that call already finds
        // its handler.
        PushMessaging::setTokenHandler(&mOfferService::OnTokenReceived);
        log("Sending Init Call.");
        ServiceLog::record("liveops", "init");
        LiveOps::subscribe(this);
        // Set before the push start, so a call back into initialize from there could not subscribe
        // twice.
        isInitialized = true;
        PushMessaging::initialize();
    }
    // Comes last, when the list is loaded and this object is subscribed.
    LiveOps::deliverOffers(OfferList);
}

void mOfferService::logOffer(std::string_view what, const SpecialOfferRecord& offer) const {
    log(std::string(what) + offer.id + " CountFactor: " + eng::json::floatToString(offer.countFactor) +
        " PriceFactor: " + eng::json::floatToString(offer.priceFactor));
}

void mOfferService::OnOfferAppeared(const SpecialOfferRecord& offer) {
    logOffer("OnOfferAppeared: with ID: ", offer);
    isOfferAvailable_ = true;
    // Records that ended leave the file here; every running one stays.
    const int64_t now = eng::Engine::exists() ? eng::wallClock().utcMillis() : 0;
    // A record ending exactly now counts as ended. One without a finish time has 0 and goes too.
    // With no engine, now is 0, so records with a real finish time stay.
    std::erase_if(OfferList, [now](const SpecialOfferRecord& r) { return r.finishedTime <= now; });
    OfferList.push_back(offer);
    writeStringToFile(eng::JsonHelper::toJson(OfferList, true), writerPath());
}

// Only the campaign id is reported; the offer, title and message are not used.
void mOfferService::OnPushDelivered(const SpecialOfferRecord&, const std::string& campID, const std::string&,
                                    const std::string&) {
    LiveOps::reportPushReaction(campID);
}

void mOfferService::OnTokenReceived(const std::string&, const std::string& token) {
    // The token identifies the device to the push provider: never in a log in the clear.
    log("Received Registration Token: " + LiveOps::maskToken(token));
    LiveOps::updatePushToken(token, LiveOps::kPushProvider);
}

void mOfferService::OnMessageReceived(const std::string& sender) {
    eng::debugLog("Received a new message from: " + sender);
}

std::optional<SpecialOfferRecord> mOfferService::getOffer(const std::string& id) { return LiveOps::currentOffer(id); }

// Keeps digits and turns each comma or point after the first digit into a point, so "$1.99" and
// "1,99 €" both become "1.99". Separators before the first digit are skipped, as in "Rs. 250", and
// trailing ones are removed.
double mOfferService::priceValue(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if ((c == '.' || c == ',') && !digits.empty())
            digits += '.';
    }
    while (!digits.empty() && digits.back() == '.') digits.pop_back();
    double v = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // The whole text must be consumed, so digits with two separators give 0 rather than a number
    // cut off at the second. Text without digits gives 0 as well.
    return ec == std::errc() && end == digits.data() + digits.size() && std::isfinite(v) ? v : 0;
}

void mOfferService::logPurchase(const StorePurchase& p) {
    log("logPurchase: reporting a store purchase");
    // The amount comes from the displayed price text, so it is in the currency named by
    // isoCurrencyCode.
    LiveOps::reportPurchase(p.productId, priceValue(p.localizedPrice), p.isoCurrencyCode, p.transactionId, p.receipt);
}

// Returns a pointer into OfferList, valid only until the list next changes: initialize,
// OnOfferAppeared and reloadFromFile all change it. Use it at once or copy the record. When a
// product has several running records, the earliest in the list wins.
const SpecialOfferRecord* mOfferService::runningOffer(std::string_view product) {
    auto* service = Instance();
    if (!service) return nullptr;
    const int64_t now = eng::Engine::exists() ? eng::wallClock().utcMillis() : 0;
    for (auto& r : service->OfferList)
        if (r.product == product && r.finishedTime > now) return &r;
    return nullptr;
}

// Only the availability flag changes; the record stays in OfferList and in the file until its
// finish time passes.
void mOfferService::OnOfferDisappeared(const SpecialOfferRecord& offer) {
    logOffer("OnOfferDisappeared: with ID: ", offer);
    isOfferAvailable_ = false;
}

// Raises the flag but adds nothing to OfferList or the file, so runningOffer does not find the
// offer through this call.
void mOfferService::OnFutureSpecialOfferAppeared(const SpecialOfferRecord& offer) {
    logOffer("OnFutureSpecialOfferAppeared: with ID: ", offer);
    isOfferAvailable_ = true;
}

bool mOfferService::areSpecialOffersAvailable() const {
    eng::debugLog(std::string("SpecialOffer Availability is :: ") + (isOfferAvailable_ ? "True" : "False"));
    return isOfferAvailable_;
}

std::string mOfferService::getStringFromFile(const std::string& aFilePath) {
    return eng::files::readText(aFilePath);
}

void mOfferService::writeStringToFile(const std::string& astring, const std::string& filePath) {
    if (!eng::files::writeAtomic(filePath, astring)) log("could not write " + filePath);
}

bool mOfferService::doFileExist(const std::string& aFilePath) { return eng::files::exists(aFilePath); }

// The doubled slash names the same file as writerPath where the system treats repeated separators
// as one.
std::string mOfferService::readerPath() { return eng::files::dataDir() + "//" + std::string(kFileName); }
std::string mOfferService::writerPath() { return eng::files::dataDir() + "/" + std::string(kFileName); }

std::vector<SpecialOfferRecord> mOfferService::parseOffers(std::string_view text) {
    auto doc = eng::json::parse(text, "special-offer file");
    // Checked apart from the conversion below, so that a broken file is logged while a valid one
    // with an empty "Items" list quietly gives no records.
    if (!doc || !doc->is_object() || !eng::json::getMember(*doc, "Items")) {
        eng::logWarning(std::string(kPrefix) + "the special-offer file does not parse; no offers apply");
        return {};
    }
    auto list = eng::JsonHelper::fromJson<SpecialOfferRecord>(text);
    // Factors are checked here, on the way in, so code that reads OfferList after a reload can
    // multiply by them without testing them again.
    for (auto& r : list) {
        r.priceFactor = checkedFactor(r.priceFactor, SpecialOfferRecord::kMinPriceFactor,
                                      SpecialOfferRecord::kMaxPriceFactor, "price factor", r);
        r.countFactor = checkedFactor(r.countFactor, SpecialOfferRecord::kMinCountFactor,
                                      SpecialOfferRecord::kMaxCountFactor, "count factor", r);
    }
    return list;
}

const std::vector<SpecialOfferRecord>& mOfferService::reloadFromFile() {
    // Static because the function returns a reference, which must outlive the call when no
    // instance is held.
    static const std::vector<SpecialOfferRecord> kNone;
    auto* service = Instance();
    if (!service) return kNone;
    std::string text = getStringFromFile(readerPath());
    // Empty text leaves the current list alone, so a missing file does not drop offers held in
    // memory. Text that does not parse empties the list.
    if (!text.empty()) {
        // An offer that has ended changes no price or count, so readers never see it.
        const int64_t now = eng::Engine::exists() ? eng::wallClock().utcMillis() : 0;
        service->OfferList = parseOffers(text);
        std::erase_if(service->OfferList, [now](const SpecialOfferRecord& r) { return r.finishedTime <= now; });
    }
    return service->OfferList;
}

void mOfferService::sendConversion(const std::map<std::string, int64_t>& resources, std::string_view place) {
    LiveOps::sendConversion(resources, place);
}

void mOfferService::updateProfile(const eng::Json& properties) { LiveOps::updateProfile(properties); }

void mOfferService::log(std::string_view msg) { eng::debugLog(std::string(kPrefix) + std::string(msg)); }
