#pragma once
// Text drawn with SDL_ttf over a fallback chain of fonts (Latin and Cyrillic, Thai, Japanese,
// Korean, colour emoji), composed on a Canvas. Missing fonts are logged once; with no font at
// all every character becomes a box, so text never makes drawing fail.
#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"
#include "platform/lru_cache.h"
#include "platform/render.h"
#include "platform/text_layout.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace eng {

struct TextStyle {
    float px = 24;  // font size in output pixels
    Color color{1, 1, 1, 1};
    Color outline{0, 0, 0, 1};
    float outlinePx = 0;
    bool bold = false;
    float maxWidth = 0;  // wrap width in pixels; 0: only at '\n'
    HAlign align = HAlign::Center;
};

class TextRenderer {
public:
    enum Slot { kLatin, kThai, kJapanese, kKorean, kEmoji, kSlotCount };

    // A quiet renderer logs nothing: a copy whose missing fonts the first one reports.
    explicit TextRenderer(const std::string& fontsDir, bool quiet = false);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool hasFont(Slot s) const { return faces_[s].regular != nullptr; }
    // The faces drawing `sample` will open, and opening them now (on any thread), so that
    // the first text drawn with them does not wait.
    static std::vector<int> slotsFor(std::string_view sample);
    static int scriptsIn(std::string_view sample);  // Thai, Chinese/Japanese and Korean: how many
    void openSlots(const std::vector<int>& slots) const;
    // Whether the faces have been opened (or found missing) already.
    bool opened(const std::vector<int>& slots) const;
    bool hasAnyFont() const;

    // The lines of a block as laid out for the style.
    std::vector<text::TextLine> layout(std::string_view text, const TextStyle& style);
    // Size in pixels of the drawn block (outline included).
    Vec2 measure(std::string_view text, const TextStyle& style);
    Canvas render(std::string_view text, const TextStyle& style);
    // The style with the size lowered until the block fits boxW x boxH (0: unbounded), the
    // block's size at that style, and whether it fits at all (a very long text may not).
    struct Fit {
        TextStyle style;
        Vec2 size;
        bool fits = true;
    };
    Fit fit(std::string_view text, TextStyle style, float boxW, float boxH);
    // As render, with the size lowered until the block fits boxW x boxH (0: unbounded).
    Canvas renderFitted(std::string_view text, TextStyle style, float boxW, float boxH);
    // The colour emoji as the font draws it (136x128 for one glyph); empty when the emoji
    // font is missing or lacks a glyph.
    Canvas emojiImage(std::string_view emoji);
    bool hasEmojiFont() const { return face(kEmoji).regular != nullptr; }
    // Decoding emoji side by side: a font is never shared between threads, so each lane but
    // the first (this thread's own font) decodes with a copy of the emoji font. emojiLanes
    // opens copies for up to `lanes` lanes and says how many there are; decodeEmojiOn may run
    // on lanes' threads at once; keptEmoji and keepEmoji are this thread's.
    int emojiLanes(int lanes);
    Canvas decodeEmojiOn(int lane, const std::string& emoji) const;
    const Canvas* keptEmoji(const std::string& emoji) { return emoji_.find(emoji); }
    void keepEmoji(const std::string& emoji, Canvas img) { emoji_.insert(emoji, std::move(img)); }

private:
    struct Face {
        TTF_Font* regular = nullptr;
        TTF_Font* bold = nullptr;  // nullptr: regular with a synthetic bold style
    };
    struct Metrics {
        float ascent = 0, height = 0;
    };
    struct Block {
        std::vector<text::TextLine> lines;
        float ascent = 0, lineHeight = 0, contentWidth = 0;
        int pad = 0, width = 0, height = 0;
    };
    Block block(std::string_view text, const TextStyle& style);
    bool covers(int font, char32_t cp) const;
    TTF_Font* use(int font, const TextStyle& style, float outlinePx = 0);
    float emojiScale(const TextStyle& style) const;
    float width(int font, std::string_view piece, const TextStyle& style);
    Metrics metrics(int font, const TextStyle& style);
    SDL_Surface* pieceSurface(int font, std::string_view piece, const TextStyle& style, Color color, float outlinePx);
    Canvas renderPiece(int font, std::string_view piece, const TextStyle& style, Color color, float outlinePx);
    // Draws a piece straight from SDL_ttf's picture onto `out`.
    void drawPiece(Canvas& out, int font, std::string_view piece, const TextStyle& style, Color color, float outlinePx,
                   int x, int y);

    // A face is opened when a text first needs it: most texts never need the Thai or CJK ones.
    Face& face(int slot) const;
    void openFace(int slot) const;
    std::string fontsDir_;
    mutable Face faces_[kSlotCount];
    mutable std::once_flag opened_[kSlotCount];
    mutable std::atomic<bool> ready_[kSlotCount] = {};
    bool ttfReady_ = false;
    bool quiet_ = false;
    static constexpr size_t kKeptEmoji = 48;
    LruCache<Canvas> emoji_{kKeptEmoji};
    std::vector<TTF_Font*> emojiFonts_;  // the other lanes' copies of the emoji font
    std::unordered_map<TTF_Font*, int> sizes_;
    static constexpr size_t kKeptWidths = 4096;
    std::unordered_map<std::string, float> widths_;  // measured pieces by font, size and boldness
    std::string widthKey_;
};

}  // namespace eng
