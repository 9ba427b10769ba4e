/*
 * Answers lookups of tunable game values by key, preferring fetched values over a built-in table.
 * iniliaze starts the ad timer and runs one fetch; FetchDataAsync copies the published values and
 * FetchComplete merges them into activated_, which getRemoteValue searches first. Values are held
 * as text and converted when read, so a bad value shows up only at the lookup. The ad timer and
 * the published values are static state outside the instance, which is why resetForTests clears
 * them separately.
 */
#include "services/remote_values.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/engine.h"
#include "platform/json.h"
#include "platform/log.h"
#include "services/service_log.h"

namespace {
// Both views point at string literals, so rows stay valid for the whole run. The table below
// states its row count: a row too many does not compile, and a count set too high leaves rows with
// empty keys.
struct DefaultRow {
    std::string_view key;
    std::string_view value;
};

// Registered in this order; the key-price bands ascend.
constexpr std::array<DefaultRow, 27> kDefaults{{
    {"AdDelay", "120"},
    {"StoveBoostPrice", "25"},
    {"StoveInstantBoostPrice", "27"},
    {"CustomerBoostPrice", "30"},
    {"DoubleCoinsBoostPrice", "35"},
    {"GemOnRewardedVideo", "1"},
    {"ShowGemRewardedVideoOption", "true"},
    {"ShowChristmasPacks", "false"},
    {"KeyPurchasingForLevels_11_20", "15"},
    {"KeyPurchasingForLevels_21_30", "25"},
    {"KeyPurchasingForLevels_31_40", "37"},
    {"KeyPurchasingForLevels_41_50", "50"},
    {"KeyPurchasingForLevels_51_60", "57"},
    {"KeyPurchasingForLevels_61_70", "70"},
    {"KeyPurchasingForLevels_71_80", "89"},
    {"KeyPurchasingForLevels_81_90", "90"},
    {"KeyPurchasingForLevels_91_100", "127"},
    {"KeyPurchasingForLevels_101_110", "143"},
    {"KeyPurchasingForLevels_111_120", "159"},
    {"KeyPurchasingForLevels_121_130", "170"},
    {"KeyPurchasingForLevels_131_140", "200"},
    {"KeyPurchasingForLevels_141_150", "225"},
    {"KeyPurchasingForLevels_151_160", "250"},
    {"KeyPurchasingForLevels_161_170", "275"},
    {"KeyPurchasingForLevels_171_180", "300"},
    {"KeyPurchasingForLevels_181_190", "325"},
    {"KeyPurchasingForLevels_191_200", "350"},
}};

// Returns null for a key the table does not have; callers choose their own fallback.
const DefaultRow* builtIn(std::string_view key) {
    for (auto& row : kDefaults)
        if (row.key == key) return &row;
    return nullptr;
}

// Reads 0 without an engine, so the ad timer then sees no time pass.
int64_t utcNow() { return eng::Engine::exists() ? eng::wallClock().utcMillis() : 0; }

std::map<std::string, std::string>& published() {
    static std::map<std::string, std::string> values;
    return values;
}
// Kept apart from the map so that publishing an empty set still counts as a successful fetch.
bool& hasPublished() {
    static bool any = false;
    return any;
}
}  // namespace

std::optional<int64_t> RemoteValues::Time1ForAds;

int64_t RemoteValue::LongValue() const {
    // Whole numbers are tried first, so large ones do not lose digits in the floating-point path.
    if (auto v = eng::json::parseInt64(text_)) return *v;
    // Whole-valued decimals ("15.0") read as their number.
    if (auto f = eng::json::parseFloat(text_)) {
        double d = *f;
        // Converting a double outside the int64 range is undefined, so such values, and NaN, fall
        // through to 0. A fraction is cut off: "15.7" gives 15.
        if (d >= -9.0e18 && d <= 9.0e18) return static_cast<int64_t>(d);
    }
    return 0;
}

double RemoteValue::DoubleValue() const {
    if (auto f = eng::json::parseFloat(text_)) return *f;
    return 0;
}

// Drops whitespace and ignores case, so " True " is true. Text other than "true" or "1" is false,
// including "yes" and "2".
bool RemoteValue::BooleanValue() const {
    std::string t;
    for (char c : text_)
        if (!std::isspace(static_cast<unsigned char>(c))) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t == "true" || t == "1";
}

RemoteValues& RemoteValues::Instance() {
    static RemoteValues instance;
    return instance;
}

void RemoteValues::log(std::string_view message) const {
    eng::debugLog(std::string(kLogPrefix) + std::string(message));
}

void RemoteValues::iniliaze() {
    if (is_initialized) return;
    defaults.clear();
    // A listing in table order; lookups read the table itself, so they also answer before iniliaze
    // has run.
    for (auto& row : kDefaults) defaults.emplace_back(std::string(row.key), RemoteValue(std::string(row.value)));
    // The ad delay counts from here, so the first ad also has to wait for it.
    setTime1ForAds();
    FetchDataAsync();
    is_initialized = true;
}

