// The seven languages: their files, loading one, the first-start language screen and a change
// of language from the menu.
#include <gtest/gtest.h>

#include <set>

#include "frontend/localization_manager.h"
#include "frontend/localized_text.h"
#include "frontend/menu_fixture.h"
#include "platform/files.h"

namespace {

using menu_test::MenuFixture;
using GC = GameConstants;
using LM = LocalizationManager;

// What one language file yielded. `parsed` stays false both when the resource can't be loaded and
// when its text isn't valid, so one assertion covers both failures.
struct LanguageFile {
    std::vector<LocalizationItem> items;
    bool parsed = false;
};

// Parses into a local LocalizationData instead of the manager's table, so files can be compared
// without a LocalizationManager instance or a change of language.
LanguageFile readFile(std::string_view resource) {
    LanguageFile f;
    LocalizationData d;
    if (auto text = eng::files::loadResource(resource)) f.parsed = LM::parse(*text, resource, d);
    f.items = d.items;
    return f;
}

// The parameter is an index into LM::kLanguages, so each language is a test of its own and one bad
// file doesn't stop the others from being checked.
struct LanguageFiles : ::testing::TestWithParam<size_t> {
    testing_support::Harness h;  // the resources are read through the engine's asset folder
};

TEST_P(LanguageFiles, ParseAndHoldEveryEnglishKeyOnce) {
    const auto& lang = LM::kLanguages[GetParam()];
    // English is entry 0 and also one of the cases. There it is compared with itself, so only the
    // duplicate and empty-text checks can fail for it.
    const LanguageFile en = readFile(LM::kLanguages[0].resourceName);
    const LanguageFile file = readFile(lang.resourceName);
    ASSERT_TRUE(en.parsed);
    ASSERT_TRUE(file.parsed) << lang.fileName << " is not a JSON object with a list of \"items\"";
    std::set<std::string> keys, twice, empty;
    for (auto& i : file.items) {
        // insert() reports false for a key already in the set. Collecting repeats in a set as well
        // names a key that occurs three times only once.
        if (!keys.insert(i.key).second) twice.insert(i.key);
        if (i.value.empty()) empty.insert(i.key);
    }
    // Each missing key is listed with its English text in the form of a JSON entry, so the failure
    // message shows what has to be translated.
    std::string missing;
    for (auto& i : en.items)
        if (!keys.count(i.key)) missing += "\n  \"" + i.key + "\": \"" + i.value + "\"";
    std::string extra;
    std::set<std::string> enKeys;
    for (auto& i : en.items) enKeys.insert(i.key);
    for (auto& k : keys)
        if (!enKeys.count(k)) extra += "\n  \"" + k + "\"";
    // From here on the checks are non-fatal, so a single run lists missing, extra, repeated and
    // empty keys together.
    EXPECT_TRUE(missing.empty()) << "assets/" << lang.fileName
                                 << " lacks these keys of assets/localizedText_en.json; add each with its text in "
                                    "that language:"
                                 << missing;
    EXPECT_TRUE(extra.empty()) << "assets/" << lang.fileName << " has keys the English file does not:" << extra;
    for (auto& k : twice) ADD_FAILURE() << lang.fileName << ": key \"" << k << "\" occurs twice";
    for (auto& k : empty) ADD_FAILURE() << lang.fileName << ": key \"" << k << "\" has an empty text";
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFiles, ::testing::Range<size_t>(0, LM::kLanguages.size()),
                         [](const auto& info) {
                             // The part after the first underscore becomes the test's name.
                             // Without an underscore, find() gives npos, npos + 1 wraps to 0 and
                             // the whole name is used.
                             std::string n(LM::kLanguages[info.param].resourceName);
                             return n.substr(n.find('_') + 1);
                         });

struct LocalizationTest : MenuFixture {
    LM& manager() { return *LM::instance(); }
    std::string textOf(const std::string& p) {
        auto* o = h.engine->world.find(p);
        auto* t = o ? o->getComponent<eng::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
};

TEST_F(LocalizationTest, FirstStartAsksForALanguageAndTheChoiceLocalizesTheMenu) {
    freshStart();
    // selectedLanguage is a static outside the preference store, so freshStart() doesn't reset it
    // and a value from an earlier test could remain.
    GC::selectedLanguage = 0;
    // 40 frames instead of the default 2 give the panel time to finish its slide before its
    // position is measured and a language is tapped.
    openMenu(40);
    EXPECT_TRUE(active("LanguageScreen"));
    EXPECT_FALSE(active("MainScreen"));
    EXPECT_FALSE(active("TopBar"));
    EXPECT_FALSE(active("Consent"));
    // The panel has slid in from the left to the middle.
    EXPECT_NEAR(obj("LanguageScreen/LanguagePanel").position().x, eng::kDesignWidth / 2, 1);

    tap("LanguageScreen/LanguagePanel/Language_thai");
    h.step(2);
    EXPECT_EQ(GC::selectedLanguage, 4);
    EXPECT_EQ(eng::prefs().getString(GC::isSeletedLanguage), "localizedText_thai.json");
    EXPECT_EQ(get(GC::isLanguageSelected), 1);
    EXPECT_FALSE(active("LanguageScreen"));
    EXPECT_TRUE(active("MainScreen"));
    EXPECT_TRUE(active("TopBar"));
    EXPECT_TRUE(active("Consent"));  // the first start's consent question follows
    EXPECT_EQ(textOf("MainScreen/PlayButton/Label"), "เล่น");
    EXPECT_EQ(textOf("MainScreen/Tagline"), manager().GetLocalizedValue("Cook, serve and grow six restaurants"));
    EXPECT_EQ(textOf("Consent/ConsentDialog/AcceptButton/Label"), "ยอมรับ");
}

TEST_F(LocalizationTest, ALaterStartLoadsTheStoredLanguageWithoutTheScreen) {
    // SetUp() has already stored English with the language marked as chosen. Replacing just the
    // file name before the menu opens makes this a later start in Russian.
    eng::prefs().setString(GC::isSeletedLanguage, "localizedText_russia.json");
    openMenu();
    EXPECT_FALSE(active("LanguageScreen"));
    EXPECT_EQ(GC::selectedLanguage, 6);
    EXPECT_EQ(textOf("MainScreen/PlayButton/Label"), "Играть");
    // The map is hidden while the main screen shows, so this also checks labels that first appear
    // after the language was loaded.
    openMap();
    EXPECT_EQ(textOf("LevelMap/World0/Title/Text"), "Бургерная · Уровни 1-20");
}

TEST_F(LocalizationTest, ChangingTheLanguageUpdatesTheLabelsOnScreen) {
    openMenu();
    EXPECT_EQ(textOf("MainScreen/PlayButton/Label"), "Play");
    ui().btnChangeLanguage();
    // Wait for the panel to slide in, so the tap below meets the button at its resting place.
    h.step(40);
    EXPECT_EQ(get(GC::isLanguageSelected), 0);
    EXPECT_TRUE(active("LanguageScreen"));
    EXPECT_FALSE(active("MainScreen"));
    tap("LanguageScreen/LanguagePanel/Language_japanes");
    h.step(2);
    EXPECT_FALSE(active("LanguageScreen"));
    EXPECT_FALSE(active("Consent"));  // answered already: not asked again
    EXPECT_EQ(textOf("MainScreen/PlayButton/Label"), "プレイ");
    // A label that code pointed at another key goes back to its own at the next change.
    auto* loc = obj("MainScreen/Tagline").getComponent<LocalizedText>();
    loc->text->text = "Shop";
    // updateText() takes the label's present text as the key: "Shop" is looked up in the Japanese
    // table and replaced by its translation.
    loc->updateText();
    EXPECT_EQ(textOf("MainScreen/Tagline"), "ショップ");
    ui().SetLanguge("localizedText_en.json");
    EXPECT_EQ(textOf("MainScreen/Tagline"), "Cook, serve and grow six restaurants");
}

TEST_F(LocalizationTest, AnUnknownFileChangesNothingAndIsLogged) {
    openMenu();
    const int before = GC::selectedLanguage;
    // This sets isLanguageSelected to 0. The failed load below must leave it there, or the
    // language screen would close without a choice.
    ui().btnChangeLanguage();
    ui().SetLanguge("localizedText_klingon.json");
    EXPECT_TRUE(logged("Cannot find file!"));
    EXPECT_EQ(GC::selectedLanguage, before);
    EXPECT_EQ(get(GC::isLanguageSelected), 0);  // still to be chosen: the screen stays
    EXPECT_TRUE(active("LanguageScreen"));
    // The stored name must still be that of an existing file, because the next start loads
    // whatever is stored here.
    EXPECT_EQ(eng::prefs().getString(GC::isSeletedLanguage), "localizedText_en.json");
    EXPECT_EQ(manager().GetLocalizedValue("Play"), "Play");  // the table is kept
}

TEST_F(LocalizationTest, AKeyNotInTheTableShowsTheMissingText) {
    openMenu();
    EXPECT_EQ(manager().GetLocalizedValue("No such key"), "Localized text not found");
    EXPECT_EQ(manager().GetLocalizedValue("play"), "Localized text not found");  // case counts
    auto* loc = obj("MainScreen/Tagline").getComponent<LocalizedText>();
    // A text that is no key is replaced by the missing text, not left standing, so such a label is
    // easy to spot on screen.
    loc->text->text = "Not a key at all";
    loc->updateText();
    EXPECT_EQ(textOf("MainScreen/Tagline"), "Localized text not found");
}

// The tutorial's hint bar: hidden at first, code writes a key into it and asks for its text,
// then shows it. Waking up must not take the shown text for the key.
TEST_F(LocalizationTest, ALabelGivenAKeyBeforeItFirstShowsKeepsThatKey) {
    // In Russian the key and the shown text differ. In English "Play" translates to "Play", and a
    // label that mistook its text for its key would go unnoticed.
    eng::prefs().setString(GC::isSeletedLanguage, "localizedText_russia.json");
    openMenu();
    auto& bar = obj("MainScreen").addChild("HintBar");
    // Deactivated before the components are added, so the label wakes only at setActive(true),
    // when its text has already been translated.
    bar.setActive(false);
    auto& t = bar.addComponent<eng::Text>("Play", 24);
    auto& loc = bar.addComponent<LocalizedText>();
    t.text = "Tap Here";
    loc.updateText();
    bar.setActive(true);
    h.step(2);
    EXPECT_EQ(t.text, manager().GetLocalizedValue("Tap Here"));
    // Had waking taken the Russian text as the key, the lookup would have failed and given this
    // string.
    EXPECT_NE(t.text, LM::kMissingText);
    ui().btnChangeLanguage();
    ui().SetLanguge("localizedText_korean.json");
    // A second change of language shows that "Tap Here" itself was kept: the new text can only be
    // found from the key, not from the Russian text on the label.
    EXPECT_EQ(t.text, manager().GetLocalizedValue("Tap Here"));
}

}  // namespace

namespace {
// Notes what the game asks the renderer to prepare and draws nothing.
struct NotingRenderer : eng::Renderer {
    std::vector<std::string> prepared;
    void beginFrame(eng::Color) override {}
    void drawSprite(const eng::SpriteDraw&) override {}
    void drawText(const eng::TextDraw&) override {}
    void pushClip(eng::Rect) override {}
    void popClip() override {}
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }
    eng::Vec2 windowToDesign(eng::Vec2 p) const override { return p; }
    // The view is copied into a string, as the text it points to need not outlive the call.
    void prepareText(std::string_view sample) override { prepared.emplace_back(sample); }
};
}  // namespace

