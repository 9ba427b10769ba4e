/*
 * Checks colour parsing and the catalogue that turns JSON sprite entries into definitions found by
 * name. Tests hand loadJson a text or loadFolder a directory, then query the catalogue, while a
 * LogCapture made beforehand holds the warnings. Bad input costs only the entry or file it sits
 * in, and the log has to name it. The last two tests read the asset files in the source tree, so
 * editing those files can fail them.
 */
#include "platform/visuals.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/log.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Collects warnings while alive.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        // The sink keeps a pointer to this object, so the destructor has to take it out before
        // lines is gone. The message is a view and is copied into a string to outlast the call.
        setLogSink([this](LogLevel level, std::string_view m) {
            if (level >= LogLevel::Warning) lines.emplace_back(m);
        });
    }
    // Sets an empty sink; whatever sink was there before the capture is not put back.
    ~LogCapture() { setLogSink({}); }
    bool mentions(std::string_view s) const {
        for (auto& l : lines)
            if (l.find(s) != std::string::npos) return true;
        return false;
    }
};

// Scratch folder named after the random seed and the running test. Make it only inside a test
// body, because current_test_info() is null when no test runs.
class TempDir {
public:
    TempDir() {
        path_ = fs::temp_directory_path() / ("sk_visuals_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The same seed and test give the same path, so files left by an interrupted run are
        // cleared first; otherwise loadFolder would read them too.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    void write(const std::string& name, const std::string& text) const { std::ofstream(path_ / name) << text; }
    std::string str() const { return path_.string(); }

private:
    fs::path path_;
};

}  // namespace

// A hash sign is required, then exactly six or eight hex digits in either case. Six leave alpha at
// 1; with eight the last pair is alpha, so 80 gives 128. Five, seven or nine digits are refused,
// not padded or cut.
TEST(VisualColor, ParsesSixAndEightDigitHexAndRejectsTheRest) {
    struct Case {
        const char* text;
        std::optional<Color> expected;
    } cases[] = {
        {"#ff0000", Color{1, 0, 0, 1}},
        {"#00FF00", Color{0, 1, 0, 1}},
        {"#0000ff80", Color::rgb(0, 0, 255, 128)},
        {"#aBcDeF", Color::rgb(0xab, 0xcd, 0xef)},
        {"#00000000", Color{0, 0, 0, 0}},
        {"ff0000", std::nullopt},
        {"#ff000", std::nullopt},
        {"#ff00000", std::nullopt},
        {"#ff0000ff0", std::nullopt},
        {"#gg0000", std::nullopt},
        {"#ff 000", std::nullopt},
        {"red", std::nullopt},
        {"", std::nullopt},
    };
    for (auto& c : cases) EXPECT_EQ(parseColor(c.text), c.expected) << c.text;
}

TEST(VisualCatalogue, ReadsEveryFieldOfAnEntry) {
    VisualCatalogue cat;
    int added = cat.loadJson(R"({"sprites": {
        "patty_burnt": {"emoji": "🥩", "tint": "#c06060", "dark": 0.8, "grey": 0.5, "size": [96, 80]},
        "stove_locked": {"shape": "round", "color": "#8c8c8c80", "border": "#666666", "borderWidth": 4,
                         "radius": 9, "emoji": "🔒", "emojiScale": 0.5},
        "sign": {"label": "OPEN", "labelColor": "#ffffff"}
    }})", "inline");
    // loadJson returns the number of entries it added, here one for each key.
    EXPECT_EQ(added, 3);
    const SpriteDef* p = cat.find("patty_burnt");
    // ASSERT ends the test here on a null pointer, which the lines below would dereference.
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name, "patty_burnt");
    EXPECT_EQ(p->emoji, "🥩");
    EXPECT_EQ(p->tint, Color::rgb(0xc0, 0x60, 0x60));
    EXPECT_FLOAT_EQ(p->dark, 0.8f);
    EXPECT_FLOAT_EQ(p->grey, 0.5f);
    EXPECT_EQ(cat.nativeSize("patty_burnt"), Vec2(96, 80));

    const SpriteDef* s = cat.find("stove_locked");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->shape, "round");
    EXPECT_EQ(s->color, Color::rgb(0x8c, 0x8c, 0x8c, 0x80));
    EXPECT_FLOAT_EQ(s->borderWidth, 4);
    EXPECT_FLOAT_EQ(s->radius, 9);
    EXPECT_FLOAT_EQ(s->emojiScale, 0.5f);
    EXPECT_EQ(cat.nativeSize("stove_locked"), Vec2(64, 64));  // no size given

    const SpriteDef* l = cat.find("sign");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->shape, "round");  // a label alone sits in a rounded box
    EXPECT_EQ(l->labelColor, Color(1, 1, 1, 1));
    // Names come back sorted, not in document order: sign was written last but is listed before
    // stove_locked.
    EXPECT_EQ(cat.names(), (std::vector<std::string>{"patty_burnt", "sign", "stove_locked"}));
}

