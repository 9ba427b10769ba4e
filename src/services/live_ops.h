#pragma once
// The live-ops service as the game sees it: offer events, push events, and the reports the
// game sends (conversions, profile updates, push token, push reactions, purchases).
//
// The stand-in that runs here reads its offers from "liveops_offers.json" in the data folder,
// a file a tester writes by hand (its form is in the README). Each offer is reported once per
// content: editing an offer's product or factors reports it again. Reports are written to the
// ServiceLog; the push token is kept in memory only and never written in the clear.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

struct SpecialOfferRecord;

class LiveOpsListener {
public:
    virtual ~LiveOpsListener() = default;
    virtual void OnOfferAppeared(const SpecialOfferRecord& offer) = 0;
    virtual void OnOfferDisappeared(const SpecialOfferRecord& offer) = 0;
    virtual void OnFutureSpecialOfferAppeared(const SpecialOfferRecord& offer) = 0;
    virtual void OnPushDelivered(const SpecialOfferRecord& offer, const std::string& campID, const std::string& title,
                                 const std::string& message) = 0;
};

class LiveOps {
public:
    static constexpr std::string_view kOffersFile = "liveops_offers.json";
    // The tag this build gives the push provider.
    static constexpr std::string_view kPushProvider = "local-push";

    static void subscribe(LiveOpsListener* listener);
    static void unsubscribe(LiveOpsListener* listener);

    // Reads the tester's offer file and reports what is new: running offers as appeared,
    // offers that start later as future offers. `known` are the records the game already holds.
    static void deliverOffers(std::vector<SpecialOfferRecord> known);
    // Parses the tester's file; offers with no product or out-of-range factors are left out (logged).
    static std::vector<SpecialOfferRecord> readOffersFile(std::string_view text, int64_t nowMs);
    // The running offer of a product id, from the tester's file.
    static std::optional<SpecialOfferRecord> currentOffer(std::string_view product);

    static void sendConversion(const std::map<std::string, int64_t>& resources, std::string_view place);
    static void updateProfile(const eng::Json& properties);
    static void updatePushToken(const std::string& token, std::string_view provider);
    static void reportPushReaction(const std::string& campaignId);
    static void reportPurchase(const std::string& productId, double price, const std::string& currency,
                               const std::string& transactionId, const std::string& receipt);

    // A token as it may appear in a log: its first four characters and its length.
    static std::string maskToken(std::string_view token);
    static bool hasPushToken();

    static void resetForTests();
};

// The push messaging stand-in: hands out one device token per run when registration is on.
class PushMessaging {
public:
    using TokenHandler = void (*)(const std::string& sender, const std::string& token);
    static void setTokenRegistrationOnInitEnabled(bool on);
    static void setTokenHandler(TokenHandler handler);
    // Starts the service; with registration on, the token handler gets this run's token.
    static void initialize();
};
