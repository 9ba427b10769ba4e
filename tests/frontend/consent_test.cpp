// The consent screen: what it stores, when it shows, the order in which the services start,
// and the policy text fetched from a server on the loopback address.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "frontend/consent.h"
#include "frontend/localization_manager.h"
#include "frontend/menu_fixture.h"
#include "platform/http.h"
#include "services/ads_utility.h"
#include "services/custom_analytics.h"
#include "services/service_log.h"
#include "support/loopback_http.h"

namespace {

using menu_test::MenuFixture;
using GC = GameConstants;
using testing_support::LoopbackHttp;

// The fixture keeps no state of its own. Each helper reads the live scene or the shared ServiceLog
// at the moment it is called, so a test that wants a difference takes a count before the action
// and compares afterwards.
struct ConsentTest : MenuFixture {
    // Looks the component up again on each call, because openMenu() builds a new menu and a
    // reference kept from before it would point into the old scene. The result of find is
    // dereferenced unchecked, so a menu must be open.
    Consent& consent() { return *h.scene().find("Consent")->getComponent<Consent>(); }
    bool buttonsShown() {
        return active("Consent/ConsentDialog/AcceptButton") && active("Consent/ConsentDialog/DeclineButton") &&
               active("Consent/ConsentDialog/PrivacyPolicyButton");
    }
    int calls(std::string_view service, std::string_view call) {
        return static_cast<int>(ServiceLog::find(service, call).size());
    }
    // The event goes to two services under different call names, so both logs are added up. The
    // name is searched in the dumped entry, which matches it in whatever field it sits.
    int openAppEvents() {
        int n = 0;
        for (auto& e : ServiceLog::find("social", "logAppEvent"))
            if (e.dump().find("IT_open_app") != std::string::npos) ++n;
        for (auto& e : ServiceLog::find("analytics", "logEvent"))
            if (e.dump().find("IT_open_app") != std::string::npos) ++n;
        return n;
    }
    // Trace lines of the service start, in order.
    std::vector<std::string> startOrder() {
        // Keeps log order and repeats, and drops calls outside the four below. Comparing the
        // result with a fixed list therefore proves both the order and that each of the four ran
        // once.
        std::vector<std::string> out;
        for (auto& e : ServiceLog::events()) {
            const std::string s = e.value("service", "") + "." + e.value("call", "");
            if (s == "ads.initialize" || s == "remote_config.fetch" || s == "social.activateApp" ||
                s == "games.activate")
                out.push_back(s);
        }
        return out;
    }
};

TEST_F(ConsentTest, FirstStartWaitsForAnAnswerAndStartsNothingBefore) {
    set(GC::consentValue, 0);
    openMenu();
    EXPECT_TRUE(active("Consent"));
    EXPECT_TRUE(buttonsShown());
    EXPECT_EQ(consent().Heading->text, "Consent Required!");
    EXPECT_EQ(consent().PolicyText, Consent::kBuiltInPolicy);
    // PolicyText holds the built-in constant, while the text on screen comes from the localization
    // lookup, so the two are checked against different sources.
    EXPECT_EQ(consent().mText->text, LocalizationManager::lookup(Consent::kPolicyKey));
    EXPECT_EQ(calls("ads", "initialize"), 0);
    EXPECT_EQ(calls("games", "activate"), 0);
    // Time alone must not dismiss the dialog or count as an answer.
    h.run(5);
    EXPECT_TRUE(active("Consent"));  // no answer, no way past it
}

TEST_F(ConsentTest, EachAnswerIsStoredAndStartsTheServicesInOrder) {
    struct Case {
        const char* button;
        int stored;
        bool adsConsent;
    };
    // Both answers run inside one test, so the log and the remote values are reset on each pass.
    // Without clearing the log, the second pass would find two "ads.initialize" entries and fail
    // the size check.
    for (const Case& c : {Case{"AcceptButton", 2, true}, Case{"DeclineButton", 1, false}}) {
        SCOPED_TRACE(c.button);
        ServiceLog::clear();
        RemoteValues::resetForTests();  // a new process
        set(GC::consentValue, 0);
        openMenu();
        tap(std::string("Consent/ConsentDialog/") + c.button);
        h.step(2);
        EXPECT_EQ(get(GC::consentValue), c.stored);
        EXPECT_FALSE(active("Consent"));
        auto ads = ServiceLog::find("ads", "initialize");
        ASSERT_EQ(ads.size(), 1u);
        // The fallback is the opposite of the expected value, so an entry with no "consent" field
        // fails instead of passing by default. For AcceptButton the fallback is false and true is
        // expected.
        EXPECT_EQ(ads[0].value("consent", !c.adsConsent), c.adsConsent);
        EXPECT_EQ(startOrder(), (std::vector<std::string>{"ads.initialize", "remote_config.fetch", "social.activateApp",
                                                          "games.activate"}));
        EXPECT_TRUE(logged("Init with Value: " + std::to_string(c.stored)));
    }
}

TEST_F(ConsentTest, StoredAcceptanceHidesTheScreenAndStartsServicesAtEveryMenuStart) {
    set(GC::consentValue, 2);
    openMenu();
    EXPECT_FALSE(active("Consent"));
    EXPECT_EQ(calls("ads", "initialize"), 1);
    EXPECT_EQ(calls("games", "activate"), 1);
    // Taken as a baseline, not as a fixed number, since an earlier menu start in the same process
    // may already have used up the one event. The log is not cleared here, which is why the ads
    // and games counts go from 1 to 2.
    const int opened = openAppEvents();
    openMenu();  // back from a level
    EXPECT_FALSE(active("Consent"));
    EXPECT_EQ(calls("ads", "initialize"), 2);
    EXPECT_EQ(calls("games", "activate"), 2);
    EXPECT_EQ(openAppEvents(), opened);  // "IT_open_app" only at the process's first menu start
}

TEST_F(ConsentTest, ComingBackFromTheBackgroundReportsAnActivationToTheSocialSdk) {
    set(GC::consentValue, 2);
    openMenu();
    // The service start itself logs an activation, so only the growth from this point tells what
    // the background and foreground changes add.
    const int before = calls("social", "activateApp");
    h.engine->enterBackground();
    EXPECT_EQ(calls("social", "activateApp"), before);  // going away reports nothing
    h.engine->enterForeground();
    EXPECT_EQ(calls("social", "activateApp"), before + 1);
    openMenu();  // the old screen's handler went with its scene
    // Read again after the second openMenu(), whose service start adds its own activation. A
    // handler left over from the first screen would make the next return count as +2.
    const int after = calls("social", "activateApp");
    h.engine->enterBackground();
    h.engine->enterForeground();
    EXPECT_EQ(calls("social", "activateApp"), after + 1);
}

// A stored 1 counts as no lasting answer: the dialog returns and the ads wait for a new tap,
// unlike a stored 2, which skips the screen.
TEST_F(ConsentTest, StoredDeclineAsksAgainAtEveryMenuStart) {
    set(GC::consentValue, 1);
    openMenu();
    EXPECT_TRUE(active("Consent"));
    EXPECT_TRUE(buttonsShown());
    EXPECT_EQ(calls("ads", "initialize"), 0);
    // Declining again stores 1 once more, so the next menu start has to ask again. Only the later
    // tap on AcceptButton ends the cycle.
    tap("Consent/ConsentDialog/DeclineButton");
    h.step(2);
    openMenu();
    EXPECT_TRUE(active("Consent"));
    EXPECT_TRUE(buttonsShown());
    tap("Consent/ConsentDialog/AcceptButton");
    h.step(2);
    EXPECT_EQ(get(GC::consentValue), 2);
    openMenu();
    EXPECT_FALSE(active("Consent"));
}

TEST_F(ConsentTest, ThePrivacyButtonOpensThePolicyPage) {
    std::vector<std::string> opened;
    // The lambda holds a reference to the local vector, so it must not stay installed after this
    // test returns.
    AdsUtility::setOpener([&](const std::string& a) { opened.push_back(a); });
    set(GC::consentValue, 0);
    openMenu();
    tap("Consent/ConsentDialog/PrivacyPolicyButton");
    // Removed before the ASSERT below, which leaves the test at once on failure and would
    // otherwise skip the reset.
    AdsUtility::setOpener({});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], consent().privacyLink);
}

