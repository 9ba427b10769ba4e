// A win killed at any rewrite of a document during its results keeps coins and progress in step.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/game_constants.h"
#include "core/game_manager.h"
#include "core/items_economy.h"
#include "frontend/daily_task_manager.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/prefs.h"
#include "progression/achievement_manager.h"
#include "progression/game_complete.h"
#include "support/harness.h"

namespace {

using GC = GameConstants;

// The child plays with these values and the parent computes its expectations from them: a
// committed win adds 120 + 15 = 135 coins.
constexpr int kLevel = 7, kCoins = 120, kCombo = 15;

// Child: wins job 1 of level 7 on a stored folder, killed just before the `killAt`-th rename of
// the results (0: ends before the win; never reached: ends normally after the count-up).
[[noreturn]] void winAndDie(const std::string& dir, int killAt) {
    {
        // The harness lives in an inner block so that a run that is not killed destroys it before
        // _exit, which runs no destructors itself.
        testing_support::Harness h(false, dir);
        auto& services = h.scene().createRoot("Services");
        services.addChild("ItemsEconomy").addComponent<ItemsEconomy>();
        services.addChild("achievementManager").addComponent<achievementManager>();
        services.addChild("DailyTaskManager").addComponent<DailyTaskManager>();
        auto& level = h.scene().createRoot("GameManager");
        auto* gm = &level.addComponent<GameManager>();
        level.setActive(false);
        auto* results = &h.scene().createRoot("Results").addComponent<GameComplete>();
        results->gameManager = gm;
        h.step(2);
        eng::prefs().setInt(GC::isLevelCompleted, 0);
        // The baseline run leaves after the same setup as the others, so its folder holds what the
        // store contains just before a win.
        if (killAt == 0) ::_exit(0);
        gm->levelNumber = kLevel;
        gm->subLevelNumber = 0;
        gm->currentCoins = kCoins;
        gm->_coinsEarned = kCoins + kCombo;
        gm->targetLKeys = 1;
        int renames = 0;
        // The hook is set after the setup, so renames made while the services start are not
        // counted and number 1 belongs to the results.
        eng::files::setBeforeReplace([&](const std::string&) {
            // SIGKILL cannot be caught, so no cleanup or late write runs. The hook fires before
            // the replacement, which leaves the old document in place.
            if (++renames == killAt) ::raise(SIGKILL);
        });
        results->levelCompleted();
        h.step(240);
        // The hook refers to the local counter, which is gone before the harness is destroyed, so
        // it has to be removed here.
        eng::files::setBeforeReplace({});
    }
    ::_exit(0);
}

// Runs the child; true when it was killed, false when it ended by itself.
bool runChild(const std::string& dir, int killAt) {
    pid_t child = ::fork();
    // winAndDie never returns, so the child cannot go on into the parent's test loop.
    if (child == 0) winAndDie(dir, killAt);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return true;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return false;
}

// All fields but rowKey come from the prefs database. rowKey is the status of achievement row 1 in
// the separate JSON document, which is why the two can disagree after a kill.
struct Saved {
    int coins, gems, next, jobs, key, rowKey;
};

// Reads both files afresh once the child has ended. Missing prefs count as 0, and a missing or
// unreadable document leaves rowKey at 0.
Saved readBack(const std::string& dir) {
    eng::Prefs p;
    EXPECT_TRUE(p.open(dir + "/prefs.sqlite"));
    Saved s{p.getInt(GC::totalCoins, 0),
            p.getInt(GC::totalGems, 0),
            p.getInt(GC::key(GC::levelNumber, kLevel + 1), 0),
            p.getInt(GC::key(GC::levelNumber, GC::subLevels, kLevel), 0),
            p.getInt(GC::key(GC::keyGot, kLevel), 0),
            0};
    auto text = eng::files::tryReadText(dir + "/" + achievementManager::kFileName);
    if (text)
        if (auto j = eng::json::parse(*text, "test"); j && j->is_object()) {
            Player_Data d;
            from_json(*j, d);
            if (d.achievements.size() > 1) s.rowKey = d.achievements[1].status;
        }
    return s;
}

TEST(ResultsKill, CoinsGemsAndProgressAgreeAtEveryKillPoint) {
    const std::string base = testing_support::freshDataDir("kill-base");
    runChild(base, 0);
    const Saved before = readBack(base);
    std::filesystem::remove_all(base);

    int killed = 0;
    // The kill point moves one rename further each round, on a new folder, until a child ends by
    // itself. That run has passed every rename, so the loop stops.
    for (int at = 1; at < 50; ++at) {
        const std::string dir = testing_support::freshDataDir("kill");
        const bool wasKilled = runChild(dir, at);
        const Saved s = readBack(dir);
        std::filesystem::remove_all(dir);
        SCOPED_TRACE("killed at rename " + std::to_string(at));
        // The opened next level tells whether the win was committed. The other values must then
        // all be new or all be old; a mix fails.
        if (s.next == 1) {
            EXPECT_EQ(s.coins, before.coins + kCoins + kCombo);
            EXPECT_EQ(s.gems, before.gems + 2);
            EXPECT_EQ(s.jobs, 1);
            EXPECT_EQ(s.key, 1);
        } else {
            EXPECT_EQ(s.coins, before.coins);
            EXPECT_EQ(s.gems, before.gems);
            EXPECT_EQ(s.jobs, 0);
            EXPECT_EQ(s.key, 0);
            // The document may lag behind the store but not run ahead of it, so rowKey is checked
            // just in this branch.
            EXPECT_NE(s.rowKey, 2) << "the document counts a win the store never committed";
        }
        if (!wasKilled) {
            EXPECT_EQ(s.next, 1) << "a finished run keeps the win";
            break;
        }
        ++killed;
    }
    // Without one kill the loop would have compared nothing but a normal run.
    EXPECT_GE(killed, 1) << "the results rewrote no document";
}

}  // namespace
