#include "scenes/menu_front.h"

#include "frontend/consent.h"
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
