/*
 * Turns the JSON text of the level table into a kept document and fills a LevelJobFields for one
 * level and job on request. A preload may parse the text on another thread first; load takes that
 * result if the text is the same, otherwise parses it itself, and keeps both the text and the
 * parsed document. The counting and reading methods then work on element 0 of that document and
 * report nothing to read until a load has succeeded. Faults inside a job are logged and replaced
 * by 0 or skipped, so one bad member does not stop the rest from being read.
 */
#include <climits>
#include <exception>
#include <future>
#include <mutex>
#include <optional>
#include <string>

#include "core/level_job.h"
#include "core/products_game.h"
#include "platform/log.h"

namespace {

using eng::Json;

// The two counts bound zero-based members: gpNumber may be 0 to 5 and sideTarget 0 to 3.
constexpr int kRestaurantCount = 6;
constexpr int kSideRuleCount = 4;

// Collects the parser's message for a text that does not parse, without throwing.
class SyntaxErrorCatcher : public nlohmann::json_sax<Json> {
public:
    // Stays empty unless parse_error runs, which is how describeSyntaxError tells that no message
    // was caught.
    std::string message;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        message = ex.what();
        // Returning false ends the parse, so the message kept is that of the first fault in the
        // text.
        return false;
    }
};

// Walks the text a second time, building no document, just to obtain the message. load calls it on
// the failure path alone, so a good table does not pay for it.
std::string describeSyntaxError(std::string_view text) {
    SyntaxErrorCatcher catcher;
    Json::sax_parse(text.begin(), text.end(), &catcher, nlohmann::detail::input_format_t::json,
                    true, false);
    // The fallback covers a text that the load's parser refused but this pass reads without an
    // error.
    return catcher.message.empty() ? std::string("not valid JSON") : catcher.message;
}

// The job object inside a job entry (an array whose element 0 is the object).
const Json* jobObject(const Json& entry) {
    // The emptiness test must come before entry[0], since indexing an empty array has no element
    // to give.
    if (!entry.is_array() || entry.empty() || !entry[0].is_object()) return nullptr;
    return &entry[0];
}

// Reads one job's members, logging every fault under the job's name.
class JobReader {
public:
    // Keeps a reference to the job, not a copy, so the reader must not outlive the table it reads
    // from.
    JobReader(const Json& job, int level, int jobNumber) : job_(job) {
        where_ = "GameData: level " + std::to_string(level) + " job " + std::to_string(jobNumber);
    }
    // Starts true and turns false at the first fault for good; initializeData returns it as its
    // own result.
    bool clean() const { return clean_; }

    void fault(const std::string& what) {
        eng::logWarning(where_ + ": " + what);
        clean_ = false;
    }

    // An integer member; missing, not an integer or outside [lo, hi] reads as 0.
    int integer(std::string_view key, int lo = 0, int hi = INT_MAX) {
        // A fault reads as 0, which is also a legal value for these members, so clean() is the one
        // way to tell a real 0 from a replaced one.
        const Json* m = eng::json::getMember(job_, key);
        if (!m) {
            fault("\"" + std::string(key) + "\" is missing");
            return 0;
        }
        if (!m->is_number_integer()) {
            fault("\"" + std::string(key) + "\" is not an integer");
            return 0;
        }
        // An unsigned value may not fit int64_t, so anything above INT_MAX is replaced by INT_MAX
        // + 1. That fails every hi an int can hold; the log then shows 2147483648 whatever the
        // number was.
        const bool huge =
            m->is_number_unsigned() && m->get<uint64_t>() > static_cast<uint64_t>(INT_MAX);
        const int64_t v = huge ? int64_t{INT_MAX} + 1 : m->get<int64_t>();
        if (v < lo || v > hi) {
            fault("\"" + std::string(key) + "\" is out of range: " + std::to_string(v));
            return 0;
        }
        return static_cast<int>(v);
    }

    // An array member; nullptr (and a fault) when missing or not an array.
    const Json* array(std::string_view key) {
        const Json* m = eng::json::getMember(job_, key);
        if (!m) {
            fault("\"" + std::string(key) + "\" is missing");
            return nullptr;
        }
        if (!m->is_array()) {
            fault("\"" + std::string(key) + "\" is not an array");
            return nullptr;
        }
        return m;
    }

private:
    const Json& job_;
    std::string where_;
    bool clean_ = true;
};

