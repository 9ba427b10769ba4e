/*
 * Loads, repairs and saves the player's achievement document. At start awake claims the single
 * instance and getLatestData picks the file or the seed; either text goes through adopt, which
 * parses it, fills gaps with normalise and only then replaces data. Saves go through saveData,
 * which compares the serialised record with written_ and skips the write when they match.
 * recordChange and SaveHold put a save off through savePending_, and the background handler and
 * onDestroy write what is still pending.
 */
#include "progression/achievement_manager.h"

#include <algorithm>

#include "core/game_constants.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"

using eng::Json;
namespace ej = eng::json;

void to_json(Json& j, const Stage_targets& s) { j = Json{{"target", s.target}, {"reward", s.reward}}; }

void from_json(const Json& j, Stage_targets& s) {
    s.target = ej::getInt(j, "target", 0);
    s.reward = ej::getInt(j, "reward", 0);
}

void to_json(Json& j, const Achievement& a) {
    j = Json{{"id", a.id},
             {"started_at", a.started_at},
             {"status", a.status},
             {"stage", a.stage},
             {"bar_filling", a.bar_filling},
             {"collect_achive", a.collect_achive},
             {"no_collection", a.no_collection},
             {"stage_targets", a.stage_targets},
             {"rank", a.rank}};
}

void from_json(const Json& j, Achievement& a) {
    // Starts from a fresh value so that nothing from an earlier use of the object survives, even
    // if j is not an object.
    a = Achievement{};
    if (!j.is_object()) return;
    a.id = ej::getString(j, "id");
    a.started_at = ej::getString(j, "started_at");
    a.status = ej::getInt(j, "status", 0);
    a.stage = ej::getInt(j, "stage", 0);
    a.bar_filling = ej::getFloat(j, "bar_filling", 0);
    a.collect_achive = ej::getInt(j, "collect_achive", 0);
    a.no_collection = ej::getInt(j, "no_collection", 0);
    if (auto* st = ej::getMember(j, "stage_targets"); st && st->is_array())
        for (auto& e : *st) {
            // An element that is not an object still adds a stage with target 0 and reward 0, so
            // the stages after it keep their index.
            Stage_targets s;
            if (e.is_object()) from_json(e, s);
            a.stage_targets.push_back(s);
        }
    a.rank = ej::getString(j, "rank");
}

void to_json(Json& j, const Player_Stat& s) {
    j = Json{{"customer_served", s.customer_served}, {"coins_earned", s.coins_earned},
             {"gems_earned", s.gems_earned},         {"levels_tried", s.levels_tried},
             {"levels_failed", s.levels_failed},     {"angry_customers", s.angry_customers},
             {"boosts_used", s.boosts_used},         {"items_burned", s.items_burned},
             {"items_trashed", s.items_trashed},     {"customer_likes", s.customer_likes}};
}

void from_json(const Json& j, Player_Stat& s) {
    s.customer_served = ej::getInt(j, "customer_served", 0);
    s.coins_earned = ej::getInt(j, "coins_earned", 0);
    s.gems_earned = ej::getInt(j, "gems_earned", 0);
    s.levels_tried = ej::getInt(j, "levels_tried", 0);
    s.levels_failed = ej::getInt(j, "levels_failed", 0);
    s.angry_customers = ej::getInt(j, "angry_customers", 0);
    s.boosts_used = ej::getInt(j, "boosts_used", 0);
    s.items_burned = ej::getInt(j, "items_burned", 0);
    s.items_trashed = ej::getInt(j, "items_trashed", 0);
    s.customer_likes = ej::getInt(j, "customer_likes", 0);
}

void to_json(Json& j, const Player_Data& d) { j = Json{{"statistics", d.statistics}, {"achievements", d.achievements}}; }

void from_json(const Json& j, Player_Data& d) {
    d = Player_Data{};
    if (!j.is_object()) return;
    if (auto* st = ej::getMember(j, "statistics"); st && st->is_object()) from_json(*st, d.statistics);
    // Rows are addressed by position, so an entry that is not a row still holds its place.
    if (auto* rows = ej::getMember(j, "achievements"); rows && rows->is_array())
        for (auto& e : *rows) {
            // from_json leaves a default row for an entry that is not an object, and that row is
            // pushed to hold the position.
            Achievement a;
            from_json(e, a);
            d.achievements.push_back(std::move(a));
        }
}

