/*
 * Stores integer and text preferences in a memory cache backed by an SQLite file. Reads are
 * answered from the cache; each change goes to the cache first and then, if a database is open,
 * through a prepared statement to the file. open() checks the file and loads it whole, moving a
 * corrupt one aside and starting afresh; when that fails, the store works on in memory.
 * openReadOnly() fills the cache without keeping a connection, so later changes stay in memory.
 * begin() and commit() may nest and group writes into one transaction.
 */
#include "platform/prefs.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <unordered_map>
#include <variant>

#include "platform/clock.h"
#include "platform/log.h"

namespace eng {
namespace {

// With is_transparent here and std::equal_to<> in the map, lookups by string_view need no
// temporary string.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

using Value = std::variant<int, std::string>;
using Cache = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

bool corruptCode(int rc) {
    // Extended result codes keep the primary code in the low byte: 267 & 0xff is 11,
    // SQLITE_CORRUPT.
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

bool pathExists(const std::string& p) {
    struct stat st{};
    // lstat does not follow links, so a dangling symbolic link still counts as an existing name.
    return ::lstat(p.c_str(), &st) == 0;
}

// "20270101-000000" in UTC, for the name of a store moved aside.
std::string stamp() {
    SystemWallClock clock;
    int64_t ms = clock.utcMillis();
    int64_t secs = ms / 1000;
    int64_t days = secs / 86400;
    // The seconds left in the day give the time: 3661 becomes 1 hour, 61 % 60 = 1 minute and 1
    // second, printed as 010101.
    int64_t rest = secs % 86400;
    UtcDate d = civilFromDays(days);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", d.year, d.month, d.day,
                  static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    return buf;
}

}  // namespace

// The statements belong to the connection: tryOpen() prepares them and closeDb() frees them, so
// they are null whenever db is.
struct Prefs::Impl {
    std::string path;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    Cache cache;
    bool writeFailing = false;  // one log line per run of failed writes, not one per write
    std::string lastError;
    // Counted even without a database, so that begin() and commit() calls stay balanced.
    int depth = 0;              // open transactions
    bool inSqlTransaction = false;

    ~Impl() { closeDb(); }

    void closeDb() {
        // A group still open at this point is saved rather than rolled back by the close.
        if (db && inSqlTransaction) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        inSqlTransaction = false;
        for (sqlite3_stmt** s : {&upsert, &erase, &eraseAll}) {
            // Statements must go first, because sqlite3_close refuses a connection that still has
            // some. Finalizing null does nothing.
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        if (db) sqlite3_close(db);
        db = nullptr;
    }

    std::string error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    bool exec(const char* sql, int* rcOut) {
        int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        *rcOut = rc;
        return rc == SQLITE_OK;
    }

    // Opens the file and loads every value. rc tells a corrupt file from other failures.
    bool tryOpen(int* rc, std::string* why) {
        *rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // A failed open usually still leaves a handle behind, which fail() closes.
        if (*rc != SQLITE_OK) return fail(why);
        sqlite3_extended_result_codes(db, 1);
        // Another copy of the game may hold the lock for a moment.
        sqlite3_busy_timeout(db, 2000);

        sqlite3_stmt* st = nullptr;
        *rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &st, nullptr);
        if (*rc != SQLITE_OK) return fail(why);
        *rc = sqlite3_step(st);
        if (*rc != SQLITE_ROW) {
            sqlite3_finalize(st);
            return fail(why);
        }
        // The text belongs to the statement and must be copied before it is finalized.
        auto* modeText = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string mode = modeText ? modeText : "";
        sqlite3_finalize(st);
        if (mode != "wal") logWarning("preference store " + path + " runs in " + mode + " mode, not wal");

        // In WAL mode this syncs less often: a power cut may lose the latest commits but does not
        // corrupt the file.
        if (!exec("PRAGMA synchronous=NORMAL", rc)) return fail(why);

        *rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &st, nullptr);
        if (*rc != SQLITE_OK) return fail(why);
        *rc = sqlite3_step(st);
        auto* verdictText = *rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) : nullptr;
        std::string verdict = verdictText ? verdictText : "";
        sqlite3_finalize(st);
        if (*rc != SQLITE_ROW) return fail(why);
        // The check itself ran without an error, so the code is set by hand to make open() treat
        // the file as corrupt. Line breaks in the verdict are flattened to keep the log entry on
        // one line.
        if (verdict != "ok") {
            closeDb();
            *rc = SQLITE_CORRUPT;
            for (char& ch : verdict)
                if (ch == '\n') ch = ' ';
            *why = "integrity check: " + verdict;
            return false;
        }

