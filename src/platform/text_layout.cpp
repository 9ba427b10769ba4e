/*
 * Turns UTF-8 text into wrapped lines of single-font runs, and cleans raw text. Wrapping cuts the
 * text at '\n', groups each paragraph's code points into clusters that must stay together, assigns
 * fonts to them and then fills lines greedily up to the width. Fonts are known only through the
 * coverage and measuring callbacks. Offsets handed back to callers are bytes into the whole text,
 * while break positions inside ParagraphLayout are cluster indexes; mixing the two cuts characters
 * apart. Clustering and cleaning both rest on decodeUtf8.
 */
#include "platform/text_layout.h"

#include <algorithm>

namespace eng::text {

namespace {

bool inRange(char32_t cp, char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; }

constexpr char32_t kZwj = 0x200D;
constexpr char32_t kVs15 = 0xFE0E;  // text presentation
constexpr char32_t kVs16 = 0xFE0F;  // emoji presentation

bool isRegionalIndicator(char32_t cp) { return inRange(cp, 0x1F1E6, 0x1F1FF); }
bool isSkinTone(char32_t cp) { return inRange(cp, 0x1F3FB, 0x1F3FF); }

// Code points drawn together with the one before them.
bool isExtender(char32_t cp) {
    // The Hangul vowel and final jamo are here so that a syllable written as separate jamo stays
    // one cluster. Thai U+0E33 is not: it forms its own cluster, and noBreakBefore keeps it off
    // the start of a line.
    return inRange(cp, 0x0300, 0x036F) || inRange(cp, 0x0483, 0x0489) || cp == 0x0E31 || inRange(cp, 0x0E34, 0x0E3A) ||
           inRange(cp, 0x0E47, 0x0E4E) || inRange(cp, 0x1160, 0x11FF) || inRange(cp, 0x1AB0, 0x1AFF) ||
           inRange(cp, 0x1DC0, 0x1DFF) || cp == kZwj || inRange(cp, 0x20D0, 0x20FF) || inRange(cp, 0x3099, 0x309A) ||
           inRange(cp, 0xD7B0, 0xD7FF) || inRange(cp, 0xFE00, 0xFE0F) || inRange(cp, 0xFE20, 0xFE2F) ||
           isSkinTone(cp) || inRange(cp, 0xE0020, 0xE007F) || inRange(cp, 0xE0100, 0xE01EF);
}

// Code points shown as colour emoji even without a variation selector.
bool hasEmojiPresentation(char32_t cp) {
    if (cp >= 0x1F000 && cp <= 0x1FAFF) return !inRange(cp, 0x1F100, 0x1F1E5);  // enclosed letters stay text
    static constexpr char32_t kBmp[][2] = {
        {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE},
        {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1},
        {0x26AA, 0x26AB}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4},
        {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5}, {0x26FA, 0x26FA}, {0x26FD, 0x26FD},
        {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C}, {0x274E, 0x274E},
        {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
        {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55}};
    for (auto& r : kBmp)
        if (inRange(cp, r[0], r[1])) return true;
    return false;
}

// The no-break space U+00A0 is left out on purpose of the rule: it gives no break of its own.
bool isBreakSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

// Characters that must not start a line: closing punctuation, small kana, Thai following vowels.
bool noBreakBefore(char32_t cp) {
    static constexpr std::u32string_view kList =
        U",.!?:;)]}%\u2019\u201D\u3001\u3002\uFF0C\uFF0E\u30FB\uFF1A\uFF1B\uFF1F\uFF01\u30FC\uFF09\u300D\u300F"
        U"\u3011\u3015\u3009\u300B\u309D\u309E\u3005\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E"
        U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u0E30\u0E32\u0E33\u0E45\u0E46";
    return kList.find(cp) != std::u32string_view::npos;
}

// Characters that must not end a line: opening punctuation, Thai leading vowels.
bool noBreakAfter(char32_t cp) {
    static constexpr std::u32string_view kList = U"([{\u2018\u201C\uFF08\u300C\u300E\u3010\u3014\u3008\u300A";
    return inRange(cp, 0x0E40, 0x0E44) || kList.find(cp) != std::u32string_view::npos;
}

// One wide neighbour is enough for a break, so a line may end between a Latin letter and a kanji.
bool wideBreaks(const Cluster& c) { return isCjk(c.base) || c.emojiStyle; }

}  // namespace

bool isCjk(char32_t cp) {
    // Hangul syllables and full-width forms count as CJK here, so code that must tell Korean apart
    // has to ask isHangul as well.
    return inRange(cp, 0x2E80, 0x9FFF) || inRange(cp, 0xAC00, 0xD7AF) || inRange(cp, 0xF900, 0xFAFF) ||
           inRange(cp, 0xFF00, 0xFFEF) || inRange(cp, 0x20000, 0x3FFFF);
}

bool isThai(char32_t cp) { return inRange(cp, 0x0E00, 0x0E7F); }

bool isHangul(char32_t cp) {
    return inRange(cp, 0x1100, 0x11FF) || inRange(cp, 0x3130, 0x318F) || inRange(cp, 0xA960, 0xA97F) ||
           inRange(cp, 0xAC00, 0xD7AF) || inRange(cp, 0xD7B0, 0xD7FF);
}

// The caller must keep i below s.size(). A failed check moves i by one byte only, so decoding
// picks up again at the next byte: E6 97 41 gives U+FFFD, U+FFFD, 'A'.
char32_t decodeUtf8(std::string_view s, size_t& i) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int n;
    char32_t cp, minimum;
    if ((c & 0xE0) == 0xC0) {
        n = 1, cp = c & 0x1F, minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        n = 2, cp = c & 0x0F, minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        n = 3, cp = c & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // i + n is the index of the last byte needed, so a sequence cut off by the end of the text
    // stops here before anything past the end is read.
    if (i + n >= s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= n; ++k) {
        auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode's end are refused; C0 AF would give 0x2F,
    // below the two-byte minimum of 0x80.
    if (cp < minimum || cp > 0x10FFFF || inRange(cp, 0xD800, 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += n + 1;
    return cp;
}

std::vector<Cluster> clusters(std::string_view s) {
    std::vector<Cluster> out;
    bool afterZwj = false;
    int regionalInCluster = 0;
    bool textStyle = false;
    for (size_t i = 0; i < s.size();) {
        size_t start = i;
        char32_t cp = decodeUtf8(s, i);
        // A mark at the very start has nothing to join and opens its own cluster. Regional
        // indicators join in pairs only: of four in a row, the third finds a count of 2 and starts
        // the second flag.
        bool joins = !out.empty() && (afterZwj || isExtender(cp) ||
                                      (isRegionalIndicator(cp) && regionalInCluster == 1 &&
                                       isRegionalIndicator(out.back().base)));
        if (joins) {
            Cluster& c = out.back();
            c.end = i;
            if (cp == kVs15) textStyle = true;
            if (cp == kVs16 || cp == 0x20E3 || isSkinTone(cp) || afterZwj) c.emojiStyle = true;
            // Runs after the line above so that a text selector wins, and textStyle lasts until
            // the next cluster starts, so a later joined part cannot turn emoji style back on.
            if (textStyle) c.emojiStyle = false;
            if (isRegionalIndicator(cp)) ++regionalInCluster;
        } else {
            Cluster c;
            c.begin = start;
            c.end = i;
            c.base = cp;
            c.emojiStyle = hasEmojiPresentation(cp);
            out.push_back(c);
            regionalInCluster = isRegionalIndicator(cp) ? 1 : 0;
            textStyle = false;
        }
        afterZwj = cp == kZwj;
    }
    return out;
}

std::vector<FontRun> splitFontRuns(std::string_view text, int fontCount, const CoverageFn& covers, int emojiFont) {
    std::vector<FontRun> runs;
    for (const Cluster& c : clusters(text)) {
        // Spaces stay in a text run (the emoji font's space is far too wide).
        if (c.base == ' ' && !runs.empty() && runs.back().font >= 0 && runs.back().font != emojiFont &&
            covers(runs.back().font, c.base)) {
            runs.back().end = c.end;
            continue;
        }
        int font = -1;
        // Only the base is checked for coverage, not the joined parts. When the emoji font lacks
        // it, the cluster goes through the normal chain.
        if (c.emojiStyle && emojiFont >= 0 && emojiFont < fontCount && covers(emojiFont, c.base)) {
            font = emojiFont;
        } else {
            for (int f = 0; f < fontCount; ++f)
                if (covers(f, c.base)) {
                    font = f;
                    break;
                }
        }
        // Uncovered clusters merge too, as neighbours with font -1.
        if (!runs.empty() && runs.back().font == font && runs.back().end == c.begin)
            runs.back().end = c.end;
        else
            runs.push_back({font, c.begin, c.end});
    }
    return runs;
}

namespace {

class ParagraphLayout {
public:
    ParagraphLayout(std::string_view text, size_t begin, size_t end, int fontCount, const CoverageFn& covers,
                    int emojiFont, const MeasureFn& measure)
        : text_(text), measure_(measure) {
        std::string_view part = text.substr(begin, end - begin);
        runs_ = splitFontRuns(part, fontCount, covers, emojiFont);
        // The split worked on the paragraph alone; the shift makes offsets index the full text
        // again, which width() and line() rely on.
        for (auto& r : runs_) r.begin += begin, r.end += begin;
        cls_ = clusters(part);
        for (auto& c : cls_) c.begin += begin, c.end += begin;
    }

    void layout(float maxWidth, std::vector<TextLine>& out) {
        size_t n = cls_.size();
        // An empty paragraph still gives a line, so "a\n\nb" makes three.
        if (n == 0) {
            out.push_back({});
            return;
        }
        if (maxWidth <= 0) {
            out.push_back(line(0, n));
            return;
        }
        size_t start = 0;
        while (start < n) {
            size_t fit = start;
            for (size_t k = nextBreak(start); k > start; k = nextBreak(k)) {
                // Trailing spaces are not measured. With one unit per letter and a limit of 5,
                // "hello world" gives "hello" and "world": the break after the space measures 5,
                // not 6.
                if (width(start, trimmed(start, k)) > maxWidth) break;
                fit = k;
                // nextBreak(n) returns n again, so without this the loop would never end.
                if (k == n) break;
            }
            if (fit == start) {
                // The first word alone is too wide: split it between clusters.
                size_t wordEnd = nextBreak(start);
                // Starts with one cluster taken, even if it is wider than maxWidth, so that every
                // pass moves on.
                size_t k = start + 1;
                while (k < wordEnd && width(start, k + 1) <= maxWidth) ++k;
                // Steps back to a split the punctuation rules allow, but stops at one cluster
                // without asking, since progress matters more. The wordEnd test also keeps
                // softBreakable from reading past the last cluster.
                size_t soft = k;
                while (soft > start + 1 && soft < wordEnd && !softBreakable(soft)) --soft;
                fit = soft;
            }
            out.push_back(line(start, fit));
            start = fit;
        }
    }

private:
    // The first break position after k (a cluster index), or the end.
    size_t nextBreak(size_t k) const {
        size_t n = cls_.size();
        if (k >= n) return n;
        for (size_t i = k + 1; i < n; ++i)
            if (breakable(i)) return i;
        return n;
    }
    // Needs 1 <= i < cls_.size(). Spaces belong to the word before them, so "a  b" breaks only at
    // index 3, and the space rules come before the punctuation rules.
    bool breakable(size_t i) const {
        const Cluster& prev = cls_[i - 1];
        const Cluster& next = cls_[i];
        if (isBreakSpace(next.base)) return false;
        if (isBreakSpace(prev.base)) return true;
        if (noBreakAfter(prev.base) || noBreakBefore(next.base)) return false;
        // Two Thai neighbours give no break here, so unspaced Thai reaches layout() as one long
        // word and is split there by width.
        return wideBreaks(prev) || wideBreaks(next);
    }
    bool softBreakable(size_t i) const { return !noBreakAfter(cls_[i - 1].base) && !noBreakBefore(cls_[i].base); }
    // End index with trailing spaces left out.
    size_t trimmed(size_t a, size_t b) const {
        while (b > a && isBreakSpace(cls_[b - 1].base)) --b;
        return b;
    }
    float width(size_t a, size_t b) const {
        if (b <= a) return 0;
        size_t lo = cls_[a].begin, hi = cls_[b - 1].end;
        float w = 0;
        for (auto& r : runs_) {
            size_t s = std::max(lo, r.begin), e = std::min(hi, r.end);
            // Measures a run's whole share at once rather than cluster by cluster, so the callback
            // sees the letters in context.
            if (s < e) w += measure_(r.font, text_.substr(s, e - s));
        }
        return w;
    }
    TextLine line(size_t a, size_t b) const {
        TextLine l;
        b = trimmed(a, b);
        // A range of blanks only becomes an empty line of width 0.
        if (b <= a) return l;
        size_t lo = cls_[a].begin, hi = cls_[b - 1].end;
        for (auto& r : runs_) {
            size_t s = std::max(lo, r.begin), e = std::min(hi, r.end);
            if (s < e) l.runs.push_back({r.font, s, e});
        }
        l.width = width(a, b);
        return l;
    }

    std::string_view text_;
    // Held by reference, so the callback must outlive this object.
    const MeasureFn& measure_;
    std::vector<FontRun> runs_;
    std::vector<Cluster> cls_;
};

}  // namespace

std::vector<TextLine> layoutLines(std::string_view text, float maxWidth, int fontCount, const CoverageFn& covers,
                                  int emojiFont, const MeasureFn& measure) {
    std::vector<TextLine> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        // end > start keeps the look back inside this paragraph, and at the start of the text from
        // reading before it.
        size_t contentEnd = (end > start && text[end - 1] == '\r') ? end - 1 : end;
        ParagraphLayout(text, start, contentEnd, fontCount, covers, emojiFont, measure).layout(maxWidth, lines);
        // Tested after the layout, so empty text gives one empty line and "a\n" gives two.
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace eng::text

namespace eng::text {

std::optional<std::string> cleanPlainText(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const size_t from = i;
        const char32_t cp = decodeUtf8(s, i);
        // A U+FFFD really written in the input has these three bytes and is kept; any other one
        // means a broken sequence.
        if (cp == kReplacement && s.substr(from, 3) != "\xEF\xBF\xBD") return std::nullopt;
        if (cp == '\r') {
            if (i < s.size() && s[i] == '\n') continue;  // the '\n' follows
            out += '\n';
            continue;
        }
        // Also covers direction controls, line and paragraph separators and the byte order mark.
        // They are dropped without a substitute, while the zero-width joiner stays so that joined
        // emoji survive.
        const bool control = cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029 ||
                             (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF;
        if (control && cp != '\n' && cp != '\t') continue;
        out.append(s.substr(from, i - from));
    }
    // Trims after the filtering, so blanks that stood behind a dropped control character go too.
    const auto first = out.find_first_not_of(" \t\n");
    if (first == std::string::npos) return std::nullopt;
    const auto last = out.find_last_not_of(" \t\n");
    return out.substr(first, last - first + 1);
}

}  // namespace eng::text