// Whether the job entry carries the key; quiet, since the selected job reports its own faults.
bool carriesKey(const Json& entry) {
    const Json* obj = jobObject(entry);
    if (!obj) return false;
    const Json* key = eng::json::getMember(*obj, kJobKey);
    // Just the integer 1 counts as carrying the key; 0, a missing member or another type does not.
    return key && key->is_number_integer() && key->get<int64_t>() == 1;
}

// A table being parsed ahead of its first load.
struct Preloaded {
    std::string text;
    std::optional<Json> parsed;
};
// Guards gPreload alone. The members of LevelTable are written by load without a lock.
std::mutex gPreloadLock;
std::future<Preloaded> gPreload;

// The preloaded parse when it was of this very text; the preload is used up either way.
std::optional<Json> takePreloaded(std::string_view json) {
    std::lock_guard<std::mutex> lock(gPreloadLock);
    if (!gPreload.valid()) return std::nullopt;
    // Waits for the parse if it is still running, with the lock held, so a preload called
    // meanwhile waits too. get() also leaves the future invalid, which lets a later preload start.
    Preloaded p = gPreload.get();
    // The whole text is compared, so a table preloaded from other content is dropped and never
    // stands in for the one asked for.
    if (p.text != json) return std::nullopt;
    return std::move(p.parsed);
}

}  // namespace

void LevelTable::preload(std::string json) {
    std::lock_guard<std::mutex> lock(gPreloadLock);
    if (gPreload.valid()) return;  // the one already started is still to be taken
    // The task owns its text, so the caller's string need not live on. The lambda is mutable
    // because the text is moved out of it at the end.
    gPreload = std::async(std::launch::async, [text = std::move(json)]() mutable {
        // Quiet: a text that does not parse is parsed again by the load, which says why.
        Preloaded p;
        try {
            Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
            if (!j.is_discarded()) p.parsed = std::move(j);
        } catch (const std::exception&) {
        }
        // Moved after the parse has read it, and also set when the parse failed, so that
        // takePreloaded can still compare it.
        p.text = std::move(text);
        return p;
    });
}

