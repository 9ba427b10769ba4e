#pragma once
// The level table ("GameData") and the job selected from it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

// The current job, as the economy store holds it between the level map and the gameplay
// scene. Jobs are counted from 0 here (`subLevelNumber`), from 1 on the level map.
struct LevelJobFields {
    int levelNumber = 0;
    int subLevelNumber = 0;  // job - 1
    int targetTime = 0;      // seconds; 0: the job runs on its number of customers
    int targetDishes = 0;
    int targetThumbsUp = 0;
    int targetCoins = 0;
    int targetKeys = 0;  // 1 when winning this job earns the level's key
    // Index (from 0) of the last job of the level that carries the key; -1 when none does.
    int keyNumber = -1;
    int targetCustomerTime = 0;  // customers' patience in seconds
    int sideTarget = 0;          // 0 none, 1 no burning, 2 no throwing away, 3 no angry customer
    int gpNumber = 0;            // restaurant 0..5
    std::vector<int> unlockItemNumbers;
    std::vector<std::vector<std::string>> levelDataList;  // product ids, one list per customer
    int totalCustomerOfLevel = 0;
};

// Member names of a job object in the table.
inline constexpr std::string_view kJobTime = "Time";
inline constexpr std::string_view kJobDishes = "Dishes";
inline constexpr std::string_view kJobThumbsUp = "Thumbs Up";
inline constexpr std::string_view kJobCoins = "Coins";
inline constexpr std::string_view kJobKey = "Key";
inline constexpr std::string_view kJobCustomerTime = "Customer Time";
inline constexpr std::string_view kJobSideTarget = "Side Target Number";
inline constexpr std::string_view kJobGpNumber = "GP_NO";
inline constexpr std::string_view kJobUnlockItems = "Unlock Items";
inline constexpr std::string_view kJobCustomers = "Customers";
inline constexpr std::string_view kJobOrderPrefix = "Order ";

// The parsed "GameData" resource: root array, element 0 the levels by number (element 0
// unused), each level an array of jobs, each job an array whose element 0 is the job object.
class LevelTable {
public:
    // Parses the text and keeps it. On failure the table is left empty, *error (when given)
    // says why, and false is returned; nothing throws.
    bool load(std::string_view json, std::string* error = nullptr);
    bool loaded() const { return loaded_; }
    // Starts parsing a table's text on a worker thread; the next load of the same text takes
    // the parsed table instead of parsing it again, and a load of any other text parses that.
    static void preload(std::string json);

    // Copies job `job` (counted from 1) of `level` into `out`, after clearing every field.
    // A level or job the table lacks (job 4 of a level whose three jobs are won) leaves `out`
    // cleared, but for `levelNumber` and `subLevelNumber` as asked and, when the level
    // exists, its `keyNumber`; false is returned. A missing or wrongly typed member
    // reads as 0 or empty; the rest of the job is still read, and false is returned.
    // Every fault is logged.
    bool initializeData(int level, int job, LevelJobFields& out) const;

    // Highest level number the table holds (0 when empty), and the jobs of a level (0 when
    // the level is missing).
    int levelCount() const;
    int jobCount(int level) const;

    const std::string& readerJsonData() const { return readerJsonData_; }
    const eng::Json& orderData() const { return orderData_; }

private:
    const eng::Json* levelsArray() const;
    std::string readerJsonData_;
    eng::Json orderData_;
    bool loaded_ = false;
};

