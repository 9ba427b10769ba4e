#pragma once
// The campaign played by the kitchen bot: one job at a time, headless, from a fresh start of
// the level with the kitchen upgrades a player plausibly owns there, to its verdict.
#include <string>
#include <vector>

namespace eng {
class Engine;
}  // namespace eng

struct JobResult {
    int level = 0, job = 0, restaurant = -1;
    // "won", "failed", "offer", "bonus over", "running"; "no level" when the table lacks the
    // job, "no kitchen" when its restaurant's kitchen places nothing.
    std::string verdict;
    std::string goal;     // "coins", "dishes" or "thumbs"
    int score = 0, target = 0;
    int margin() const { return score - target; }
    double seconds = 0;  // game time from the first customer's call to the verdict
    int taps = 0;
    std::string lastTaps;  // the bot's last taps, for a job it did not win
    bool won() const { return verdict == "won"; }
};

// Upgrade steps (0, 1 or 2) of every stove, plate, slot, glass, maker and drink machine a
// player owns on `level`: none on the first third of a restaurant's levels, the first step on
// its middle third, both on its last third. Coins from the levels before pay for them at the
// shop's prices. A machine's steps also give it more per run and a shorter working time.
int ownedUpgradeSteps(int level);

// The restaurant of a level and its first and last level, from the level table; -1 when the
// table has no such level.
int restaurantOfLevel(int level);
int firstLevelOf(int restaurant);
int lastLevelOf(int restaurant);

// The upgrade flags a restaurant's kitchen reads (a prefix and the step that sets it, one per
// station an upgrade opens), found by starting its first level in `engine`; use a scratch
// engine, since the start leaves its marks (first-time hints and offers) in the stored data.
struct UpgradeKey {
    std::string prefix;
    int step;
};
std::vector<UpgradeKey> kitchenUpgradeKeys(eng::Engine& engine, int restaurant);

// Stores the flags of the steps owned on `level`, the way a saved game holds them.
void ownUpgrades(eng::Engine& engine, const std::vector<UpgradeKey>& keys, int level);

// Plays one job in a fresh `engine` (which it leaves on the job's finished level), with the
// upgrades owned there among `keys` stored first.
JobResult playJob(eng::Engine& engine, int level, int job, const std::vector<UpgradeKey>& keys);

// The report: a header line and one line per job, comma-separated; then a summary line.
std::string reportHeader();
std::string reportLine(const JobResult& r);
std::string reportSummary(const std::vector<JobResult>& results, double wallSeconds);
