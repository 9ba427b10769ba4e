/*
 * Turns sprite, text and clip commands into SDL draws, into a window or an offscreen surface.
 * Offscreen, a command is drawn as it arrives; with a window it is copied into frame_, and
 * endFrame compares that list with shown_, the last one drawn, then skips the frame, redraws the
 * changed rectangles (software window) or replays it whole. Both ways end in drawSpriteNow and
 * drawTextNow, which take textures from sprites_ and texts_ and make what is missing. Several
 * threads may compose pixels beforehand, but textures are made on the calling thread. Bounds,
 * clips and cached sizes are output pixels, so updateOutputSize must run before they are worked
 * out.
 */
#include "platform/render_sdl.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/log.h"
#include "platform/parallel.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

// Clamping comes first, so a channel of 1.2 gives 255 instead of wrapping round in the byte.
// Halves round up: 0.5 becomes 127.5 and then 128.
Uint8 toByte(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Any other name, the empty one included, gives Rect. Code that must tell "no shape" from "rect"
// tests def.shape.empty() first, as composeLook and plainShape do.
Canvas::Shape shapeKind(const std::string& s) {
    if (s == "round") return Canvas::Shape::Round;
    if (s == "circle") return Canvas::Shape::Circle;
    if (s == "ring") return Canvas::Shape::Ring;
    return Canvas::Shape::Rect;
}

// Coordinates far outside any screen (or NaN) come from a fault elsewhere; they are not drawn.
bool sane(float v) { return std::isfinite(v) && std::fabs(v) < 1e6f; }
// One bad number rejects the whole rectangle. The four are tested one by one, so x + w can still
// come close to 2e6.
bool sane(Rect r) { return sane(r.x) && sane(r.y) && sane(r.w) && sane(r.h); }

// Drawn as a filled rectangle without a texture.
bool isPlainRect(const SpriteDef& d) {
    // A border counts when it has both alpha and width, while a positive tile counts even if
    // tileColor is transparent. An empty shape is not a plain rectangle either.
    return d.shape == "rect" && d.emoji.empty() && d.label.empty() && d.tile <= 0 &&
           !(d.border.a > 0 && d.borderWidth > 0);
}

// Three significant digits, so sizes that differ by less share a texture.
void appendNumber(std::string& key, float v) {
    // The separator and three digits with sign and exponent fit easily in 32 bytes, so the
    // conversion result is not tested. 1234 and 1230 both append |1.23e+03, while 123 and 124 stay
    // apart.
    char buf[32];
    buf[0] = '|';
    auto r = std::to_chars(buf + 1, buf + sizeof buf, double(v), std::chars_format::general, 3);
    key.append(buf, r.ptr);
}

// The channels go in as raw bytes, so a zero or a '|' may be among them; the length is passed
// explicitly because the array is not a C string. The fixed five bytes keep two colours in a row
// apart.
void appendColor(std::string& key, Color c) {
    const char bytes[5] = {'|', char(toByte(c.r)), char(toByte(c.g)), char(toByte(c.b)), char(toByte(c.a))};
    key.append(bytes, sizeof bytes);
}

using IntRect = SdlRenderer::IntRect;

// Right and bottom edges are exclusive, so rectangles that merely touch do not overlap:
// {0,0,10,10} and {10,0,5,5} give x0 = x1 = 10 and an empty result.
IntRect intersect(IntRect a, IntRect b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}
// An empty rectangle has to be passed over: taken as a real one at 0,0 it would stretch the union
// to the top left corner of the output.
IntRect unite(IntRect a, IntRect b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}
bool overlaps(IntRect a, IntRect b) { return !intersect(a, b).empty(); }
// Worked out in 64 bits, because changedRegions adds up and subtracts many of these and a product
// of two large sides can exceed an int.
int64_t area(IntRect r) { return r.empty() ? 0 : int64_t(r.w) * r.h; }
bool same(IntRect a, IntRect b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// More rectangles than this are merged; past this share of the output the whole frame is drawn.
constexpr size_t kMaxRegions = 12;
constexpr double kMaxRegionShare = 0.6;

bool same(Rect a, Rect b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
// The sprite name is left out on purpose: a recorded command's string_view may point at text that
// is gone by now. sameCommand compares the copy in Recorded::str instead. The floats are compared
// exactly, so a NaN makes a command differ from itself and the frame counts as changed.
bool same(const SpriteDraw& a, const SpriteDraw& b) {
    return same(a.dst, b.dst) && a.rotation == b.rotation && same(a.color, b.color) && a.fill == b.fill &&
           a.fillAmount == b.fillAmount && a.fillFromEnd == b.fillFromEnd && a.flipX == b.flipX;
}
bool same(const TextDraw& a, const TextDraw& b) {
    return same(a.box, b.box) && a.size == b.size && same(a.color, b.color) && same(a.outline, b.outline) &&
           a.outlineWidth == b.outlineWidth && a.hAlign == b.hAlign && a.vAlign == b.vAlign && a.wrap == b.wrap &&
           a.bold == b.bold;
}

// Whether this machine can have a hardware OpenGL driver at all. A Linux desktop without a
// DRI device has only Mesa's software rasteriser, and starting it costs more than it gives.
bool hardwareGlPossible() {
#if defined(__linux__) && !defined(__ANDROID__)
    // With the error code passed in, a folder that cannot be examined counts as absent instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::exists("/dev/dri", ec);
#else
    return true;
#endif
}

// Whether the current OpenGL context is drawn by a software rasteriser (its renderer string
// names one).
bool glIsSoftware(SDL_Renderer* r) {
    // Needs the SDL renderer's OpenGL context to be current, as it is right after
    // SDL_CreateRenderer. Any doubt (no renderer info, no function, no string) answers false,
    // which keeps the renderer already made.
    SDL_RendererInfo info;
    // Comparing six characters lets "opengl", "opengles" and "opengles2" through. Other drivers
    // leave here, before any OpenGL call is made without a context.
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned kGlRenderer = 0x1F01;
    const char* name = reinterpret_cast<const char*>(getString(kGlRenderer));
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR"})
        if (std::strstr(name, soft)) return true;
    return false;
}

}  // namespace

// The smaller ratio wins, so the whole design area fits. If the output is 2 times the design width
// and 1.5 times its height, the scale is 1.5 and the spare quarter of the width becomes two bars
// of an eighth. An output without size keeps scale 1 and no offset, which spares the callers a
// division by zero.
Letterbox computeLetterbox(float outputWidth, float outputHeight) {
    Letterbox b;
    if (outputWidth <= 0 || outputHeight <= 0) return b;
    b.scale = std::min(outputWidth / kDesignWidth, outputHeight / kDesignHeight);
    b.offsetX = (outputWidth - kDesignWidth * b.scale) / 2;
    b.offsetY = (outputHeight - kDesignHeight * b.scale) / 2;
    return b;
}

// A point on a bar is not clamped: it comes out negative or past the design size, so a caller can
// tell that it lies outside.
Vec2 letterboxToDesign(const Letterbox& box, Vec2 p) {
    if (box.scale <= 0) return p;
    return {(p.x - box.offsetX) / box.scale, (p.y - box.offsetY) / box.scale};
}

Vec2 designToLetterbox(const Letterbox& box, Vec2 p) {
    return {box.offsetX + p.x * box.scale, box.offsetY + p.y * box.scale};
}

VisualCatalogue* rendererCatalogue(Renderer& renderer) {
    auto* sdl = dynamic_cast<SdlRenderer*>(&renderer);
    return sdl ? &sdl->catalogue() : nullptr;
}

std::unique_ptr<Renderer> createSdlRenderer(const RendererOptions& options) { return SdlRenderer::create(options); }

void SdlRenderer::TextureDeleter::operator()(SDL_Texture* t) const {
    if (t) SDL_DestroyTexture(t);
}

SdlRenderer::SdlRenderer(const RendererOptions& options) : options_(options) {}

// A renderer that fails halfway is destroyed here by the unique_ptr; the destructor tests each
// handle, so whatever start had made by then is released.
std::unique_ptr<SdlRenderer> SdlRenderer::create(const RendererOptions& options) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer(options));
    if (!r->start()) return nullptr;
    return r;
}