// The policy text from a web address: only a plain, valid text replaces the built-in one.
struct PolicyFetch : ConsentTest {
    std::unique_ptr<LoopbackHttp> server;
    void SetUp() override {
        ConsentTest::SetUp();
        // A route is a status, a content type, a body and an optional delay, which for /slow
        // outlasts the half-second timeout set in fetch(). The /binary body gets an explicit
        // length of 8: three letters, the bytes FF and FE, three letters. Those two bytes, like
        // the lone E9 in /latin1, are not valid UTF-8.
        server = std::make_unique<LoopbackHttp>(std::map<std::string, LoopbackHttp::Route>{
            {"/plain", {200, "text/plain; charset=utf-8", "We count the levels you win and lose.\r\nThat is all."}},
            {"/untyped", {200, "", "Plain words."}},
            {"/html", {200, "text/html", "<html><body>Policy</body></html>"}},
            {"/markup", {200, "text/plain", "<div>Policy</div>"}},
            {"/words", {200, "text/plain", "We read ahead: the header of each level."}},
            {"/binary", {200, "text/plain", std::string("Pol\xFF\xFEicy", 8)}},
            {"/latin1", {200, "text/plain; charset=iso-8859-1", "Caf\xE9"}},
            {"/large", {200, "text/plain", std::string(20000, 'x')}},
            {"/slow", {200, "text/plain", "Too late.", 3000}},
            {"/error", {500, "text/plain", "Server fault"}},
        });
    }
    std::string fetch(const std::string& url) {
        set(GC::consentValue, 0);
        // A fresh menu for each call puts the built-in text back, so a text accepted from one
        // address cannot pass for the result of the next.
        openMenu();
        Consent& c = consent();
        // This switch must be set before getTextFromWeb(), because a headless run otherwise starts
        // no request.
        c.fetchWhenHeadless = true;
        c.privacyTextLink = url;
        c.policyTimeoutSeconds = 0.5;
        c.getTextFromWeb();
        // The server answers in real time, not in game time, so the loop steps the engine and
        // sleeps briefly between frames. The five-second limit is ten times the request timeout: a
        // request that hangs ends in a failed check, not in an endless loop.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (c.fetching() && std::chrono::steady_clock::now() < until) {
            h.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_FALSE(c.fetching()) << url;
        EXPECT_TRUE(buttonsShown()) << url;
        return c.mText->text;
    }
};