        // No declared type: integers stay integers and text stays text.
        if (!exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", rc))
            return fail(why);

        *rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr);
        if (*rc != SQLITE_OK) return fail(why);
        // Filled apart from the live cache, so a failure halfway leaves no partial set of values.
        Cache loaded;
        while ((*rc = sqlite3_step(st)) == SQLITE_ROW) {
            auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            if (!k) continue;
            // The byte count is used instead of the terminator, so keys with embedded null bytes
            // survive.
            std::string key(k, static_cast<size_t>(sqlite3_column_bytes(st, 0)));
            switch (sqlite3_column_type(st, 1)) {
                case SQLITE_INTEGER: {
                    sqlite3_int64 v = sqlite3_column_int64(st, 1);
                    // A number too large for int, such as 3000000000, is skipped rather than cut
                    // down, so getInt() returns its default for it.
                    if (v >= INT32_MIN && v <= INT32_MAX) loaded[key] = static_cast<int>(v);
                    break;
                }
                case SQLITE_TEXT: {
                    auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                    loaded[key] = std::string(t, static_cast<size_t>(sqlite3_column_bytes(st, 1)));
                    break;
                }
                default: break;  // nothing this store writes; ignored
            }
        }
        sqlite3_finalize(st);
        // The loop ends on errors as well as on the last row; only SQLITE_DONE means that
        // everything was read.
        if (*rc != SQLITE_DONE) return fail(why);

        const char* upsertSql = "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                                "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
        // Prepared after the table is created, since SQLite resolves table names while preparing.
        if ((*rc = sqlite3_prepare_v3(db, upsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr)) != SQLITE_OK ||
            (*rc = sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &erase,
                                      nullptr)) != SQLITE_OK ||
            (*rc = sqlite3_prepare_v3(db, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &eraseAll, nullptr)) !=
                SQLITE_OK)
            return fail(why);

        cache = std::move(loaded);
        return true;
    }

    // Common exit for failed steps of tryOpen(). The message is copied before closeDb() because it
    // belongs to the connection.
    bool fail(std::string* why) {
        *why = db ? sqlite3_errmsg(db) : "out of memory";
        closeDb();
        return false;
    }

    // Moves the broken file and its journal files out of the way; returns the new name.
    std::string moveAside() {
        std::string base = path + ".corrupt-" + stamp();
        std::string target = base;
        // rename would silently replace an existing file, so a taken name gets "-2", "-3" and so
        // on up to "-999".
        for (int n = 2; pathExists(target) && n < 1000; ++n) target = base + "-" + std::to_string(n);
        // An empty result tells open() that the broken file is still in place.
        if (std::rename(path.c_str(), target.c_str()) != 0) return {};
        // A leftover write-ahead log must not be replayed into the fresh store.
        for (const char* extra : {"-wal", "-shm", "-journal"}) {
            std::string from = path + extra;
            if (pathExists(from) && std::rename(from.c_str(), (target + extra).c_str()) != 0)
                std::remove(from.c_str());
        }
        return target;
    }

    // Runs one prepared write; the statement is reset so no transaction stays open.
    void run(sqlite3_stmt* st, std::string_view what) {
        if (!st) return;
        int rc = sqlite3_step(st);
        // Reset after failures too, so the statement can be used again; clearing the bindings
        // releases the copied text.
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (rc == SQLITE_DONE) {
            if (writeFailing) logInfo("preference store " + path + " saves again");
            writeFailing = false;
            return;
        }
        // Only the first failure of a run is logged, and the next success logs the recovery.
        if (!writeFailing)
            logError("preference store " + path + ": could not save " + std::string(what) + ": " + error());
        writeFailing = true;
    }

    void bindKey(sqlite3_stmt* st, std::string_view key) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's view need not outlive
        // the call.
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    }

    template <class T>
    const T* find(std::string_view key) const {
        auto it = cache.find(key);
        // get_if gives null when the key holds the other type, so getInt() on a stored text
        // returns the default although hasKey() is true.
        return it == cache.end() ? nullptr : std::get_if<T>(&it->second);
    }

    // Replaces the value together with its type: setting a text over an integer leaves just the
    // text.
    void put(std::string_view key, Value v) {
        auto it = cache.find(key);
        if (it == cache.end())
            cache.emplace(std::string(key), std::move(v));
        else
            it->second = std::move(v);
    }
};

