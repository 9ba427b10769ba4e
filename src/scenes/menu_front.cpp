/*
 * Builds the menu's consent screen, language screen, and settings and games dialogs, and hands
 * their objects to the components that run them. The builders share one MainMenuUI: each stores
 * what it made in that object's fields, and button handlers call back into it. Order matters,
 * because the language screen copies the menu screen and consent root out of those fields, and the
 * settings need the menu screen and look up popups by name. Handlers go through call(), so a click
 * does nothing once its component is gone.
 */
#include "scenes/menu_front.h"

#include "frontend/consent.h"
#include "frontend/localization_manager.h"
#include "frontend/localized_text.h"
#include "frontend/main_menu.h"
#include "frontend/main_menu_ui.h"
#include "platform/engine.h"
#include "scenes/menu_blocks.h"

using namespace menu_blocks;

// Creates the full-size consent root and fills the Consent component's fields with its labels and
// buttons. Run it before buildLanguageScreen, which reads ui.consentDialogue.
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
    // Heading and policy text start empty and carry no localization key, so Consent has to write
    // them through these pointers.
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
    // Zero alpha hides the button's white picture, so only the blue label shows while the button
    // keeps its 360 by 50 size.
    privacy.getComponent<eng::Image>()->color = {1, 1, 1, 0};
    auto& link = label(privacy, "Label", "Privacy_Policy", {}, {360, 46}, 28, eng::Color::rgb(30, 90, 200));
    (void)link;
    // All three start hidden; Consent receives pointers to them below, so it can show the ones it
    // needs.
    for (auto* b : {&accept, &decline, &privacy}) b->setActive(false);
    consent.AcceptButton = &accept;
    consent.DeclineButton = &decline;
    consent.PrivacyPolicyButton = &privacy;
    ui.consentDialogue = &root;
}

// Lays out one button per language and registers the panel with LocalizationManager. The menu
// screen, TopBar, Services and consent root should exist by now, since they are looked up once,
// here.
void buildLanguageScreen(eng::Scene& scene, MainMenuUI& ui) {
    using LM = LocalizationManager;
    auto& root = scene.createRoot("LanguageScreen");
    root.localPosition = kCentre;
    root.size = {eng::kDesignWidth, eng::kDesignHeight};
    image(root, "menu_background", true);
    // An empty marker at the root's centre, handed to LocalizationManager below as
    // PositionOfDialogue.
    auto& place = node(root, "Place", {}, {});
    auto& dlg = panel(root, "LanguagePanel", {1000, 600}, "language_panel");
    picture(dlg, "Globe", "globe", {0, -238}, {72, 72});
    label(dlg, "Heading", "Select_Language", {0, -176}, {900, 60}, 42);
    constexpr float kRowStep = 104;
    for (size_t i = 0; i < LM::kLanguages.size(); ++i) {
        const auto& lang = LM::kLanguages[i];
        // Two columns, filled left to right: i = 3 gives row 1, column 1, so the button sits at x
        // 220, y -84 + 104 = 20.
        const int row = static_cast<int>(i / 2), col = static_cast<int>(i % 2);
        // With an odd number of languages the last one has its row to itself and is centred. With
        // five, i = 4 gives row 2, column 0, placed at x 0, y 124.
        const bool alone = i + 1 == LM::kLanguages.size() && col == 0;
        const Vec2 pos{alone ? 0.f : (col == 0 ? -220.f : 220.f), -84.f + kRowStep * static_cast<float>(row)};
        const std::string file(lang.fileName);
        // Drops the first 14 characters without checking what they are; a resourceName shorter
        // than that would make substr throw.
        std::string suffix(lang.resourceName.substr(std::string_view("localizedText_").size()));
        auto& b = button(dlg, "Language_" + suffix, pos, {420, 88}, "language_button",
                         call(ui, [file](MainMenuUI& u) { u.SetLanguge(file); }));
        // The flag is picked by list index, so reordering kLanguages means renumbering the flag
        // pictures too.
        picture(b, "Flag", "flag_" + std::to_string(i), {-160, 0}, {60, 60});
        // The native name is written as plain text, not a key, so it stays the same whichever
        // language is active.
        value(node(b, "Name", {30, 0}, {320, 70}), std::string(lang.nativeName), 34, kInk, 0);
    }
    // Where the panel waits, off the left edge, until it slides in.
    dlg.setPosition({-1600, kCentre.y});

    auto* services = scene.find("Services");
    auto* holder = services ? services->find("LocalizationManager") : nullptr;
    // If any step of this lookup fails, the screen is still built but the manager gets neither the
    // panel nor its target.
    if (auto* m = holder ? holder->getComponent<LM>() : nullptr) {
        m->PositionOfDialogue = &place;
        m->selectLanguage = &dlg;
    }
    // Replaces the whole list with the values held now; fields assigned later are not picked up. A
    // missing TopBar still takes its slot, as null.
    ui.Objectsforchqange = {ui.mainMenuScreen, scene.find("TopBar"), ui.consentDialogue, &root};
}

