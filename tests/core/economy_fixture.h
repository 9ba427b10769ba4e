#pragma once
// A headless engine with the process-wide services the economy store reports to, each
// starting from a clean slate: empty preference store, fresh data folder, signed out,
// consent not read yet, nothing recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/items_economy.h"
#include "frontend/daily_task_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "progression/achievement_manager.h"
#include "services/custom_analytics.h"
#include "services/google_game_center.h"
#include "services/service_log.h"
#include "support/harness.h"

namespace econ_test {

// 2027-03-10 12:00 UTC.
inline constexpr int64_t kNoonUtc = 1804680000000;
inline constexpr int64_t kDayMs = 86400000;

struct ServicesFixture : ::testing::Test {
    testing_support::Harness h;
    eng::FakeWallClock* clock = nullptr;
    std::vector<std::string> logLines;

    void SetUp() override {
        auto c = std::make_unique<eng::FakeWallClock>(kNoonUtc);
        clock = c.get();
        h.engine->setWallClock(std::move(c));
        ServiceLog::clear();
        GoogleGameCenter::setSignedIn(false);
        GoogleGameCenter::setSignInSucceeds(false);
        CustomAnalytics::ConsentValue = -1;
        CustomAnalytics::setSocialInitialized(false);
        eng::setLogSink([this](eng::LogLevel, std::string_view m) { logLines.emplace_back(m); });
    }
    void TearDown() override {
        eng::setLogSink({});
        ServiceLog::clear();
        GoogleGameCenter::setSignedIn(false);
        CustomAnalytics::setSocialInitialized(false);
    }

    void giveConsent() { eng::prefs().setInt("ConsentValue", 2); }

    template <class T>
    T& spawn(const std::string& name) {
        auto& obj = h.scene().createRoot(name);
        return obj.addComponent<T>();
    }

    bool logged(std::string_view text) const {
        for (auto& l : logLines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    // Events that reached the analytics service, by event name.
    std::vector<eng::Json> analytics(std::string_view event) const {
        std::vector<eng::Json> out;
        for (auto& e : ServiceLog::find("analytics", "logEvent"))
            if (e.value("event", "") == event) out.push_back(e);
        return out;
    }
};

// The store with its achievement record and daily tasks in place.
struct EconomyFixture : ServicesFixture {
    ItemsEconomy* eco = nullptr;
    achievementManager* record = nullptr;
    DailyTaskManager* tasks = nullptr;

    void SetUp() override {
        ServicesFixture::SetUp();
        record = &spawn<achievementManager>("achievementManager");
        tasks = &spawn<DailyTaskManager>("DailyTaskManager");
        eco = &spawn<ItemsEconomy>("ItemsEconomy");
        h.step();
        ServiceLog::clear();
        logLines.clear();
    }
};

}  // namespace econ_test
