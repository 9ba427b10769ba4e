/*
 * Turns a reported player action into up to two ServiceLog records, one on the analytics channel
 * and one on the social channel. The event methods wrap the analytics half in a lambda for gated,
 * which checks consent, then call sendSocial, which checks its own flag instead. Neither half
 * looks at the other's outcome, so refused consent or an error while sending analytics does not
 * hold back the social record.
 */
#include "services/custom_analytics.h"

#include <exception>
#include <string>

#include "core/game_constants.h"
#include "platform/engine.h"
#include "platform/json.h"
#include "platform/log.h"
#include "services/service_log.h"

int CustomAnalytics::ConsentValue = -1;

namespace {
constexpr int kConsentAccepted = 2;
constexpr int kParameterFormAbove = 50;  // from level 51 on the level goes into a parameter
constexpr std::string_view kAnalytics = "analytics";
constexpr std::string_view kSocial = "social";
bool gSocialInitialized = false;

void trace(std::string_view text) { eng::debugLog("Analytics: " + std::string(text)); }

void sendAnalytics(std::string_view event, const eng::Json& params = {}) {
    eng::Json d = eng::Json::object();
    d["event"] = event;
    // A null params leaves the key out altogether, so a plain event is recorded with its name
    // only.
    if (!params.is_null()) d["params"] = params;
    ServiceLog::record(kAnalytics, "logEvent", d);
}

void sendSocial(std::string_view event, double value, const eng::Json& params = {}) {
    if (!gSocialInitialized) return;
    try {
        eng::Json d = eng::Json::object();
        d["event"] = event;
        d["value"] = value;
        if (!params.is_null()) d["params"] = params;
        ServiceLog::record(kSocial, "logAppEvent", d);
    } catch (const std::exception& e) {
        eng::logWarning("Analytics: social app event failed: " + std::string(e.what()));
    }
}

// Runs `send` when consent is given, with errors caught and traced.
template <class Fn>
void gated(Fn&& send) {
    // The consent read sits inside the try as well, so a failure there is traced just like one in
    // send.
    try {
        if (CustomAnalytics::getConsentValue() != kConsentAccepted) {
            trace("Cant LogEvent: Consent is Not Given...");
            return;
        }
        send();
    } catch (const std::exception& e) {
        trace("Error in Analytics: " + std::string(e.what()));
    }
}

// Level started / failed / completed share one shape.
void logLevel(std::string_view kind, std::string_view traceName, std::string_view level, std::string_view job) {
    const std::string combined = std::string(level) + "_" + std::string(job);
    gated([&] {
        // Returning from here leaves only the lambda: a level that does not parse loses its
        // analytics event, while the sendSocial call below still runs with the raw text.
        auto number = eng::json::parseInt(level);
        if (!number) {
            trace("Error in Analytics: level number is not a number: " + std::string(level));
            return;
        }
        // The comparison is strict. Level "50" with job "2" is sent as the event
        // "level_started_50_2" without parameters; level "51" with job "2" is sent as
        // "level_started" with Level = "51_2".
        if (*number > kParameterFormAbove) {
            sendAnalytics(kind, eng::Json{{"Level", combined}});
        } else {
            const std::string event = std::string(kind) + "_" + combined;
            sendAnalytics(event);
            trace(event);
        }
        trace(std::string(traceName) + ":" + std::string(level) + ":" + std::string(job));
    });
    sendSocial(kind, 1.0, eng::Json{{"level", level}, {"level_no", job}});
}
}  // namespace

// Without an engine the last value read stays. Before any read that is -1, which gated treats as
// not accepted, just like the default 0.
int CustomAnalytics::getConsentValue() {
    // Read at every event: a player who withdraws consent is honoured from the next event on.
    if (eng::Engine::exists()) ConsentValue = eng::prefs().getInt(GameConstants::consentValue, 0);
    return ConsentValue;
}

void CustomAnalytics::logDesignEvent(std::string_view eventName) {
    gated([&] {
        sendAnalytics(eventName);
        trace(eventName);
    });
    sendSocial(eventName, 1.0);
}

void CustomAnalytics::logLevelStarted(std::string_view level, std::string_view job) {
    logLevel("level_started", "logLevelStarted", level, job);
}

void CustomAnalytics::logLevelFailed(std::string_view level, std::string_view job) {
    logLevel("level_failed", "logLevelFailed", level, job);
}

void CustomAnalytics::logLevelCompleted(std::string_view level, std::string_view job) {
    logLevel("level_completed", "logLevelCompleted", level, job);
}

void CustomAnalytics::spent_virtual_currency(std::string_view currencyName, int amount) {
    // The currency name becomes the parameter's key here, so "coins" and 30 give {"coins": 30}.
    // The social twin carries the amount as the event's value and the name as a parameter.
    gated([&] { sendAnalytics("spend_virtual_currency", eng::Json{{std::string(currencyName), amount}}); });
    sendSocial("spent_credits", amount, eng::Json{{"mygame_purchased_item", currencyName}});
}

void CustomAnalytics::earn_virtual_currency(std::string_view currencyName, int amount) {
    gated([&] { sendAnalytics("earn_virtual_currency", eng::Json{{std::string(currencyName), amount}}); });
    sendSocial("earned_credits", amount, eng::Json{{"mygame_purchased_item", currencyName}});
}

// Social events reported before this is set to true are dropped, not queued.
void CustomAnalytics::setSocialInitialized(bool on) { gSocialInitialized = on; }
bool CustomAnalytics::socialInitialized() { return gSocialInitialized; }

void CustomAnalytics::upgrade_item(std::string_view name, std::string_view details) {
    gated([&] { sendAnalytics("item_updrade", eng::Json{{std::string(name), std::string(details)}}); });
    sendSocial("item_upgrade", 1.0, eng::Json{{"name", name}, {"details", details}});
}
