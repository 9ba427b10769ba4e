#pragma once
// The live-ops wrapper: keeps the special offers reported this run (OfferList) and the
// special-offer file " SpecialOffers.txt" in the data folder, which the shop, the boost
// dialogs, the upgrade window and the main menu read when their screens start.
//
// This build has no live-ops service. Offers reach the wrapper through OnOfferAppeared (tests
// and the scenario runner call it as the service would); reports meant for the service
// (conversions, profile updates, push reactions) are written to the ServiceLog.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"
#include "platform/object.h"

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

class mOfferService : public eng::Component {
    ENG_COMPONENT(mOfferService)
public:
    static constexpr std::string_view kFileName = " SpecialOffers.txt";

    // The held instance; nullptr when no wrapper object exists.
    static mOfferService* Instance();

    bool isInitialized = false;
    std::vector<SpecialOfferRecord> OfferList;

    void awake() override;
    void start() override;
    bool wantsUpdate() const override { return false; }

    void initialize();
    void OnOfferAppeared(const SpecialOfferRecord& offer);
    void OnOfferDisappeared(const SpecialOfferRecord& offer);
    void OnFutureSpecialOfferAppeared(const SpecialOfferRecord& offer);
    bool areSpecialOffersAvailable() const;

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
    static std::vector<SpecialOfferRecord> parseOffers(std::string_view text);
    // What every reader does at its set-up: when the file has text, the held instance's
    // OfferList becomes its records. Returns the list now held (empty with no instance).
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