namespace {

// An empty icon adds no picture, which lets switchButton put its own two in the same place.
GameObject& roundButton(GameObject& parent, std::string name, Vec2 pos, std::string icon, std::function<void()> fn) {
    auto& b = button(parent, std::move(name), pos, {88, 88}, "round_button", std::move(fn));
    if (!icon.empty()) picture(b, "Icon", std::move(icon), {}, {56, 56});
    return b;
}

// A switch with an "on" and an "off" look, one of them shown.
GameObject& switchButton(GameObject& parent, std::string name, Vec2 pos, std::string onIcon, std::string offIcon,
                         std::function<void()> fn, std::vector<eng::Ref<GameObject>>& looks) {
    auto& b = roundButton(parent, std::move(name), pos, {}, std::move(fn));
    auto& on = picture(b, "On", std::move(onIcon), {}, {56, 56});
    auto& off = picture(b, "Off", std::move(offIcon), {}, {56, 56});
    off.setActive(false);
    // Index 0 is the "on" look and index 1 the "off" look; the button starts out showing "on".
    looks = {&on, &off};
    return b;
}

// The label is made here rather than through button's key so that it can be shifted right of the
// icon: it spans x -120 to 180, while the icon ends at -136.
GameObject& wideButton(GameObject& dlg, std::string name, Vec2 pos, std::string icon, std::string_view key,
                       std::function<void()> fn) {
    auto& b = button(dlg, std::move(name), pos, {400, 76}, "button", std::move(fn));
    picture(b, "Icon", std::move(icon), {-160, 0}, {48, 48});
    auto& l = label(b, "Label", key, {30, 0}, {300, 64}, 30, kWhite);
    auto* t = l.getComponent<eng::Text>();
    t->outlineWidth = 2;
    t->outline = eng::Color::rgb(90, 50, 10);
    t->bold = true;
    return b;
}

}  // namespace