// A fetched value hides the built-in one even when its text is empty or malformed. A key found in
// neither place gives a default-built RemoteValue.
RemoteValue RemoteValues::getRemoteValue(std::string_view key) const {
    RemoteValue v;
    if (auto it = activated_.find(key); it != activated_.end())
        v = it->second;
    else if (auto* row = builtIn(key))
        v = RemoteValue(std::string(row->value));
    log("Getting Remote Value for Key: " + std::string(key) + " Value:" + v.StringValue());
    return v;
}

int RemoteValues::getInt(std::string_view key, int minValue, int maxValue) const {
    const int64_t v = getRemoteValue(key).LongValue();
    // Both bounds are allowed, and the test is made in 64 bits before narrowing, so 4294967321 is
    // rejected instead of wrapping to 25.
    if (v >= minValue && v <= maxValue) return static_cast<int>(v);
    const auto* row = builtIn(key);
    // Falls back to the built-in value, not the nearest bound: a StoveBoostPrice of 0 with a range
    // of 1 to 100 gives 25. The fallback is not tested against the range, so callers should pass
    // ranges that contain it. An unknown key gives minValue.
    const int fallback = row ? static_cast<int>(RemoteValue(std::string(row->value)).LongValue()) : minValue;
    eng::logWarning(std::string(kLogPrefix) + "value " + std::to_string(v) + " of " + std::string(key) +
                    " is out of range; using " + std::to_string(fallback));
    return fallback;
}

void RemoteValues::setTime1ForAds() { Time1ForAds = utcNow(); }

// A true answer also restarts the timer, so ask only when an ad can be shown; asking twice in a
// row gives true and then false. If the timer was never set, the first call starts it and answers
// false.
bool RemoteValues::isDealayCompleteForAds() {
    if (!Time1ForAds) {
        setTime1ForAds();
        return false;
    }
    const double seconds = static_cast<double>(utcNow() - *Time1ForAds) / 1000.0;
    const double delay = Instance().getRemoteValue("AdDelay").DoubleValue();
    Instance().log("Value for Ad Delay is:" + eng::json::floatToString(static_cast<float>(delay)));
    Instance().log("Value for SecondsPassed is: " + eng::json::floatToString(static_cast<float>(seconds)));
    // The delay must be exceeded: with 120, exactly 120.0 seconds is still false and 120.001 is
    // true. If the clock is set back, the difference can be negative and the answer stays false.
    if (seconds > delay) {
        setTime1ForAds();
        return true;
    }
    return false;
}

// Completes before it returns, so new values are active as soon as the call ends. The status
// fields are set before FetchComplete, which decides by them.
void RemoteValues::FetchDataAsync() {
    log("Fetching data...");
    ServiceLog::record("remote_config", "fetch", eng::Json{{"cacheSeconds", 60}});
    // The stand-in service answers at once: what was published, else a failed fetch.
    if (hasPublished()) {
        fetched_ = published();
        lastStatus_ = FetchStatus::Success;
        lastReason_ = FailureReason::None;
        lastFetchTime_ = utcNow();
        FetchComplete(false, false);
    } else {
        lastStatus_ = FetchStatus::Failure;
        lastReason_ = FailureReason::Error;
        FetchComplete(false, true);
    }
}

// The two flags only choose the first log line; lastStatus_ decides whether values are activated.
void RemoteValues::FetchComplete(bool cancelled, bool faulted) {
    if (cancelled)
        log("Fetch canceled.");
    else if (faulted)
        log("Fetch encountered an error.");
    else
        log("Fetch completed successfully!");
    switch (lastStatus_) {
        case FetchStatus::Success:
            // Merges rather than replaces: a key absent from this fetch keeps the value an earlier
            // one gave it. A failed fetch leaves activated_ untouched.
            for (auto& [k, v] : fetched_) activated_[k] = RemoteValue(v);
            log("Remote data loaded and ready (last fetch time " + std::to_string(lastFetchTime_) + ").");
            break;
        case FetchStatus::Failure:
            if (lastReason_ == FailureReason::Throttled)
                log("Fetch throttled until " + std::to_string(lastFetchTime_ + 60000));
            else if (lastReason_ == FailureReason::Error)
                log("Fetch failed for unknown reason");
            break;
        case FetchStatus::Pending:
            log("Latest Fetch call still pending.");
            break;
    }
}

// Maps a key requirement to the band that starts one level above it: 10 gives
// "KeyPurchasingForLevels_11_20" and 190 gives "KeyPurchasingForLevels_191_200". Values such as 0,
// 15 or 200 give an empty string. The limits match the bands in kDefaults, so a new band needs a
// change in both places.
std::string RemoteValues::keyPriceKey(int requiredKeys) {
    if (requiredKeys < 10 || requiredKeys > 190 || requiredKeys % 10 != 0) return {};
    return "KeyPurchasingForLevels_" + std::to_string(requiredKeys + 1) + "_" + std::to_string(requiredKeys + 10);
}

// Takes effect at the next FetchDataAsync, not at once, and replaces the whole set published
// before.
void RemoteValues::publishForFetch(std::map<std::string, std::string> values) {
    published() = std::move(values);
    hasPublished() = true;
}

void RemoteValues::resetForTests() {
    auto& r = Instance();
    // Assigns over the single instance, so references obtained from Instance() stay valid and see
    // the fresh state.
    r = RemoteValues();
    Time1ForAds.reset();
    published().clear();
    hasPublished() = false;
}
