#pragma once
// Font-independent text layout: UTF-8 decoding, grapheme-ish clusters, splitting a string into
// runs by the first font of a fallback chain that has the glyph, and line wrapping.
// No SDL here, so the rules can be tested with made-up fonts.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::text {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at s[i] and moves i past it; broken bytes give U+FFFD, one byte each.
char32_t decodeUtf8(std::string_view s, size_t& i);

// A base code point with the marks, variation selectors, skin tones and joined parts that
// must be drawn with it.
struct Cluster {
    size_t begin = 0, end = 0;  // bytes
    char32_t base = 0;
    bool emojiStyle = false;  // wants the colour emoji font first
};
std::vector<Cluster> clusters(std::string_view s);

// The text when it is valid UTF-8, with control characters removed but line breaks and tabs
// (a CR LF pair becomes one line break) and blanks trimmed at both ends; nothing when a byte
// sequence is broken or nothing is left.
std::optional<std::string> cleanPlainText(std::string_view s);

bool isCjk(char32_t cp);
bool isThai(char32_t cp);
bool isHangul(char32_t cp);

// Does font `font` (an index into the fallback chain) have a glyph for cp?
using CoverageFn = std::function<bool(int font, char32_t cp)>;

// A stretch of text drawn with one font; font -1 means no font has it.
struct FontRun {
    int font = -1;
    size_t begin = 0, end = 0;  // bytes into the text
    bool operator==(const FontRun&) const = default;
};

// Runs in text order. Each cluster goes to the first font in 0..fontCount-1 that covers its base;
// clusters in emoji style try `emojiFont` first. A space stays in the current text run when
// that font has it, so "日本 語" is one run.
std::vector<FontRun> splitFontRuns(std::string_view text, int fontCount, const CoverageFn& covers, int emojiFont = -1);

// Width of `text` drawn with one font (font -1: the placeholder boxes).
using MeasureFn = std::function<float(int font, std::string_view text)>;

struct TextLine {
    std::vector<FontRun> runs;  // trailing spaces left out
    float width = 0;
};

// Breaks text into lines no wider than maxWidth (<= 0: only at '\n'). Lines break after spaces
// and between CJK characters; a word too long for a line of its own is split between clusters
// (Thai and CJK punctuation rules kept where they can be).
std::vector<TextLine> layoutLines(std::string_view text, float maxWidth, int fontCount, const CoverageFn& covers,
                                  int emojiFont, const MeasureFn& measure);

}  // namespace eng::text