// While the splash plays, the fonts of the menu's first screen are opened: every language's
// name on a first start, the chosen language's name after.
TEST(FirstScreenFonts, AreTheChosenLanguagesOrEveryLanguageOnAFirstStart) {
    testing_support::Harness h;
    auto noting = std::make_unique<NotingRenderer>();
    // The raw pointer is taken before ownership moves to the engine. It stays valid as long as the
    // engine keeps this renderer.
    NotingRenderer* r = noting.get();
    h.engine->renderer = std::move(noting);
    std::string every;
    // Joined in table order with no separator, which is exactly the sample expected on a first
    // start.
    for (const auto& lang : LM::kLanguages) every += lang.nativeName;
    struct Case {
        const char* stored;
        std::string want;
    } cases[] = {
        {"", every},
        {"localizedText_korean.json", "한국어"},
        {"localizedText_en.json", "English"},
        {"localizedText_gone.json", "English"},  // a name no longer offered: the first language
    };
    for (const auto& c : cases) {
        eng::prefs().setString(GC::isSeletedLanguage, c.stored);
        // Emptied for each case so that the count below covers one call only.
        r->prepared.clear();
        LM::prepareFirstScreenFonts();
        // Exactly one request is expected even on a first start, where all names go in a single
        // string. Being fatal, the check also guards the access to prepared[0].
        ASSERT_EQ(r->prepared.size(), 1u) << c.stored;
        EXPECT_EQ(r->prepared[0], c.want) << c.stored;
    }
}
