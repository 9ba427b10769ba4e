// Every label of the menu and gameplay scenes, in every language, has its text and fits its box:
// the renderer may shrink a text, but never below a readable size, and never lets it spill out.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/game_constants.h"
#include "frontend/localization_manager.h"
#include "frontend/localized_text.h"
#include "platform/engine.h"
#include "platform/render_sdl.h"
#include "scenes/gameplay_scene.h"
#include "scenes/main_menu_scene.h"
#include "support/harness.h"

namespace {

using LM = LocalizationManager;

struct Overflow {
    std::string where, text;
};

std::string path(const eng::GameObject& g) {
    std::string p = g.name;
    for (auto* a = g.parent(); a; a = a->parent()) p = a->name + "/" + p;
    return p;
}

// Labels of the active scene that do not fit, with every localized label showing its text in
// the current language.
std::vector<Overflow> overflows(eng::TextRenderer& tr) {
    std::vector<eng::Text*> texts;
    for (auto& root : eng::world().activeScene().roots()) root->getComponentsInChildren(texts, true);
    std::vector<Overflow> out;
    for (auto* t : texts) {
        const eng::GameObject& g = t->gameObject();
        std::string shown = t->text;
        if (auto* loc = g.getComponent<LocalizedText>()) {
            // A label never shown yet still holds its key.
            const std::string& key = loc->Defaltkey.empty() ? t->text : loc->Defaltkey;
            shown = loc->pattern.empty() ? LM::lookup(key) : LocalizedText::compose(loc->pattern);
        }
        if (shown.find(LM::kMissingText) != std::string::npos) {
            out.push_back({path(g), shown + " (a key with no text)"});
            continue;
        }
        if (shown.empty() || g.size.x <= 0 || g.size.y <= 0) continue;
        eng::TextStyle st;
        st.px = t->size;
        st.outlinePx = t->outlineWidth;
        st.bold = t->bold;
        st.maxWidth = t->wrap ? g.size.x : 0;
        st.align = t->hAlign;
        auto fit = tr.fit(shown, st, g.size.x, g.size.y);
        // Shrinking is fine down to 55 % of the design size (and 12 px), not further.
        const float floor = std::max(12.f, t->size * 0.55f);
        if (!fit.fits || (fit.style.px < floor && fit.style.px < t->size)) out.push_back({path(g), shown});
    }
    return out;
}

struct LabelFit : ::testing::TestWithParam<size_t> {};

TEST_P(LabelFit, EveryLabelFitsItsBox) {
    const auto& lang = LM::kLanguages[GetParam()];
    eng::RendererOptions ro;
    ro.window = false;
    auto renderer = eng::SdlRenderer::create(ro);
    if (!renderer) GTEST_SKIP() << "no software renderer";
    auto& tr = renderer->text();
    ASSERT_TRUE(tr.hasAnyFont());

    testing_support::Harness h;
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
        ASSERT_TRUE(LM::instance() && LM::instance()->isLoad) << scene;
        for (auto& o : overflows(tr)) {
            ++bad;
            report << "\n  " << scene << ": " << o.where << " \"" << o.text << "\"";
        }
    }
    EXPECT_EQ(bad, 0) << lang.fileName << ": labels that overflow their box or shrink below a readable size"
                      << report.str();
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelFit, ::testing::Range<size_t>(0, LM::kLanguages.size()),
                         [](const auto& info) {
                             std::string n(LM::kLanguages[info.param].resourceName);
                             return n.substr(n.find('_') + 1);
                         });

}  // namespace
