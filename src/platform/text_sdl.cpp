#include "platform/text_sdl.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/log.h"

namespace eng {

namespace {

struct FontFile {
    std::vector<const char*> regular, bold;
    const char* family = nullptr;  // the face to pick inside a collection
};

// Paths under the fonts folder, most wanted first.
const FontFile kFontFiles[TextRenderer::kSlotCount] = {
    {{"truetype/dejavu/DejaVuSans.ttf", "dejavu/DejaVuSans.ttf", "truetype/noto/NotoSans-Regular.ttf"},
     {"truetype/dejavu/DejaVuSans-Bold.ttf", "dejavu/DejaVuSans-Bold.ttf", "truetype/noto/NotoSans-Bold.ttf"}},
    {{"truetype/noto/NotoSansThai-Regular.ttf", "truetype/noto/NotoLoopedThai-Regular.ttf"},
     {"truetype/noto/NotoSansThai-Bold.ttf", "truetype/noto/NotoLoopedThai-Bold.ttf"}},
    {{"opentype/noto/NotoSansCJK-Regular.ttc", "truetype/noto/NotoSansCJK-Regular.ttc"},
     {"opentype/noto/NotoSansCJK-Bold.ttc", "truetype/noto/NotoSansCJK-Bold.ttc"},
     "Noto Sans CJK JP"},
    {{"opentype/noto/NotoSansCJK-Regular.ttc", "truetype/noto/NotoSansCJK-Regular.ttc"},
     {"opentype/noto/NotoSansCJK-Bold.ttc", "truetype/noto/NotoSansCJK-Bold.ttc"},
     "Noto Sans CJK KR"},
    {{"truetype/noto/NotoColorEmoji.ttf"}, {}},
};
const char* kSlotNames[TextRenderer::kSlotCount] = {"Latin", "Thai", "Japanese", "Korean", "emoji"};

constexpr int kOpenSize = 24;
constexpr float kEmojiHeightEm = 1.15f;  // emoji height against the font size, as text fonts draw them
constexpr float kBoxAdvanceEm = 0.7f;

// FreeType lets fonts be used on several threads at once, but not opened or closed so.
std::mutex& openingLock() {
    static std::mutex m;
    return m;
}

// A font file's bytes, mapped once for the whole run and shared by every font opened from
// it: glyphs are then read from memory instead of through a file, which costs a system call
// a glyph, and a font opens again (on another lane) without reading the file.
constexpr off_t kMappedAtMost = off_t(4) << 20;

struct MappedFile {
    const void* bytes = nullptr;
    size_t size = 0;
};

const MappedFile& mapped(const std::string& path) {  // under openingLock()
    static std::map<std::string, MappedFile> files;
    auto [it, added] = files.try_emplace(path);
    if (!added) return it->second;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    // Only the small files: a 20 MB collection read a page at a time through the mapping
    // costs more than its file does.
    if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= kMappedAtMost) {
        void* p = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) it->second = {p, size_t(st.st_size)};
    }
    if (fd >= 0) ::close(fd);
    return it->second;
}

TTF_Font* openAt(const std::string& path, long index) {
    const MappedFile& m = mapped(path);
    if (m.bytes)
        if (SDL_RWops* rw = SDL_RWFromConstMem(m.bytes, int(m.size))) return TTF_OpenFontIndexRW(rw, 1, kOpenSize, index);
    return TTF_OpenFontIndex(path.c_str(), kOpenSize, index);
}

bool fileExists(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}

// Opens a font file; in a collection, the face whose family is `family`.
TTF_Font* openFace(const std::string& path, const char* family) {
    TTF_Font* f = openAt(path, 0);
    if (!f || !family) return f;
    long faces = TTF_FontFaces(f);
    for (long i = 0; i < faces; ++i) {
        TTF_Font* g = i == 0 ? f : openAt(path, i);
        if (!g) continue;
        const char* name = TTF_FontFaceFamilyName(g);
        if (name && std::string_view(name) == family) {
            if (g != f) TTF_CloseFont(f);
            return g;
        }
        if (g != f) TTF_CloseFont(g);
    }
    return f;  // family not found: the first face still draws the same characters
}

