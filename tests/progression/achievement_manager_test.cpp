/*
 * Tests the store that keeps the player's achievement record in memory and in a JSON file:
 * seeding, repair on load, saving only what changed, and rows that advance until finished. A test
 * first puts the file and the "seeded" flag in the state it needs, then calls start(), because
 * loading happens there. After that it edits m.data directly and calls a save method. What was
 * written is judged from the file or after a reload, since memory alone cannot show it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/economy_fixture.h"
#include "core/game_constants.h"
#include "platform/files.h"
#include "progression/achievement_manager.h"

using econ_test::ServicesFixture;
namespace fs = std::filesystem;

namespace {
struct AchievementFixture : ServicesFixture {
    // A seed resource that cannot be loaded reads as empty text.
    std::string seedText() { return eng::files::loadResource(achievementManager::kSeedResource).value_or(""); }
    // The step after the spawn lets the component start and load its record, so tests get a store
    // that is ready.
    achievementManager& start() {
        auto& m = spawn<achievementManager>("achievementManager");
        h.step();
        return m;
    }
    // Reads 0 as long as the flag was never set; seeding sets it to 1.
    int seededFlag() { return eng::prefs().getInt(GameConstants::isDataLoadedForPlayerAchievements, 0); }
};
}  // namespace

TEST_F(AchievementFixture, SeedHoldsThirteenRowsWithTheStagesTheirWritersAddress) {
    auto parsed = eng::json::parse(seedText(), "seed");
    ASSERT_TRUE(parsed);
    Player_Data seed = *parsed;
    ASSERT_EQ(seed.achievements.size(), 13u);
    for (size_t r = 0; r < seed.achievements.size(); ++r) {
        const auto& a = seed.achievements[r];
        EXPECT_EQ(a.status, 0) << r;
        // Rows 0 to 2 need at least one stage, the rows from 3 on at least four.
        EXPECT_GE(a.stage_targets.size(), r < 3 ? 1u : 4u) << r;
        for (auto& s : a.stage_targets) EXPECT_GT(s.reward, 0) << r;
    }
    EXPECT_EQ(seed.statistics, Player_Stat{});
}

TEST_F(AchievementFixture, FirstStartCopiesTheSeedTextExactly) {
    auto& m = start();
    // Compared as text, so the layout of the seed counts and not only its values.
    EXPECT_EQ(eng::files::readText(achievementManager::path()), seedText());
    EXPECT_EQ(seededFlag(), 1);
    EXPECT_TRUE(m.isReady);
    EXPECT_EQ(m.data.achievements.size(), 13u);
}

TEST_F(AchievementFixture, SavedRecordReadsBackEqualInDeclarationOrder) {
    auto& m = start();
    m.data.statistics.customer_served = 512;
    m.data.statistics.gems_earned = -3;
    m.data.achievements[3].status = 1;
    m.data.achievements[3].stage = 1;
    // 0.25 is exact in binary, so the comparison after the trip through text cannot fail by
    // rounding.
    m.data.achievements[3].bar_filling = 0.25f;
    m.data.achievements[3].no_collection = 1;
    m.saveData();
    const Player_Data before = m.data;
    // Empties the memory, so the values compared below can only come from the file.
    m.data = Player_Data{};

    m.getLatestData();
    EXPECT_EQ(m.data, before);
    const std::string text = eng::files::readText(achievementManager::path());
    // rfind from position 0 tests how the text begins: statistics come first, with their members
    // in the order of the struct.
    EXPECT_EQ(text.rfind(R"({"statistics":{"customer_served":512,"coins_earned":0,)", 0), 0u) << text.substr(0, 80);
    EXPECT_NE(text.find(R"("stage_targets":[{"target":)"), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos) << "written without indentation";
}

TEST_F(AchievementFixture, AMissingOrBrokenFileFallsBackToTheSeedWithALogLine) {
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file at all
        bool keptAside;
    };
    // Only text that is there but unusable is worth keeping aside; an empty file is treated like a
    // missing one.
    const Case cases[] = {
        {"missing", nullptr, false},
        {"empty", "", false},
        {"cut short", R"({"statistics":{"customer_served":9)", true},
        {"not an object", "[1, 2, 3]", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With the flag set this does not look like a first start, so the seed has to come in
        // through the fallback.
        eng::prefs().setInt(GameConstants::isDataLoadedForPlayerAchievements, 1);
        const std::string p = achievementManager::path();
        eng::files::remove(p);
        if (c.content) {
            ASSERT_TRUE(eng::files::writeAtomic(p, c.content));
        }
        // Drops the lines of earlier cases, so the log check below can only be met by this one.
        logLines.clear();

        // Made directly, not spawned into the scene, so the load can be called on a new store in
        // each case.
        achievementManager m;
        m.LoadAchievementsData();
        EXPECT_TRUE(m.isReady);
        ASSERT_EQ(m.data.achievements.size(), 13u);
        EXPECT_EQ(m.data.achievements[3].stage_targets[0].target, 500) << "the seed's rows";
        EXPECT_TRUE(logged("CookingAchievements.json"));
        EXPECT_EQ(eng::files::readText(p), seedText()) << "a good file is back in place";

        bool aside = false;
        // The kept copy has the file's name plus a dot and a suffix; the dot in the prefix leaves
        // out the file itself. The copy is removed so the next case does not find it.
        for (auto& e : fs::directory_iterator(eng::files::dataDir()))
            if (e.path().filename().string().rfind("CookingAchievements.json.", 0) == 0) {
                aside = true;
                fs::remove(e.path());
            }
        EXPECT_EQ(aside, c.keptAside) << "a broken file is kept for a look, a missing one has nothing to keep";
    }
}

TEST_F(AchievementFixture, ShortListsArePaddedSoEveryRowAndStageCanBeAddressed) {
    eng::prefs().setInt(GameConstants::isDataLoadedForPlayerAchievements, 1);
    // Three entries with different faults: a stage of 9 with only one target, a number where a row
    // belongs, and a row with text as status and a negative stage.
    ASSERT_TRUE(eng::files::writeAtomic(achievementManager::path(),
                                        R"({"statistics":{"levels_tried":4},"achievements":[)"
                                        R"({"id":"a","stage":9,"stage_targets":[{"target":5,"reward":1}]},)"
                                        R"(7,)"
                                        R"({"id":"c","status":"two","stage":-1}]})"));
    auto& m = start();
    EXPECT_EQ(m.data.statistics.levels_tried, 4) << "what the file holds is kept";
    ASSERT_EQ(m.data.achievements.size(), 13u);
    EXPECT_EQ(m.data.achievements[0].id, "a");
    EXPECT_EQ(m.data.achievements[0].stage_targets[0].target, 5);
    EXPECT_EQ(m.data.achievements[2].id, "c") << "an entry that is not a row keeps its position";
    EXPECT_EQ(m.data.achievements[2].status, 0) << "a mistyped member reads as its default";
    for (size_t r = 0; r < m.data.achievements.size(); ++r) {
        // After loading, 0 <= stage < stage_targets.size() holds in each row, so
        // stage_targets[stage] can be read without a check.
        const auto& a = m.data.achievements[r];
        ASSERT_GE(a.stage, 0) << r;
        ASSERT_LT(a.stage, static_cast<int>(a.stage_targets.size())) << r;
        if (r >= 3) {
            EXPECT_GE(a.stage_targets.size(), 4u) << r;
        }
    }
}

// The menu saves the record at every visit: a record the file already holds is not written
// again (the file is replaced by a new one when written), and the next change is.
TEST_F(AchievementFixture, AnUnchangedRecordIsNotWrittenAgain) {
    auto& m = start();
    // Identifies the file by its inode number, which changes when a write puts a new file in place
    // of the old one. A missing file gives 0.
    auto fileId = [] {
        struct stat st {};
        return ::stat(achievementManager::path().c_str(), &st) == 0 ? uint64_t(st.st_ino) : 0;
    };
    m.data.statistics.items_burned = 4;
    m.saveData();
    const uint64_t written = fileId();
    ASSERT_NE(written, 0u);
    m.saveData();
    // advanceRow saves by itself, so the file changes here without a call to saveData.
    m.advanceRow(3, 1, 1, 0.25f);
    m.advanceRow(3, 1, 1, 0.25f);  // the same again: nothing new
    const uint64_t afterRow = fileId();
    EXPECT_NE(afterRow, written) << "the row's change was written";
    m.saveData();
    EXPECT_EQ(fileId(), afterRow) << "nothing changed since";
    m.data.statistics.items_burned = 5;
    m.saveData();
    EXPECT_NE(fileId(), afterRow);
    // Reads the final text back to show that both changes, the count and the row, are in the file.
    auto back = eng::json::parse(eng::files::readText(achievementManager::path()), "saved");
    ASSERT_TRUE(back);
    Player_Data saved = *back;
    EXPECT_EQ(saved.statistics.items_burned, 5);
    EXPECT_EQ(saved.achievements[3].stage, 1);
}

TEST_F(AchievementFixture, AFailedSaveIsLoggedAndTheRecordStaysInMemory) {
    auto& m = start();
    // A folder where the file should be: the rename over it fails.
    eng::files::remove(achievementManager::path());
    // Saving cannot replace a folder with a file, which forces the failure without touching
    // permissions.
    fs::create_directory(achievementManager::path());
    m.data.statistics.items_burned = 3;
    logLines.clear();
    m.saveData();
    EXPECT_TRUE(logged("could not save"));
    EXPECT_EQ(m.data.statistics.items_burned, 3);
    // The folder goes away again, so the path is free for a file.
    fs::remove(achievementManager::path());
}

TEST_F(AchievementFixture, RowsAdvanceOnlyWhileNotFinished) {
    auto& m = start();
    // The arguments are row, status, stage and bar filling. The call also sets no_collection to 1.
    m.advanceRow(3, 1, 1, 0.25f);
    // A reference into the record, so it shows later changes without a new lookup. It is invalid
    // once m.data is replaced further down, and the checks there go through m.data again.
    const auto& row = m.data.achievements[3];
    EXPECT_EQ(row.status, 1);
    EXPECT_EQ(row.stage, 1);
    EXPECT_EQ(row.no_collection, 1);
    EXPECT_FLOAT_EQ(row.bar_filling, 0.25f);

    m.advanceRow(3, 2, 3, 1);
    // Cleared by hand because an accepted advanceRow would set it back to 1; still being 0 below
    // shows the call was refused as a whole.
    m.data.achievements[3].no_collection = 0;
    m.advanceRow(3, 1, 2, 0.5f);
    EXPECT_EQ(row.status, 2) << "a row with status 2 no longer changes";
    EXPECT_EQ(row.stage, 3);
    EXPECT_EQ(row.no_collection, 0);

    // Finishes a row in one call: status 2 and a full bar, with no_collection at 0, unlike after
    // advanceRow.
    m.completeRow(0);
    EXPECT_EQ(m.data.achievements[0].status, 2);
    EXPECT_FLOAT_EQ(m.data.achievements[0].bar_filling, 1);
    EXPECT_EQ(m.data.achievements[0].no_collection, 0);

    // Blanks the record in memory, so status 2 below must come from the file.
    m.data = Player_Data{};
    m.getLatestData();
    EXPECT_EQ(m.data.achievements[3].status, 2) << "each change was saved";
    EXPECT_EQ(m.data.achievements[0].status, 2);
}

TEST_F(AchievementFixture, ALaterStoreDestroysItself) {
    auto& first = start();
    first.data.statistics.boosts_used = 2;
    spawn<achievementManager>("achievementManager copy");
    // The second store gets a frame to start, see that there is already an instance, and destroy
    // its own object.
    h.step();
    EXPECT_EQ(achievementManager::instance(), &first);
    EXPECT_EQ(h.engine->world.find("achievementManager copy"), nullptr);
    EXPECT_EQ(first.data.statistics.boosts_used, 2);
}

// Counts that change during play stay in memory until a moment that matters, then reach the
// file: going to the background, and the record's end when the game quits.
TEST_F(AchievementFixture, PlayCountsAreWrittenAtTheBackgroundAndAtQuitNotAtEachChange) {
    auto& m = start();
    // Reads the count from the file, not from memory; -1 stands for a file that does not parse.
    auto burntOnFile = [] {
        auto parsed = eng::json::parse(eng::files::readText(achievementManager::path()), "file");
        return parsed ? Player_Data(*parsed).statistics.items_burned : -1;
    };
    m.data.statistics.items_burned += 1;
    // Notes that the record changed but leaves the file alone. Call it after editing the count.
    m.recordChange();
    EXPECT_EQ(burntOnFile(), 0) << "not written at the change";
    EXPECT_EQ(m.data.statistics.items_burned, 1) << "but current in memory";
    // The pending count is written during this call, with no frame stepped.
    h.engine->enterBackground();
    EXPECT_EQ(burntOnFile(), 1);

    m.data.statistics.items_burned += 1;
    m.recordChange();
    // Destroying the object stands for quitting. The step carries it out, and the store's end
    // writes the count still pending.
    eng::destroy(&m.gameObject());
    h.step();
    EXPECT_EQ(burntOnFile(), 2);
}

// A preference store that lost the "seeded" flag (corrupt, emptied) leaves the document alone.
TEST_F(AchievementFixture, AnExistingDocumentIsNeverReplacedByTheSeed) {
    Player_Data saved;
    saved.statistics.customer_served = 77;
    // Resized to the full number of rows so that row 4 exists before it is written to.
    saved.achievements.resize(achievementManager::kAchievementCount);
    saved.achievements[4].status = 1;
    eng::Json j = saved;
    const std::string text = j.dump();
    ASSERT_TRUE(eng::files::writeAtomic(achievementManager::path(), text));
    // The state under test: a document on disk while the flag says nothing was ever seeded.
    ASSERT_EQ(seededFlag(), 0);
    auto& m = start();
    EXPECT_EQ(m.data.statistics.customer_served, 77);
    EXPECT_EQ(m.data.achievements[4].status, 1);
    // Memory could hold the right values while the file had been overwritten, so the file is read
    // as well.
    auto after = eng::json::parse(eng::files::readText(achievementManager::path()), "after");
    ASSERT_TRUE(after);
    EXPECT_EQ(eng::json::getInt((*after)["statistics"], "customer_served", 0), 77);
}

// Hostile numbers in an edited document: a stage at the largest int is pulled into its row.
TEST_F(AchievementFixture, AStageAtTheLargestIntIsPulledIntoItsRow) {
    Player_Data saved;
    saved.achievements.resize(achievementManager::kAchievementCount);
    saved.achievements[5].stage = INT_MAX;
    saved.statistics.levels_tried = INT_MAX;
    eng::Json j = saved;
    ASSERT_TRUE(eng::files::writeAtomic(achievementManager::path(), j.dump()));
    auto& m = start();
    // The row is filled up to kStagesPerRow stages and the stage is cut to the last valid index,
    // one less than that.
    EXPECT_EQ(m.data.achievements[5].stage, achievementManager::kStagesPerRow - 1);
    // countOne stays at the largest int; a plain ++ there would be signed overflow, which is
    // undefined.
    countOne(m.data.statistics.levels_tried);
    EXPECT_EQ(m.data.statistics.levels_tried, INT_MAX);
}
