/*
 * Plays campaign levels with a bot and reports how each job ended. playJob stores the upgrades a
 * player is assumed to own, starts the level, lets KitchenBot play it and copies the outcome from
 * the GameManager into a JobResult, which the report functions turn into text. The level lookups
 * rest on a table of restaurants read once from ItemsEconomy. kitchenUpgradeKeys supplies the key
 * list that playJob expects and starts a level itself to collect it, so it belongs before the jobs
 * and not in the middle of one.
 */
#include "scenes/campaign.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string_view>

#include "core/game_manager.h"
#include "core/items_economy.h"
#include "core/level_job.h"
#include "core/game_constants.h"
#include "kitchen/serving/dish_plate.h"
#include "kitchen/serving/holder_slot.h"
#include "kitchen/serving/juice_glass.h"
#include "kitchen/serving/side_plates.h"
#include "kitchen/stations/batch_maker.h"
#include "kitchen/stations/countdown_stove.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/engine.h"
#include "scenes/gameplay_scene.h"
#include "scenes/kitchen_bot.h"
#include "upgrades/machine_upgrades.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// Long enough for the slowest customer-limited job; a timed job ends on its clock.
constexpr double kMaxJobSeconds = 600;

// Advances the game by whole frames of fixed length, so 30 frames are half a second of game time
// however long they take to compute.
void steps(eng::Engine& e, int frames) {
    for (int i = 0; i < frames; ++i) e.step(kFrame);
}

// Restaurant of every level of the table, read once.
const std::vector<int>& restaurants() {
    static std::vector<int> byLevel;
    if (!byLevel.empty()) return byLevel;
    auto* eco = ItemsEconomy::instance();
    // The list stays empty while there is no economy, so a later call tries again; once filled it
    // is not read anew.
    if (!eco) return byLevel;
    const auto& table = eco->levelTable();
    // One entry more than there are levels, so a level number indexes directly. Levels whose first
    // job cannot be read keep -1.
    byLevel.assign(static_cast<size_t>(table.levelCount()) + 1, -1);
    for (int level = 1; level <= table.levelCount(); ++level) {
        LevelJobFields f;
        if (table.initializeData(level, 1, f)) byLevel[static_cast<size_t>(level)] = f.gpNumber;
    }
    return byLevel;
}

// The upgrade flags a kitchen's stations read: prefix and the step that opens each.
void upgradeKeys(eng::GameObject& kitchen, std::vector<UpgradeKey>& out) {
    std::vector<Stove*> stoves;
    kitchen.getComponentsInChildren<Stove>(stoves, true);
    for (auto* s : stoves) {
        // Other kinds of stove add no key.
        if (auto* c = dynamic_cast<CountdownStove*>(s))
            out.push_back({std::string(c->countdown().unlockKeyPrefix), s->unlockedNumber});
    }
    std::vector<DishPlate*> plates;
    kitchen.getComponentsInChildren<DishPlate>(plates, true);
    for (auto* p : plates) out.push_back({std::string(p->spec().unlockKeyPrefix), p->unlockedNumber});
    std::vector<SidePlate*> sides;
    kitchen.getComponentsInChildren<SidePlate>(sides, true);
    for (auto* p : sides) out.push_back({std::string(p->side().unlockKeyPrefix), p->unlockedNumber});
    std::vector<HolderSlot*> slots;
    kitchen.getComponentsInChildren<HolderSlot>(slots, true);
    for (auto* h : slots) {
        if (h->spec().unlockKey.empty()) continue;
        std::string key(h->spec().unlockKey);
        // Slots with this setting store their flag under a longer key, so leaving out the suffix
        // would set a flag they do not use.
        if (h->spec().unlockKeepsFree) key += "Soup";
        out.push_back({key, h->unlockedNumber});
    }
    std::vector<Glass*> glasses;
    kitchen.getComponentsInChildren<Glass>(glasses, true);
    for (auto* g : glasses) out.push_back({std::string(GameConstants::unlockJuiceGlasses), g->unlockedNumber});
    // A maker's upgrade has its steps on one item, not one per station.
    std::vector<BatchMaker*> makers;
    kitchen.getComponentsInChildren<BatchMaker>(makers, true);
    for (auto* m : makers) {
        const auto* d = findMachineUpgradeByPrefix(m->spec().levelKey);
        // A maker without a matching design adds nothing, because the loop condition tests d
        // first. One with two steps adds the same prefix with 1 and with 2.
        for (int step = 1; d && step <= d->step.steps(); ++step) out.push_back({std::string(m->spec().levelKey), step});
    }
}