TEST_F(PolicyFetch, OnlyPlainValidTextReplacesTheBuiltInText) {
    const std::string builtIn = LocalizationManager::lookup(Consent::kPolicyKey);
    struct Case {
        const char* path;
        std::string shown;
    };
    // The line break of /plain arrives as CR LF and is shown as a single LF. /words contains
    // "head" inside ordinary words and must still pass, while /markup is refused for its tags
    // although it is declared as plain text. /large, with 20000 characters, is refused for its
    // length.
    const Case cases[] = {
        {"/plain", "We count the levels you win and lose.\nThat is all."},
        {"/untyped", "Plain words."},
        {"/words", "We read ahead: the header of each level."},
        {"/html", builtIn},
        {"/markup", builtIn},
        {"/binary", builtIn},
        {"/latin1", builtIn},
        {"/large", builtIn},
        {"/error", builtIn},
    };
    for (auto& c : cases) EXPECT_EQ(fetch(server->url(c.path)), c.shown) << c.path;
}

TEST_F(PolicyFetch, ASlowOrRefusedServerLeavesTheBuiltInTextAndTheButtons) {
    const std::string builtIn = LocalizationManager::lookup(Consent::kPolicyKey);
    // Before the answer the built-in text and the buttons are already there.
    set(GC::consentValue, 0);
    openMenu();
    EXPECT_EQ(consent().mText->text, builtIn);
    EXPECT_TRUE(buttonsShown());
    EXPECT_EQ(fetch(server->url("/slow")), builtIn);
    // Nothing listens on this port, so the connection itself fails. That is a different path from
    // /slow, where the server accepts and the timeout ends the wait.
    EXPECT_EQ(fetch("http://127.0.0.1:" + std::to_string(LoopbackHttp::closedPort()) + "/policy"), builtIn);
}

TEST_F(ConsentTest, HeadlessRunsDoNotReachTheNetwork) {
    set(GC::consentValue, 0);
    openMenu();
    // fetchWhenHeadless is left at its default here, so opening the menu must not leave a request
    // running.
    EXPECT_FALSE(consent().fetching());
    EXPECT_EQ(consent().PolicyText, Consent::kBuiltInPolicy);
}

}  // namespace
