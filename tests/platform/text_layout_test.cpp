#include "platform/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng::text;

namespace {

// Made-up fonts: 0 Latin and Cyrillic, 1 Thai, 2 CJK and Hangul, 3 emoji. Latin also has a
// black-and-white heart, as real text fonts do, so emoji presentation has to win over it.
enum { kLatin, kThai, kCjk, kEmoji, kFonts };

bool fakeCovers(int font, char32_t cp) {
    switch (font) {
        case kLatin: return cp < 0x0530 || cp == 0x2764;
        case kThai: return cp == ' ' || (cp >= 0x0E00 && cp <= 0x0E7F);
        case kCjk: return cp == ' ' || (cp >= 0x3000 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF);
        case kEmoji: return cp == ' ' || cp >= 0x1F000 || cp == 0x2764 || cp == 0x200D || cp == 0xFE0F;
    }
    return false;
}

// Every cluster is 10 units wide, in any font.
float fakeMeasure(int, std::string_view s) { return 10.f * float(clusters(s).size()); }

struct Piece {
    int font;
    std::string text;
    bool operator==(const Piece&) const = default;
};

std::vector<Piece> pieces(std::string_view text, const std::vector<FontRun>& runs) {
    std::vector<Piece> out;
    for (auto& r : runs) out.push_back({r.font, std::string(text.substr(r.begin, r.end - r.begin))});
    return out;
}

std::ostream& operator<<(std::ostream& os, const Piece& p) { return os << "{" << p.font << ", \"" << p.text << "\"}"; }

}  // namespace

TEST(Utf8, DecodesEachLengthAndReplacesBrokenBytesOneAtATime) {
    struct Case {
        std::string bytes;
        std::vector<char32_t> expected;
    } cases[] = {
        {"Az", {U'A', U'z'}},
        {"\xC3\xBC", {0xFC}},                       // ü
        {"\xE0\xB8\x81", {0x0E01}},                 // Thai ko kai
        {"\xF0\x9F\x8D\x94", {0x1F354}},            // burger
        {"\x80" "a", {kReplacement, U'a'}},         // lone continuation byte
        {"\xE6\x97", {kReplacement, kReplacement}}, // cut short at the end
        {"\xC0\xAF", {kReplacement, kReplacement}}, // overlong '/'
        {"\xED\xA0\x80", {kReplacement, kReplacement, kReplacement}},  // surrogate
    };
    for (auto& c : cases) {
        std::vector<char32_t> got;
        for (size_t i = 0; i < c.bytes.size();) got.push_back(decodeUtf8(c.bytes, i));
        EXPECT_EQ(got, c.expected) << "bytes of case with " << c.bytes.size() << " bytes";
    }
}

TEST(FontRuns, SplitByTheFirstFontThatHasEachCharacter) {
    struct Case {
        const char* text;
        std::vector<Piece> expected;
    } cases[] = {
        {"Hello", {{kLatin, "Hello"}}},
        {"Привет", {{kLatin, "Привет"}}},
        {"สวัสดีครับ", {{kThai, "สวัสดีครับ"}}},
        {"日本 語", {{kCjk, "日本 語"}}},  // the space stays inside the run
        {"한국어", {{kCjk, "한국어"}}},
        {"Hi 🍔!", {{kLatin, "Hi "}, {kEmoji, "🍔"}, {kLatin, "!"}}},
        {"🍔 ok", {{kEmoji, "🍔"}, {kLatin, " ok"}}},  // spaces never join the emoji run
        {"日本 🍣 語", {{kCjk, "日本 "}, {kEmoji, "🍣"}, {kLatin, " "}, {kCjk, "語"}}},
        {"Coins: 100 コイン", {{kLatin, "Coins: 100 "}, {kCjk, "コイン"}}},
        {"ไทย: OK", {{kThai, "ไทย"}, {kLatin, ": OK"}}},
        // A variation selector asks for the emoji font although Latin has the heart.
        {"I ❤️ it", {{kLatin, "I "}, {kEmoji, "❤️"}, {kLatin, " it"}}},
        {"I ❤ it", {{kLatin, "I ❤ it"}}},
        // A combining mark goes with its base even where the base's font lacks the mark.
        {"e\xCC\x81" "a", {{kLatin, "e\xCC\x81" "a"}}},
        // Joined emoji stay one run.
        {"👨‍👩‍👧", {{kEmoji, "👨‍👩‍👧"}}},
        // Nothing has Georgian: font -1.
        {"a\xE1\x82\xA0" "b", {{kLatin, "a"}, {-1, "\xE1\x82\xA0"}, {kLatin, "b"}}},
        {"", {}},
    };
    for (auto& c : cases) {
        auto runs = splitFontRuns(c.text, kFonts, fakeCovers, kEmoji);
        EXPECT_EQ(pieces(c.text, runs), c.expected) << c.text;
    }
}

TEST(FontRuns, WithoutAnEmojiFontEmojiFallsToWhateverHasIt) {
    auto runs = splitFontRuns("❤️", 1, fakeCovers, -1);
    EXPECT_EQ(pieces("❤️", runs), (std::vector<Piece>{{kLatin, "❤️"}}));
}

TEST(LineLayout, WrapsAtSpacesBetweenCjkAndInsideOverlongWords) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"hello world", 60, {"hello", "world"}},
        {"hello world", 200, {"hello world"}},
        {"hello world", 0, {"hello world"}},  // no wrapping
        {"ab   cd", 30, {"ab", "cd"}},        // spaces at the break are dropped
        {"a b c d e", 30, {"a b", "c d", "e"}},
        {"abcdefgh", 30, {"abc", "def", "gh"}},
        {"日本語のテキスト", 30, {"日本語", "のテキ", "スト"}},
        // No line starts with a comma or closing mark.
        {"日本語、テスト", 30, {"日本", "語、テ", "スト"}},
        {"OK日本", 30, {"OK日", "本"}},
        // Thai has no spaces between words; a leading vowel never ends a line.
        {"กเกม", 20, {"ก", "เก", "ม"}},
        {"a\nb", 100, {"a", "b"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"a\r\nb", 0, {"a", "b"}},
        {"", 100, {""}},
    };
    for (auto& c : cases) {
        auto lines = layoutLines(c.text, c.width, kFonts, fakeCovers, kEmoji, fakeMeasure);
        std::vector<std::string> got;
        for (auto& l : lines) {
            std::string s;
            for (auto& r : l.runs) s += std::string(c.text).substr(r.begin, r.end - r.begin);
            got.push_back(s);
            EXPECT_LE(l.width, c.width > 0 ? std::max(c.width, 10.f) : 1e9f) << c.text;
        }
        EXPECT_EQ(got, c.lines) << c.text << " at " << c.width;
    }
}

TEST(LineLayout, LineWidthIsTheMeasuredWidthOfItsRunsWithoutTrailingSpaces) {
    auto lines = layoutLines("Hi 🍔 there", 70, kFonts, fakeCovers, kEmoji, fakeMeasure);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].width, 40);  // "Hi 🍔"
    EXPECT_EQ(lines[0].runs.size(), 2u);  // Latin, then emoji
    EXPECT_FLOAT_EQ(lines[1].width, 50);  // "there"
}