// Each bad entry breaks one rule: a five-digit colour, an unknown shape, a number in place of an
// object, nothing to draw, a size that is not a pair, a negative size, a dark value too large, a
// number as emoji.
TEST(VisualCatalogue, SkipsBadEntriesAndKeepsTheGoodOnes) {
    LogCapture log;
    VisualCatalogue cat;
    int added = cat.loadJson(R"({"sprites": {
        "good": {"shape": "rect", "color": "#112233"},
        "bad_colour": {"shape": "rect", "color": "#12345"},
        "bad_shape": {"shape": "hexagon"},
        "not_object": 5,
        "empty": {},
        "bad_size": {"emoji": "🍞", "size": [10]},
        "negative_size": {"emoji": "🍞", "size": [-1, 10]},
        "bad_dark": {"emoji": "🍞", "dark": 3},
        "wrong_type": {"emoji": 7}
    }})", "mixed.json");
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(cat.has("good"));
    for (const char* bad : {"bad_colour", "bad_shape", "not_object", "empty", "bad_size", "negative_size", "bad_dark",
                            "wrong_type"}) {
        // Skipping is not enough: the warning must hold the entry's name, or nobody could find it
        // among the others.
        EXPECT_FALSE(cat.has(bad)) << bad;
        EXPECT_TRUE(log.mentions(bad)) << bad;
    }
}

TEST(VisualCatalogue, BrokenDocumentsAddNothingAndDoNotThrow) {
    LogCapture log;
    VisualCatalogue cat;
    // In order: broken syntax, no text, an array at the top, sprites as an array, no sprites key,
    // and bytes that are not UTF-8.
    for (const char* doc : {"{not json", "", "[1, 2]", R"({"sprites": []})", R"({"other": {}})", "\xff\xfe"}) {
        // The comparison sits inside the no-throw check, so an exception is reported with its
        // document and the loop goes on.
        EXPECT_NO_THROW(EXPECT_EQ(cat.loadJson(doc, "broken.json"), 0)) << doc;
    }
    EXPECT_EQ(cat.size(), 0u);
    EXPECT_TRUE(log.mentions("broken.json"));
}

TEST(VisualCatalogue, LoadsEveryVisualsFileInTheFolderAndSkipsABrokenOne) {
    LogCapture log;
    TempDir dir;
    dir.write("visuals.json", R"({"sprites": {"panel": {"shape": "round", "color": "#ffeecc"}}})");
    dir.write("visuals_broken.json", R"({"sprites": {"lost": )");
    // Defines panel a second time. A dot sorts before an underscore, so visuals.json loads ahead
    // of this file and the shape ends as rect.
    dir.write("visuals_food.json", R"({"sprites": {"bun": {"emoji": "🍞"}, "panel": {"shape": "rect"}}})");
    // This file and the text file below hold valid sprites, so only their names can keep them out:
    // one lacks the visuals prefix, the other the .json ending.
    dir.write("other.json", R"({"sprites": {"not_mine": {"emoji": "🍞"}}})");
    dir.write("visuals_notes.txt", R"({"sprites": {"not_json_name": {"emoji": "🍞"}}})");
    VisualCatalogue cat;
    cat.loadFolder(dir.str());
    EXPECT_TRUE(cat.has("bun"));
    EXPECT_TRUE(cat.has("panel"));
    EXPECT_FALSE(cat.has("lost"));
    EXPECT_FALSE(cat.has("not_mine"));
    EXPECT_FALSE(cat.has("not_json_name"));
    EXPECT_TRUE(log.mentions("visuals_broken.json"));
    // Files load in name order, so the later one's redefinition wins every time.
    EXPECT_EQ(cat.find("panel")->shape, "rect");
}

TEST(VisualCatalogue, AMissingFolderIsLoggedNotFatal) {
    LogCapture log;
    VisualCatalogue cat;
    EXPECT_NO_THROW(cat.loadFolder("/nonexistent/sk_assets"));
    EXPECT_EQ(cat.size(), 0u);
    EXPECT_FALSE(log.lines.empty());
}

TEST(VisualCatalogue, ShippedUiSpritesAreAllPresentAndClean) {
    LogCapture log;
    VisualCatalogue cat;
    // SK_SOURCE_DIR makes the path independent of the working directory. If the file cannot be
    // opened the text is empty, nothing is added and the name checks below fail.
    std::ifstream in(std::string(SK_SOURCE_DIR) + "/assets/visuals.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    cat.loadJson(text, "visuals.json");
    EXPECT_TRUE(log.lines.empty()) << (log.lines.empty() ? "" : log.lines.front());
    // Each name needs an entry in visuals.json itself; one in another visuals file does not count,
    // because only this file is loaded here.
    const char* required[] = {
        "white", "panel", "panel_dark", "button", "button_green", "button_red", "button_grey", "dim", "coin", "gem",
        "key", "energy", "star", "star_empty", "heart", "lock", "clock", "pause", "play", "home", "replay", "check",
        "cross", "trash_bin", "thumbs_up", "particle_star", "bubble", "bar_back", "bar_fill", "bar_fill_gold",
        "circle_back", "radial_fill", "sound_on", "sound_off", "music", "back_arrow", "customer_0", "customer_1",
        "customer_2", "customer_3", "customer_4", "customer_5", "customer_angry", "customer_happy", "counter", "floor",
        "seat", "stove", "stove_locked", "plate", "tray"};
    for (const char* name : required) EXPECT_TRUE(cat.has(name)) << name;
}

// A name defined in two files draws by whichever file sorts last, so editing the other copy
// changes nothing on screen: every shipped name is defined once, every entry is clean.
TEST(VisualCatalogue, TheShippedFilesLoadWithoutAWarning) {
    LogCapture log;
    VisualCatalogue cat;
    cat.loadFolder(std::string(SK_SOURCE_DIR) + "/assets");
    // Without this check a folder that yields no sprites and no warning would pass.
    EXPECT_GT(cat.size(), 0u);
    // One failure for each warning, so a single run lists all of them.
    for (auto& line : log.lines) ADD_FAILURE() << line;
}