TTF_Font* openFirst(const std::string& dir, const std::vector<const char*>& names, const char* family, bool quiet) {
    std::lock_guard lock(openingLock());
    for (const char* n : names) {
        std::string path = dir + "/" + n;
        if (!fileExists(path)) continue;
        if (TTF_Font* f = openFace(path, family)) return f;
        if (!quiet) logWarning(std::string("text: cannot open font ") + path + ": " + TTF_GetError());
    }
    return nullptr;
}

// Calls fn(pixels, w, h, pitchInPixels) with the surface as 32-bit ARGB words, then frees it.
template <class Fn>
void readArgb(SDL_Surface* s, Fn&& fn) {
    if (!s) return;
    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) {
        if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
        fn(static_cast<const uint32_t*>(argb->pixels), argb->w, argb->h, argb->pitch / 4);
        if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
        if (argb != s) SDL_FreeSurface(argb);
    }
    SDL_FreeSurface(s);
}

Canvas canvasFromSurface(SDL_Surface* s) {
    Canvas c;
    readArgb(s, [&c](const uint32_t* px, int w, int h, int pitch) { c = Canvas::fromArgb(px, w, h, pitch); });
    return c;
}

// The colour emoji as `font` draws it; empty when a character has no glyph there.
Canvas decodeEmojiWith(TTF_Font* font, const std::string& emoji) {
    for (auto& cl : text::clusters(emoji))
        if (!TTF_GlyphIsProvided32(font, cl.base)) return {};
    return canvasFromSurface(TTF_RenderUTF8_Blended(font, emoji.c_str(), SDL_Color{255, 255, 255, 255}));
}

SDL_Color sdlColor(Color c) {
    auto b = [](float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return {b(c.r), b(c.g), b(c.b), 255};
}

}  // namespace

TextRenderer::TextRenderer(const std::string& fontsDir, bool quiet) : fontsDir_(fontsDir), quiet_(quiet) {
    if (TTF_Init() != 0) {
        if (!quiet_) logError(std::string("text: SDL_ttf does not start: ") + TTF_GetError() + "; text is drawn as boxes");
        return;
    }
    ttfReady_ = true;
    if (!quiet_ && !hasAnyFont()) logError("text: no font at all under " + fontsDir + "; text is drawn as boxes");
}

TextRenderer::Face& TextRenderer::face(int s) const {
    // Once, whichever thread asks first: the fonts may be opened in the background.
    std::call_once(opened_[s], [this, s] {
        openFace(s);
        ready_[s] = true;
    });
    return faces_[s];
}

void TextRenderer::openFace(int s) const {
    Face& f = faces_[s];
    if (!ttfReady_) return;
    const FontFile& file = kFontFiles[s];
    f.regular = openFirst(fontsDir_, file.regular, file.family, quiet_);
    if (!f.regular) {
        if (!quiet_)
            logWarning(std::string("text: no ") + kSlotNames[s] + " font under " + fontsDir_ + " (looked for " +
                   file.regular.front() + "); falling back");
        return;
    }
    if (!file.bold.empty()) f.bold = openFirst(fontsDir_, file.bold, file.family, quiet_);
    // HarfBuzz needs the script where shaping changes glyphs (Thai marks, Hangul jamo).
    const char* script = s == kThai ? "Thai" : s == kKorean ? "Hang" : s == kJapanese ? "Hani" : nullptr;
    if (script)
        for (TTF_Font* t : {f.regular, f.bold})
            if (t) TTF_SetFontScriptName(t, script);
    // The emoji are bitmaps, which hinting never touches; with light hinting FreeType reads a
    // glyph's advance from the font's table instead of decoding the whole picture for it.
    if (s == kEmoji) TTF_SetFontHinting(f.regular, TTF_HINTING_LIGHT);
}

namespace {
struct Scripts {
    bool thai = false, cjk = false, hangul = false;
};
Scripts scriptsOf(std::string_view sample) {
    Scripts k;
    for (size_t i = 0; i < sample.size();) {
        const char32_t cp = text::decodeUtf8(sample, i);
        k.thai = k.thai || text::isThai(cp);
        k.hangul = k.hangul || text::isHangul(cp);
        k.cjk = k.cjk || (text::isCjk(cp) && !text::isHangul(cp));
    }
    return k;
}
}  // namespace

