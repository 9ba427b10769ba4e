#include "scenes/menu_front.h"

#include "frontend/consent.h"
#include "frontend/localization_manager.h"
#include "frontend/localized_text.h"
#include "frontend/main_menu.h"
#include "frontend/main_menu_ui.h"
#include "platform/engine.h"
#include "scenes/menu_blocks.h"

using namespace menu_blocks;

void buildConsentScreen(eng::Scene& scene, MainMenuUI& ui, MainMenu& menu) {
    auto& root = scene.createRoot("Consent");
    root.localPosition = kCentre;
    root.size = {eng::kDesignWidth, eng::kDesignHeight};
    image(root, "dim", true);
    auto& consent = root.addComponent<Consent>();
    consent.mainMenu = &menu;
    auto& dlg = panel(root, "ConsentDialog", {900, 560}, "consent_panel");
    picture(dlg, "Shield", "consent_shield", {0, -205}, {80, 80});
    auto& heading = node(dlg, "Heading", {0, -135}, {800, 60});
    consent.Heading = &value(heading, "", 42, kInk, 0);
    auto& policy = node(dlg, "PolicyText", {0, 0}, {800, 200});
    consent.mText = &value(policy, "", 28, kInk, 0);
    consent.mText->bold = false;
    auto& accept = button(dlg, "AcceptButton", {170, 190}, {300, 86}, "button_green",
                          call(consent, [](Consent& c) { c.ConsentAccepted(); }), "Accept", 34);
    auto& decline = button(dlg, "DeclineButton", {-170, 190}, {300, 86}, "button_grey",
                           call(consent, [](Consent& c) { c.ConsentDeclined(); }), "Decline", 34);
    auto& privacy = button(dlg, "PrivacyPolicyButton", {0, 120}, {360, 50}, "white",
                           call(consent, [](Consent& c) { c.PrivacyPolicy(); }));
    privacy.getComponent<eng::Image>()->color = {1, 1, 1, 0};
    auto& link = label(privacy, "Label", "Privacy_Policy", {}, {360, 46}, 28, eng::Color::rgb(30, 90, 200));
    (void)link;
    for (auto* b : {&accept, &decline, &privacy}) b->setActive(false);
    consent.AcceptButton = &accept;
    consent.DeclineButton = &decline;
    consent.PrivacyPolicyButton = &privacy;
    ui.consentDialogue = &root;
}

void buildLanguageScreen(eng::Scene& scene, MainMenuUI& ui) {
    using LM = LocalizationManager;
    auto& root = scene.createRoot("LanguageScreen");
    root.localPosition = kCentre;
    root.size = {eng::kDesignWidth, eng::kDesignHeight};
    image(root, "menu_background", true);
    auto& place = node(root, "Place", {}, {});
    auto& dlg = panel(root, "LanguagePanel", {1000, 600}, "language_panel");
    picture(dlg, "Globe", "globe", {0, -238}, {72, 72});
    label(dlg, "Heading", "Select_Language", {0, -176}, {900, 60}, 42);
    constexpr float kRowStep = 104;
    for (size_t i = 0; i < LM::kLanguages.size(); ++i) {
        const auto& lang = LM::kLanguages[i];
        const int row = static_cast<int>(i / 2), col = static_cast<int>(i % 2);
        const bool alone = i + 1 == LM::kLanguages.size() && col == 0;
        const Vec2 pos{alone ? 0.f : (col == 0 ? -220.f : 220.f), -84.f + kRowStep * static_cast<float>(row)};
        const std::string file(lang.fileName);
        std::string suffix(lang.resourceName.substr(std::string_view("localizedText_").size()));
        auto& b = button(dlg, "Language_" + suffix, pos, {420, 88}, "language_button",
                         call(ui, [file](MainMenuUI& u) { u.SetLanguge(file); }));
        picture(b, "Flag", "flag_" + std::to_string(i), {-160, 0}, {60, 60});
        value(node(b, "Name", {30, 0}, {320, 70}), std::string(lang.nativeName), 34, kInk, 0);
    }
    // Where the panel waits, off the left edge, until it slides in.
    dlg.setPosition({-1600, kCentre.y});

    auto* services = scene.find("Services");
    auto* holder = services ? services->find("LocalizationManager") : nullptr;
    if (auto* m = holder ? holder->getComponent<LM>() : nullptr) {
        m->PositionOfDialogue = &place;
        m->selectLanguage = &dlg;
    }
    ui.Objectsforchqange = {ui.mainMenuScreen, scene.find("TopBar"), ui.consentDialogue, &root};
}