namespace {
// Pads missing rows and stages, and pulls a stage index into its row's stages, so that
// writers and the profile can index without checks. Returns whether anything changed.
bool normalise(Player_Data& d) {
    bool changed = false;
    // Only grows the list; rows beyond the expected count are kept.
    if (static_cast<int>(d.achievements.size()) < achievementManager::kAchievementCount) {
        d.achievements.resize(achievementManager::kAchievementCount);
        changed = true;
    }
    for (size_t r = 0; r < d.achievements.size(); ++r) {
        auto& a = d.achievements[r];
        // Rows 0 to 2 are one-off achievements; the others step through four stages.
        const int oneOff = r < 3 ? 1 : achievementManager::kStagesPerRow;
        // Comes before the sum below, so that a.stage + 1 is at least 1.
        if (a.stage < 0) a.stage = 0, changed = true;
        // The number of stages the index asks for, capped at four. Row 1 at stage 2 needs max(1,
        // 3) = 3 entries; row 5 at stage 0 needs max(4, 1) = 4. A stage of 7 with four entries
        // asks for 4 and is then pulled back to 3, while a row that already has six entries may
        // keep stage 5.
        const int shown = a.stage >= achievementManager::kStagesPerRow ? achievementManager::kStagesPerRow : a.stage + 1;
        const size_t need = static_cast<size_t>(std::max(oneOff, shown));
        if (a.stage_targets.size() < need) a.stage_targets.resize(need), changed = true;
        if (a.stage >= static_cast<int>(a.stage_targets.size()))
            a.stage = static_cast<int>(a.stage_targets.size()) - 1, changed = true;
    }
    return changed;
}

// Writes compact text. The replace handler swaps invalid UTF-8 for a replacement character, where
// the default handler would throw and the save would be lost.
std::string serialise(const Player_Data& d) {
    Json j = d;
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}
}  // namespace

achievementManager* achievementManager::instance() { return eng::SingleInstance<achievementManager>::instance(); }

std::string achievementManager::path() { return eng::files::dataPath(kFileName); }

void achievementManager::awake() {
    registered_ = eng::SingleInstance<achievementManager>::claim(*this);
    // A copy that does not get the claim loads nothing and adds no handler; onDestroy tests the
    // same flag, so such a copy never writes over the real record.
    if (!registered_) return;
    getLatestData();
    if (eng::Engine::exists())
        backgroundHandler_ = eng::Engine::get().addBackgroundHandler([self = eng::Ref<achievementManager>(this)] {
            if (self) self->saveIfChanged();
        });
}

void achievementManager::onDestroy() {
    if (!registered_) return;
    // The handler is removed before the last save, so it is not left registered for a destroyed
    // object.
    if (eng::Engine::exists()) eng::Engine::get().removeBackgroundHandler(backgroundHandler_);
    saveIfChanged();
}

void achievementManager::recordChange() { savePending_ = true; }

void achievementManager::saveIfChanged() {
    // Relies on savePending_ alone, so a writer that changes data without calling saveData must
    // call recordChange, or the change is not written here.
    if (savePending_) saveData();
}

void achievementManager::getLatestData() {
    // The document itself says whether this is the first start: a store that lost its flag
    // (corrupt, emptied, replaced) must never put the seed over saved achievements.
    if (eng::prefs().getInt(GameConstants::isDataLoadedForPlayerAchievements, 0) != 0 || eng::files::exists(path())) {
        // Also reached when the flag is set but the file is gone; the load then falls back to the
        // seed by itself.
        LoadAchievementsData();
        return;
    }
    // The order matters: the first call fills dataAsJson and the second writes that text to the
    // file.
    LoadAndStorDataToDevice();
    writeDataOnNewCreateFile();
}

bool achievementManager::adopt(std::string_view text, std::string_view what) {
    auto j = ej::parse(text, what);
    if (!j || !j->is_object()) return false;
    // Parsing goes into a local value, so data, dataAsJson and isReady stay as they were when the
    // text is refused.
    Player_Data parsed;
    from_json(*j, parsed);
    if (normalise(parsed)) eng::logWarning(std::string(what) + ": missing rows or stages were filled in");
    data = std::move(parsed);
    // Keeps the text as read, without the padding from normalise. If something was filled in, the
    // next saveData sees a difference and writes the full form.
    dataAsJson = std::string(text);
    isReady = true;
    return true;
}