int TextRenderer::scriptsIn(std::string_view sample) {
    const Scripts k = scriptsOf(sample);
    return int(k.thai) + int(k.cjk) + int(k.hangul);
}

std::vector<int> TextRenderer::slotsFor(std::string_view sample) {
    // A character is looked up in the faces in slot order until one has it, so a Korean
    // one opens the Thai and Japanese faces on the way.
    const Scripts k = scriptsOf(sample);
    const bool thai = k.thai, cjk = k.cjk, hangul = k.hangul;
    std::vector<int> slots{kLatin};
    if (thai || cjk || hangul) slots.push_back(kThai);
    if (cjk || hangul) slots.push_back(kJapanese);
    if (hangul) slots.push_back(kKorean);
    return slots;
}

bool TextRenderer::opened(const std::vector<int>& slots) const {
    for (int s : slots)
        if (s >= 0 && s < kSlotCount && !ready_[s]) return false;
    return true;
}

void TextRenderer::openSlots(const std::vector<int>& slots) const {
    for (int s : slots)
        if (s >= 0 && s < kSlotCount) face(s);
}

TextRenderer::~TextRenderer() {
    {
        std::lock_guard lock(openingLock());
        for (TTF_Font* f : emojiFonts_) TTF_CloseFont(f);
        for (Face& f : faces_) {
            if (f.regular) TTF_CloseFont(f.regular);
            if (f.bold) TTF_CloseFont(f.bold);
        }
    }
    if (ttfReady_) TTF_Quit();
}

bool TextRenderer::hasAnyFont() const {
    for (int s = 0; s < kSlotCount; ++s)
        if (s != kEmoji && face(s).regular) return true;
    return false;
}

bool TextRenderer::covers(int font, char32_t cp) const {
    if (font < 0 || font >= kSlotCount || !face(font).regular) return false;
    // Hangul looks right only in the Korean face; the Japanese face has it too.
    if (font == kJapanese && text::isHangul(cp) && face(kKorean).regular) return false;
    return TTF_GlyphIsProvided32(face(font).regular, cp) != 0;
}

TTF_Font* TextRenderer::use(int font, const TextStyle& style, float outlinePx) {
    Face& f = face(font);
    TTF_Font* t = style.bold && f.bold ? f.bold : f.regular;
    if (font == kEmoji) return t;  // one bitmap size
    int px = std::max(1, int(std::lround(style.px)));
    auto& cur = sizes_[t];
    if (cur != px) {
        TTF_SetFontSize(t, px);
        cur = px;
    }
    int want = style.bold && !f.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    if (TTF_GetFontStyle(t) != want) TTF_SetFontStyle(t, want);
    int outline = int(std::lround(outlinePx));
    if (TTF_GetFontOutline(t) != outline) TTF_SetFontOutline(t, outline);
    return t;
}

float TextRenderer::emojiScale(const TextStyle& style) const {
    int h = face(kEmoji).regular ? TTF_FontHeight(face(kEmoji).regular) : 128;
    return style.px * kEmojiHeightEm / float(h > 0 ? h : 128);
}

float TextRenderer::width(int font, std::string_view piece, const TextStyle& style) {
    if (font < 0) return float(text::clusters(piece).size()) * style.px * kBoxAdvanceEm;
    // Fitting and wrapping measure the same pieces again and again, and drawing measures
    // them once more: each is shaped once.
    std::string& key = widthKey_;
    key.clear();
    key += char('0' + font);
    key += style.bold ? 'b' : 'r';
    uint32_t bits = 0;
    std::memcpy(&bits, &style.px, sizeof bits);
    key.append(reinterpret_cast<const char*>(&bits), sizeof bits);
    key.append(piece);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    std::string s(piece);
    int w = 0, h = 0;
    float out = 0;
    if (TTF_SizeUTF8(use(font, style), s.c_str(), &w, &h) == 0) out = font == kEmoji ? w * emojiScale(style) : float(w);
    if (widths_.size() >= kKeptWidths) widths_.clear();
    widths_.emplace(key, out);
    return out;
}

