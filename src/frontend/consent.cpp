/*
 * Shows the consent screen, stores the answer and starts the services that wait for it. start()
 * reads the stored value: 2 hides the screen and goes straight to InitEveryThingAfterConsent(),
 * anything else enables the buttons and fetches a newer policy text, and the accept and decline
 * buttons then lead to the same call. The fetch runs as a routine beside the screen, so the player
 * can answer before it ends. PolicyText holds whichever text is current and showPolicy() puts it
 * on screen.
 */
#include "frontend/consent.h"

#include "core/game_constants.h"
#include "frontend/localization_manager.h"
#include "frontend/main_menu.h"
#include "frontend/menu_hooks.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/text_layout.h"
#include "services/custom_analytics.h"
#include "services/google_game_center.h"
#include "services/remote_values.h"
#include "services/service_log.h"

namespace {
constexpr std::string_view kTrace = "Consent: ";
void trace(std::string_view s) { eng::debugLog(std::string(kTrace) + std::string(s)); }

// Reports an app activation to the social network's SDK, starting the SDK first when needed.
void activateSocial() {
    // The flag is kept by CustomAnalytics, so later calls skip the init and record only the
    // activation.
    if (!CustomAnalytics::socialInitialized()) {
        ServiceLog::record("social", "init");
        CustomAnalytics::setSocialInitialized(true);
    }
    ServiceLog::record("social", "activateApp");
}
}  // namespace

bool Consent::firstRunOnly = true;

int Consent::getConsentValue() const {
    // 0 means that no answer has been stored yet.
    const int v = eng::prefs().getInt(GameConstants::consentValue, 0);
    trace("Consent Value is " + std::to_string(v));
    return v;
}

void Consent::setContentValue(int status) {
    eng::prefs().setInt(GameConstants::consentValue, status);
    trace("stored consent " + std::to_string(status));
}

void Consent::start() {
    started_ = true;
    // A non-zero handler means one is registered already; a second would report each return to the
    // app twice.
    if (eng::Engine::exists() && !foregroundHandler_) {
        eng::Ref<Consent> self(this);
        foregroundHandler_ = eng::Engine::get().addForegroundHandler([self] {
            if (self) self->onResumed();
        });
    }
    if (Heading) Heading->text = LocalizationManager::lookup(kHeadingKey);
    showPolicy();
    const int v = getConsentValue();
    // An accepted player is counted once per run of the process, since firstRunOnly is static and
    // outlives the menu scene. With a stored decline the event is logged at every menu start.
    if (firstRunOnly || v == 1) {
        firstRunOnly = false;
        CustomAnalytics::logDesignEvent(GameConstants::DeepLink_openApp_Trigger);
    }
    // Whenever no acceptance is stored the player must be able to answer, or the menu would be
    // stuck behind the screen.
    if (v != 2) {
        enableAllButtons();
        getTextFromWeb();
    }
    if (v == 2) {
        gameObject().setActive(false);
        InitEveryThingAfterConsent(2);
    }
}

void Consent::onEnable() {
    // Shown again from the menu's privacy button: the player answers anew.
    if (started_) {
        showPolicy();
        enableAllButtons();
    }
}

void Consent::onDestroy() {
    // Gives up only this screen's share of the request; a routine still waiting on it holds its
    // own.
    request_.reset();
    if (foregroundHandler_ && eng::Engine::exists()) eng::Engine::get().removeForegroundHandler(foregroundHandler_);
    foregroundHandler_ = 0;
}

void Consent::onQuit() {
    firstRunOnly = true;
    trace("Consent Destroyed.");
}

void Consent::showPolicy() {
    if (!mText) return;
    // The built-in text reads in the player's language; a downloaded one is shown as it came.
    mText->text = PolicyText == kBuiltInPolicy ? LocalizationManager::lookup(kPolicyKey) : PolicyText;
    // A missing translation would put the placeholder on screen, so the built-in text is shown
    // untranslated instead.
    if (mText->text == LocalizationManager::kMissingText) mText->text = PolicyText;
}

void Consent::ConsentAccepted() {
    hooks::play(hooks::Sfx::Button);
    setContentValue(2);
    gameObject().setActive(false);
    InitEveryThingAfterConsent(2);
}

void Consent::ConsentDeclined() {
    hooks::play(hooks::Sfx::Button);
    setContentValue(1);
    gameObject().setActive(false);
    InitEveryThingAfterConsent(1);
}