eng::GameObject* kitchenOf(GameManager& gm) {
    // A negative number becomes a huge size_t and fails the bounds test, so it gives null.
    const auto r = static_cast<size_t>(gm.gpNumber);
    return r < gm.gplays.size() ? gm.gplays[r].get() : nullptr;
}

// Any one of the three station kinds is enough; playJob reports "no kitchen" when all are absent.
bool hasStations(eng::GameObject& kitchen) {
    return kitchen.getComponentInChildren<Stove>(true) || kitchen.getComponentInChildren<DishPlate>(true) ||
           kitchen.getComponentInChildren<HolderSlot>(true);
}

}  // namespace

// Gives -1 for level 0 and below, for levels past the table and for rows that could not be read.
int restaurantOfLevel(int level) {
    const auto& r = restaurants();
    return level > 0 && static_cast<size_t>(level) < r.size() ? r[static_cast<size_t>(level)] : -1;
}

int firstLevelOf(int restaurant) {
    const auto& r = restaurants();
    for (size_t level = 1; level < r.size(); ++level)
        if (r[level] == restaurant) return static_cast<int>(level);
    return -1;
}

int lastLevelOf(int restaurant) {
    // Follows only the unbroken run from the first match: with a restaurant at levels 1 to 30 and
    // again at 151, the answer stays 30.
    const auto& r = restaurants();
    int last = -1;
    // The bonus rows after the regular levels reuse a kitchen; they are not the campaign.
    for (size_t level = 1; level < r.size(); ++level)
        if (r[level] == restaurant && (last < 0 || static_cast<int>(level) == last + 1)) last = static_cast<int>(level);
    return last;
}

int ownedUpgradeSteps(int level) {
    const int r = restaurantOfLevel(level);
    if (r < 0) return 0;
    const int first = firstLevelOf(r), count = lastLevelOf(r) - first + 1;
    // Splits the restaurant's levels into thirds owning 0, 1 and 2 steps. With levels 1 to 30,
    // level 10 gives 27 / 30 = 0, level 11 gives 30 / 30 = 1 and level 21 gives 60 / 30 = 2. The
    // cap matters for later bonus levels that reuse the kitchen.
    return std::min(2, 3 * (level - first) / count);
}

std::vector<UpgradeKey> kitchenUpgradeKeys(eng::Engine& engine, int restaurant) {
    std::vector<UpgradeKey> keys;
    // An unknown restaurant falls back to level 1; the gpNumber test below then rejects the wrong
    // kitchen and the list comes back empty.
    startLevelDirect(std::max(1, firstLevelOf(restaurant)), 1);
    steps(engine, 3);
    auto* gm = currentGameManager();
    auto* kitchen = gm && gm->gpNumber == restaurant ? kitchenOf(*gm) : nullptr;
    if (kitchen) upgradeKeys(*kitchen, keys);
    return keys;
}

void ownUpgrades(eng::Engine& engine, const std::vector<UpgradeKey>& keys, int level) {
    const int owned = ownedUpgradeSteps(level);
    std::set<const MachineUpgradeDesign*> machines;
    for (auto& k : keys) {
        // Steps above the owned count are skipped, not cleared, so flags already stored stay set.
        if (k.step < 1 || k.step > owned) continue;
        engine.prefs.setInt(kitchen::keyWithNumber(k.prefix, k.step), 1);
        // Several keys can lead to the same machine; the set makes sure its count and time are
        // written once.
        if (const auto* d = findMachineUpgradeByPrefix(k.prefix)) machines.insert(d);
    }
    // A machine's step also makes more per run and works faster, as buying it does.
    for (const auto* d : machines) {
        const int steps = std::min(owned, d->step.steps());
        if (!d->countKey.empty()) engine.prefs.setInt(d->countKey, 1 + steps);
        const auto& row = ItemsEconomy::tuningTable()[static_cast<size_t>(d->timer)];
        // Worked out from the default and not from the stored value, so repeated calls do not add
        // up. A default of 10 with 2 seconds per step and two steps gives 6.
        engine.prefs.setInt(row.key, row.defaultValue - steps * d->secondsPerStep);
    }
}

