/*
 * Tests a key-value store of integers and strings that is kept in a database file, with memory as
 * the fallback when the file cannot be used. The usual pattern is to write through one store
 * object, let it close at the end of a scope, and read the same path through a new object, so that
 * the checks see what reached the disk. Damage is simulated by overwriting bytes of the file, and
 * sudden death by killing a forked child in the middle of its writes while the parent inspects
 * what is left.
 */
#include "platform/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "temp_dir.h"

namespace {

using eng::Prefs;

// Captures log lines while alive.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        // The sink holds a pointer to this object, so the destructor has to remove it before the
        // lines go away.
        eng::setLogSink([this](eng::LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    ~LogCapture() { eng::setLogSink({}); }
    bool contains(std::string_view part) const {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

std::vector<std::string> filesStartingWith(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // prefix test.
        if (name.rfind(prefix, 0) == 0) out.push_back(e.path().string());
    }
    return out;
}

TEST(Prefs, ValuesSurviveReopen) {
    sk_test::TempDir dir;
    const std::string path = dir / "prefs.db";
    {
        Prefs p;
        ASSERT_TRUE(p.open(path));
        EXPECT_TRUE(p.persistent());
        p.setInt("coins", 1250);
        p.setInt("negative", -7);
        p.setString("name", "Chef");
        p.setString("empty", "");
        p.setString("utf8", "ครัว 厨房 🍔");
        // Quotes and SQL text in a key must be treated as plain data; otherwise the lookup after
        // reopening would fail.
        p.setString("it's \"quoted\"; DROP TABLE prefs;--", "safe");
        p.setInt("coins", 1300);  // overwrite
        p.setString("gone", "x");
        p.deleteKey("gone");
    }
    Prefs p;
    ASSERT_TRUE(p.open(path));
    EXPECT_EQ(p.getInt("coins"), 1300);
    EXPECT_EQ(p.getInt("negative"), -7);
    EXPECT_EQ(p.getString("name"), "Chef");
    EXPECT_TRUE(p.hasKey("empty"));
    EXPECT_EQ(p.getString("empty", "default"), "");
    EXPECT_EQ(p.getString("utf8"), "ครัว 厨房 🍔");
    EXPECT_EQ(p.getString("it's \"quoted\"; DROP TABLE prefs;--"), "safe");
    EXPECT_FALSE(p.hasKey("gone"));
}

TEST(Prefs, DefaultsHasKeyAndDeletes) {
    sk_test::TempDir dir;
    const std::string path = dir / "prefs.db";
    Prefs p;
    ASSERT_TRUE(p.open(path));
    EXPECT_FALSE(p.hasKey("missing"));
    EXPECT_EQ(p.getInt("missing", 42), 42);
    EXPECT_EQ(p.getString("missing", "fallback"), "fallback");

    p.setInt("a", 1);
    p.setInt("b", 2);
    EXPECT_TRUE(p.hasKey("a"));
    p.deleteKey("a");
    EXPECT_FALSE(p.hasKey("a"));
    EXPECT_EQ(p.getInt("a", -1), -1);
    p.deleteKey("never-there");  // harmless

    p.deleteAll();
    EXPECT_FALSE(p.hasKey("b"));
    p.setInt("after", 3);  // the store still takes writes

    // The first store is still open here, so its writes and deletes must be visible in the file
    // without a close.
    Prefs reopened;
    ASSERT_TRUE(reopened.open(path));
    EXPECT_FALSE(reopened.hasKey("a"));
    EXPECT_FALSE(reopened.hasKey("b"));
    EXPECT_EQ(reopened.getInt("after"), 3);
}

TEST(Prefs, ReadOfTheOtherTypeGivesTheDefault) {
    sk_test::TempDir dir;
    const std::string path = dir / "prefs.db";
    // The first pass writes and reads in one session. The second only reads the same file, which
    // shows that the type of a value is saved along with it.
    for (bool reopen : {false, true}) {
        SCOPED_TRACE(reopen ? "after reopen" : "same session");
        Prefs p;
        ASSERT_TRUE(p.open(path));
        if (!reopen) {
            p.setInt("number", 5);
            p.setString("text", "17");
            p.setString("switch", "abc");
            p.setInt("switch", 9);  // a set of the other type replaces the value
        }
        EXPECT_EQ(p.getString("number", "def"), "def");
        // The text "17" looks like a number but was stored as a string, so it is not converted and
        // the default comes back.
        EXPECT_EQ(p.getInt("text", -3), -3);
        EXPECT_EQ(p.getInt("switch"), 9);
        EXPECT_EQ(p.getString("switch", "def"), "def");
        EXPECT_TRUE(p.hasKey("number"));
    }
}

TEST(Prefs, EmptyPathKeepsValuesInMemoryOnly) {
    Prefs p;
    EXPECT_TRUE(p.open(""));
    EXPECT_FALSE(p.persistent());
    p.setInt("k", 4);
    p.setString("s", "v");
    EXPECT_EQ(p.getInt("k"), 4);
    EXPECT_EQ(p.getString("s"), "v");
    p.deleteAll();
    EXPECT_FALSE(p.hasKey("k"));
}

TEST(Prefs, UnopenablePathFallsBackToMemory) {
    sk_test::TempDir dir;
    std::ofstream(dir / "plain") << "a regular file";
    Prefs p;
    // A regular file stands where a directory is needed, so nothing can be created below it. The
    // open reports failure, yet the object goes on working in memory.
    EXPECT_FALSE(p.open(dir / "plain/prefs.db"));
    EXPECT_FALSE(p.persistent());
    p.setInt("k", 1);
    EXPECT_EQ(p.getInt("k"), 1);
}

void overwrite(const std::string& path, long offset, const std::string& bytes) {
    // Opening for both input and output keeps the existing contents, so only the bytes from offset
    // onwards are replaced. The file must already exist.
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(offset);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// How the file comes about before it is opened: plain junk that was never a store, a cleanly
// closed store with bytes overwritten, or a store with its write-ahead log left behind and bytes
// overwritten.
enum class Start { Garbage, ClosedStore, CrashedStore };

struct CorruptCase {
    const char* name;
    Start start;
    long offset;
    size_t length;
};

// Leaves `path` as a store whose writer died: the main file plus its write-ahead log.
// The log holds only table pages (the header page was settled by an earlier clean close), so
// the damaged header cannot be rescued from it.
void makeCrashedStore(const std::string& path, const std::string& scratch) {
    {
        Prefs p;
        ASSERT_TRUE(p.open(scratch));
        for (int i = 0; i < 300; ++i) p.setString("key" + std::to_string(i), std::string(40, 'v'));
    }
    Prefs p;
    ASSERT_TRUE(p.open(scratch));
    for (int i = 0; i < 300; ++i) p.setString("key" + std::to_string(i), std::string(40, 'w'));
    // The copy is taken while the store is still open, because a clean close would settle the log
    // into the main file and leave no log to copy.
    for (const char* extra : {"", "-wal"}) std::filesystem::copy_file(scratch + extra, path + extra);
}

TEST(Prefs, CorruptFileIsMovedAsideAndAFreshStoreWorks) {
    const CorruptCase cases[] = {
        {"garbage bytes", Start::Garbage, 0, 8192},
        {"damaged header", Start::ClosedStore, 0, 100},
        {"damaged table pages", Start::ClosedStore, 4096, 3 * 4096},
        {"damaged header with a log left by a crash", Start::CrashedStore, 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sk_test::TempDir dir;
        const std::string path = dir / "prefs.db";
        std::string garbage(c.length, '\0');
        // A fixed pattern, beginning 7, 138, 18, makes every run damage the file in the same way
        // and lets the kept copy be compared byte for byte.
        for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 131 + 7) % 251);
        if (c.start == Start::ClosedStore) {
            Prefs p;
            ASSERT_TRUE(p.open(path));
            // The values alone take 2000 * 40 = 80,000 bytes, so the table case, which overwrites
            // bytes 4096 to 16383, hits stored data and leaves the start of the file intact.
            for (int i = 0; i < 2000; ++i) p.setString("key" + std::to_string(i), std::string(40, 'v'));
            // Close first, so that no later write by this store can cover the damage.
            p.close();
            overwrite(path, c.offset, garbage);
        } else if (c.start == Start::CrashedStore) {
            makeCrashedStore(path, dir / "scratch.db");
            ASSERT_TRUE(std::filesystem::exists(path + "-wal"));
            overwrite(path, c.offset, garbage);
        } else {
            std::ofstream(path, std::ios::binary) << garbage;
        }

        // Starts after the setup, so the captured lines come only from opening the damaged store
        // and what follows.
        LogCapture log;
        {
            Prefs p;
            EXPECT_TRUE(p.open(path));
            EXPECT_TRUE(p.persistent());
            EXPECT_FALSE(p.hasKey("key5"));
            p.setInt("fresh", 11);
        }
        EXPECT_TRUE(log.contains("corrupt"));
        auto aside = filesStartingWith(dir.path(), "prefs.db.corrupt-");
        ASSERT_FALSE(aside.empty());
        // The broken file is kept as it was, for whoever wants to look at it.
        std::ifstream in(aside.front(), std::ios::binary);
        std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept.substr(static_cast<size_t>(c.offset), c.length), garbage);

        Prefs again;
        EXPECT_TRUE(again.open(path));
        EXPECT_EQ(again.getInt("fresh"), 11);
        EXPECT_FALSE(again.hasKey("key5"));
        EXPECT_TRUE(log.contains("corrupt"));
        // Opening the replacement must not set another file aside, so the number of such files has
        // to stay the same.
        EXPECT_EQ(filesStartingWith(dir.path(), "prefs.db.corrupt-").size(), aside.size()) << "fresh store went bad";
    }
}

// Child: writes key burst<i> = i*7 and then "last" = i, reporting i once both calls returned.
[[noreturn]] void writeBurst(const std::string& path, int reportFd) {
    Prefs p;
    // Leaves without running destructors or the test framework's exit code, which belong to the
    // parent. The parent tells this from a kill, since an exit code is not a signal.
    if (!p.open(path)) ::_exit(3);
    for (int i = 0; i < 1000000; ++i) {
        p.setInt("burst" + std::to_string(i), i * 7);
        p.setInt("last", i);
        // Sent only after both sets have returned, so a number in the pipe promises that its two
        // values were committed.
        if (::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(4);
    }
    ::_exit(0);
}

TEST(Prefs, KilledWriterKeepsEverythingItReportedCommitted) {
    sk_test::TempDir dir;
    const std::string path = dir / "prefs.db";
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        // Does not return, which keeps the child out of the parent's half of the test.
        writeBurst(path, fds[1]);
    }
    ::close(fds[1]);

    // The parent has closed its own write end by now. Once the child is dead no writer remains, so
    // the draining loop below gets an end of file instead of waiting forever.
    int last = -1, value = 0;
    while (last < 400 && ::read(fds[0], &value, sizeof value) == sizeof value) last = value;
    ::kill(child, SIGKILL);
    // Reports already in the pipe were committed too.
    while (::read(fds[0], &value, sizeof value) == sizeof value) last = value;
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed";
    ASSERT_GE(last, 400);

    Prefs p;
    ASSERT_TRUE(p.open(path));
    // The child may have committed a further round before it could report it, so the stored number
    // can be ahead of the last report but not behind it.
    EXPECT_GE(p.getInt("last", -1), last);
    for (int i = 0; i <= last; ++i) {
        ASSERT_EQ(p.getInt("burst" + std::to_string(i), -1), i * 7) << "key burst" << i;
    }
}

}  // namespace

namespace {

// Child: one committed value, then a transaction (nested once) that is killed before or after
// its end.
[[noreturn]] void transactionThenDie(const std::string& path, bool commitFirst) {
    Prefs p;
    if (!p.open(path)) ::_exit(3);
    // Written before the transaction opens, so it must survive in both runs.
    p.setInt("before", 1);
    {
        Prefs::Transaction outer(p);
        p.setInt("coins", 500);
        {
            Prefs::Transaction inner(p);
            p.setString("progress", "level 8");
        }
        // Reads inside the transaction must already see its own writes. A mismatch exits normally,
        // which the parent notices because no signal ended the child.
        if (p.getInt("coins") != 500 || p.getString("progress") != "level 8") ::_exit(4);
        // SIGKILL runs no destructors, so the outer transaction never ends and both writes must
        // vanish. In the other run the scope closes first, which commits them, and the kill comes
        // after.
        if (!commitFirst) ::raise(SIGKILL);
    }
    ::raise(SIGKILL);
    ::_exit(5);
}

TEST(Prefs, ATransactionLandsWholeOrNotAtAll) {
    for (bool commitFirst : {false, true}) {
        sk_test::TempDir dir;
        const std::string path = dir / "prefs.db";
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) transactionThenDie(path, commitFirst);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child status " << status;
        Prefs p;
        ASSERT_TRUE(p.open(path));
        EXPECT_EQ(p.getInt("before"), 1);
        EXPECT_EQ(p.hasKey("coins"), commitFirst);
        EXPECT_EQ(p.hasKey("progress"), commitFirst) << "the inner end must not commit the outer writes";
    }
}

}  // namespace