Prefs::Prefs() : impl_(std::make_unique<Impl>()) {}
Prefs::~Prefs() = default;

bool Prefs::open(const std::string& path) {
    // Finishes the previous store, including an open transaction, before its path is replaced.
    close();
    impl_->cache.clear();
    impl_->writeFailing = false;
    impl_->path = path;
    // An empty path selects a store in memory and counts as success, though persistent() is then
    // false.
    if (path.empty()) return true;

    int rc = SQLITE_OK;
    std::string why;
    if (impl_->tryOpen(&rc, &why)) return true;
    // Only corruption moves the file. A lock or a missing permission leaves it untouched, so its
    // values can be read another time.
    if (corruptCode(rc)) {
        std::string aside = impl_->moveAside();
        if (aside.empty()) {
            logError("preference store " + path + " is corrupt (" + why + ") and could not be moved aside; " +
                     "keeping preferences in memory");
            impl_->lastError = why + " (and it could not be moved aside)";
            return false;
        }
        logError("preference store " + path + " is corrupt (" + why + "); moved it to " + aside +
                 " and started a fresh one");
        // The old name is free now, so this creates an empty store and callers see their defaults.
        // If it fails, rc and why describe this second attempt.
        if (impl_->tryOpen(&rc, &why)) return true;
    }
    logError("could not open the preference store " + path + " (" + why + "); keeping preferences in memory");
    impl_->cache.clear();
    impl_->lastError = why;
    return false;
}

void Prefs::close() { impl_->closeDb(); }

const std::string& Prefs::lastError() const { return impl_->lastError; }

namespace {
// Every value of the file, read without writing: first as a reader of a live store, then (a
// write-ahead log cannot be shared in a read-only folder) as a file nothing changes.
bool readAll(const std::string& path, Cache& out, std::string* why) {
    // The second pass runs only if the first fails. Each pass opens its own connection and fills
    // its own cache, so nothing from a failed pass reaches the result.
    for (bool immutable : {false, true}) {
        sqlite3* db = nullptr;
        std::string uri = "file:" + path + (immutable ? "?immutable=1" : "?mode=ro");
        int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        sqlite3_stmt* st = nullptr;
        if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr);
        Cache loaded;
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                if (!k) continue;
                std::string key(k, static_cast<size_t>(sqlite3_column_bytes(st, 0)));
                if (sqlite3_column_type(st, 1) == SQLITE_INTEGER) {
                    sqlite3_int64 v = sqlite3_column_int64(st, 1);
                    if (v >= INT32_MIN && v <= INT32_MAX) loaded[key] = static_cast<int>(v);
                } else if (sqlite3_column_type(st, 1) == SQLITE_TEXT) {
                    auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                    loaded[key] = std::string(t, static_cast<size_t>(sqlite3_column_bytes(st, 1)));
                }
            }
            // Folds the normal end of the rows into SQLITE_OK, so one test below covers opening,
            // preparing and reading.
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        *why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_finalize(st);
        sqlite3_close(db);
        if (rc == SQLITE_OK) {
            out = std::move(loaded);
            return true;
        }
    }
    return false;
}
}  // namespace

