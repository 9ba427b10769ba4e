/*
 * Checks how a level table is parsed from JSON text and how one job is copied out of it into a
 * LevelJobFields. A load comes first and then a selection by level and job, both counted from 1,
 * which overwrites the fields of the job chosen before. The fixture tests share one table text
 * with sound, empty and faulty entries, and read the log to see that faults are reported. The
 * remaining tests load their own texts to check what is refused, what is kept and when a table
 * parsed ahead is used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level_job.h"
#include "platform/log.h"

namespace {

using Orders = std::vector<std::vector<std::string>>;

// Level 1: three jobs, members in no particular order, the key on job 2.
// Level 2: keys on jobs 1 and 3; job 1 has no customers.
// Level 3: no key; job 1 full of faults, job 2 not a job entry at all.
constexpr const char* kFixture = R"([
 [
  [],
  [
   [{"Customers": [{"Order 2": "B1", "Order 1": "A1"}, {"Order 1": "C1"}],
     "GP_NO": 2, "Key": 0, "Coins": 150, "Thumbs Up": 0, "Dishes": 0, "Time": 90,
     "Side Target Number": 1, "Customer Time": 60, "Unlock Items": [4, 0, 7]}],
   [{"Time": 0, "Dishes": 12, "Thumbs Up": 0, "Coins": 0, "Key": 1, "Customer Time": 45,
     "Side Target Number": 0, "GP_NO": 2, "Unlock Items": [],
     "Customers": [{"Order 1": "D1"}]}, "ignored"],
   [{"Time": 0, "Dishes": 0, "Thumbs Up": 8, "Coins": 0, "Key": 0, "Customer Time": 70,
     "Side Target Number": 3, "GP_NO": 5, "Unlock Items": [],
     "Customers": [{"Order 10": "A2_0", "Order 3": "A3", "Order 1": "A1", "Order 9": "A1_0",
                    "Order 2": "A2", "Order 4": "B1", "Order 6": "B3", "Order 5": "B2",
                    "Order 8": "D1", "Order 7": "C1"}]}]
  ],
  [
   [{"Time": 60, "Dishes": 0, "Thumbs Up": 0, "Coins": 40, "Key": 1, "Customer Time": 50,
     "Side Target Number": 0, "GP_NO": 0, "Unlock Items": [], "Customers": []}],
   [{"Time": 60, "Dishes": 0, "Thumbs Up": 0, "Coins": 50, "Key": 0, "Customer Time": 50,
     "Side Target Number": 0, "GP_NO": 0, "Unlock Items": [], "Customers": []}],
   [{"Time": 60, "Dishes": 0, "Thumbs Up": 0, "Coins": 60, "Key": 1, "Customer Time": 50,
     "Side Target Number": 0, "GP_NO": 0, "Unlock Items": [], "Customers": []}]
  ],
  [
   [{"Time": "90", "Dishes": 5, "Thumbs Up": 2.0, "Key": 0, "Customer Time": -5,
     "Side Target Number": 7, "GP_NO": 9, "Unlock Items": [1, "x", -2, 3, 2.5],
     "Customers": [{"Order 1": "A1", "Order 2": 7}, "nope", {}, {"Order 1": "Z9"},
                   {"Order 1": "B1", "Extra": "A1"}]}],
   {"Time": 10}
  ]
 ]
])";

// Collects log lines for the life of the object.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        // The sink holds a pointer to this object, so the capture has to stay where it was built
        // while it is in use.
        eng::setLogSink([this](eng::LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    // Takes the sink away before `lines` is destroyed; otherwise the next log line would be
    // written into a dead object.
    ~LogCapture() { eng::setLogSink({}); }
    bool mentions(std::string_view text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

// GoogleTest builds a new fixture object for each test, so the table and the job fields do not
// carry over between tests.
class LevelTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a table
        // that did not load.
        ASSERT_TRUE(table.load(kFixture, &error)) << error;
    }
    LevelTable table;
    LevelJobFields job;
};

TEST_F(LevelTableTest, CopiesTheJobWhateverTheMemberOrder) {
    ASSERT_TRUE(table.initializeData(1, 1, job));
    EXPECT_EQ(job.levelNumber, 1);
    // Job 1 is stored as 0: the request counts from 1, this field from 0.
    EXPECT_EQ(job.subLevelNumber, 0);
    EXPECT_EQ(job.targetTime, 90);
    EXPECT_EQ(job.targetDishes, 0);
    EXPECT_EQ(job.targetThumbsUp, 0);
    EXPECT_EQ(job.targetCoins, 150);
    EXPECT_EQ(job.targetKeys, 0);
    EXPECT_EQ(job.targetCustomerTime, 60);
    EXPECT_EQ(job.sideTarget, 1);
    EXPECT_EQ(job.gpNumber, 2);
    EXPECT_EQ(job.unlockItemNumbers, (std::vector<int>{4, 0, 7}));
    // The first guest's "Order 2" is written before "Order 1" in the fixture, yet A1 comes first.
    EXPECT_EQ(job.levelDataList, (Orders{{"A1", "B1"}, {"C1"}}));
    EXPECT_EQ(job.totalCustomerOfLevel, 2);
}

TEST_F(LevelTableTest, OrdersFollowTheirNumbersNotTheText) {
    ASSERT_TRUE(table.initializeData(1, 3, job));
    EXPECT_EQ(job.subLevelNumber, 2);
    // Sorting the member names as text would put "Order 10" right after "Order 1" and so A2_0 in
    // second place.
    EXPECT_EQ(job.levelDataList, (Orders{{"A1", "A2", "A3", "B1", "B2", "B3", "C1", "D1", "A1_0",
                                          "A2_0"}}));
}

TEST_F(LevelTableTest, KeyNumberIsTheLevelsLastKeyJob) {
    struct Case {
        // keyNumber counts from 0, so a key on job 2 gives 1, and -1 means that the level has no
        // key job.
        int level, job, targetKeys, keyNumber;
    } cases[] = {
        {1, 1, 0, 1}, {1, 2, 1, 1}, {1, 3, 0, 1},  // the key job, whichever job is selected
        {2, 1, 1, 2}, {2, 2, 0, 2},                // two key jobs: the later wins
        {3, 1, 0, -1},                              // none: not the previous level's value
    };
    for (const auto& c : cases) {
        // The result is not checked, because job 1 of level 3 returns false for its faults and
        // still has to report its key number.
        table.initializeData(c.level, c.job, job);
        EXPECT_EQ(job.targetKeys, c.targetKeys) << c.level << "/" << c.job;
        EXPECT_EQ(job.keyNumber, c.keyNumber) << c.level << "/" << c.job;
    }
}

TEST_F(LevelTableTest, EmptyCustomersAndUnlocksGiveEmptyLists) {
    // Fills the fields first, so that anything left over from this job would show up in the empty
    // one.
    ASSERT_TRUE(table.initializeData(1, 1, job));
    ASSERT_TRUE(table.initializeData(2, 1, job));
    EXPECT_EQ(job.totalCustomerOfLevel, 0);
    EXPECT_TRUE(job.levelDataList.empty()) << "nothing of the job selected before";
    EXPECT_TRUE(job.unlockItemNumbers.empty());
    EXPECT_EQ(job.targetCoins, 40);
}

TEST_F(LevelTableTest, LevelsAndJobsTheTableLacks) {
    struct Case {
        int level, job, keyNumber;
    } cases[] = {
        {1, 4, 1},     // all three jobs won: the level's key is still known
        {1, 0, 1},     {1, -3, 1}, {0, 1, -1},  // element 0 holds no jobs
        {4, 1, -1},    {-1, 1, -1}, {1000000, 2, -1},
        {3, 2, -1},  // an entry that is not an array holding a job object
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(table.initializeData(1, 1, job));  // something to clear
        // Created after the good selection, so that it holds only lines logged by the failing one.
        LogCapture log;
        EXPECT_FALSE(table.initializeData(c.level, c.job, job)) << c.level << "/" << c.job;
        EXPECT_EQ(job.levelNumber, c.level);
        // The request is recorded even when nothing matches it: job -3 is stored as -4.
        EXPECT_EQ(job.subLevelNumber, c.job - 1);
        EXPECT_EQ(job.keyNumber, c.keyNumber) << c.level << "/" << c.job;
        EXPECT_EQ(job.targetTime, 0);
        EXPECT_EQ(job.targetCoins, 0);
        EXPECT_EQ(job.gpNumber, 0);
        EXPECT_EQ(job.targetCustomerTime, 0);
        EXPECT_TRUE(job.levelDataList.empty());
        EXPECT_TRUE(job.unlockItemNumbers.empty());
        EXPECT_EQ(job.totalCustomerOfLevel, 0);
        EXPECT_TRUE(log.mentions("GameData")) << c.level << "/" << c.job;
    }
}

TEST_F(LevelTableTest, FaultyMembersReadAsZeroAndTheRestIsKept) {
    LogCapture log;
    // False does not mean that nothing was copied: the sound members are filled in all the same,
    // so a caller cannot take it for an empty job.
    EXPECT_FALSE(table.initializeData(3, 1, job));
    EXPECT_EQ(job.targetTime, 0) << "a string is not an integer";
    EXPECT_EQ(job.targetDishes, 5);
    EXPECT_EQ(job.targetThumbsUp, 0) << "a float is not an integer";
    EXPECT_EQ(job.targetCoins, 0) << "missing";
    EXPECT_EQ(job.targetCustomerTime, 0) << "negative";
    EXPECT_EQ(job.sideTarget, 0) << "no such side rule";
    EXPECT_EQ(job.gpNumber, 0) << "no such restaurant";
    // From [1, "x", -2, 3, 2.5] only the whole numbers that are not negative remain, in their old
    // order.
    EXPECT_EQ(job.unlockItemNumbers, (std::vector<int>{1, 3}));
    // A customer keeps the orders that can be served; one with none is left out.
    EXPECT_EQ(job.levelDataList, (Orders{{"A1"}, {"B1"}}));
    // Five entries come down to two. The first loses its second order, the last keeps B1 without
    // the "Extra" member, and the text, the empty object and the unknown Z9 are dropped.
    EXPECT_EQ(job.totalCustomerOfLevel, 2);
    for (const char* m : {"\"Time\"", "\"Coins\"", "\"Thumbs Up\"", "\"GP_NO\"", "\"Order 2\"",
                          "Z9", "customer 2", "customer 3"})
        EXPECT_TRUE(log.mentions(m)) << m;
    EXPECT_TRUE(log.mentions("level 3 job 1"));
}

TEST(LevelTableLoad, TextThatIsNotALevelTable) {
    // Some of these are not JSON at all; others, such as "[]" and "[{}]", parse but have the wrong
    // shape. Both kinds have to fail with a reason.
    const char* texts[] = {"", "  \n", "[[", "not json", "{\"levels\": []}", "[]", "[{}]",
                           "[[[]],", "\"GameData\""};
    for (const char* text : texts) {
        LevelTable table;
        // A good table is loaded first, so that the checks below can tell a cleared table from one
        // that was simply empty all along.
        ASSERT_TRUE(table.load(R"([[[], [[{"Time": 5}]]]])"));
        std::string error;
        EXPECT_FALSE(table.load(text, &error)) << '"' << text << '"';
        EXPECT_NE(error.find("GameData"), std::string::npos) << error;
        EXPECT_FALSE(table.loaded());
        EXPECT_EQ(table.levelCount(), 0) << "the earlier table is gone";
        EXPECT_TRUE(table.readerJsonData().empty());
        LevelJobFields job;
        EXPECT_FALSE(table.initializeData(1, 1, job));
    }
}

TEST(LevelTableLoad, KeepsTheTextAndCountsLevelsAndJobs) {
    // The levels are the first element of the outer array, and what follows them is ignored.
    // Element 0 of the levels is a placeholder, so three elements count as two levels.
    const std::string text = R"([[[], [[{}], [{}]], [[{}]]], "more"])";
    LevelTable table;
    ASSERT_TRUE(table.load(text));
    EXPECT_EQ(table.readerJsonData(), text);
    EXPECT_EQ(table.levelCount(), 2);
    EXPECT_EQ(table.jobCount(1), 2);
    EXPECT_EQ(table.jobCount(2), 1);
    // Asking for a level outside the table gives 0 jobs rather than an error.
    EXPECT_EQ(table.jobCount(3), 0);
    EXPECT_EQ(table.jobCount(-1), 0);
    EXPECT_TRUE(table.orderData().is_array());
}

// A table parsed ahead is the table of the text it was parsed from: a load of another text
// never gets it, and a text that does not parse still fails with its reason.
TEST(LevelTableLoad, APreloadServesOnlyItsOwnText) {
    // The two texts differ in their number of levels, so levelCount alone shows which of them a
    // table was built from.
    const std::string two = R"([[[], [[{}], [{}]], [[{}]]]])", one = R"([[[], [[{"Time": 5}]]]])";
    struct Case {
        const char* name;
        std::string preloaded, loaded;
        int levels;  // -1: the load fails
    } cases[] = {{"same text", two, two, 2}, {"another text", two, one, 1}, {"broken text", "[[", "[[", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelTable::preload(c.preloaded);
        LevelTable table;
        std::string error;
        ASSERT_EQ(table.load(c.loaded, &error), c.levels >= 0) << error;
        if (c.levels < 0) {
            EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
            // There is no table to look at after a failed load, so the rest of the round is left
            // out.
            continue;
        }
        EXPECT_EQ(table.levelCount(), c.levels);
        EXPECT_EQ(table.readerJsonData(), c.loaded);
        // Used up: the next load parses its own text.
        LevelTable again;
        // In the first round the preloaded text had two levels, so a count of 1 here shows that
        // the earlier result was not handed out again.
        ASSERT_TRUE(again.load(one));
        EXPECT_EQ(again.levelCount(), 1);
    }
}

}  // namespace