bool SdlRenderer::start() {
    int w = std::max(1, options_.width), h = std::max(1, options_.height);
    if (options_.window) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            logError(std::string("render: no video: ") + SDL_GetError());
            return false;
        }
        // Set after the subsystem has started, so the destructor gives back only a start that took
        // place here.
        videoStarted_ = true;
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            logError(std::string("render: no window: ") + SDL_GetError());
            return false;
        }
        Uint32 flags = SDL_RENDERER_ACCELERATED;
        if (options_.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
        if (!createWindowRenderer(flags)) return false;
    } else {
        // A plain surface needs no video driver, so this works on machines without a display.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface_) {
            logError(std::string("render: no offscreen surface: ") + SDL_GetError());
            return false;
        }
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    // Only the offscreen branch can get here without a renderer: createWindowRenderer has logged
    // and returned false by then.
    if (!renderer_) {
        logError(std::string("render: no renderer: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        // A reported limit of 0 means that the driver gave none, and the default stays. A real
        // limit can lower maxTexture_ but not raise it.
        int m = std::min(info.max_texture_width, info.max_texture_height);
        if (m > 0) maxTexture_ = std::min(m, maxTexture_);
        softwareTextures_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    text_ = std::make_unique<TextRenderer>(options_.fontsDir);
    // Counting starts at 1 because lane 0 is the calling thread, which draws with text_. Lane k
    // uses laneText_[k - 1], so with four lanes three extra text renderers are made.
    if (window_ && text_->hasAnyFont()) {
        // The other lanes' fonts for side-by-side texts are opened in the background now,
        // so that the first frame with many new texts finds them ready.
        for (int i = 1; i < std::min(kTextLanes, sideBySideLanes()); ++i)
            laneText_.push_back(std::make_unique<TextRenderer>(options_.fontsDir, true));
        try {
            // From here until laneOpener_ is joined the lanes' text renderers belong to that
            // thread; composeFrameTexts joins it before asking them anything. If no thread can be
            // started the renderers stay without these faces, and the game still runs.
            laneOpener_ = std::thread([this] {
                for (auto& t : laneText_) t->openSlots({TextRenderer::kLatin});
            });
        } catch (const std::system_error&) {
        }
    }
    // The caller's catalogue is only pointed at, so it has to outlive this renderer. It takes
    // precedence over assetsDir.
    if (options_.catalogue)
        catalogue_ = options_.catalogue;
    else if (!options_.assetsDir.empty())
        ownCatalogue_.loadFolder(options_.assetsDir);
    // Sets box_ before the first frame, so that window positions can already be converted to
    // design space.
    updateOutputSize();
    return true;
}

// Tries the chosen or hardware driver first and then SDL's software renderer, and returns false
// only when no renderer could be made. On the way it settles softwareWindow_, which decides
// whether endFrame may redraw parts of a frame.
bool SdlRenderer::createWindowRenderer(uint32_t flags) {
    // A player's SDL_RENDER_DRIVER choice is SDL's to honour; otherwise a machine whose
    // OpenGL is a software rasteriser gets SDL's own software renderer, which draws a 2D
    // frame straight into the window for a fraction of the cost.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool chosen = driver != nullptr;
    // Left to itself SDL backs the software renderer's window surface with an OpenGL
    // texture, which on a software rasteriser costs more than the whole frame (and starts
    // Mesa); X11's shared-memory image is the cheap way. A player's own
    // SDL_FRAMEBUFFER_ACCELERATION still wins.
    auto sharedImage = [] {
        const char* video = SDL_GetCurrentVideoDriver();
        if (video && std::strcmp(video, "x11") == 0)
            SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    };
    // The hint has to be in place before the renderer is made, because SDL reads it when it sets
    // up the window's surface.
    if (chosen && SDL_strcasecmp(driver, "software") == 0) sharedImage();
    // A driver named by the player is tried even where no hardware OpenGL seems possible, and the
    // software check below does not overrule it.
    if (chosen || hardwareGlPossible()) {
        renderer_ = SDL_CreateRenderer(window_, -1, flags);
        if (renderer_ && !chosen && glIsSoftware(renderer_)) {
            logInfo("render: OpenGL is a software rasteriser here; drawing with the software renderer");
            // A window can have one SDL renderer at a time, so this one must go before the
            // software renderer can be made for the same window.
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        } else if (!renderer_) {
            logWarning(std::string("render: no accelerated renderer (") + SDL_GetError() + "); using software");
        }
    }
    if (!renderer_) {
        sharedImage();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        logError(std::string("render: no renderer: ") + SDL_GetError());
        return false;
    }
    // Where SDL_RENDER_DRIVER=software was asked for, or SDL had nothing better, the window
    // is drawn in software too, and keeps its pixels.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0)
        softwareWindow_ = true;
    return true;
}

SdlRenderer::~SdlRenderer() {
    // Textures belong to the SDL renderer and must go first.
    sprites_.clear();
    texts_.clear();
    // The opener thread works on laneText_ and text_, so it has to finish before either is freed.
    // Destroying a thread that is still joinable would also end the program.
    if (laneOpener_.joinable()) laneOpener_.join();
    laneText_.clear();
    text_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Brings box_ and the output size up to date. When the size cannot be read, or is zero as it may
// be for a minimised window, the old values stay, so later code does not divide by nothing or drop
// its textures for a moment's change.
void SdlRenderer::updateOutputSize() {
    int w = 0, h = 0;
    if (surface_) {
        w = surface_->w, h = surface_->h;
    } else if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        return;
    }
    if (w <= 0 || h <= 0) return;
    // All three steps hang on the if. Textures were made for the old scale, and what the window
    // shows no longer fits it, so dirty_ keeps endFrame from skipping the frame or redrawing only
    // parts.
    if (w != outW_ || h != outH_) sprites_.clear(), texts_.clear(), dirty_ = true;
    outW_ = w, outH_ = h;
    box_ = computeLetterbox(float(w), float(h));
}

SdlRenderer::PixelRect SdlRenderer::toPixels(Rect r) const {
    return {box_.offsetX + r.x * box_.scale, box_.offsetY + r.y * box_.scale, r.w * box_.scale, r.h * box_.scale};
}

SdlRenderer::IntRect SdlRenderer::clipPixels(const PixelRect& c) const {
    int x0 = int(std::lround(c.x)), y0 = int(std::lround(c.y));
    int x1 = int(std::lround(c.x + c.w)), y1 = int(std::lround(c.y + c.h));
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// The entries of clips_ are already cut to those below them, so the top one is enough. region_ is
// the whole output in a full frame and the changed rectangle in replayRegion; crossing it with
// every clip keeps a partial redraw inside its rectangle.
void SdlRenderer::applyClip() {
    IntRect c = intersect(clipPixels(clips_.empty() ? wholeDesign() : clips_.back()), region_);
    clipEmpty_ = c.empty();
    if (clipEmpty_) return;  // nothing is drawn; SDL would take an empty rectangle as "no clip"
    SDL_Rect r{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(renderer_, &r);
}

// Only the counter goes back to zero. The old entries of frame_ stay, so that recording can reuse
// them and the memory of their strings.
void SdlRenderer::beginFrame(Color clear) {
    if (window_) {
        frameCount_ = 0;
        frameClear_ = clear;
        return;
    }
    startFrame(clear);
}

// A reused slot still holds the fields of an earlier command, so the caller must set those that
// its kind reads. The reference lasts until the next record, which may grow the vector and move
// the entries.
SdlRenderer::Recorded& SdlRenderer::record(Recorded::Kind kind) {
    if (frameCount_ == frame_.size()) frame_.emplace_back();
    Recorded& r = frame_[frameCount_++];
    r.kind = kind;
    return r;
}

// Blackens the whole output and then fills the design area with the clear colour, so the letterbox
// bars stay black. The clear colour's alpha is ignored.
void SdlRenderer::startFrame(Color clear) {
    updateOutputSize();
    region_ = {0, 0, outW_, outH_};
    // A clip left over from the last frame would cut off the fill of the design area below.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    PixelRect v = toPixels({0, 0, kDesignWidth, kDesignHeight});
    SDL_FRect fr{v.x, v.y, v.w, v.h};
    SDL_SetRenderDrawColor(renderer_, toByte(clear.r), toByte(clear.g), toByte(clear.b), 255);
    SDL_RenderFillRectF(renderer_, &fr);
    // Drops clips that the last frame pushed and did not pop, so a missing popClip cannot carry
    // over into this frame.
    clips_.clear();
    applyClip();
}

void SdlRenderer::pushClip(Rect r) {
    if (window_) {
        record(Recorded::Kind::PushClip).clip = r;
        return;
    }
    pushClipNow(r);
}

void SdlRenderer::popClip() {
    if (window_) {
        record(Recorded::Kind::PopClip);
        return;
    }
    popClipNow();
}

// Returns the part of r inside the clip around it, as floats, so rounding happens once, in
// clipPixels. A rectangle with a wild or NaN coordinate becomes an empty clip: nothing shows
// through it, yet it is pushed like any other and the matching pop still finds it.
SdlRenderer::PixelRect SdlRenderer::nestClip(const PixelRect& top, Rect r) const {
    if (!sane(r)) r = {0, 0, 0, 0};
    PixelRect p = toPixels(r);
    float x0 = std::max(p.x, top.x), y0 = std::max(p.y, top.y);
    float x1 = std::min(p.x + p.w, top.x + top.w), y1 = std::min(p.y + p.h, top.y + top.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void SdlRenderer::pushClipNow(Rect r) {
    clips_.push_back(nestClip(clips_.empty() ? wholeDesign() : clips_.back(), r));
    applyClip();
}

void SdlRenderer::popClipNow() {
    if (clips_.empty()) {
        logWarning("render: popClip without pushClip");
        return;
    }
    clips_.pop_back();
    applyClip();
}

// A sprite's key holds its name and size but not its look, so after a reload the old textures
// would still be found. Must come before a lookup in sprites_; it also ends the life of pointers
// into that cache.
void SdlRenderer::checkCatalogue() {
    if (catalogue_->revision() != catalogueRevision_) {
        sprites_.clear();
        catalogueRevision_ = catalogue_->revision();
    }
}

SdlRenderer::CachedTexture SdlRenderer::makeTexture(const Canvas& c) {
    return makeTexture(c.width(), c.height(), [&c](uint32_t* px, int pitch) { c.toArgb(px, pitch); });
}

// On failure the result has no texture, which callers have to test. The caller fills in the pixels
// and sets opaque.
SdlRenderer::CachedTexture SdlRenderer::newTexture(int w, int h) {
    CachedTexture out;
    if (w <= 0 || h <= 0) return out;
    // A software renderer's texture is plain memory: the pixels are written straight into it.
    // Elsewhere a streaming texture would keep a second copy, so the pixels are uploaded once.
    const int access = softwareTextures_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    out.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, w, h));
    if (!out.texture) return out;
    SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out.texture.get(), SDL_ScaleModeLinear);
    out.w = w, out.h = h;
    return out;
}

// pitch counts pixels, not bytes. The top byte of an ARGB8888 pixel is its alpha; when all of them
// are 255 the drawing code can copy without blending.
bool SdlRenderer::allOpaque(const uint32_t* px, int w, int h, int pitch) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((px[size_t(y) * pitch + x] >> 24) != 0xFF) return false;
    return true;
}

SdlRenderer::CachedTexture SdlRenderer::makeTexture(int w, int h, const ArgbWriter& write) {
    CachedTexture out = newTexture(w, h);
    if (!out.texture) return out;
    void* pixels = nullptr;
    int pitch = 0;
    // The memory of a locked texture may hold anything, so write must set every pixel. SDL gives
    // the pitch in bytes and the writers count pixels, hence the division by 4. If the lock fails,
    // the pixels take the other branch through a buffer.
    if (softwareTextures_ && SDL_LockTexture(out.texture.get(), nullptr, &pixels, &pitch) == 0) {
        write(static_cast<uint32_t*>(pixels), pitch / 4);
        out.opaque = allOpaque(static_cast<uint32_t*>(pixels), w, h, pitch / 4);
        SDL_UnlockTexture(out.texture.get());
    } else {
        std::vector<uint32_t> buf(size_t(w) * h);
        write(buf.data(), w);
        out.opaque = allOpaque(buf.data(), w, h, w);
        // After a failed upload the texture is dropped, so the caller sees an empty one and draws
        // nothing instead of showing undefined pixels.
        if (SDL_UpdateTexture(out.texture.get(), nullptr, buf.data(), w * 4) != 0) out.texture.reset();
    }
    return out;
}

// Needs text_ and is therefore kept to the calling thread. The parts that need no fonts are in
// composeLook, which the lanes can run.
Canvas SdlRenderer::composeSprite(const SpriteDef& def, int w, int h) {
    Canvas img;
    if (!def.emoji.empty()) {
        img = text_->emojiImage(def.emoji);
        if (img.empty()) {
            // No colour emoji: whatever the text fonts make of it.
            TextStyle st;
            // 96 pixels is only the size of the source picture; composeLook scales it to the
            // sprite afterwards.
            st.px = 96;
            img = text_->render(def.emoji, st);
        }
    }
    Canvas c = composeLook(def, w, h, box_.scale, img);
    if (!def.label.empty()) {
        TextStyle st;
        st.px = h * 0.5f;
        // The label is drawn opaque and then faded as one picture. Its height starts at half the
        // sprite's and is fitted into 88% of the width and 90% of the height: a 100 x 40 button
        // starts with 20 pixel text in a box of 88 x 36.
        st.color = def.labelColor.withAlpha(1);
        st.bold = true;
        Canvas t = text_->renderFitted(def.label, st, w * 0.88f, h * 0.9f);
        if (def.labelColor.a < 1) t.adjust({1, 1, 1, def.labelColor.a}, 0, 0);
        c.draw(t, (w - t.width()) / 2, (h - t.height()) / 2);
    }
    return c;
}

// Works from its arguments alone, so several lanes can run it at once; keep it free of members and
// fonts. The shape comes first, then the checker, then the emoji on top.
Canvas SdlRenderer::composeLook(const SpriteDef& def, int w, int h, float s, const Canvas& emoji) {
    Canvas c(w, h);
    if (!def.shape.empty()) {
        c.fillShape(shapeKind(def.shape), def.radius * s, def.color, def.border, def.borderWidth * s);
        if (def.tile > 0 && def.tileColor.a > 0) c.checker(def.tile * s, def.tileColor);
    }
    if (!emoji.empty()) {
        // The tighter side sets the scale, so the emoji keeps its proportions. With a 100 x 100
        // sprite, emojiScale 0.8 and a 136 x 128 picture, k is 80/136 and the copy measures 80 x
        // 75. The floor of 1 below keeps a tiny one from vanishing.
        float k = std::min(w * def.emojiScale / emoji.width(), h * def.emojiScale / emoji.height());
        int iw = std::max(1, int(std::lround(emoji.width() * k)));
        int ih = std::max(1, int(std::lround(emoji.height() * k)));
        Canvas e = emoji.resized(iw, ih);
        e.adjust(def.tint, def.dark, def.grey);
        c.draw(e, (w - iw) / 2, (h - ih) / 2);
    }
    return c;
}

// Unlike isPlainRect this accepts borders, checkers and round shapes: it asks whether the look can
// be written straight as pixels, not whether it needs a texture.
bool SdlRenderer::plainShape(const SpriteDef& def) {
    return !def.shape.empty() && def.emoji.empty() && def.label.empty();
}

// The scale comes in as an argument, so that the lanes of composeFrameSprites can call this
// without reading the renderer.
void SdlRenderer::writeShape(const SpriteDef& def, int w, int h, float s, uint32_t* px, int pitch) {
    const float tile = def.tile > 0 ? def.tile * s : 0;
    Canvas::shapeToArgb(w, h, shapeKind(def.shape), def.radius * s, def.color, def.border, def.borderWidth * s, tile,
                        def.tileColor, px, pitch);
}

// Returns a reference to keyBuf_, which the next spriteKey or textStyle overwrites; copy it to
// keep it. The scale is part of the key because radius, border and tile grow with it even when w
// and h are equal. A 64 x 64 plate at scale 1.5 gives plate|64|64|1.5.
const std::string& SdlRenderer::spriteKey(const SpriteDef& def, int w, int h) {
    std::string& key = keyBuf_;
    key.assign(def.name);
    appendNumber(key, float(w));
    appendNumber(key, float(h));
    appendNumber(key, box_.scale);
    return key;
}

// The key stays in keyBuf_ until the insert at the end, so nothing called in between may build
// another key. A texture that could not be made is stored as well, and is not tried again while
// its entry lasts.
SdlRenderer::CachedTexture* SdlRenderer::spriteTexture(const SpriteDef& def, int w, int h) {
    const std::string& key = spriteKey(def, w, h);
    if (CachedTexture* t = sprites_.find(key)) return t;
    CachedTexture made;
    if (plainShape(def)) {
        // A plain shape (floors, panels, buttons) is written straight as pixels.
        made = makeTexture(w, h, [&](uint32_t* px, int pitch) { writeShape(def, w, h, box_.scale, px, pitch); });
    } else {
        made = makeTexture(composeSprite(def, w, h));
    }
    return &sprites_.insert(key, std::move(made), size_t(w) * h * 4);
}

void SdlRenderer::drawSprite(const SpriteDraw& cmd) {
    if (window_) {
        Recorded& r = record(Recorded::Kind::Sprite);
        r.sprite = cmd;
        // The name is copied because the caller's string may be gone by endFrame. From here on
        // r.sprite.sprite must not be read; drawRecorded points it at this copy first.
        r.str.assign(cmd.sprite);
        return;
    }
    drawSpriteNow(cmd);
}

void SdlRenderer::drawText(const TextDraw& cmd) {
    if (window_) {
        Recorded& r = record(Recorded::Kind::Text);
        r.text = cmd;
        r.str.assign(cmd.text);
        return;
    }
    drawTextNow(cmd);
}

namespace {
// Images without a sprite are plain rectangles in their colour (backdrops, dimmers).
const SpriteDef& blankSprite() {
    static const SpriteDef kBlank = [] {
        SpriteDef d;
        d.shape = "rect";
        return d;
    }();
    return kBlank;
}
}  // namespace

// The tests are written as !(x > 0), so that NaN counts as nothing to draw. An amount of 0 matters
// only with a fill method. spriteBounds has to agree with these tests.
bool SdlRenderer::drawsNothing(const SpriteDraw& cmd) {
    if (!(cmd.color.a > 0) || !sane(cmd.dst) || !sane(cmd.rotation)) return true;
    if (!(cmd.dst.w > 0 && cmd.dst.h > 0)) return true;
    return cmd.fill != FillMethod::None && !(cmd.fillAmount > 0);
}

// Works out where a sprite lands and how large its texture must be. False means that a plain fill
// is enough; r is set then too, but tw and th are left alone. Drawing and composeFrameSprites both
// ask here, so the textures made ahead have the keys that drawing looks up.
bool SdlRenderer::placeSprite(const SpriteDraw& cmd, const SpriteDef& def, PixelRect& r, int& tw, int& th) const {
    r = toPixels(cmd.dst);
    if (cmd.rotation == 0) {
        // Whole pixels, so a texture made at this size is copied one to one.
        float x0 = std::round(r.x), y0 = std::round(r.y);
        // Both edges are rounded, so neighbours that share an edge meet without a gap: x = 10.4
        // and w = 20.3 give edges 10 and 31, a width of 21. At least one pixel is kept, so a thin
        // line does not vanish.
        r = {x0, y0, std::max(1.f, std::round(r.x + r.w) - x0), std::max(1.f, std::round(r.y + r.h) - y0)};
    }
    // A plain fill can neither turn nor be cut as a pie, so those cases need a texture even for a
    // plain rectangle.
    if (isPlainRect(def) && cmd.rotation == 0 && cmd.fill != FillMethod::Radial360) return false;
    tw = std::max(1, int(std::lround(r.w))), th = std::max(1, int(std::lround(r.h)));
    if (tw > maxTexture_ || th > maxTexture_) {
        // Both sides shrink by the same factor and the drawing stretches the result back. With a
        // limit of 4096, a sprite of 8192 x 1024 gets a texture of 4096 x 512.
        float k = float(maxTexture_) / std::max(tw, th);
        tw = std::max(1, int(tw * k)), th = std::max(1, int(th * k));
    } else if (const int period = tilePeriod(cmd, def)) {
        tw = std::min(tw, period), th = std::min(th, period);
    }
    return true;
}

int SdlRenderer::tilePeriod(const SpriteDraw& cmd, const SpriteDef& def) const {
    // A checkered rectangle with no border is the same colour under every pixel but for the
    // checker, which repeats every two tiles when a tile is a whole number of pixels: one
    // period is made and laid side by side, copied one to one, as a floor of any size.
    if (cmd.rotation != 0 || cmd.fill != FillMethod::None || cmd.flipX) return 0;
    if (def.shape != "rect" || !def.emoji.empty() || !def.label.empty()) return 0;
    if (def.border.a > 0 && def.borderWidth > 0) return 0;
    if (!(def.tile > 0) || !(def.tileColor.a > 0)) return 0;
    // A tile of 32 at scale 1.5 is 48 pixels, so the period is 96. At scale 1.3 it is 41.6 pixels:
    // the pattern would not repeat on whole pixels, so 0 is returned and the rectangle gets a
    // texture of its full size.
    const float tile = def.tile * box_.scale;
    if (!(tile >= 1) || tile > 4096 || std::floor(tile) != tile) return 0;
    return 2 * int(tile);
}

void SdlRenderer::drawTiled(const SpriteDraw& cmd, const CachedTexture& tex, PixelRect r) {
    SDL_Texture* t = tex.texture.get();
    SDL_SetTextureColorMod(t, toByte(cmd.color.r), toByte(cmd.color.g), toByte(cmd.color.b));
    SDL_SetTextureAlphaMod(t, toByte(cmd.color.a));
    // An opaque texture at full alpha covers what is below it, so it can be copied without reading
    // the target.
    SDL_SetTextureBlendMode(t, tex.opaque && cmd.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const int w = int(r.w), h = int(r.h);
    for (int y = 0; y < h; y += tex.h)
        for (int x = 0; x < w; x += tex.w) {
            // The last column and row are cut, not squeezed, so the checker keeps its size: a
            // width of 200 with a 96 pixel texture is laid as 96, 96 and 8.
            SDL_Rect src{0, 0, std::min(tex.w, w - x), std::min(tex.h, h - y)};
            SDL_FRect dst{r.x + x, r.y + y, float(src.w), float(src.h)};
            SDL_RenderCopyF(renderer_, t, &src, &dst);
        }
}

void SdlRenderer::drawSpriteNow(const SpriteDraw& cmd) {
    if (!renderer_ || clipEmpty_ || drawsNothing(cmd)) return;
    // Comes before the find and the cache lookup, so the look and the texture belong to the same
    // revision.
    checkCatalogue();
    const SpriteDef* def = cmd.sprite.empty() ? &blankSprite() : catalogue_->find(cmd.sprite);
    if (!def) {
        drawMissing(cmd, toPixels(cmd.dst));
        return;
    }
    PixelRect r;
    int tw = 0, th = 0;
    if (!placeSprite(cmd, *def, r, tw, th)) {
        drawPlainRect(cmd, times(def->color, cmd.color), r);
        return;
    }
    CachedTexture* tex = spriteTexture(*def, tw, th);
    if (!tex || !tex->texture) return;
    // A rectangle no larger than one period has a texture of its own size and takes the usual
    // path.
    if (tilePeriod(cmd, *def) && (tw < int(r.w) || th < int(r.h)))
        drawTiled(cmd, *tex, r);
    else
        drawTextured(cmd, *tex, r);
}

void SdlRenderer::composeFrameSprites() {
    // The looks this frame shows for the first time are composed side by side before any is
    // drawn (a scene's first frame has dozens); those with a label need the text fonts and are
    // left to drawing.
    struct Job {
        const SpriteDef* def;
        int w, h;
        std::string key;
        CachedTexture tex;       // a software texture, locked: written in place
        uint32_t* px = nullptr;  // where the pixels go
        int pitch = 0;
        std::vector<uint32_t> argb;  // otherwise: here, uploaded after
        bool locked = false, done = false;
    };
    struct Group {  // the jobs that share one emoji (or one plain shape)
        std::string emoji;
        const Canvas* kept = nullptr;
        Canvas decoded;
        // Positions in jobs rather than pointers, because the vector still grows while the groups
        // are built.
        std::vector<size_t> jobs;
    };
    // 4,194,304 pixels, or 16 MiB at four bytes each. The loop stops at the first look that would
    // go past it; drawing makes the rest.
    constexpr size_t kMostPixels = size_t(4) << 20;  // made in one go at most; the rest when drawn
    checkCatalogue();
    std::vector<Job> jobs;
    std::vector<Group> groups;
    std::set<std::string, std::less<>> seen;
    size_t pixels = 0;
    const bool colourEmoji = text_->hasEmojiFont();
    for (size_t i = 0; i < frameCount_; ++i) {
        const Recorded& c = frame_[i];
        if (c.kind != Recorded::Kind::Sprite || c.str.empty() || drawsNothing(c.sprite)) continue;
        const SpriteDef* def = catalogue_->find(c.str);
        // Without a colour emoji font the picture comes from the text fonts, which belong to this
        // thread, so such looks are left to drawing as well.
        if (!def || !def->label.empty() || (!def->emoji.empty() && !colourEmoji)) continue;
        PixelRect r;
        int tw = 0, th = 0;
        if (!placeSprite(c.sprite, *def, r, tw, th)) continue;
        const std::string& key = spriteKey(*def, tw, th);
        // seen catches a look that the frame uses twice, and sprites_ one that an earlier frame
        // made. Both tests need the key before the next placement overwrites keyBuf_.
        if (seen.count(key) || sprites_.find(key)) continue;
        if (pixels + size_t(tw) * th > kMostPixels) break;
        pixels += size_t(tw) * th;
        seen.insert(key);
        jobs.push_back({def, tw, th, key, {}, nullptr, 0, {}, false, false});
        // One group is one piece of work for a lane. Sprites with the same emoji join one group,
        // so it is decoded once; a plain shape starts a group of its own and can go to any lane.
        auto g = def->emoji.empty() ? groups.end()
                                    : std::find_if(groups.begin(), groups.end(),
                                                   [&](const Group& x) { return x.emoji == def->emoji; });
        if (g == groups.end()) {
            groups.push_back({def->emoji, nullptr, {}, {}});
            g = std::prev(groups.end());
        }
        g->jobs.push_back(jobs.size() - 1);
    }
    // A single look gains nothing from the lanes and is made when it is drawn.
    if (jobs.size() < 2) return;
    for (Group& g : groups)
        if (!g.emoji.empty()) g.kept = text_->keptEmoji(g.emoji);
    size_t toDecode = 0;
    for (const Group& g : groups) toDecode += !g.emoji.empty() && !g.kept;
    int lanes = std::min(sideBySideLanes(), int(groups.size()));
    if (toDecode > 0) lanes = text_->emojiLanes(lanes);
    // Textures are made here (SDL's renderer is this thread's); their pixels are written on
    // the lanes.
    for (Job& j : jobs) {
        // Without software textures the pixels cannot be written in place: px stays null, and the
        // lane fills argb for an upload afterwards. The same happens when a lock fails.
        if (!softwareTextures_) continue;
        j.tex = newTexture(j.w, j.h);
        void* pixels = nullptr;
        if (j.tex.texture && SDL_LockTexture(j.tex.texture.get(), nullptr, &pixels, &j.pitch) == 0) {
            j.px = static_cast<uint32_t*>(pixels);
            j.pitch /= 4;
            j.locked = true;
        }
    }
    const float s = box_.scale;
    sideBySide(groups.size(), lanes, [&](size_t gi, int lane) {
        Group& g = groups[gi];
        const Canvas* img = g.kept;
        if (!g.emoji.empty() && !img) {
            g.decoded = text_->decodeEmojiOn(lane, g.emoji);
            img = &g.decoded;
        }
        if (img && img->empty()) return;  // no glyph: drawing falls back to the text fonts
        for (size_t ji : g.jobs) {
            // A job sits in exactly one group and a group is handled by one lane, so the lanes
            // write to different jobs and need no lock.
            Job& j = jobs[ji];
            if (!j.px) {
                j.argb.resize(size_t(j.w) * j.h);
                j.px = j.argb.data(), j.pitch = j.w;
            }
            if (!img)
                writeShape(*j.def, j.w, j.h, s, j.px, j.pitch);
            else
                composeLook(*j.def, j.w, j.h, s, *img).toArgb(j.px, j.pitch);
            j.tex.opaque = allOpaque(j.px, j.w, j.h, j.pitch);
            j.done = true;
        }
    });
    // Waits until the lanes are done, so that text_'s store is not changed while they still read
    // pictures through kept.
    for (Group& g : groups)
        if (!g.emoji.empty() && !g.kept && !g.decoded.empty()) text_->keepEmoji(g.emoji, std::move(g.decoded));
    for (Job& j : jobs) {
        // Comes before the test of done: a lock must be released even where no picture was made.
        // Such a texture, whose pixels were not written, is not put into the cache and goes away
        // with the job.
        if (j.locked) SDL_UnlockTexture(j.tex.texture.get());
        if (!j.done) continue;  // left to drawing
        if (!j.argb.empty()) {
            j.tex = makeTexture(j.w, j.h, [&j](uint32_t* px, int pitch) {
                for (int y = 0; y < j.h; ++y) std::copy_n(&j.argb[size_t(y) * j.w], j.w, px + size_t(y) * pitch);
            });
        }
        sprites_.insert(j.key, std::move(j.tex), size_t(j.w) * j.h * 4);
    }
}

// Only notes what to open; startPreparing does it at the end of a frame. A slot asked for twice is
// listed once, and the largest number of scripts in one sample is remembered.
void SdlRenderer::prepareText(std::string_view sample) {
    // Only a window opens fonts ahead; headless drawing opens them as it goes.
    if (!window_ || !text_->hasAnyFont()) return;
    // Opened after the next frame is shown: the frame must not wait for the fonts.
    prepareScripts_ = std::max(prepareScripts_, TextRenderer::scriptsIn(sample));
    for (int s : TextRenderer::slotsFor(sample))
        if (std::find(toPrepare_.begin(), toPrepare_.end(), s) == toPrepare_.end()) toPrepare_.push_back(s);
}

void SdlRenderer::startPreparing() {
    if (toPrepare_.empty()) return;
    std::vector<int> slots = std::move(toPrepare_);
    // A vector that was moved from is in an unspecified state, so it is emptied before new slots
    // are added.
    toPrepare_.clear();
    // The lanes get the faces of one script at most: a copy of every face on every lane
    // would cost a lot of memory for the language screen alone, whose other scripts' texts
    // this thread's fonts draw.
    const bool lanesToo = prepareScripts_ <= 1;
    prepareScripts_ = 0;
    // Assigning to a thread that is still joinable would end the program, so the earlier opener is
    // waited for.
    if (laneOpener_.joinable()) laneOpener_.join();
    try {
        laneOpener_ = std::thread([this, slots, lanesToo] {
            text_->openSlots(slots);
            if (lanesToo)
                for (auto& t : laneText_) t->openSlots(slots);
        });
    } catch (const std::system_error&) {
    }
}

void SdlRenderer::composeFrameTexts() {
    // The texts this frame shows for the first time are drawn side by side before any is
    // placed (a scene's first frame has a dozen or more). A font is never shared between
    // threads, so every lane but this thread's draws with its own fonts; a text comes out
    // the same whichever draws it. A text whose faces the other lanes have not opened is
    // drawn here: opening them there would cost more than drawing it.
    struct Job {
        std::string key;
        std::string_view text;
        TextStyle style;
        float fitW = 0, fitH = 0;
        float cost = 0;
        Canvas out;
    };
    if (!text_->hasAnyFont() || laneText_.empty()) return;
    std::vector<Job> shared, here;
    std::set<std::string, std::less<>> seen;
    // The opener may still be working on laneText_, and opened below asks that same renderer.
    if (laneOpener_.joinable()) laneOpener_.join();
    for (size_t i = 0; i < frameCount_; ++i) {
        const Recorded& c = frame_[i];
        if (c.kind != Recorded::Kind::Text) continue;
        TextDraw d = c.text;
        d.text = c.str;
        Job j;
        PixelRect b;
        if (!textStyle(d, j.style, j.fitW, j.fitH, b)) continue;
        if (seen.count(keyBuf_) || texts_.find(keyBuf_)) continue;
        seen.insert(keyBuf_);
        j.key = keyBuf_;
        // A view into frame_, which does not change while the lanes draw, so the text need not be
        // copied.
        j.text = c.str;
        // A rough weight: the pixels of a glyph grow with the square of its size, and the bytes
        // stand for their number. Ten bytes at 40 pixels weigh 16000. It only orders the work, so
        // it need not be exact.
        j.cost = j.style.px * j.style.px * float(c.str.size());
        (laneText_.front()->opened(TextRenderer::slotsFor(c.str)) ? shared : here).push_back(std::move(j));
    }
    if (shared.size() + here.size() < 2 || shared.empty()) return;  // drawn as they are placed
    // The costliest first, so that the last to finish is a short one.
    std::stable_sort(shared.begin(), shared.end(), [](const Job& a, const Job& b) { return a.cost > b.cost; });
    const int lanes = std::min(int(laneText_.size()) + 1, int(shared.size()));
    // Read and set by lane 0 and, after the lanes have finished, by the code below, so it needs no
    // lock.
    bool hereDone = false;
    auto drawHere = [&] {
        for (Job& j : here) j.out = text_->renderFitted(j.text, j.style, j.fitW, j.fitH);
        hereDone = true;
    };
    sideBySide(shared.size(), lanes, [&](size_t i, int lane) {
        if (lane == 0 && !hereDone) drawHere();  // while the other lanes start on theirs
        Job& j = shared[i];
        TextRenderer& tr = lane == 0 ? *text_ : *laneText_[size_t(lane - 1)];
        j.out = tr.renderFitted(j.text, j.style, j.fitW, j.fitH);
    });
    // The other lanes may take all shared texts before lane 0 gets one; then the texts in here are
    // still undrawn.
    if (!hereDone) drawHere();
    // Textures are made after the lanes have finished, because they belong to this thread's SDL
    // renderer.
    for (Job& j : shared) keepText(j.key, j.out);
    for (Job& j : here) keepText(j.key, j.out);
}

void SdlRenderer::drawPlainRect(const SpriteDraw& cmd, Color color, PixelRect r) {
    float f = std::clamp(cmd.fillAmount, 0.f, 1.f);
    if (cmd.fill == FillMethod::Horizontal) {
        float w = std::round(r.w * f);
        // Uses the full width, so it must come before r.w is cut. At 200 wide, a quarter filled
        // from the end, w is 50 and x moves by 150. In the vertical case the plain direction is
        // from the bottom, so there y moves unless fillFromEnd is set.
        if (cmd.fillFromEnd) r.x += r.w - w;
        r.w = w;
    } else if (cmd.fill == FillMethod::Vertical) {
        float h = std::round(r.h * f);
        if (!cmd.fillFromEnd) r.y += r.h - h;
        r.h = h;
    }
    if (r.w <= 0 || r.h <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a));
    SDL_FRect fr{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(renderer_, &fr);
}

void SdlRenderer::drawTextured(const SpriteDraw& cmd, const CachedTexture& tex, PixelRect r) {
    SDL_Texture* t = tex.texture.get();
    // A pie filled to 1 or more is the whole picture and takes the ordinary copy below.
    if (cmd.fill == FillMethod::Radial360 && cmd.fillAmount < 1) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);  // the pie's cut edges are blended
        drawRadial(cmd, t, cmd.color, r);
        return;
    }
    // Colour, alpha and blend mode stay with the texture after a draw, and sprites that share it
    // may want others, so they are set anew here.
    SDL_SetTextureColorMod(t, toByte(cmd.color.r), toByte(cmd.color.g), toByte(cmd.color.b));
    SDL_SetTextureAlphaMod(t, toByte(cmd.color.a));
    SDL_SetTextureBlendMode(t, tex.opaque && cmd.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The shown part, as fractions of the drawn rectangle.
    float f = std::clamp(cmd.fillAmount, 0.f, 1.f);
    float a0 = 0, a1 = 1, b0 = 0, b1 = 1;
    if (cmd.fill == FillMethod::Horizontal) {
        if (cmd.fillFromEnd)
            a0 = 1 - f;
        else
            a1 = f;
    } else if (cmd.fill == FillMethod::Vertical) {
        if (cmd.fillFromEnd)
            b1 = f;
        else
            b0 = 1 - f;
    }
    // Turns the shown part of the screen into the part of the texture to read. Flipped, with the
    // left 30% shown, it is 0.7 to 1: of a 100 pixel texture columns 70 to 99 are read, and
    // screenX below comes out as 0, so they land at the left edge.
    float u0 = cmd.flipX ? 1 - a1 : a0, u1 = cmd.flipX ? 1 - a0 : a1;
    SDL_Rect src;
    src.x = int(std::lround(u0 * tex.w));
    src.w = int(std::lround(u1 * tex.w)) - src.x;
    src.y = int(std::lround(b0 * tex.h));
    src.h = int(std::lround(b1 * tex.h)) - src.y;
    if (src.w <= 0 || src.h <= 0) return;
    float kx = r.w / tex.w, ky = r.h / tex.h;
    float screenX = cmd.flipX ? tex.w - src.x - src.w : src.x;
    SDL_FRect dst{r.x + screenX * kx, r.y + src.y * ky, src.w * kx, src.h * ky};
    // SDL takes the turning point relative to dst. With only the right half of a 100 pixel sprite
    // shown it is x = 0, so a partly filled sprite still turns about the centre of the whole one.
    SDL_FPoint centre{r.x + r.w / 2 - dst.x, r.y + r.h / 2 - dst.y};
    SDL_RenderCopyExF(renderer_, t, &src, &dst, cmd.rotation, &centre, cmd.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// Draws the pie as a fan of triangles round the centre, since a rectangle copy cannot show a
// wedge. Turning and flipping are worked into the points and texture coordinates here.
void SdlRenderer::drawRadial(const SpriteDraw& cmd, SDL_Texture* tex, Color color, PixelRect r) {
    float f = std::clamp(cmd.fillAmount, 0.f, 1.f);
    if (f <= 0) return;
    float dir = cmd.fillFromEnd ? -1.f : 1.f;
    float sweep = f * 2 * kPi;
    // Points of the pie in the unit square, from the top going clockwise (or back with fillFromEnd).
    auto edgePoint = [dir](float angle) {
        float dx = std::sin(angle * dir), dy = -std::cos(angle * dir);
        // Stretches the direction until its larger part is 0.5, which puts the point on the edge
        // of the square. At 45 degrees both parts are about 0.707, t is 0.707 and the point is the
        // corner (1, 0).
        float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        return SDL_FPoint{0.5f + dx * t, 0.5f + dy * t};
    };
    std::vector<SDL_FPoint> pts{{0.5f, 0.5f}, edgePoint(0)};
    // Corners that the sweep passes have to be points of their own, or a straight edge would cut
    // them off. A quarter pie gives the centre, top middle, top right corner and right middle: two
    // triangles.
    for (float corner : {kPi / 4, 3 * kPi / 4, 5 * kPi / 4, 7 * kPi / 4})
        if (corner < sweep) pts.push_back(edgePoint(corner));
    pts.push_back(edgePoint(sweep));

    float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    float rad = cmd.rotation * kPi / 180, cs = std::cos(rad), sn = std::sin(rad);
    SDL_Color col{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    std::vector<SDL_Vertex> verts;
    for (auto& p : pts) {
        float x = r.x + p.x * r.w - cx, y = r.y + p.y * r.h - cy;
        SDL_Vertex v;
        v.position = {cx + x * cs - y * sn, cy + x * sn + y * cs};
        v.color = col;
        v.tex_coord = {cmd.flipX ? 1 - p.x : p.x, p.y};
        verts.push_back(v);
    }
    std::vector<int> idx;
    for (size_t i = 1; i + 1 < verts.size(); ++i) idx.insert(idx.end(), {0, int(i), int(i + 1)});
    if (tex) {
        // Vertex colours carry the multiply here.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    SDL_RenderGeometry(renderer_, tex, verts.data(), int(verts.size()), idx.data(), int(idx.size()));
}

void SdlRenderer::drawMissing(const SpriteDraw& cmd, const PixelRect& r) {
    // Logged once per name, because the same missing sprite may be asked for in every frame.
    if (missingLogged_.insert(std::string(cmd.sprite)).second)
        logWarning("render: no sprite \"" + std::string(cmd.sprite) + "\" in the visual catalogue");
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 255, 0, 255, toByte(cmd.color.a));
    // About two design units, but at least one pixel, so the outline stays visible in a small
    // window.
    float t = std::max(1.f, std::round(2 * box_.scale));
    SDL_FRect edges[4] = {{r.x, r.y, r.w, t}, {r.x, r.y + r.h - t, r.w, t}, {r.x, r.y, t, r.h}, {r.x + r.w - t, r.y, t, r.h}};
    SDL_RenderFillRectsF(renderer_, edges, 4);
}

// Turns a text command into a style, a size to fit and a pixel box, and leaves its cache key in
// keyBuf_, which callers read right after a true result. composeFrameTexts and placeText both come
// through here, so a text made ahead is found when it is placed. False means that there is nothing
// to draw.
bool SdlRenderer::textStyle(const TextDraw& cmd, TextStyle& st, float& fitW, float& fitH, PixelRect& b) {
    if (cmd.text.empty() || !(cmd.color.a > 0) || !sane(cmd.box)) return false;
    if (!(cmd.size > 0 && cmd.size < 2000) || !sane(cmd.outlineWidth)) return false;
    b = toPixels(cmd.box);
    st = TextStyle{};
    st.px = cmd.size * box_.scale;
    if (st.px < 1) return false;
    st.color = cmd.color.withAlpha(1);  // alpha is applied when drawing, so fades reuse the texture
    st.outline = cmd.outline;
    st.outlinePx = std::max(0.f, cmd.outlineWidth * box_.scale);
    st.bold = cmd.bold;
    st.maxWidth = cmd.wrap && b.w > 0 ? b.w : 0;
    st.align = cmd.hAlign;
    // Boxless text is still kept to what a texture can hold.
    float limit = float(maxTexture_);
    fitW = b.w > 0 ? std::min(b.w, limit) : limit, fitH = b.h > 0 ? std::min(b.h, limit) : limit;

    std::string& key = keyBuf_;
    key.assign(cmd.text);
    // A control character ends the text, so that digits at its end do not run into the numbers of
    // the key.
    key += '\x1f';
    for (float v : {st.px, st.outlinePx, st.maxWidth, fitW, fitH, float(st.bold), float(int(st.align))}) appendNumber(key, v);
    appendColor(key, st.color);
    appendColor(key, st.outline);
    return true;
}

void SdlRenderer::keepText(const std::string& key, const Canvas& c) {
    CachedTexture made = makeTexture(c);
    // The 64 bytes on top make an entry count for something even when it has no pixels.
    size_t bytes = size_t(made.w) * made.h * 4 + 64;
    texts_.insert(key, std::move(made), bytes);
}

// Finds or makes the texture of a text and the pixels it covers. May render and add to texts_, so
// it is more than a query. The pointer it gives is to be used before the cache changes again.
bool SdlRenderer::placeText(const TextDraw& cmd, CachedTexture*& tex, IntRect& dst) {
    TextStyle st;
    float fitW = 0, fitH = 0;
    PixelRect b;
    if (!textStyle(cmd, st, fitW, fitH, b)) return false;
    tex = texts_.find(keyBuf_);
    if (!tex) {
        keepText(keyBuf_, text_->renderFitted(cmd.text, st, fitW, fitH));
        tex = texts_.find(keyBuf_);
        if (!tex) return false;
    }
    if (!tex->texture) return false;

    float x = b.x, y = b.y;
    // A box without width works as a point: a centred text 80 pixels wide starts 40 to its left,
    // and a right-aligned one ends at it.
    if (cmd.hAlign == HAlign::Center) x += (b.w - tex->w) / 2;
    if (cmd.hAlign == HAlign::Right) x += b.w - tex->w;
    if (cmd.vAlign == VAlign::Middle) y += (b.h - tex->h) / 2;
    if (cmd.vAlign == VAlign::Bottom) y += b.h - tex->h;
    dst = {int(std::lround(x)), int(std::lround(y)), tex->w, tex->h};
    return true;
}

void SdlRenderer::drawTextNow(const TextDraw& cmd) {
    if (!renderer_ || clipEmpty_) return;
    CachedTexture* tex = nullptr;
    IntRect d;
    if (!placeText(cmd, tex, d)) return;
    // The colour is already in the texture, so only the alpha is applied here.
    SDL_SetTextureColorMod(tex->texture.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(tex->texture.get(), toByte(cmd.color.a));
    SDL_Rect dst{d.x, d.y, d.w, d.h};
    SDL_RenderCopy(renderer_, tex->texture.get(), nullptr, &dst);
}

// Gives a rectangle that covers whatever the sprite may touch. Too large costs a little extra
// drawing; too small would leave old pixels on a partly redrawn window. Fills are therefore
// ignored and the whole sprite is taken.
SdlRenderer::IntRect SdlRenderer::spriteBounds(const SpriteDraw& cmd) const {
    // The same tests as drawing: what is not drawn touches nothing.
    if (!(cmd.color.a > 0) || !sane(cmd.dst) || !sane(cmd.rotation)) return {};
    if (!(cmd.dst.w > 0 && cmd.dst.h > 0)) return {};
    if (cmd.fill != FillMethod::None && !(cmd.fillAmount > 0)) return {};
    PixelRect r = toPixels(cmd.dst);
    float x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
    float margin = 1;
    if (cmd.rotation != 0) {
        float rad = cmd.rotation * kPi / 180, c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
        float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
        // Half the size of the upright box round the turned sprite: 100 x 20 turned by 90 degrees
        // has c = 0 and s = 1, so hw is 10 and hh is 50.
        float hw = (r.w * c + r.h * s) / 2, hh = (r.w * s + r.h * c) / 2;
        x0 = cx - hw, x1 = cx + hw, y0 = cy - hh, y1 = cy + hh;
        margin = 3;  // a turned copy is rounded out to whole pixels on each side
    }
    int ix0 = int(std::floor(x0 - margin)), iy0 = int(std::floor(y0 - margin));
    int ix1 = int(std::ceil(x1 + margin)), iy1 = int(std::ceil(y1 + margin));
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

// Needs clipPx, so placeClips must have run over the list. For a text it goes through placeText,
// which renders one that is not cached yet.
SdlRenderer::IntRect SdlRenderer::boundsOf(const Recorded& r) {
    IntRect b;
    if (r.kind == Recorded::Kind::Sprite) {
        b = spriteBounds(r.sprite);
    } else if (r.kind == Recorded::Kind::Text) {
        TextDraw d = r.text;
        d.text = r.str;
        CachedTexture* tex = nullptr;
        if (!placeText(d, tex, b)) b = {};
    }
    return intersect(b, r.clipPx);
}

// Runs the clip commands without drawing and notes for each sprite and text the clip in force
// there. A pop too many is passed over, as in popClipNow, so both passes see the same clips.
void SdlRenderer::placeClips(std::vector<Recorded>& cmds, size_t count) {
    std::vector<PixelRect>& stack = clipScratch_;
    stack.clear();
    const PixelRect whole = wholeDesign();
    for (size_t i = 0; i < count; ++i) {
        Recorded& r = cmds[i];
        switch (r.kind) {
            case Recorded::Kind::PushClip: stack.push_back(nestClip(stack.empty() ? whole : stack.back(), r.clip)); break;
            case Recorded::Kind::PopClip:
                if (!stack.empty()) stack.pop_back();
                break;
            default: r.clipPx = clipPixels(stack.empty() ? whole : stack.back()); break;
        }
    }
}

void SdlRenderer::drawBanner() {
    if (banner_.empty()) return;
    // The banner lies over everything, so the game's clips are set aside and put back afterwards.
    // In a partial redraw applyClip still holds it to region_.
    auto saved = std::move(clips_);
    clips_.clear();
    applyClip();
    Rect strip{0, 0, kDesignWidth, 56};
    PixelRect p = toPixels(strip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 200, 30, 30, 235);
    SDL_FRect fr{p.x, p.y, p.w, p.h};
    SDL_RenderFillRectF(renderer_, &fr);
    TextDraw t;
    t.text = banner_;
    t.box = {16, 0, kDesignWidth - 32, 56};
    t.size = 24;
    t.bold = true;
    drawTextNow(t);
    clips_ = std::move(saved);
    applyClip();
}

bool SdlRenderer::sameCommand(const Recorded& a, const Recorded& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case Recorded::Kind::Sprite: return same(a.sprite, b.sprite) && a.str == b.str;
        case Recorded::Kind::Text: return same(a.text, b.text) && a.str == b.str;
        case Recorded::Kind::PushClip: return same(a.clip, b.clip);
        case Recorded::Kind::PopClip: return true;
    }
    return false;
}

// Counts are compared rather than vector sizes, because both lists may hold leftover entries past
// their count.
bool SdlRenderer::sameAsShown() const {
    if (frameCount_ != shownCount_ || !same(frameClear_, shownClear_)) return false;
    for (size_t i = 0; i < frameCount_; ++i)
        if (!sameCommand(frame_[i], shown_[i])) return false;
    return true;
}

// Fills out with the rectangles to draw again and returns whether that is worth it; after false
// the caller draws the whole frame. The bounds in shown_ must date from when it was drawn. Along
// the way every sprite and text in frame_ gets its bounds, which replayRegion and the next
// comparison need.
bool SdlRenderer::changedRegions(std::vector<IntRect>& out) {
    // Drawing commands of both frames are paired in order; a pixel that no unpaired command
    // touches is covered by the same commands in the same order in both, so it is unchanged.
    // Any pairing that keeps the order is sound; a short look-ahead finds the usual ones
    // (something added, removed or changed in place).
    out.clear();
    auto draws = [](const std::vector<Recorded>& cmds, size_t count, std::vector<size_t>& idx) {
        idx.clear();
        for (size_t i = 0; i < count; ++i)
            if (cmds[i].kind == Recorded::Kind::Sprite || cmds[i].kind == Recorded::Kind::Text) idx.push_back(i);
    };
    draws(shown_, shownCount_, shownDraws_);
    draws(frame_, frameCount_, frameDraws_);
    auto paired = [&](size_t i, size_t j) {
        const Recorded &a = shown_[shownDraws_[i]], &b = frame_[frameDraws_[j]];
        // The clip counts too: the same sprite under another clip shows different pixels.
        return same(a.clipPx, b.clipPx) && sameCommand(a, b);
    };
    auto add = [&](IntRect r) {
        if (!r.empty()) out.push_back(r);
    };
    auto dropOld = [&](size_t i) { add(shown_[shownDraws_[i]].bounds); };
    auto addNew = [&](size_t j) {
        Recorded& b = frame_[frameDraws_[j]];
        b.bounds = boundsOf(b);
        add(b.bounds);
    };
    constexpr size_t kLookAhead = 16;
    const size_t n = shownDraws_.size(), m = frameDraws_.size();
    size_t i = 0, j = 0;
    while (i < n && j < m) {
        if (paired(i, j)) {
            // Same command and clip, same place: the old bounds are carried over, and a text need
            // not be placed again.
            frame_[frameDraws_[j]].bounds = shown_[shownDraws_[i]].bounds;
            ++i, ++j;
            continue;
        }
        size_t skipNew = 0, skipOld = 0;
        // Looks for the nearest match on either side. With A B C shown and A X B C new, B fails
        // against X, the new list matches one further on, X alone is marked as new, and B and C
        // pair up again.
        for (size_t k = 1; k <= kLookAhead && !skipNew && !skipOld; ++k) {
            if (j + k < m && paired(i, j + k)) skipNew = k;
            else if (i + k < n && paired(i + k, j)) skipOld = k;
        }
        if (skipNew) {
            while (skipNew--) addNew(j++);
        } else if (skipOld) {
            while (skipOld--) dropOld(i++);
        } else {
            // No match nearby: taken as changed in place, so both the old and the new area must be
            // drawn.
            dropOld(i++);
            addNew(j++);
        }
    }
    while (i < n) dropOld(i++);
    while (j < m) addNew(j++);

    // Overlapping rectangles become one; then the pair that grows least is merged until few
    // are left.
    const IntRect output{0, 0, outW_, outH_};
    std::vector<IntRect> merged;
    merged.reserve(out.size());
    for (IntRect r : out) {
        r = intersect(r, output);
        if (r.empty()) continue;
        // A rectangle that has grown may now overlap one it missed before, so the search starts
        // again until nothing is added. The list is then free of overlaps when r is put in.
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t k = 0; k < merged.size(); ++k) {
                if (!overlaps(merged[k], r)) continue;
                r = unite(r, merged[k]);
                merged[k] = merged.back();
                merged.pop_back();
                grew = true;
                break;
            }
        }
        merged.push_back(r);
    }
    // A merged pair may overlap a third rectangle. That costs some double drawing but shows no
    // fault, because replayRegion starts each region from a cleared background.
    while (merged.size() > kMaxRegions) {
        size_t bestA = 0, bestB = 1;
        int64_t bestGrowth = INT64_MAX;
        for (size_t a = 0; a < merged.size(); ++a)
            for (size_t b = a + 1; b < merged.size(); ++b) {
                // The pixels drawn needlessly if the two are joined: two 10 x 10 squares with 10
                // pixels between them make 30 x 10, so 300 - 200 = 100.
                int64_t growth = area(unite(merged[a], merged[b])) - area(merged[a]) - area(merged[b]);
                if (growth < bestGrowth) bestGrowth = growth, bestA = a, bestB = b;
            }
        merged[bestA] = unite(merged[bestA], merged[bestB]);
        merged[bestB] = merged.back();
        merged.pop_back();
    }
    int64_t total = 0;
    for (IntRect r : merged) total += area(r);
    out.swap(merged);
    // At 1280 x 720 the limit is 552,960 pixels. Beyond it one full pass is taken instead of
    // several clipped ones.
    return double(total) <= kMaxRegionShare * double(area(output));
}

void SdlRenderer::drawRecorded(const Recorded& r) {
    switch (r.kind) {
        case Recorded::Kind::Sprite: {
            // A copy whose view is pointed at the recorded string; the view stored at recording
            // time may no longer be valid.
            SpriteDraw d = r.sprite;
            d.sprite = r.str;
            drawSpriteNow(d);
            break;
        }
        case Recorded::Kind::Text: {
            TextDraw d = r.text;
            d.text = r.str;
            drawTextNow(d);
            break;
        }
        case Recorded::Kind::PushClip: pushClipNow(r.clip); break;
        case Recorded::Kind::PopClip: popClipNow(); break;
    }
}

void SdlRenderer::replay(const std::vector<Recorded>& cmds, size_t count, Color clear) {
    startFrame(clear);
    for (size_t i = 0; i < count; ++i) drawRecorded(cmds[i]);
    drawBanner();
}

// region_ stays set until the next call or startFrame replaces it.
void SdlRenderer::replayRegion(const std::vector<Recorded>& cmds, size_t count, Color clear, IntRect region) {
    // The frame's start and every command that reaches the region, clipped to it; the
    // commands' bounds were found before.
    region_ = region;
    SDL_Rect r{region.x, region.y, region.w, region.h};
    SDL_RenderSetClipRect(renderer_, &r);
    // Old pixels are overwritten, not blended with: see-through sprites drawn over the last
    // frame's picture would grow denser with each redraw.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &r);
    PixelRect v = wholeDesign();
    SDL_FRect fr{v.x, v.y, v.w, v.h};
    SDL_SetRenderDrawColor(renderer_, toByte(clear.r), toByte(clear.g), toByte(clear.b), 255);
    SDL_RenderFillRectF(renderer_, &fr);
    clips_.clear();
    applyClip();
    for (size_t i = 0; i < count; ++i) {
        const Recorded& c = cmds[i];
        bool draws = c.kind == Recorded::Kind::Sprite || c.kind == Recorded::Kind::Text;
        // Clip commands run whether or not they matter to the region, or the sprites after them
        // would be drawn under the wrong clip.
        if (!draws || overlaps(c.bounds, region)) drawRecorded(c);
    }
    drawBanner();
}

// Decides how much of a recorded frame must be drawn, then makes it the shown one. Size and
// revision are checked before the comparison, because both can change the picture while the
// commands stay the same.
void SdlRenderer::endFrame() {
    if (!renderer_) return;
    if (!window_) {
        drawBanner();
        SDL_RenderFlush(renderer_);
        return;
    }
    updateOutputSize();  // a resize marks the frame to be drawn
    if (catalogue_->revision() != catalogueRevision_) dirty_ = true;  // looks changed under the same names
    if (!dirty_ && sameAsShown()) {
        startPreparing();
        return;
    }
    // The software renderer's window keeps its pixels, so only what changed is drawn again.
    bool partial = false;
    // Must come before changedRegions, which places the new texts and would otherwise render them
    // one after another.
    composeFrameTexts();
    if (softwareWindow_) {
        placeClips(frame_, frameCount_);
        // The test with changedRegions stands last because it does the work and fills changed_.
        // The ones before it make sure that the window already holds the last frame, with the same
        // background.
        partial = !dirty_ && presented_ > 0 && same(frameClear_, shownClear_) && changedRegions(changed_);
    }
    if (partial) {
        for (const IntRect& r : changed_) replayRegion(frame_, frameCount_, frameClear_, r);
        if (!changed_.empty()) {
            SDL_RenderFlush(renderer_);
            std::vector<SDL_Rect> rects;
            rects.reserve(changed_.size());
            for (const IntRect& r : changed_) rects.push_back({r.x, r.y, r.w, r.h});
            // Copies only the redrawn rectangles to the window instead of presenting it whole.
            // changedRegions has already cut them to the output.
            SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
            ++presented_;
        }
    } else {
        // Left out of a partial redraw, where the few new looks are made as they are drawn.
        composeFrameSprites();
        if (softwareWindow_) {
            checkCatalogue();
            // Nothing here needs the bounds yet; they are noted for the next frame, which compares
            // against this one.
            for (size_t i = 0; i < frameCount_; ++i)
                if (frame_[i].kind == Recorded::Kind::Sprite || frame_[i].kind == Recorded::Kind::Text)
                    frame_[i].bounds = boundsOf(frame_[i]);
        }
        replay(frame_, frameCount_, frameClear_);
        SDL_RenderPresent(renderer_);
        ++presented_;
    }
    startPreparing();
    dirty_ = false;
    // Swapping keeps the memory of both lists in use. The counts have to follow, since they say
    // how much of each list is valid.
    std::swap(frame_, shown_);
    shownCount_ = frameCount_;
    shownClear_ = frameClear_;
    frameCount_ = 0;
}

bool SdlRenderer::saveScreenshot(const std::string& path) {
    if (!renderer_) return false;
    SDL_RenderFlush(renderer_);
    SDL_Surface* shot = surface_;
    if (!surface_) {
        // A software window keeps the last frame shown; a back buffer after a present holds
        // nothing certain, so there the last frame is drawn again.
        const bool kept = softwareWindow_ && presented_ > 0 && !dirty_;
        // Replays shown_, not frame_, which may hold a half recorded frame.
        if (!kept) replay(shown_, shownCount_, shownClear_);
        shot = SDL_CreateRGBSurfaceWithFormat(0, outW_, outH_, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shot) {
            logError(std::string("render: screenshot surface: ") + SDL_GetError());
            return false;
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
        if (!kept) dirty_ = true;  // what the window shows is presented again next frame
        if (rc != 0) {
            logError(std::string("render: cannot read the frame: ") + SDL_GetError());
            SDL_FreeSurface(shot);
            return false;
        }
    }
    bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) logError("render: cannot write screenshot " + path + ": " + IMG_GetError());
    // The offscreen surface is what the renderer draws on, so only a copy made here is freed.
    if (shot != surface_) SDL_FreeSurface(shot);
    return ok;
}

Vec2 SdlRenderer::windowToDesign(Vec2 p) const {
    if (!window_) return letterboxToDesign(box_, p);
    // The sizes are asked for anew instead of using box_, because the window may have been resized
    // since the last frame. A 1280 point window with 2560 pixels turns x = 640 into pixel 1280.
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ww <= 0 || wh <= 0) return letterboxToDesign(box_, p);
    // Window points to drawable pixels (they differ on high-density screens).
    Vec2 px{p.x * ow / ww, p.y * oh / wh};
    return letterboxToDesign(computeLetterbox(float(ow), float(oh)), px);
}

void SdlRenderer::toggleFullscreen() {
    if (!window_) return;
    // SDL's desktop fullscreen flag includes the bit of plain fullscreen, so the whole mask is
    // compared; testing for any set bit would mix up the two. The new size is picked up by the
    // next updateOutputSize.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        logWarning(std::string("render: fullscreen: ") + SDL_GetError());
}

}  // namespace eng
