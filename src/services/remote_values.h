#pragma once
// The game's only access to remote configuration: the built-in default of every remote key,
// one fetch of the published values, typed lookups, and the clock that spaces gated ads.
//
// This build has no remote configuration service. The stand-in answers every fetch from the
// values a test (or a later service) publishes with publishForFetch(); with none published the
// fetch fails and the defaults stay in force, as they would with no network.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One value as the service hands it out, with the typed views readers take of it.
class RemoteValue {
public:
    RemoteValue() = default;
    explicit RemoteValue(std::string text) : text_(std::move(text)) {}
    const std::string& StringValue() const { return text_; }
    int64_t LongValue() const;     // 0 when the text is not a whole number
    double DoubleValue() const;    // 0 when the text is not a number
    bool BooleanValue() const;     // "true" or "1" (any case) is true
private:
    std::string text_;
};

class RemoteValues {
public:
    static RemoteValues& Instance();

    bool is_initialized = false;
    // Registered defaults, in the order of kDefaults.
    std::vector<std::pair<std::string, RemoteValue>> defaults;
    // When the ad-delay clock last started: UTC milliseconds; nullopt before the first start.
    static std::optional<int64_t> Time1ForAds;

    // Registers the defaults, starts the ad-delay clock and the fetch; once per process.
    void iniliaze();
    // The activated value of the key, else its built-in default, else an empty value.
    RemoteValue getRemoteValue(std::string_view key) const;
    // A whole-number value narrowed to int; a value outside [minValue, maxValue] is refused
    // (logged) and the built-in default is used instead.
    int getInt(std::string_view key, int minValue, int maxValue) const;

    // True, and the clock restarts, once more than "AdDelay" seconds have passed since it last
    // started. Before the clock ever started it starts now and answers false.
    static bool isDealayCompleteForAds();
    static void setTime1ForAds();

    void FetchDataAsync();

    // The key-price band for a level that needs `requiredKeys` keys: "KeyPurchasingForLevels_"
    // followed by 10k+1, "_" and 10k+10 for requiredKeys = 10k, k = 1 to 19; empty otherwise.
    static std::string keyPriceKey(int requiredKeys);

    // Stand-in service controls (tests): values the next fetch returns, and forgetting all
    // state as at a fresh process start.
    static void publishForFetch(std::map<std::string, std::string> values);
    static void resetForTests();

    static constexpr std::string_view kLogPrefix = "RemoteConfig::";

private:
    enum class FetchStatus { Success, Failure, Pending };
    enum class FailureReason { None, Throttled, Error };
    void FetchComplete(bool cancelled, bool faulted);
    void log(std::string_view message) const;

    std::map<std::string, RemoteValue, std::less<>> activated_;
    std::map<std::string, std::string> fetched_;
    FetchStatus lastStatus_ = FetchStatus::Pending;
    FailureReason lastReason_ = FailureReason::None;
    int64_t lastFetchTime_ = 0;
};
