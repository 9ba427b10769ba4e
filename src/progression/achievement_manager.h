#pragma once
// The achievement store: lifetime statistics and the 13 achievement rows, kept as one JSON
// document, "CookingAchievements.json" in the data folder. On the first start the built-in
// seed "CookingAchievements" is copied there; afterwards the file is the only source. Writers
// change `instance()->data` directly and then call saveData().
#include <climits>
#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/object.h"

struct Stage_targets {
    int target = 0;  // the goal shown
    int reward = 0;  // gems paid on collecting
    bool operator==(const Stage_targets&) const = default;
};

struct Achievement {
    std::string id;
    std::string started_at;
    int status = 0;  // 0 not started, 1 a stage reached, 2 all stages reached
    int stage = 0;   // index into stage_targets of the stage shown
    float bar_filling = 0;
    int collect_achive = 0;  // 1 once fully collected
    int no_collection = 0;   // 1 while a reward waits
    std::vector<Stage_targets> stage_targets;
    std::string rank;
    bool operator==(const Achievement&) const = default;
};

struct Player_Stat {
    int customer_served = 0;
    int coins_earned = 0;
    int gems_earned = 0;
    int levels_tried = 0;
    int levels_failed = 0;
    int angry_customers = 0;
    int boosts_used = 0;
    int items_burned = 0;
    int items_trashed = 0;
    int customer_likes = 0;
    bool operator==(const Player_Stat&) const = default;
};

// Lifetime counters stop at the largest int instead of wrapping (the document can be edited).
inline void countOne(int& counter) {
    if (counter < INT_MAX) ++counter;
}

struct Player_Data {
    Player_Stat statistics;
    std::vector<Achievement> achievements;
    bool operator==(const Player_Data&) const = default;
};

// The document's form: members in declaration order. Reading never throws: a missing or
// mistyped member keeps its default.
void to_json(eng::Json& j, const Stage_targets& s);
void from_json(const eng::Json& j, Stage_targets& s);
void to_json(eng::Json& j, const Achievement& a);
void from_json(const eng::Json& j, Achievement& a);
void to_json(eng::Json& j, const Player_Stat& s);
void from_json(const eng::Json& j, Player_Stat& s);
void to_json(eng::Json& j, const Player_Data& d);
void from_json(const eng::Json& j, Player_Data& d);

class achievementManager : public eng::Component {
    ENG_COMPONENT(achievementManager)
public:
    static constexpr int kAchievementCount = 13;
    static constexpr int kStagesPerRow = 4;
    static constexpr const char* kFileName = "CookingAchievements.json";
    static constexpr const char* kSeedResource = "CookingAchievements";

    static achievementManager* instance();

    Player_Data data;
    bool isReady = false;
    std::string dataAsJson;  // the text last loaded

    void awake() override;
    // Quitting writes what is only in memory.
    void onDestroy() override;
    bool wantsUpdate() const override { return false; }

    // Writes `data` to the file, replacing it atomically. A failure is logged; play goes on.
    // While saves are held, the write waits for the last hold to end.
    void saveData();
    // For the counts that change during play (served, liked and angry customers, burnt items,
    // boosts): the record in memory is current, and the file is written at the moments that
    // matter (a level's end, leaving the level, going to the background, quitting), so a
    // crash loses at most the level being played.
    void recordChange();
    // Writes the record if it changed since it was last written.
    void saveIfChanged();
    // Holds saves for a scope: one write at its end for many changes, made after whatever the
    // scope commits elsewhere.
    class SaveHold {
    public:
        SaveHold();
        ~SaveHold();
        SaveHold(const SaveHold&) = delete;
        SaveHold& operator=(const SaveHold&) = delete;

    private:
        eng::Ref<achievementManager> manager_;
    };
    // The seed resource into `data` (and `dataAsJson`).
    void LoadAndStorDataToDevice();
    // `dataAsJson` to the file.
    void writeDataOnNewCreateFile();
    // The file into `data`; a missing or broken file falls back to the seed.
    void LoadAchievementsData();
    // The start-up load on its own: the seed when there is no document yet, the file after that.
    void getLatestData();

    // Row updates. advanceRow: while the row's status is 1 or less, sets status, stage,
    // no_collection = 1 and bar, then saves. completeRow (rows 0 to 2): status 2 and bar 1.
    void advanceRow(int row, int status, int stage, float bar);
    void completeRow(int row);

    static std::string path();

private:
    // Parses a document into `data`; false when it is not one. Pads short lists so writers
    // can address every row and stage by position.
    bool adopt(std::string_view text, std::string_view what);
    bool registered_ = false;
    int backgroundHandler_ = 0;
    std::string written_;  // what the file holds, as far as this run knows; empty: unknown
    int holds_ = 0;
    bool savePending_ = false;
};