bool Prefs::openReadOnly(const std::string& path) {
    close();
    impl_->cache.clear();
    impl_->path = path;
    impl_->lastError.clear();
    // A missing file is not an error: the store starts empty. db stays null, which makes the
    // setters stop after updating the cache.
    if (!pathExists(path)) return true;
    std::string why;
    if (readAll(path, impl_->cache, &why)) {
        logInfo("preference store " + path + " opened read-only: changes stay in memory");
        return true;
    }
    impl_->lastError = why;
    logError("could not read the preference store " + path + " (" + why + ")");
    return false;
}

void Prefs::begin() {
    // Only the outermost begin() starts a transaction; inner ones just raise the count.
    if (impl_->depth++ > 0 || !impl_->db) return;
    // IMMEDIATE takes the write lock now, so the commit cannot fail for want of it.
    if (sqlite3_exec(impl_->db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK)
        impl_->inSqlTransaction = true;
    else
        logError("preference store " + impl_->path + ": could not start a transaction: " + impl_->error() +
                 "; saving each value on its own");
}

void Prefs::commit() {
    // After two begin() calls the first commit() lowers the depth from 2 to 1 and returns, and the
    // second reaches 0 and saves. A surplus call at depth 0 is ignored, so the count does not go
    // negative.
    if (impl_->depth == 0 || --impl_->depth > 0 || !impl_->inSqlTransaction) return;
    impl_->inSqlTransaction = false;
    if (sqlite3_exec(impl_->db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return;
    logError("preference store " + impl_->path + ": could not save a group of values: " + impl_->error());
    // Ends the failed transaction so that later writes are not caught in it. The cache keeps the
    // values even though the file does not. The error is logged first because this call would
    // overwrite it.
    sqlite3_exec(impl_->db, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Prefs::persistent() const { return impl_->db != nullptr; }

int Prefs::getInt(std::string_view key, int defaultValue) const {
    const int* v = impl_->find<int>(key);
    return v ? *v : defaultValue;
}

void Prefs::setInt(std::string_view key, int value) {
    // The cache is updated before the write, so a failed save still leaves the new value readable
    // until the store is closed and reopened.
    impl_->put(key, value);
    if (!impl_->db) return;
    impl_->bindKey(impl_->upsert, key);
    sqlite3_bind_int(impl_->upsert, 2, value);
    impl_->run(impl_->upsert, key);
}

std::string Prefs::getString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = impl_->find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void Prefs::setString(std::string_view key, std::string_view value) {
    impl_->put(key, std::string(value));
    if (!impl_->db) return;
    impl_->bindKey(impl_->upsert, key);
    sqlite3_bind_text(impl_->upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    impl_->run(impl_->upsert, key);
}

bool Prefs::hasKey(std::string_view key) const { return impl_->cache.find(key) != impl_->cache.end(); }

void Prefs::deleteKey(std::string_view key) {
    auto it = impl_->cache.find(key);
    if (it != impl_->cache.end()) impl_->cache.erase(it);
    // The delete runs even when the cache lacks the key, because loading skips some rows that the
    // file may still hold.
    if (!impl_->db) return;
    impl_->bindKey(impl_->erase, key);
    impl_->run(impl_->erase, key);
}

void Prefs::deleteAll() {
    impl_->cache.clear();
    if (!impl_->db) return;
    // "everything" stands in for a key in the error message, as this statement has no parameters.
    impl_->run(impl_->eraseAll, "everything");
}

}  // namespace eng