bool LevelTable::load(std::string_view json, std::string* error) {
    // Every failure also drops a table loaded earlier: after a failed load the counts are 0 and
    // initializeData returns false.
    auto fail = [&](std::string why) {
        readerJsonData_.clear();
        orderData_ = Json();
        loaded_ = false;
        if (error) *error = "GameData: " + why;
        return false;
    };
    // Tested before the preload is taken, so a blank text leaves a waiting preload in place.
    if (json.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return fail("the level table is empty");
    // An empty result means no preload, another text or a text that did not parse; all three lead
    // to the ordinary parse below.
    auto parsed = takePreloaded(json);
    if (!parsed) parsed = eng::json::parse(json, "GameData");
    if (!parsed) return fail("the level table is not valid JSON (" + describeSyntaxError(json) + ")");
    // levelsArray relies on this check when it takes element 0 without looking.
    if (!parsed->is_array() || parsed->empty() || !(*parsed)[0].is_array())
        return fail("the level table must be an array whose first element is the array of levels");
    readerJsonData_.assign(json);
    orderData_ = std::move(*parsed);
    loaded_ = true;
    if (error) error->clear();
    return true;
}

const Json* LevelTable::levelsArray() const {
    if (!loaded_) return nullptr;
    return &orderData_[0];
}

int LevelTable::levelCount() const {
    const Json* levels = levelsArray();
    // Element 0 of the levels is not counted: an array of 5 elements gives 4 levels, numbered 1 to
    // 4.
    return levels && !levels->empty() ? static_cast<int>(levels->size()) - 1 : 0;
}

int LevelTable::jobCount(int level) const {
    const Json* levels = levelsArray();
    if (!levels || level < 0 || static_cast<size_t>(level) >= levels->size()) return 0;
    const Json& lv = (*levels)[static_cast<size_t>(level)];
    return lv.is_array() ? static_cast<int>(lv.size()) : 0;
}

bool LevelTable::initializeData(int level, int job, LevelJobFields& out) const {
    out = LevelJobFields{};
    out.levelNumber = level;
    // Jobs are numbered from 1 for callers and from 0 here, so job 3 has subLevelNumber 2.
    out.subLevelNumber = job - 1;
    const std::string where = "GameData: level " + std::to_string(level) + " job " + std::to_string(job);

    const Json* levels = levelsArray();
    if (!levels) {
        eng::logWarning(where + ": no level table is loaded");
        return false;
    }
    if (level < 0 || static_cast<size_t>(level) >= levels->size() ||
        !(*levels)[static_cast<size_t>(level)].is_array()) {
        eng::logWarning(where + ": the table has no such level");
        return false;
    }
    const Json& jobs = (*levels)[static_cast<size_t>(level)];

    // The key belongs to the level: the last job that carries it, whichever job is selected.
    for (size_t j = 0; j < jobs.size(); ++j)
        if (carriesKey(jobs[j])) out.keyNumber = static_cast<int>(j);

    // Comes after the key search, so keyNumber is filled in even when the job number is out of
    // range. Job 0 is refused here, before job - 1 is used as an index.
    if (job < 1 || static_cast<size_t>(job) > jobs.size()) {
        eng::logWarning(where + ": the level has " + std::to_string(jobs.size()) + " jobs");
        return false;
    }
    const Json* obj = jobObject(jobs[static_cast<size_t>(job - 1)]);
    if (!obj) {
        eng::logWarning(where + ": the job is not an array holding a job object");
        return false;
    }

    // From here on a fault does not end the reading: out holds whatever could be read, and the
    // result is false if anything was faulty.
    JobReader r(*obj, level, job);
    out.targetTime = r.integer(kJobTime);
    out.targetDishes = r.integer(kJobDishes);
    out.targetThumbsUp = r.integer(kJobThumbsUp);
    out.targetCoins = r.integer(kJobCoins);
    out.targetKeys = r.integer(kJobKey, 0, 1);
    out.targetCustomerTime = r.integer(kJobCustomerTime);
    out.sideTarget = r.integer(kJobSideTarget, 0, kSideRuleCount - 1);
    out.gpNumber = r.integer(kJobGpNumber, 0, kRestaurantCount - 1);

    if (const Json* items = r.array(kJobUnlockItems)) {
        out.unlockItemNumbers.reserve(items->size());
        for (size_t i = 0; i < items->size(); ++i) {
            const Json& v = (*items)[i];
            // Unlike the integer members, a bad item is left out and not stored as 0, because 0
            // would pass for an item number.
            if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > INT_MAX) {
                r.fault("unlock item " + std::to_string(i) + " is not an item number; skipped");
                continue;
            }
            out.unlockItemNumbers.push_back(static_cast<int>(v.get<int64_t>()));
        }
    }

    if (const Json* customers = r.array(kJobCustomers)) {
        out.levelDataList.reserve(customers->size());
        for (size_t c = 0; c < customers->size(); ++c) {
            const Json& customer = (*customers)[c];
            const std::string who = "customer " + std::to_string(c + 1);
            if (!customer.is_object()) {
                r.fault(who + " is not an object; skipped");
                continue;
            }
            std::vector<std::string> orders;
            // The number of members decides which keys are looked up: a customer with 3 members
            // must have the prefix followed by 1, 2 and 3. With 1, 2 and 4 instead, number 3 is a
            // fault and number 4 is not read.
            const size_t k = customer.size();
            for (size_t i = 1; i <= k; ++i) {
                const std::string key = std::string(kJobOrderPrefix) + std::to_string(i);
                const Json* order = eng::json::getMember(customer, key);
                if (!order || !order->is_string()) {
                    r.fault(who + ": \"" + key + "\" is missing or not a string");
                    continue;
                }
                const auto& id = order->get_ref<const std::string&>();
                // An id no plate or item carries could never be served.
                if (!ProductCatalogue::isProductId(id)) {
                    r.fault(who + ": \"" + id + "\" is not a product; skipped");
                    continue;
                }
                orders.push_back(id);
            }
            // A customer without a bubble would wait for ever.
            if (orders.empty()) {
                r.fault(who + " orders nothing; skipped");
                continue;
            }
            out.levelDataList.push_back(std::move(orders));
        }
    }
    // Counts the customers kept, not those listed: 5 entries with one skipped give 4, which
    // matches levelDataList.
    out.totalCustomerOfLevel = static_cast<int>(out.levelDataList.size());
    return r.clean();
}