namespace {

TEST(Prefs, ReadOnlyOpenShowsTheSavedValuesAndWritesNothing) {
    sk_test::TempDir dir;
    const std::string path = dir / "prefs.db";
    {
        Prefs p;
        ASSERT_TRUE(p.open(path));
        p.setInt("TotalCoins", 1250);
        p.setString("name", "Chef");
    }
    {
        Prefs ro;
        ASSERT_TRUE(ro.openReadOnly(path));
        EXPECT_FALSE(ro.persistent());
        EXPECT_EQ(ro.getInt("TotalCoins"), 1250);
        EXPECT_EQ(ro.getString("name"), "Chef");
        // Changes only the copy in memory: this object reads back 1, while the file still holds
        // 1250 when it is opened again.
        ro.setInt("TotalCoins", 1);
        EXPECT_EQ(ro.getInt("TotalCoins"), 1);
    }
    Prefs again;
    ASSERT_TRUE(again.open(path));
    EXPECT_EQ(again.getInt("TotalCoins"), 1250);

    Prefs none;
    // A missing file counts as an empty store when opened read-only: the call succeeds and must
    // not create the file.
    EXPECT_TRUE(none.openReadOnly(dir / "missing.db"));
    EXPECT_FALSE(none.hasKey("TotalCoins"));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.db"));
}

TEST(Prefs, AStoreThatCannotBeOpenedSaysWhy) {
    sk_test::TempDir dir;
    const std::string path = dir / "prefs.db";
    // A directory sits where the store file belongs, so both kinds of open fail. It must also stay
    // in place and not be moved aside like a corrupt file.
    std::filesystem::create_directory(path);
    LogCapture log;
    Prefs p;
    EXPECT_FALSE(p.open(path));
    EXPECT_FALSE(p.lastError().empty());
    EXPECT_FALSE(p.openReadOnly(path));
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

}  // namespace
