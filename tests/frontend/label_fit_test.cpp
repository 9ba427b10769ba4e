// Every label of the menu and gameplay scenes, in every language, has its text and fits its box:
// the renderer may shrink a text, but never below a readable size, and never lets it spill out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "core/game_constants.h"
#include "frontend/localization_manager.h"
#include "frontend/localized_text.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/render_sdl.h"
#include "progression/level.h"
#include "scenes/gameplay_scene.h"
#include "scenes/main_menu_scene.h"
#include "services/ads_utility.h"
#include "services/in_app_purchasing.h"
#include "services/local_ad_network.h"
#include "services/local_games_service.h"
#include "services/local_notification_service.h"
#include "services/local_notifications.h"
#include "services/service_overlay.h"
#include "services/service_text.h"
#include "support/harness.h"

namespace {

using LM = LocalizationManager;

struct Overflow {
    std::string where, text;
};

// Built from the label upwards by putting each parent's name in front, which gives the full path
// needed to find the label in a report.
std::string path(const eng::GameObject& g) {
    std::string p = g.name;
    for (auto* a = g.parent(); a; a = a->parent()) p = a->name + "/" + p;
    return p;
}

// Labels under these roots that do not fit, with every localized label showing its text in the
// current language.
std::vector<Overflow> overflows(eng::TextRenderer& tr, const std::vector<eng::GameObject*>& roots) {
    std::vector<eng::Text*> texts;
    // Inactive objects are included, so closed dialogs are checked without opening them.
    for (auto* root : roots) root->getComponentsInChildren(texts, true);
    std::vector<Overflow> out;
    for (auto* t : texts) {
        const eng::GameObject& g = t->gameObject();
        std::string shown = t->text;
        if (auto* loc = g.getComponent<LocalizedText>()) {
            // A label never shown yet still holds its key.
            const std::string& key = loc->Defaltkey.empty() ? t->text : loc->Defaltkey;
            // A label with a pattern is composed from it, and one without is looked up by its key.
            // The text currently held is not relied on, since a label that has not been shown yet
            // may not be translated.
            shown = loc->pattern.empty() ? LM::lookup(key) : LocalizedText::compose(loc->pattern);
        }
        // A missing translation is reported and not measured, because the placeholder's own width
        // says nothing about the label.
        if (shown.find(LM::kMissingText) != std::string::npos) {
            out.push_back({path(g), shown + " (a key with no text)"});
            continue;
        }
        // Nothing can be measured for an empty text or a box without a size.
        if (shown.empty() || g.size.x <= 0 || g.size.y <= 0) continue;
        eng::TextStyle st;
        st.px = t->size;
        st.outlinePx = t->outlineWidth;
        st.bold = t->bold;
        // 0 stands for no wrapping: such a text stays on its line and must shrink to fit the
        // width.
        st.maxWidth = t->wrap ? g.size.x : 0;
        st.align = t->hAlign;
        auto fit = tr.fit(shown, st, g.size.x, g.size.y);
        // Shrinking is fine down to 55 % of the design size (and 12 px), not further.
        const float floor = std::max(12.f, t->size * 0.55f);
        // At a design size of 40 px the limit is 22 px; at 20 px, 55 % would be 11, so 12 applies.
        // The second condition spares labels designed below 12 px: a 10 px text passes at 10 but
        // fails at 9.
        if (!fit.fits || (fit.style.px < floor && fit.style.px < t->size)) out.push_back({path(g), shown});
    }
    return out;
}

// Covers the whole active scene by handing over each of its root objects.
std::vector<Overflow> overflows(eng::TextRenderer& tr) {
    std::vector<eng::GameObject*> roots;
    for (auto& root : eng::world().activeScene().roots()) roots.push_back(root.get());
    return overflows(tr, roots);
}

// The parameter is an index into the list of languages, so each language becomes a test of its
// own.
struct LabelFit : ::testing::TestWithParam<size_t> {};

TEST_P(LabelFit, EveryLabelFitsItsBox) {
    const auto& lang = LM::kLanguages[GetParam()];
    eng::RendererOptions ro;
    // Only the text measuring is needed, so no window is opened.
    ro.window = false;
    auto renderer = eng::SdlRenderer::create(ro);
    if (!renderer) GTEST_SKIP() << "no software renderer";
    auto& tr = renderer->text();
    // Measurements mean nothing without a font, so the test stops here instead of passing on empty
    // results.
    ASSERT_TRUE(tr.hasAnyFont());

    testing_support::Harness h;
    // Consent and language are stored before a scene loads, because the scene takes its language
    // from there as it starts.
    eng::prefs().setInt(GameConstants::consentValue, 2);
    eng::prefs().setInt(GameConstants::isLanguageSelected, 1);
    eng::prefs().setString(GameConstants::isSeletedLanguage, lang.fileName);
    h.engine->world.registerScene("Main Menu", buildMainMenu);
    registerGameplayScenes(h.engine->world);
    std::ostringstream report;
    int bad = 0;
    for (const char* scene : {"Main Menu", "GamePlay"}) {
        h.engine->world.loadSceneNow(scene);
        h.step(2);
        // If the language file had not loaded, the labels would be measured with the wrong texts
        // or none.
        ASSERT_TRUE(LM::instance() && LM::instance()->isLoad) << scene;
        // All misfits of both scenes are gathered into one message, so a single run shows
        // everything there is to correct in a language.
        for (auto& o : overflows(tr)) {
            ++bad;
            report << "\n  " << scene << ": " << o.where << " \"" << o.text << "\"";
        }
    }
    EXPECT_EQ(bad, 0) << lang.fileName << ": labels that overflow their box or shrink below a readable size"
                      << report.str();
}

// A buyer whose purchases grant what `grants` says.
class Buyer : public eng::Component, public InAppPurchasesCallBacks {
    ENG_COMPONENT(Buyer)
public:
    // The answer given to the store after a confirmed purchase. False brings up the store's
    // message for a purchase that granted nothing.
    bool grants = true;
    bool wantsUpdate() const override { return false; }
    bool PurchaseSuccessful(const std::string&) override { return grants; }
    void PurchaseFailed(const std::string&, PurchaseFailureReason) override {}
};

// The local services draw their own screens (house ads, the store's confirmation, the games
// service's lists, messages); each is brought to every state a player sees and checked in
// the language chosen. Every text they ask for must be in the language's file.
TEST_P(LabelFit, TheServicesOwnScreensFitTooAndAreInTheLanguage) {
    const auto& lang = LM::kLanguages[GetParam()];
    eng::RendererOptions ro;
    ro.window = false;
    auto renderer = eng::SdlRenderer::create(ro);
    if (!renderer) GTEST_SKIP() << "no software renderer";
    auto& tr = renderer->text();

    testing_support::Harness h;
    eng::prefs().setInt(GameConstants::consentValue, 2);
    eng::prefs().setInt(GameConstants::isLanguageSelected, 1);
    eng::prefs().setString(GameConstants::isSeletedLanguage, lang.fileName);
    h.engine->world.registerScene("Main Menu", buildMainMenu);
    h.engine->world.loadSceneNow("Main Menu");
    h.step(2);
    ASSERT_TRUE(LM::instance() && LM::instance()->isLoad);

    LM::installServiceTexts();
    // This has to be checked before the next step, which puts a recording translator in place of
    // the game's own.
    EXPECT_EQ(service_text::tr("Skip"), LM::lookup("Skip")) << "the game's translator is not the services' one";
    std::set<std::string> missing;
    // Passes on the game's texts and notes each key that has none. Returning no value leaves the
    // choice of a substitute to the services, so the screens can still be drawn and measured.
    service_text::install([&missing](std::string_view key) -> std::optional<std::string> {
        std::string text = LM::lookup(key);
        if (text != LM::kMissingText) return text;
        missing.emplace(key);
        return std::nullopt;
    });

    std::ostringstream report;
    std::set<std::string> seen;  // a kept screen still holds its texts in the states after it
    auto check = [&](const std::string& state) {
        std::vector<eng::GameObject*> roots{&service_ui::root()};
        // The confirmation panel is looked up separately because it may not exist yet, and a null
        // root must not be passed on.
        if (auto* panel = h.engine->world.find("StoreConfirmation")) roots.push_back(panel);
        // Path and text together identify a misfit, so the same label is reported again once it
        // holds a different text that does not fit.
        for (auto& o : overflows(tr, roots))
            if (seen.insert(o.where + "\n" + o.text).second)
                report << "\n  " << state << ": " << o.where << " \"" << o.text << "\"";
    };

    LocalAdNetwork ads;
    ads.initialize(true, nullptr);
    for (int i = 0; i < 4; ++i) {  // each house ad once in each screen
        ads.showRewardedVideo(0);
        h.step(1);
        check("rewarded video " + std::to_string(i));
        // The video is closed before the interstitial opens, so each check sees one of the two ad
        // screens at a time.
        ads.skipVideo();
        ads.loadInterstitial(1);
        ads.showInterstitial(1);
        h.step(1);
        check("interstitial " + std::to_string(i));
        ads.closeInterstitial();
    }
    ads.createBannerViews();
    for (auto view : {AdNetwork::BannerView::RightBig, AdNetwork::BannerView::LeftBig, AdNetwork::BannerView::Configured})
        ads.showBanner(view, 0);
    ads.showExitDialog();
    ads.showToast(std::string(AdsUtility::kNoVideoMessage));
    check("banners, exit dialog and message");

    LocalGamesService games;
    games.authenticate(true, nullptr);
    // Full progress puts one achievement in its completed state, so the list shows completed and
    // open entries.
    games.reportProgress(std::string(GameConstants::achievmentNewWorldUnlock), 100, nullptr);
    // Scores of seven, five and three digits test the number column at different widths.
    for (int64_t score : {1234567, 80000, 950}) games.reportScore(score, std::string(GameConstants::coinsLeaderBoard), nullptr);
    games.showAchievementsUI();
    check("achievements");
    games.showLeaderboardUI(std::string(GameConstants::coinsLeaderBoard));
    check("coins leaderboard");
    // No score was reported for this list, so it appears in its empty state.
    games.showLeaderboardUI(std::string(GameConstants::gemsLeaderBoard));
    check("empty leaderboard");
    games.signOut();
    check("games messages");

    LocalNotificationService reminders;
    for (std::string_view text : {Level::kEnergyNotificationText,
                                  std::string_view("You Daily Free Reward is Ready to be Collected."),
                                  std::string_view("You Subscription Reward is Ready to be Collected.")}) {
        NotificationParams p;
        p.id = reminders.newId();
        p.title = std::string(kAppProductName);
        p.message = std::string(text);
        reminders.send(p);
    }
    // The count proves that all three reminders came out, so the check after it is not looking at
    // an incomplete set.
    EXPECT_EQ(reminders.deliverDue(true), 3);
    check("reminders");

    LocalStore store;
    auto catalogue = eng::files::loadResource("store_catalogue");
    ASSERT_TRUE(catalogue && store.loadCatalogue(*catalogue));
    auto& buyer = h.scene().createRoot("Buyer").addComponent<Buyer>();
    // Each product has its own confirmation text, so each is opened in turn and cancelled without
    // buying.
    for (auto& sku : store.SKUS) {
        store.purchase(sku.ID, buyer);
        check("confirmation of " + sku.ID);
        store.cancel();
        h.step(1);  // the closed panel goes before the next one is looked at
    }
    store.purchase(store.SKUS.front().ID, buyer);
    // Ends the open purchase as failed, to bring up the store's error message.
    store.fail();
    check("store failure");
    store.cancel();
    h.step(1);
    buyer.grants = false;
    store.purchase(store.SKUS.front().ID, buyer);
    // Confirming asks the buyer, who now answers false.
    store.confirm();
    check("nothing granted");

    // The recording translator refers to the local set of missing keys, so it must be removed
    // before that set goes out of scope.
    service_text::install(nullptr);
    // Holds an entry for each misfit found, so an empty set means every screen checked has fitted.
    EXPECT_TRUE(seen.empty()) << lang.fileName << ": labels of the services' screens that overflow their box or shrink "
                      << "below a readable size" << report.str();
    // One failure for each key, so the whole list of missing texts comes out of a single run.
    for (auto& key : missing) ADD_FAILURE() << lang.fileName << " has no text for the services' \"" << key << "\"";
}

// The end of the range is exclusive, so the last index is the size minus one and a new language is
// picked up without a change here.
INSTANTIATE_TEST_SUITE_P(Languages, LabelFit, ::testing::Range<size_t>(0, LM::kLanguages.size()),
                         [](const auto& info) {
                             std::string n(LM::kLanguages[info.param].resourceName);
                             // Keeps what follows the first underscore. Without one, find returns
                             // npos, adding 1 wraps it to 0 and the whole name is used.
                             return n.substr(n.find('_') + 1);
                         });

}  // namespace
