/*
 * Checks the generated level table against the rules that make levels playable: reachable targets,
 * orders the kitchen can cook with what is open, enough keys for each gate, and the bonus levels
 * at the end. The text is generated and loaded once per suite and shared through static pointers;
 * the tests only read it, filling a fresh LevelJobFields for each job. One test also holds the
 * committed asset to the generator's output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/game_data_design.h"
#include "core/level_job.h"
#include "core/products_game.h"

namespace {

// Binary mode keeps line endings untouched for the exact comparison. A file that cannot be opened
// yields an empty string, which then fails as stale.
std::string committedGameData() {
    std::ifstream in(std::string(SK_SOURCE_DIR) + "/assets/GameData.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The restaurant whose kitchen a level uses: first levels 1, 21, 41, 81, 121, 161.
int restaurantOf(int level) {
    const int firsts[] = {1, 21, 41, 81, 121, 161};
    int r = 0;
    // The last first level not above the given one wins: level 80 stops at 41 and gives 2, level
    // 81 gives 3.
    for (int i = 0; i < 6; ++i)
        if (level >= firsts[i]) r = i;
    return r;
}

// Holds the table for the whole suite, so generation and parsing are not repeated for each test.
// The parameterized suite below derives from it and gets its own setup and teardown, which assign
// and free the pointers anew.
class GameDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        text_ = new std::string(generateGameData());
        table_ = new LevelTable();
        std::string error;
        ASSERT_TRUE(table_->load(*text_, &error)) << error;
    }
    static void TearDownTestSuite() {
        delete table_;
        delete text_;
    }
    static std::string* text_;
    static LevelTable* table_;
};
std::string* GameDataTest::text_ = nullptr;
LevelTable* GameDataTest::table_ = nullptr;

TEST_F(GameDataTest, CommittedFileIsTheGeneratorsOutput) {
    // Generates a second time and compares with the suite's text, so output that varies between
    // runs is caught before the file is blamed.
    EXPECT_EQ(generateGameData(), *text_) << "generation is not repeatable";
    // Compared inside EXPECT_TRUE so that a mismatch prints the short hint and not both texts in
    // full.
    EXPECT_TRUE(committedGameData() == *text_)
        << "assets/GameData.json is stale: run gen_game_data assets/GameData.json";
}

TEST_F(GameDataTest, EveryLevelHasThreePlayableJobsOfItsRestaurant) {
    for (int level = 1; level <= kGameDataLevelCount; ++level) {
        ASSERT_EQ(table_->jobCount(level), 3) << "level " << level;
        for (int j = 1; j <= 3; ++j) {
            LevelJobFields job;
            // Asserted, not just expected, because the checks below would otherwise read a job
            // that was not filled.
            ASSERT_TRUE(table_->initializeData(level, j, job)) << level << "/" << j;
            const std::string at = std::to_string(level) + "/" + std::to_string(j);
            EXPECT_EQ(job.gpNumber, restaurantOf(level)) << at;
            EXPECT_GE(std::max({job.targetCoins, job.targetDishes, job.targetThumbsUp}), 1) << at;
            // Each comparison counts as 0 or 1, so the sum is the number of targets set: only
            // dishes above zero gives 1, coins and dishes together give 2 and fail.
            EXPECT_EQ((job.targetCoins > 0) + (job.targetDishes > 0) + (job.targetThumbsUp > 0), 1)
                << at << ": one main target";
            EXPECT_GT(job.targetCustomerTime, 0) << at;
            ASSERT_GT(job.totalCustomerOfLevel, 0) << at;
            if (job.targetDishes > 0) {
                // The target may not exceed what is ordered: customers with 2, 1 and 3 products
                // allow at most 6 dishes.
                int products = 0;
                for (const auto& c : job.levelDataList) products += static_cast<int>(c.size());
                EXPECT_LE(job.targetDishes, products) << at;
            }
            if (job.targetThumbsUp > 0) {
                EXPECT_LE(job.targetThumbsUp, job.totalCustomerOfLevel) << at;
            }
            for (const auto& customer : job.levelDataList) {
                EXPECT_GE(customer.size(), 1u) << at;
                EXPECT_LE(customer.size(), 3u) << at << ": more bubbles than a customer has";
                for (const auto& id : customer) {
                    // Stops at an unknown id before its restaurant is looked up.
                    ASSERT_TRUE(ProductCatalogue::isProductId(id)) << at << " " << id;
                    EXPECT_EQ(ProductCatalogue::restaurantOfProduct(id), job.gpNumber)
                        << at << ": " << id << " is not cooked in this kitchen";
                }
            }
        }
    }
}

// The first kitchen makes patty burgers and fish buns, and juice ("D1") and cake ("C1") only
// on levels that open their station (unlock items 4 and 5); the first job of a restaurant's
// first level asks only for its two plain dishes.
TEST_F(GameDataTest, FirstKitchenAndTutorialJobsOrderOnlyWhatTheyTeach) {
    const std::set<std::string> firstKitchen{"A1", "A2", "A3", "B1", "B2", "B3"};
    const std::pair<std::string, int> machineItems[] = {{"D1", 4}, {"C1", 5}};
    std::set<std::string> orderedSomewhere;
    for (int level = 1; level <= 20; ++level)
        for (int j = 1; j <= 3; ++j) {
            LevelJobFields job;
            table_->initializeData(level, j, job);
            // Looks in this job's own unlock list, so a station opened in another job of the same
            // level does not count.
            auto opens = [&](int item) {
                return std::find(job.unlockItemNumbers.begin(), job.unlockItemNumbers.end(), item) !=
                       job.unlockItemNumbers.end();
            };
            for (const auto& customer : job.levelDataList)
                for (const auto& id : customer) {
                    orderedSomewhere.insert(id);
                    // A machine product needs its station open; any other id must be in the first
                    // kitchen's set. Either way the id is noted, for the check after the loops.
                    bool fromMachine = false;
                    for (const auto& [machineId, item] : machineItems)
                        if (id == machineId) {
                            fromMachine = true;
                            EXPECT_TRUE(opens(item)) << level << "/" << j << " orders " << id << " unopened";
                        }
                    EXPECT_TRUE(fromMachine || firstKitchen.count(id)) << level << "/" << j << " " << id;
                }
        }
    // Without this the station rule would also hold for a table that never orders cake or juice.
    EXPECT_TRUE(orderedSomewhere.count("C1") && orderedSomewhere.count("D1")) << "cake and juice are ordered";
    const struct {
        int level;
        std::set<std::string> ids;
    } tutorials[] = {{1, {"A1", "B1"}},       {21, {"A1_0", "B1_0"}}, {41, {"A1_1", "B1_1"}},
                     {81, {"A1_2", "B1_2"}}, {121, {"A1_3", "B1_3"}}, {161, {"A1_4", "B1_4"}}};
    for (const auto& t : tutorials) {
        LevelJobFields job;
        table_->initializeData(t.level, 1, job);
        std::set<std::string> seen;
        for (const auto& customer : job.levelDataList) seen.insert(customer.begin(), customer.end());
        // Compares whole sets, so a missing plain dish fails just as an extra one does: level 41
        // must order A1_1 and B1_1 and nothing else in job 1.
        EXPECT_EQ(seen, t.ids) << "level " << t.level;
    }
}

// In the dosa and Little India kitchens an order needs the add-ons and stations of its tier
// open (the kitchens' unlock item numbers), on every job of every level that orders it, and
// each of them is ordered somewhere, so nothing opens for nothing.
struct NeedsCase {
    const char* name;
    int first, last;
    // Product id with the item numbers it needs open. The list is also the full menu: an id absent
    // from it may not be ordered in these levels.
    std::vector<std::pair<std::string, std::set<int>>> needs;
};
// GoogleTest finds this by argument type and prints the kitchen's name for the parameter instead
// of its raw bytes.
void PrintTo(const NeedsCase& c, std::ostream* os) { *os << c.name; }
class OrdersNeedOpenStations : public GameDataTest, public ::testing::WithParamInterface<NeedsCase> {};

TEST_P(OrdersNeedOpenStations, OnEveryJobThatOrdersThem) {
    const NeedsCase& c = GetParam();
    std::set<std::string> ordered;
    for (int level = c.first; level <= c.last; ++level)
        for (int j = 1; j <= 3; ++j) {
            LevelJobFields job;
            ASSERT_TRUE(table_->initializeData(level, j, job));
            const std::set<int> open(job.unlockItemNumbers.begin(), job.unlockItemNumbers.end());
            for (const auto& customer : job.levelDataList)
                for (const auto& id : customer) {
                    ordered.insert(id);
                    auto it = std::find_if(c.needs.begin(), c.needs.end(), [&](auto& n) { return n.first == id; });
                    // Must stop the test here, since the next loop dereferences the iterator.
                    ASSERT_NE(it, c.needs.end()) << level << "/" << j << " orders " << id;
                    // An empty set passes at once. A3_1 needs 0 and 2, so a job with only 0 and 1
                    // open fails for item 2.
                    for (int item : it->second)
                        EXPECT_TRUE(open.count(item)) << level << "/" << j << " orders " << id << " with item "
                                                      << item << " closed";
                }
        }
    // Runs after all levels of the range, because a product may first appear late in it.
    for (const auto& [id, items] : c.needs) EXPECT_TRUE(ordered.count(id)) << id << " is never ordered";
}

// Items: 0 and 2 the first dish's add-ons, 1 and 3 the second dish's, 4 and 5 the stations.
INSTANTIATE_TEST_SUITE_P(Kitchens, OrdersNeedOpenStations, ::testing::Values(
    NeedsCase{"DosaCorner", 41, 80, {{"A1_1", {}}, {"A2_1", {0}}, {"A3_1", {0, 2}}, {"B1_1", {}},
                                     {"B2_1", {1}}, {"B3_1", {1, 3}}, {"D1_1", {4}}, {"C1_1", {5}}}},
    NeedsCase{"LittleIndia", 81, 120, {{"A1_2", {}}, {"A2_2", {0}}, {"A3_2", {0, 2}}, {"B1_2", {}},
                                       {"B2_2", {1}}, {"B3_2", {1, 3}}, {"D1_2", {4}}, {"C1_2", {5}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The map asks for 10 keys from level 11 on, 20 from level 21 ... 190 from level 191; a level
// yields its key once, when the job carrying it is won.
TEST_F(GameDataTest, KeysOpenEveryGateAtOneWinPerLevel) {
    int keysBefore = 0;
    for (int level = 1; level <= kGameDataLevelCount; ++level) {
        // Integer division rounds down to whole tens: level 10 gives 9 / 10 * 10 = 0, level 11
        // gives 10 and level 20 still gives 10.
        const int required = (level - 1) / 10 * 10;
        // Compared before this level's own key is added, as that key cannot help to open it. Level
        // 11 thus has exactly the 10 keys it needs.
        EXPECT_GE(keysBefore, required) << "level " << level << " cannot be opened";
        LevelJobFields job;
        table_->initializeData(level, 1, job);
        ASSERT_GE(job.keyNumber, 0) << "level " << level << " has no key";
        // The key comes with the first win, so no level has to be replayed for it.
        EXPECT_EQ(job.keyNumber, 0) << "level " << level;
        ++keysBefore;
    }
}

TEST_F(GameDataTest, BonusLevelsFollowTheRegularOnes) {
    // The level count equals the second bonus level's number, so that level closes the table and
    // nothing may be added after it without changing this check.
    EXPECT_EQ(table_->levelCount(), kBonusLevelTable2);
    const struct {
        int level, restaurant;
    } bonus[] = {{kBonusLevelTable1, 0}, {kBonusLevelTable2, 1}};
    // The restaurant is listed per bonus level here, since restaurantOf() knows only the regular
    // ranges. Each of the three jobs must have customers but neither a time limit nor a key
    // target.
    for (const auto& b : bonus) {
        ASSERT_EQ(table_->jobCount(b.level), 3);
        for (int j = 1; j <= 3; ++j) {
            LevelJobFields job;
            ASSERT_TRUE(table_->initializeData(b.level, j, job));
            EXPECT_EQ(job.gpNumber, b.restaurant);
            EXPECT_EQ(job.targetTime, 0) << "customers come until the third miss";
            EXPECT_EQ(job.targetKeys, 0);
            EXPECT_GT(job.totalCustomerOfLevel, 0);
        }
    }
}

}  // namespace
