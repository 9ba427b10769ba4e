/*
 * Starts the engine on data folders that are unwritable, reused, corrupt or blocked and checks
 * what becomes of the preferences; one more test replaces the wall clock. Engines are built either
 * directly from EngineOptions or through the Harness, and LogCapture gathers what they report. The
 * log sink and the data folder are shared by the whole process, so a capture has to exist before
 * the engine starts, and the tests that build an Engine directly reset the folder afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "support/harness.h"

using namespace eng;

namespace {
// Owns the log sink while it lives. The sink holds a pointer to this object, so the destructor has
// to clear it, and a copy would not receive any lines.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        setLogSink([this](LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    ~LogCapture() { setLogSink({}); }
    bool contains(const std::string& s) const {
        for (auto& l : lines)
            if (l.find(s) != std::string::npos) return true;
        return false;
    }
};
}  // namespace

TEST(EngineStartup, UnwritableDataFolderIsReportedAndPlayGoesOnInMemory) {
    auto base = testing_support::freshDataDir("unwritable");
    std::string blocker = base + "/file";
    std::ofstream(blocker) << "not a folder";
    LogCapture log;
    EngineOptions o;
    o.headless = true;
    o.dataDir = blocker + "/data";  // a folder below a regular file cannot exist
    {
        // The inner scope ends the engine before the data folder is reset below.
        Engine e(o);
        EXPECT_TRUE(log.contains("not writable"));
        e.prefs.setInt("TotalCoins", 5);
        EXPECT_EQ(e.prefs.getInt("TotalCoins"), 5);
        EXPECT_FALSE(e.prefs.persistent());
        e.step();
    }
    files::setDataDir("");
}

TEST(EngineStartup, PreferencesSurviveARestartInTheSameDataFolder) {
    auto dir = testing_support::freshDataDir("restart");
    {
        // This harness must be gone before the next one opens the folder, so that 250 can only
        // come from what was saved.
        testing_support::Harness h(false, dir);
        h.engine->prefs.setInt("TotalCoins", 250);
    }
    testing_support::Harness again(false, dir);
    EXPECT_EQ(again.engine->prefs.getInt("TotalCoins"), 250);
}

TEST(EngineStartup, CorruptPreferenceFileStartsWithDefaults) {
    auto dir = testing_support::freshDataDir("corrupt");
    // A run of x bytes lacks the header of an SQLite database, so the file exists but cannot be
    // read as one.
    std::ofstream(dir + "/prefs.sqlite") << std::string(4096, 'x');
    LogCapture log;
    testing_support::Harness h(false, dir);
    EXPECT_EQ(h.engine->prefs.getInt("TotalCoins", 0), 0);
    h.engine->prefs.setInt("TotalCoins", 3);
    EXPECT_EQ(h.engine->prefs.getInt("TotalCoins"), 3);
    bool movedAside = false;
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().find("corrupt") != std::string::npos) movedAside = true;
    EXPECT_TRUE(movedAside);
}

TEST(EngineStartup, WallClockCanBeReplacedByTests) {
    testing_support::Harness h;
    auto fake = std::make_unique<FakeWallClock>(1798761600000);  // 2027-01-01 00:00 UTC
    // The engine takes ownership below; this pointer is kept only to move the clock on.
    auto* f = fake.get();
    h.engine->setWallClock(std::move(fake));
    EXPECT_EQ(wallClock().utcDate(), (UtcDate{2027, 1, 1}));
    // 36 hours after midnight is noon of the following day, so the date moves by one.
    f->advanceMillis(36LL * 3600 * 1000);
    EXPECT_EQ(wallClock().utcDate(), (UtcDate{2027, 1, 2}));
}

// Saved progress that cannot be opened is never replaced by a new game: the engine refuses.
TEST(EngineStartup, AStoreThatCannotBeOpenedIsRefusedNotStartedEmpty) {
    auto dir = testing_support::freshDataDir("blocked");
    // A folder under the store's own name blocks opening it, and must still be there afterwards.
    std::filesystem::create_directory(dir + "/prefs.sqlite");
    LogCapture log;
    EngineOptions o;
    o.headless = true;
    o.dataDir = dir;
    {
        Engine e(o);
        EXPECT_NE(e.startupError().find("cannot be opened"), std::string::npos) << e.startupError();
        e.step();
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/prefs.sqlite"));
    files::setDataDir("");
}