TextRenderer::Metrics TextRenderer::metrics(int font, const TextStyle& style) {
    TTF_Font* t = use(font, style);
    // The font height, not ascent + descent: SDL_ttf draws low glyphs like '_' in its last row.
    return {float(TTF_FontAscent(t)), float(TTF_FontHeight(t))};
}

std::vector<text::TextLine> TextRenderer::layout(std::string_view str, const TextStyle& style) {
    auto coverFn = [this](int f, char32_t cp) { return covers(f, cp); };
    auto measureFn = [this, &style](int f, std::string_view piece) { return width(f, piece, style); };
    return text::layoutLines(str, style.maxWidth, kSlotCount, coverFn, kEmoji, measureFn);
}

TextRenderer::Block TextRenderer::block(std::string_view str, const TextStyle& style) {
    Block b;
    b.lines = layout(str, style);
    float below = 0;
    for (auto& l : b.lines) {
        b.contentWidth = std::max(b.contentWidth, l.width);
        for (auto& r : l.runs)
            if (r.font >= 0 && r.font != kEmoji) {
                Metrics m = metrics(r.font, style);
                b.ascent = std::max(b.ascent, m.ascent);
                below = std::max(below, m.height - m.ascent);
            }
    }
    b.lineHeight = b.ascent + below;
    // Lines of emoji or boxes only: proportions of a common Latin font.
    if (b.lineHeight <= 0) {
        b.ascent = style.px * 0.93f;
        b.lineHeight = style.px * 1.17f;
    }
    b.lineHeight = std::ceil(b.lineHeight);
    b.pad = int(std::ceil(std::max(0.f, style.outlinePx)));
    b.width = int(std::ceil(b.contentWidth)) + 2 * b.pad;
    // One more row: at some sizes SDL_ttf draws low glyphs a row below the font height.
    b.height = int(b.lineHeight * b.lines.size()) + 2 * b.pad + 1;
    return b;
}

Vec2 TextRenderer::measure(std::string_view str, const TextStyle& style) {
    Block b = block(str, style);
    return {float(b.width), float(b.height)};
}

SDL_Surface* TextRenderer::pieceSurface(int font, std::string_view piece, const TextStyle& style, Color color,
                                        float outlinePx) {
    std::string s(piece);
    return TTF_RenderUTF8_Blended(use(font, style, outlinePx), s.c_str(), sdlColor(color));
}

Canvas TextRenderer::renderPiece(int font, std::string_view piece, const TextStyle& style, Color color,
                                 float outlinePx) {
    return canvasFromSurface(pieceSurface(font, piece, style, color, outlinePx));
}

void TextRenderer::drawPiece(Canvas& out, int font, std::string_view piece, const TextStyle& style, Color color,
                             float outlinePx, int x, int y) {
    readArgb(pieceSurface(font, piece, style, color, outlinePx),
             [&](const uint32_t* px, int w, int h, int pitch) { out.drawArgb(px, w, h, pitch, x, y); });
}

Canvas TextRenderer::render(std::string_view str, const TextStyle& style) {
    Block b = block(str, style);
    Canvas out(b.width, b.height);
    if (out.empty()) return out;
    bool outlined = b.pad > 0 && style.outline.a > 0;
    for (int pass = outlined ? 0 : 1; pass < 2; ++pass) {
        for (size_t li = 0; li < b.lines.size(); ++li) {
            const text::TextLine& line = b.lines[li];
            float x = float(b.pad);
            if (style.align == HAlign::Center) x += (b.contentWidth - line.width) / 2;
            if (style.align == HAlign::Right) x += b.contentWidth - line.width;
            float top = b.pad + li * b.lineHeight;
            float baseline = top + b.ascent;
            for (const text::FontRun& run : line.runs) {
                std::string_view piece = str.substr(run.begin, run.end - run.begin);
                float w = width(run.font, piece, style);
                if (run.font < 0) {
                    if (pass == 1) {
                        float adv = style.px * kBoxAdvanceEm;
                        int thick = std::max(1, int(style.px / 12));
                        size_t n = text::clusters(piece).size();
                        for (size_t i = 0; i < n; ++i)
                            out.strokeRect(int(x + i * adv + style.px * 0.1f), int(baseline - style.px * 0.7f),
                                           int(style.px * 0.5f), int(style.px * 0.7f), thick, style.color.withAlpha(1));
                    }
                } else if (run.font == kEmoji) {
                    if (pass == 1) {
                        Canvas img = emojiImage(piece);
                        float k = emojiScale(style);
                        int iw = std::max(1, int(std::lround(img.width() * k)));
                        int ih = std::max(1, int(std::lround(img.height() * k)));
                        if (!img.empty())
                            out.draw(img.resized(iw, ih), int(std::lround(x)), int(std::lround(top + (b.lineHeight - ih) / 2)));
                    }
                } else {
                    float asc = metrics(run.font, style).ascent;
                    int px = int(std::lround(x)), py = int(std::lround(baseline - asc));
                    if (pass == 0 && style.outline.a < 1) {
                        Canvas o = renderPiece(run.font, piece, style, style.outline, float(b.pad));
                        o.adjust({1, 1, 1, style.outline.a}, 0, 0);
                        out.draw(o, px - b.pad, py - b.pad);
                    } else if (pass == 0) {
                        drawPiece(out, run.font, piece, style, style.outline, float(b.pad), px - b.pad, py - b.pad);
                    } else {
                        drawPiece(out, run.font, piece, style, style.color, 0, px, py);
                    }
                }
                x += w;
            }
        }
    }
    return out;
}

