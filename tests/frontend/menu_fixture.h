#pragma once
// The "Main Menu" scene on a headless engine with an empty preference store, a fresh data
// folder and a wall clock the test moves by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "frontend/consent.h"
#include "frontend/energy_handler.h"
#include "frontend/main_menu_ui.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "progression/level.h"
#include "progression/level_manager.h"
#include "scenes/main_menu_scene.h"
#include "services/local_notifications.h"
#include "services/remote_values.h"
#include "services/service_log.h"
#include "support/harness.h"
#include "upgrades/upgrade_items_manager.h"

namespace menu_test {

using GC = GameConstants;

// 2027-03-10 12:00 UTC.
inline constexpr int64_t kNoonUtc = 1804680000000;

struct MenuFixture : ::testing::Test {
    testing_support::Harness h;
    eng::FakeWallClock* clock = nullptr;
    std::vector<std::string> logLines;

    void SetUp() override {
        auto c = std::make_unique<eng::FakeWallClock>(kNoonUtc);
        clock = c.get();
        h.engine->setWallClock(std::move(c));
        RemoteValues::resetForTests();
        LocalNotifications::resetForTests();
        ServiceLog::clear();
        eng::setLogSink([this](eng::LogLevel, std::string_view m) { logLines.emplace_back(m); });
        h.engine->world.registerScene("Main Menu", buildMainMenu);
        Consent::firstRunOnly = true;
        returningPlayer();
    }
    // A player who already chose English and accepted the consent screen, so the menu opens
    // straight onto its screens. Tests of a first start call freshStart() instead.
    static void returningPlayer() {
        eng::prefs().setInt(GC::consentValue, 2);
        eng::prefs().setInt(GC::isLanguageSelected, 1);
        eng::prefs().setString(GC::isSeletedLanguage, "localizedText_en.json");
    }
    static void freshStart() {
        for (auto k : {GC::consentValue, GC::isLanguageSelected, GC::isSeletedLanguage}) eng::prefs().deleteKey(k);
    }
    void TearDown() override {
        eng::setLogSink({});
        RemoteValues::resetForTests();
    }

    // Loads the menu and lets it start.
    void openMenu(int frames = 2) {
        h.engine->world.loadSceneNow("Main Menu");
        h.step(frames);
    }

    static void set(const std::string& key, int v) { eng::prefs().setInt(key, v); }
    static int get(const std::string& key, int def = 0) { return eng::prefs().getInt(key, def); }
    static void set(std::string_view key, int v) { eng::prefs().setInt(key, v); }
    static int get(std::string_view key, int def = 0) { return eng::prefs().getInt(key, def); }

    // Progress as the results screens write it: level n won `jobs` times, its key won.
    static void winLevel(int n, int jobs = 1) {
        set(GC::key(GC::levelNumber, n), 1);
        set(GC::key(GC::levelNumber, n + 1), 1);
        set(GC::key(GC::levelNumber, GC::subLevels, n), jobs);
        set(GC::key(GC::keyGot, n), 1);
    }
    static void winLevels(int upTo) {
        for (int n = 1; n <= upTo; ++n) winLevel(n);
    }

    LevelManager& map() { return *h.scene().find("LevelMap")->getComponent<LevelManager>(); }
    MainMenuUI& ui() { return *h.scene().find("MenuController")->getComponent<MainMenuUI>(); }
    EnergyHandler& energy() { return *h.scene().find("MenuController")->getComponent<EnergyHandler>(); }
    UpgradeItemsManager& upgrades() {
        return *h.scene().findDeep("UpgradeWindow")->getComponent<UpgradeItemsManager>();
    }
    ItemsEconomy& eco() { return *ItemsEconomy::instance(); }
    Level& level(int n) { return *map().level[static_cast<size_t>(n - 1)]; }
    eng::GameObject& obj(const std::string& path) {
        auto* o = h.engine->world.find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    bool active(const std::string& path) {
        auto* o = h.engine->world.find(path);
        return o && o->activeInHierarchy();
    }
    bool tap(const std::string& path) {
        bool ok = h.tap(path);
        EXPECT_TRUE(ok) << path;
        return ok;
    }
    // Opens the map from the main screen's play button.
    void openMap() {
        tap("MainScreen/PlayButton");
        h.step(2);
    }
    std::string levelPath(int n) {
        const int w = n <= 20 ? 0 : n <= 40 ? 1 : n <= 80 ? 2 : n <= 120 ? 3 : n <= 160 ? 4 : 5;
        return "LevelMap/World" + std::to_string(w) + "/Scroll/Content/Level" + std::to_string(n);
    }
    bool logged(std::string_view text) const {
        for (auto& l : logLines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace menu_test