void Consent::PrivacyPolicy() {
    hooks::play(hooks::Sfx::Button);
    hooks::openLink(privacyLink);
}

void Consent::enableAllButtons() {
    for (auto* b : {&AcceptButton, &DeclineButton, &PrivacyPolicyButton})
        if (*b) (*b)->setActive(true);
}

void Consent::getTextFromWeb() {
    // request_ is set while a download is under way, so a second call does not start another. An
    // empty link turns the download off.
    if (request_ || privacyTextLink.empty()) return;
    if (eng::Engine::exists() && eng::engine().options().headless && !fetchWhenHeadless) return;
    startRoutine(GetTextFromWWW());
}

eng::Routine Consent::GetTextFromWWW() {
    request_ = std::make_shared<eng::http::TextRequest>(eng::http::Request{privacyTextLink, policyTimeoutSeconds, policyMaxBytes});
    // onDestroy() may reset request_ between two polls, so the loop works on this copy.
    auto req = request_;  // kept alive here even if the screen drops its own
    while (!req->poll()) co_await eng::wait(0);
    if (auto text = acceptablePolicyText(req->response())) {
        PolicyText = *text;
    } else {
        const auto& r = req->response();
        eng::logInfo("Consent: policy text not used (" + (r.ok ? std::string("not plain text") : r.error) +
                     "); showing the built-in one");
        // A failed fetch also replaces a text downloaded earlier, and showPolicy() can then
        // translate it again.
        PolicyText = std::string(kBuiltInPolicy);
    }
    request_.reset();
    showPolicy();
    enableAllButtons();
}

std::optional<std::string> Consent::acceptablePolicyText(const eng::http::Response& r) {
    if (!r.ok) return std::nullopt;
    // Anything but plain text (a web page, an image, an error page) is not a policy text.
    if (!r.contentType.empty()) {
        std::string type;
        // The cast matters: tolower() is undefined for negative values, which a plain char above
        // 127 can have.
        for (char c : r.contentType) type += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (type.rfind("text/plain", 0) != 0) return std::nullopt;
        const auto cs = type.find("charset=");
        if (cs != std::string::npos) {
            // 8 is the length of "charset=". "Text/Plain; charset=UTF-8" becomes lower case,
            // leaves "utf-8" here and passes; "charset=iso-8859-1" is refused, and no charset at
            // all is accepted.
            std::string set = type.substr(cs + 8);
            if (set.rfind("utf-8", 0) != 0 && set.rfind("\"utf-8\"", 0) != 0 && set.rfind("us-ascii", 0) != 0)
                return std::nullopt;
        }
    }
    auto text = eng::text::cleanPlainText(r.body);
    if (!text) return std::nullopt;
    // Markup served as text/plain is still a page, not a policy.
    for (size_t i = 0; i + 1 < text->size(); ++i)
        if ((*text)[i] == '<') {
            const char n = (*text)[i + 1];
            // Only a '<' that could open a tag counts: "<p>", "</p>", "<!--" and "<?xml" are
            // refused, while "a < b" and "<3" pass. The loop bound i + 1 < size() also copes with
            // an empty text, where size() - 1 would wrap round.
            if (std::isalpha(static_cast<unsigned char>(n)) || n == '/' || n == '!' || n == '?') return std::nullopt;
        }
    return text;
}

void Consent::InitEveryThingAfterConsent(int value) {
    trace("InitEveryThingAfterConsent");
    // Ads start first and are told which answer was given. Any value other than 1 or 2 starts no
    // ads, but the other services still follow.
    if (value == 2) hooks::initializeAds(true);
    if (value == 1) hooks::initializeAds(false);
    initializeThirdParties();
    trace("Init with Value: " + std::to_string(value));
}

// Both answers lead here. Remote values are started before the menu background is set, and the
// spin and daily reward come last.
void Consent::initializeThirdParties() {
    if (enableRemoteValues) {
        RemoteValues::Instance().iniliaze();
        trace("Remote Values are Enabled.");
    }
    if (mainMenu) mainMenu->SetMenuBG();
    activateSocial();
    GoogleGameCenter::activate();
    hooks::initializeSpin();
    hooks::initializeDailyReward();
}

void Consent::onResumed() {
    activateSocial();
}