TextRenderer::Fit TextRenderer::fit(std::string_view str, TextStyle style, float boxW, float boxH) {
    constexpr float kSmallest = 6;
    auto fitsAt = [&](const TextStyle& s, Vec2& size) {
        size = measure(str, s);
        return (boxW <= 0 || size.x <= boxW + 0.5f) && (boxH <= 0 || size.y <= boxH + 0.5f);
    };
    auto at = [&](float px) {
        TextStyle s = style;
        s.outlinePx = style.px > 0 ? style.outlinePx * px / style.px : style.outlinePx;
        s.px = px;
        return s;
    };
    Fit f;
    f.style = style;
    if (fitsAt(style, f.size) || style.px <= kSmallest) {
        f.fits = (boxW <= 0 || f.size.x <= boxW + 0.5f) && (boxH <= 0 || f.size.y <= boxH + 0.5f);
        return f;
    }
    // The largest whole size that fits. A wrapped text can drop a line a little below its
    // design size, so a single step by the height ratio would shrink it far more than needed.
    int lo = static_cast<int>(kSmallest), hi = static_cast<int>(std::ceil(style.px)) - 1;
    bool any = false;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        Vec2 size;
        if (fitsAt(at(static_cast<float>(mid)), size)) {
            any = true;
            f.style = at(static_cast<float>(mid));
            f.size = size;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    if (!any) {
        f.style = at(kSmallest);
        f.size = measure(str, f.style);
    }
    f.fits = any;
    return f;
}

Canvas TextRenderer::renderFitted(std::string_view str, TextStyle style, float boxW, float boxH) {
    return render(str, fit(str, style, boxW, boxH).style);
}

Canvas TextRenderer::emojiImage(std::string_view emoji) {
    TTF_Font* f = face(kEmoji).regular;
    if (!f || emoji.empty()) return {};
    std::string key(emoji);
    if (Canvas* c = emoji_.find(key)) return *c;
    return emoji_.insert(key, decodeEmojiWith(f, key));
}

int TextRenderer::emojiLanes(int lanes) {
    if (!hasEmojiFont()) return 1;
    while (int(emojiFonts_.size()) + 1 < lanes) {
        TTF_Font* copy = openFirst(fontsDir_, kFontFiles[kEmoji].regular, kFontFiles[kEmoji].family, quiet_);
        if (!copy) break;
        TTF_SetFontHinting(copy, TTF_HINTING_LIGHT);
        emojiFonts_.push_back(copy);
    }
    return std::max(1, std::min(lanes, int(emojiFonts_.size()) + 1));
}

Canvas TextRenderer::decodeEmojiOn(int lane, const std::string& emoji) const {
    TTF_Font* f = lane <= 0 ? faces_[kEmoji].regular : emojiFonts_[size_t(lane - 1)];
    if (!f || emoji.empty()) return {};
    return decodeEmojiWith(f, emoji);
}

}  // namespace eng