// Needs ui.mainMenuScreen set, and the daily tasks and profile popups already built if their
// fields are to be filled.
void buildSettings(eng::Scene& scene, MainMenuUI& ui) {
    GameObject& screen = *ui.mainMenuScreen;
    auto* popups = scene.find("Popups");
    // Without Popups nothing below is built, not even the gear on the main screen.
    if (!popups) return;

    // The settings dialog: language, privacy and the links.
    auto& sov = overlay(*popups, "SettingsOverlay");
    auto& dlg = panel(sov, "SettingsDialog", {620, 560});
    ui.settingDialogue = &dlg;
    label(dlg, "Heading", "Settings", {0, -230}, {440, 60}, 42);
    // call() guards only the MainMenuUI, so handlers that use the dialog check this reference as
    // well.
    eng::Ref<GameObject> dlgRef(&dlg);
    // Makes a handler that closes the settings dialog first and then runs fn; fn runs even if the
    // dialog no longer exists.
    auto closeThen = [&ui, dlgRef](std::function<void(MainMenuUI&)> fn) {
        return call(ui, [dlgRef, fn](MainMenuUI& u) {
            if (dlgRef) u.clickOnCrossOfDialogues(*dlgRef);
            fn(u);
        });
    };
    // Rows are 88 apart and 76 high, leaving gaps of 12; the last, at y 212, ends at 250, inside
    // the panel's half height of 280.
    wideButton(dlg, "LanguageButton", {0, -140}, "globe", "Language",
               closeThen([](MainMenuUI& u) { u.btnChangeLanguage(); }));
    wideButton(dlg, "PrivacyButton", {0, -52}, "privacy", "Privacy_Policy",
               closeThen([](MainMenuUI& u) { u.clickOnPrivacyButton(); }));
    // This button and the next two use call() directly, so they do not close the dialog
    // themselves.
    wideButton(dlg, "RateButton", {0, 36}, "star_rate", "Rate_Us", call(ui, [](MainMenuUI& u) {
                   u.clickOnLinkButtons(std::string(MainMenuUI::kStoreAddress));
               }));
    wideButton(dlg, "MailButton", {0, 124}, "mail", "Contact_Us", call(ui, [](MainMenuUI& u) {
                   u.clickOnLinkButtons(std::string(MainMenuUI::kContactAddress));
               }));
    wideButton(dlg, "MoreGamesButton", {0, 212}, "more_games", "More_Games",
               call(ui, [](MainMenuUI& u) { u.clickOnMoreApp(); }));
    closeCross(dlg, call(ui, [dlgRef](MainMenuUI& u) {
                   if (dlgRef) u.clickOnCrossOfDialogues(*dlgRef);
               }));

    // The games-service dialog.
    auto& gov = overlay(*popups, "GamesOverlay");
    auto& games = panel(gov, "GamesDialog", {620, 560});
    ui.gamecenterDialogue = &games;
    label(games, "Heading", "Games", {0, -230}, {440, 60}, 42);
    wideButton(games, "AchievementsButton", {0, -140}, "trophy", "Achivements",
               call(ui, [](MainMenuUI& u) { u.clickOnShowGameAchievements(); }));
    wideButton(games, "CoinsBoardButton", {0, -52}, "leaderboard", "Coins_Leaderboard",
               call(ui, [](MainMenuUI& u) { u.clickOnShowLeaderBoadCoins(); }));
    wideButton(games, "GemsBoardButton", {0, 36}, "leaderboard", "Gems_Leaderboard",
               call(ui, [](MainMenuUI& u) { u.clickOnShowLeaderBoadGems(); }));
    // One of the two shows, by whether the player is signed in.
    auto& signIn = wideButton(games, "SignInButton", {0, 150}, "more_games", "Sign_In",
                              call(ui, [](MainMenuUI& u) { u.signInGameCenter(); }));
    auto& signOut = wideButton(games, "SignOutButton", {0, 150}, "sign_out", "Sign_Out",
                               call(ui, [](MainMenuUI& u) { u.signOutGameCenter(); }));
    // Neither button is hidden here although they share one spot, so this component is given both.
    auto& signState = games.addComponent<GamesDialogSignIn>();
    signState.signInButton = eng::Ref<GameObject>(&signIn);
    signState.signOutButton = eng::Ref<GameObject>(&signOut);
    closeCross(games, call(ui, [](MainMenuUI& u) { u.closeGameCenterDialogue(); }));

    // The achievements panel: the daily challenges page, on its dimmed backdrop.
    if (auto* tasks = popups->find("DailyTasksDialogOverlay")) {
        // These fields keep their earlier values when the popup is not found.
        ui.achievementsParentDialogue = tasks;
        ui.achievementDialogue = tasks->find("DailyTasksDialog");
    }
    if (auto* profile = popups->find("ProfileOverlay")) ui.statsDialogue = profile->find("ProfileDialog");

    // The fan: a gear whose buttons spread out above and beside it.
    const Vec2 gearAt{570, 250};
    auto& fan = node(screen, "SettingsButtons", gearAt, {88, 88});
    ui.settingsButtons = &fan;
    // The markers hang under the screen, not the fan, so their positions are in screen
    // coordinates.
    auto& places = node(screen, "SettingsPlaces", {}, {});
    // One spot for each of the five buttons added to the fan below: two above the gear, three to
    // its left.
    const Vec2 spots[] = {{570, 150}, {570, 55}, {470, 250}, {370, 250}, {270, 250}};
    for (size_t i = 0; i < std::size(spots); ++i)
        ui.buttonsPosition.emplace_back(&node(places, "Place" + std::to_string(i), spots[i], {}));
    switchButton(fan, "SoundButton", {}, "sound_on", "sound_off", call(ui, [](MainMenuUI& u) { u.clickOnToggleSound(); }),
                 ui.soundOnOf);
    switchButton(fan, "MusicButton", {}, "music", "music_off", call(ui, [](MainMenuUI& u) { u.clickOnToggleMusic(); }),
                 ui.musicOnOf);
    roundButton(fan, "GamesButton", {}, "leaderboard", call(ui, [](MainMenuUI& u) { u.clinkOnGameCenter(); }));
    roundButton(fan, "AchievementsButton", {}, "trophy", call(ui, [](MainMenuUI& u) { u.clickOnShowAchievments(); }));
    eng::Ref<GameObject> settingsRef(&dlg);
    roundButton(fan, "SettingsDialogButton", {}, "settings_more", call(ui, [settingsRef](MainMenuUI& u) {
                    if (settingsRef) u.clickOnAboutUsOrShop(*settingsRef);
                }));
    // Must follow the last button added to the fan, or that one would start visible. The gear
    // itself is a child of the screen and stays shown.
    for (size_t i = 0; i < fan.childCount(); ++i) fan.child(i)->setActive(false);
    roundButton(screen, "SettingsButton", gearAt, "settings", call(ui, [](MainMenuUI& u) { u.clickOnSettingsButton(); }));
}
