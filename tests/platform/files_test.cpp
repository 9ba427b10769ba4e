/*
 * Checks the file helpers on real temporary folders: atomic writes, reads, setting broken files
 * aside, choosing the data folder and looking up resources. The fixture points the process-wide
 * data and assets folders at fresh directories before a test and resets them after it. Results are
 * mostly read back with slurp and namesIn, which use the standard library directly, so a fault in
 * the helpers cannot hide itself. Failure cases are provoked with real obstacles, such as a file
 * where a folder is needed or a file size limit.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace {

namespace files = eng::files;
namespace fs = std::filesystem;

// A file that cannot be opened also reads as an empty string here, so a check for emptiness alone
// does not prove that the file exists.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Sorted because directory iteration has no fixed order and the callers compare whole lists.
std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Points the data and assets folders at temporary ones for one test.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        files::setDataDir(data.path());
        files::setAssetsDir(assets.path());
    }
    void TearDown() override {
        files::setDataDir("");
        files::setAssetsDir("");
    }
    sk_test::TempDir data, assets;
};

TEST_F(FilesTest, AtomicWriteReplacesAndLeavesNoTemporaryFile) {
    const std::string path = data / "doc.json";
    ASSERT_TRUE(files::writeAtomic(path, "first"));
    EXPECT_EQ(slurp(path), "first");
    // Goes from short to long to empty, so leftovers of an earlier, longer content would show.
    ASSERT_TRUE(files::writeAtomic(path, std::string(200000, 'x')));
    EXPECT_EQ(slurp(path), std::string(200000, 'x'));
    ASSERT_TRUE(files::writeAtomic(path, ""));
    // An empty file reads as an empty string and not as nullopt, which is kept for files that
    // cannot be read.
    EXPECT_EQ(files::tryReadText(path), std::string());
    EXPECT_EQ(namesIn(data.path()), std::vector<std::string>{"doc.json"});
}

TEST_F(FilesTest, NamesLiveInTheDataFolder) {
    // A leading blank is part of the name.
    ASSERT_TRUE(files::writeAtomic(" SpecialOffers.txt", "[1]"));
    EXPECT_EQ(files::dataPath(" SpecialOffers.txt"), data / " SpecialOffers.txt");
    EXPECT_EQ(slurp(data / " SpecialOffers.txt"), "[1]");
    EXPECT_EQ(files::readText(" SpecialOffers.txt"), "[1]");
    EXPECT_TRUE(files::exists(" SpecialOffers.txt"));
    EXPECT_TRUE(files::remove(" SpecialOffers.txt"));
    EXPECT_FALSE(files::exists(" SpecialOffers.txt"));
    EXPECT_FALSE(files::remove(" SpecialOffers.txt"));
}

TEST_F(FilesTest, MissingFilesReadAsEmptyOrNothing) {
    EXPECT_EQ(files::readText("nope.json"), "");
    EXPECT_EQ(files::tryReadText("nope.json"), std::nullopt);
    EXPECT_EQ(files::tryReadText(data.path()), std::nullopt);  // a folder is no text
    std::ofstream(data / "empty.txt");
    EXPECT_EQ(files::tryReadText("empty.txt"), std::string());
}

TEST_F(FilesTest, FailedWriteReturnsFalseAndKeepsTheOldFile) {
    std::ofstream(data / "plain") << "not a folder";
    // The parent of the target is a regular file, so there is no place to write to.
    EXPECT_FALSE(files::writeAtomic(data / "plain/doc.json", "new"));
    EXPECT_EQ(slurp(data / "plain"), "not a folder");

    // A folder in the way of the rename: nothing in it changes and no temporary file stays.
    fs::create_directory(data / "taken");
    std::ofstream(data / "taken/inside") << "kept";
    EXPECT_FALSE(files::writeAtomic(data / "taken", "new"));
    EXPECT_EQ(slurp(data / "taken/inside"), "kept");
    EXPECT_EQ(namesIn(data.path()), (std::vector<std::string>{"plain", "taken"}));
}

// The disk "fills up" half way through the write (a file size limit binds even root).
TEST_F(FilesTest, WriteThatRunsOutOfSpaceKeepsTheOldFile) {
    const std::string path = data / "doc.json";
    ASSERT_TRUE(files::writeAtomic(path, "old content"));

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The default action of SIGXFSZ ends the process. With the signal ignored, a write past the
    // limit returns an error that writeAtomic can report.
    auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered; the hard limit stays, so the old value can be restored
    // without special rights.
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit of 4096 bytes stops this write of 100000 part of the way. The result is only
    // stored here and checked after the limit and the handler are back, so that other output of
    // the test program is not cut off.
    bool ok = files::writeAtomic(path, std::string(100000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(slurp(path), "old content");
    EXPECT_EQ(namesIn(data.path()), std::vector<std::string>{"doc.json"});
}

TEST_F(FilesTest, MoveAsideKeepsEachBrokenCopy) {
    std::ofstream(data / "doc.json") << "one";
    std::string first = files::moveAside("doc.json");
    std::ofstream(data / "doc.json") << "two";
    // The second copy must get a name of its own, or it would overwrite the first one.
    std::string second = files::moveAside("doc.json");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(first, data / "doc.json.broken-1");
    EXPECT_EQ(slurp(first), "one");
    EXPECT_EQ(slurp(second), "two");
    EXPECT_FALSE(files::exists("doc.json"));
    EXPECT_EQ(files::moveAside("not-there.json"), "");
}

TEST_F(FilesTest, DataFolderIsCreatedAndChecked) {
    const std::string nested = data / "a/b/c";
    // The three missing levels are created in one go, and the trailing slash is dropped from the
    // stored name.
    files::setDataDir(nested + "/");
    EXPECT_EQ(files::dataDir(), nested);
    EXPECT_TRUE(fs::is_directory(nested));
    std::string why;
    EXPECT_TRUE(files::dataDirWritable(&why)) << why;
    EXPECT_EQ(namesIn(nested), std::vector<std::string>{});  // the probe cleans up

    std::ofstream(data / "plain") << "x";
    // A path below a regular file cannot become a folder, so the check fails and its reason has to
    // name the path.
    files::setDataDir(data / "plain/sub");
    EXPECT_FALSE(files::dataDirWritable(&why));
    EXPECT_NE(why.find("plain/sub"), std::string::npos);
}

TEST_F(FilesTest, DataFolderDefaultsToTheEnvironment) {
    // The variable has to be set before the folder is chosen, and it is removed at the end because
    // the environment is shared with the other tests.
    const std::string fromEnv = data / "env-dir";
    ::setenv("SIXKITCHENS_DATA_DIR", fromEnv.c_str(), 1);
    files::setDataDir("");
    EXPECT_EQ(files::dataDir(), fromEnv);
    EXPECT_TRUE(fs::is_directory(fromEnv));
    ::unsetenv("SIXKITCHENS_DATA_DIR");
}

TEST_F(FilesTest, RelativeDataFolderDoesNotDoubleUp) {
    // The relative folder is set while the working directory is the temporary one, and p is
    // checked after the old directory is back. It must still point to the same place, so the path
    // has to be made absolute early. Passing p back in must not put the data folder in front a
    // second time.
    auto cwd = fs::current_path();
    fs::current_path(data.path());
    files::setDataDir("rel");
    std::string p = files::dataPath("x.txt");
    fs::current_path(cwd);
    EXPECT_EQ(p, data / "rel/x.txt");
    ASSERT_TRUE(files::writeAtomic(p, "abs"));
    EXPECT_EQ(files::readText(p), "abs");
    EXPECT_EQ(files::readText("x.txt"), "abs");
}

TEST_F(FilesTest, ResourcesAreFoundWithOrWithoutExtension) {
    std::ofstream(assets / "GameData.json") << "{\"levels\":[]}";
    std::ofstream(assets / "notes.txt") << "hello";
    std::ofstream(assets / "exact") << "plain";
    std::ofstream(assets / "exact.json") << "not this";
    fs::create_directory(assets / "texts");
    std::ofstream(assets / "texts/localizedText_en.json") << "{}";

    struct Case {
        const char* name;
        std::optional<std::string> text;
    };
    // Where both "exact" and "exact.json" exist, the name as given wins. "notes" shows that .json
    // is not the only ending tried, and a folder counts as not found.
    const Case cases[] = {
        {"GameData", "{\"levels\":[]}"},
        {"GameData.json", "{\"levels\":[]}"},
        {"notes", "hello"},
        {"exact", "plain"},
        {"texts/localizedText_en", "{}"},
        {"Missing", std::nullopt},
        {"texts", std::nullopt},  // a folder
    };
    for (const auto& c : cases) {
        EXPECT_EQ(files::loadResource(c.name), c.text) << c.name;
    }
}

TEST_F(FilesTest, ResourceNamesCannotLeaveTheAssetsFolder) {
    // Placed right beside the assets folder, so the names below would find a real file if they
    // were followed; nullopt then means refused, not merely missing.
    std::ofstream(assets.path() + "/../sk-outside.json") << "secret";
    // This file exists inside the assets folder, yet asking for it by absolute path must give
    // nothing.
    const std::string absolute = assets / "GameData.json";
    std::ofstream(absolute) << "{}";
    for (const std::string name : {"../sk-outside", "../sk-outside.json", "sub/../../sk-outside", "..",
                                   absolute.c_str(), "", "./../sk-outside"}) {
        EXPECT_EQ(files::loadResource(name), std::nullopt) << name;
    }
    fs::remove(assets.path() + "/../sk-outside.json");
}

}  // namespace