void achievementManager::LoadAndStorDataToDevice() {
    auto seed = eng::files::loadResource(kSeedResource);
    if (seed && adopt(*seed, kSeedResource)) return;
    eng::logError(std::string("achievementManager: the seed '") + kSeedResource +
                  "' is missing or broken; starting from empty achievements");
    data = Player_Data{};
    // Gives the empty record its full set of rows and stages, so code that indexes by position
    // also works without a seed.
    normalise(data);
    dataAsJson = serialise(data);
    isReady = true;
}

void achievementManager::writeDataOnNewCreateFile() {
    if (!eng::files::writeAtomic(path(), dataAsJson)) {
        // The flag stays 0, so the next start copies the seed again.
        eng::logError(std::string("achievementManager: could not create ") + kFileName);
        return;
    }
    written_ = dataAsJson;
    // Set only after the write has succeeded, so the flag does not claim a file that was never
    // created.
    eng::prefs().setInt(GameConstants::isDataLoadedForPlayerAchievements, 1);
}

void achievementManager::LoadAchievementsData() {
    const std::string p = path();
    auto text = eng::files::tryReadText(p);
    if (!text || text->empty()) {
        eng::logWarning(std::string("achievementManager: ") + kFileName + " is missing or empty; starting from the seed");
    } else if (adopt(*text, kFileName)) {
        // written_ takes the text only if serialising the loaded record gives exactly the same
        // bytes. Otherwise it stays empty, meaning unknown, and the next saveData writes the file
        // in the current form.
        written_ = serialise(data) == *text ? *text : std::string();
        return;
    } else {
        // Must happen before the seed is written below, since that goes to the same path and would
        // replace the broken file.
        const std::string aside = eng::files::moveAside(p);
        eng::logError(std::string("achievementManager: ") + kFileName + " does not parse; kept as " + aside +
                      ", starting from the seed");
    }
    LoadAndStorDataToDevice();
    writeDataOnNewCreateFile();
}

// Holds are counted, so scopes may be nested.
achievementManager::SaveHold::SaveHold() : manager_(instance()) {
    if (auto* m = manager_.get()) ++m->holds_;
}

achievementManager::SaveHold::~SaveHold() {
    auto* m = manager_.get();
    // The count drops inside the condition, after the null test. With two nested holds the inner
    // end goes from 2 to 1 and returns; the outer end reaches 0 and saves if something asked for
    // it. The count has to be 0 by then, because saveData only marks the save as pending while
    // holds remain.
    if (!m || --m->holds_ > 0 || !m->savePending_) return;
    m->saveData();
}

void achievementManager::saveData() {
    if (holds_ > 0) {
        savePending_ = true;
        return;
    }
    savePending_ = false;
    // The menu saves at every visit; a record the file already holds costs no write.
    std::string text = serialise(data);
    if (text == written_) return;
    if (!eng::files::writeAtomic(path(), text)) {
        eng::logError(std::string("achievementManager: could not save ") + kFileName + "; progress kept in memory");
        return;
    }
    // Updated only after a successful write, so after a failure the next saveData does not take
    // the text for already written.
    written_ = std::move(text);
}

// The row is checked but the stage is stored as given, so callers must pass an index that exists
// in stage_targets. A row that does not exist is ignored.
void achievementManager::advanceRow(int row, int status, int stage, float bar) {
    if (row < 0 || row >= static_cast<int>(data.achievements.size())) return;
    auto& a = data.achievements[row];
    // Status 2 is final: later calls neither change the row nor save.
    if (a.status > 1) return;
    a.status = status;
    a.stage = stage;
    a.no_collection = 1;
    a.bar_filling = bar;
    saveData();
}

// Leaves stage and no_collection alone, unlike advanceRow. A repeated call stops at the status
// test and causes no save.
void achievementManager::completeRow(int row) {
    if (row < 0 || row >= static_cast<int>(data.achievements.size())) return;
    auto& a = data.achievements[row];
    if (a.status > 1) return;
    a.status = 2;
    a.bar_filling = 1;
    saveData();
}
