#pragma once
// The live-ops wrapper: keeps the special offers reported this run (OfferList) and the
// special-offer file " SpecialOffers.txt" in the data folder, which the shop, the boost
// dialogs, the upgrade window and the main menu read when their screens start.
//
// The wrapper holds every record until its finish time: a new copy of the wrapper object in a
// later scene, or a new offer, keeps what the file holds. Records whose finish time has passed
// apply to nothing and leave the file at its next write.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"
#include "platform/object.h"
#include "services/live_ops.h"

struct StorePurchase;

struct SpecialOfferRecord {
    std::string id;
    std::string product;
    float countFactor = 1;
    float priceFactor = 1;
    int64_t finishedAt = 0;   // UTC ms; in memory only, derived from finishedTime by readers
    int64_t activatedAt = 0;  // UTC ms; in memory only
    std::string payload;
    bool redeemable = false;
    int64_t finishedTime = 0;  // UTC milliseconds since 1970: the only time the game uses

    // Factors accepted from outside; anything else (or not a number) reads as 1, no change.
    static constexpr float kMinPriceFactor = 0.05f;
    static constexpr float kMaxPriceFactor = 1.0f;
    static constexpr float kMinCountFactor = 1.0f;
    static constexpr float kMaxCountFactor = 10.0f;
};

// The file's record form: members id, product, countFactor, priceFactor, payload, redeemable,
// finishedTime, in that order. Reading never throws; missing members keep their defaults.
void to_json(eng::Json& j, const SpecialOfferRecord& r);
void from_json(const eng::Json& j, SpecialOfferRecord& r);

class mOfferService : public eng::Component, public LiveOpsListener {
    ENG_COMPONENT(mOfferService)
public:
    static constexpr std::string_view kFileName = " SpecialOffers.txt";

    // The held instance; nullptr when no wrapper object exists.
    static mOfferService* Instance();

    bool isInitialized = false;
    std::vector<SpecialOfferRecord> OfferList;

    void awake() override;
    void start() override;
    void onDestroy() override;
    // Also when the world goes without destroy calls: the service must never hold a dangling listener.
    ~mOfferService() override;
    bool wantsUpdate() const override { return false; }

    void initialize();
    void OnOfferAppeared(const SpecialOfferRecord& offer) override;
    void OnOfferDisappeared(const SpecialOfferRecord& offer) override;
    void OnFutureSpecialOfferAppeared(const SpecialOfferRecord& offer) override;
    void OnPushDelivered(const SpecialOfferRecord& offer, const std::string& campID, const std::string& title,
                         const std::string& message) override;
    static void OnTokenReceived(const std::string& sender, const std::string& token);
    static void OnMessageReceived(const std::string& sender);
    bool areSpecialOffersAvailable() const;

    // The live-ops service's running offer for a product id.
    static std::optional<SpecialOfferRecord> getOffer(const std::string& id);
    // Reports a completed store purchase to the live-ops service.
    static void logPurchase(const StorePurchase& purchase);
    // The first record of OfferList for a product whose finish time lies ahead.
    static const SpecialOfferRecord* runningOffer(std::string_view product);
    // A store price text ("$1.99", "1,99 €") as a number; 0 when it holds none.
    static double priceValue(std::string_view localizedPrice);

    // Whole-file helpers. A missing or unreadable file reads as "".
    static std::string getStringFromFile(const std::string& aFilePath);
    // Replaces the file atomically; a failure is logged and otherwise ignored.
    static void writeStringToFile(const std::string& astring, const std::string& filePath);
    static bool doFileExist(const std::string& aFilePath);

    // The path readers use (data folder, "//", file name) and the one the writer uses.
    static std::string readerPath();
    static std::string writerPath();

    // Parses the file's text. A text that does not parse gives no records (logged); factors out
    // of range are set to 1 (logged) so that an edited file cannot make prices negative or huge.
    // Records whose finish time has passed are kept here; reloadFromFile leaves them out.
    static std::vector<SpecialOfferRecord> parseOffers(std::string_view text);
    // What every reader does at its set-up: when the file has text, the held instance's
    // OfferList becomes its records that still run. Returns the list now held (empty with no
    // instance).
    static const std::vector<SpecialOfferRecord>& reloadFromFile();

    // Reports to the live-ops service.
    static void sendConversion(const std::map<std::string, int64_t>& resources, std::string_view place);
    static void updateProfile(const eng::Json& properties);

    static void log(std::string_view msg);

private:
    void logOffer(std::string_view what, const SpecialOfferRecord& offer) const;
    bool isOfferAvailable_ = false;
    bool registered_ = false;
};