JobResult playJob(eng::Engine& engine, int level, int job, const std::vector<UpgradeKey>& keys) {
    JobResult r;
    r.level = level;
    r.job = job;
    // Comes before the level starts, so that its stations find the flags already stored.
    ownUpgrades(engine, keys, level);
    startLevelDirect(level, job);
    steps(engine, 3);
    r.restaurant = restaurantOfLevel(level);
    auto* gm = currentGameManager();
    if (!gm || gm->levelNumber != level) {
        r.verdict = "no level";
        return r;
    }
    auto* kitchen = kitchenOf(*gm);
    if (!kitchen || !hasStations(*kitchen)) {
        r.verdict = "no kitchen";
        return r;
    }
    // Taken before the opening, so the reported seconds include that half second.
    const double start = engine.clock.time();
    // The level's opening (its target card) passes before the player's first tap.
    steps(engine, 30);
    KitchenBot bot(engine);
    r.verdict = bot.play(kMaxJobSeconds);
    r.seconds = engine.clock.time() - start;
    r.taps = bot.taps();
    if (!r.won()) {
        const auto& t = bot.tapped();
        // Keeps at most the last 12 taps, and only for jobs that were not won, to show where the
        // bot got stuck.
        for (size_t i = t.size() > 12 ? t.size() - 12 : 0; i < t.size(); ++i) r.lastTaps += t[i] + " ";
    }
    // Tasks other than 1 and 2 are scored in coins.
    switch (gm->currentTask) {
        case 1:
            r.goal = "dishes", r.score = gm->serveDishes, r.target = gm->targetLDishes;
            break;
        case 2:
            r.goal = "thumbs", r.score = gm->thumbsUp, r.target = gm->targetLThumbsUp;
            break;
        default:
            r.goal = "coins", r.score = gm->currentCoins, r.target = gm->targetLCoins;
    }
    return r;
}

std::string reportHeader() { return "level,job,restaurant,verdict,goal,score,target,margin,seconds,taps"; }

// The fields must keep the order of reportHeader. Text beyond the 160 byte buffer is cut off, and
// the last taps are not part of the line.
std::string reportLine(const JobResult& r) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%d,%d,%d,%s,%s,%d,%d,%d,%.1f,%d", r.level, r.job, r.restaurant, r.verdict.c_str(),
                  r.goal.c_str(), r.score, r.target, r.margin(), r.seconds, r.taps);
    return buf;
}

// Each result counts as won, lost or not playable, so the three add up to the total. Only won jobs
// enter the margin: 6 over a target of 40 is 15%, and a target of 0 counts as 0% to avoid dividing
// by it.
std::string reportSummary(const std::vector<JobResult>& results, double wallSeconds) {
    int won = 0, lost = 0, missing = 0;
    int minMargin = 0;
    bool any = false;
    for (auto& r : results) {
        if (r.won()) {
            ++won;
            // Margins as a share of the target compare across goals.
            const int m = r.target > 0 ? 100 * r.margin() / r.target : 0;
            // The flag lets the first won job set the minimum; starting from 0 alone would hide
            // every positive margin. With no job won the summary prints 0%.
            minMargin = any ? std::min(minMargin, m) : m;
            any = true;
        } else if (r.verdict == "no kitchen" || r.verdict == "no level") {
            ++missing;
        } else {
            ++lost;
        }
    }
    char buf[200];
    std::snprintf(buf, sizeof buf, "campaign: %d of %zu jobs won, %d lost, %d not playable; smallest margin %d%%; %.1f s",
                  won, results.size(), lost, missing, minMargin, wallSeconds);
    return buf;
}
