#pragma once
// The consent screen of the menu scene: asks once (and again at each menu start while the
// stored answer is a decline) whether play data may be used for personalised ads and
// analytics, stores the answer under "ConsentValue" (1 declined, 2 accepted), and then starts
// the outside services in their fixed order. With an acceptance stored, the screen hides at
// once and the services start at every menu start.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui.h"

namespace eng::http {
class TextRequest;
struct Response;
}  // namespace eng::http

class MainMenu;

class Consent : public eng::Component {
    ENG_COMPONENT(Consent)
public:
    static constexpr std::string_view kBuiltInPolicy =
        "To make this game more fun to you we track how to play it. For example we track when you complete or Fail "
        "a specific level /tWe also want to show you some personalized Advertisements but we need yout consent for "
        "it. Please make a choice.";
    static constexpr std::string_view kHeadingKey = "Consent Required!";
    static constexpr std::string_view kPolicyKey = "Consent_Policy";

    bool enableRemoteValues = true;
    std::string privacyLink = "https://www.sixkitchens.example/privacy-policy";
    std::string privacyTextLink = "https://www.sixkitchens.example/privacy-policy.txt";
    double policyTimeoutSeconds = 5;
    size_t policyMaxBytes = 8 * 1024;
    // Headless runs (tests, scripts) reach no network unless a test asks for it.
    bool fetchWhenHeadless = false;
    static bool firstRunOnly;

    eng::Ref<eng::GameObject> AcceptButton, DeclineButton, PrivacyPolicyButton;
    eng::Ref<MainMenu> mainMenu;
    std::string PolicyText{kBuiltInPolicy};
    eng::Ref<eng::Text> mText;
    eng::Ref<eng::Text> Heading;

    void start() override;
    void onEnable() override;
    void onDestroy() override;
    bool wantsUpdate() const override { return false; }

    int getConsentValue() const;
    void setContentValue(int status);
    void ConsentAccepted();
    void ConsentDeclined();
    void PrivacyPolicy();
    void getTextFromWeb();
    void enableAllButtons();
    void InitEveryThingAfterConsent(int ConsentValue);
    void initializeThirdParties();
    // The app came back from the background: reports the return to the social network's SDK.
    void onResumed();
    // The app quits: the next start of the process counts as a first run again.
    static void onQuit();

    // The text of a downloaded policy when it is one a player may be shown: a 2xx plain-text
    // answer (no markup) that is valid UTF-8, with control characters other than line
    // breaks and tabs removed; nothing otherwise.
    static std::optional<std::string> acceptablePolicyText(const eng::http::Response& response);
    bool fetching() const { return request_ != nullptr; }

private:
    eng::Routine GetTextFromWWW();
    void showPolicy();
    std::shared_ptr<eng::http::TextRequest> request_;
    bool started_ = false;
    int foregroundHandler_ = 0;
};
