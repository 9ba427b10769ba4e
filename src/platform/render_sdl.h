#pragma once
// The SDL renderer: design space (1280x720) letterboxed into a window, or drawn on an offscreen
// software surface. Sprites are composed once per name and pixel size and kept as textures.
// In a window a frame is first recorded; when it matches the last one shown nothing is drawn
// or presented, so a still screen costs almost nothing. With the software renderer the window
// keeps its pixels between frames, so only the rectangles where the two frames differ are
// drawn again and sent to the window.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/canvas.h"
#include "platform/lru_cache.h"
#include "platform/render.h"
#include "platform/text_sdl.h"
#include "platform/visuals.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class SdlRenderer final : public Renderer {
public:
    struct IntRect {
        int x = 0, y = 0, w = 0, h = 0;
        bool empty() const { return w <= 0 || h <= 0; }
    };
    // nullptr (with a log line) when SDL cannot give a window or a surface.
    static std::unique_ptr<SdlRenderer> create(const RendererOptions& options);
    ~SdlRenderer() override;

    void beginFrame(Color clear) override;
    void drawSprite(const SpriteDraw& cmd) override;
    void drawText(const TextDraw& cmd) override;
    void pushClip(Rect r) override;
    void popClip() override;
    void endFrame() override;
    bool saveScreenshot(const std::string& path) override;
    Vec2 windowToDesign(Vec2 windowPos) const override;
    void toggleFullscreen() override;
    void setBanner(std::string text) override {
        if (text != banner_) dirty_ = true;
        banner_ = std::move(text);
    }
    void invalidate() override { dirty_ = true; }
    uint64_t framesPresented() const override { return presented_; }
    void prepareText(std::string_view sample) override;
    // Whether the window is drawn by SDL's software renderer.
    bool softwareWindow() const { return softwareWindow_; }

    VisualCatalogue& catalogue() { return *catalogue_; }
    TextRenderer& text() { return *text_; }
    SDL_Window* window() const { return window_; }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const;
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
    struct CachedTexture {
        TexturePtr texture;
        int w = 0, h = 0;
        bool opaque = false;  // every pixel fully opaque: copied without blending
    };
    struct PixelRect {
        float x = 0, y = 0, w = 0, h = 0;
    };
    // One recorded drawing command; names and texts are owned, so the record outlives the
    // objects that asked for it.
    struct Recorded {
        enum class Kind : uint8_t { Sprite, Text, PushClip, PopClip } kind = Kind::Sprite;
        SpriteDraw sprite;
        TextDraw text;
        Rect clip;
        std::string str;
        // Drawing commands, once placed: the clip in force and the pixels it may touch.
        IntRect clipPx, bounds;
    };

    explicit SdlRenderer(const RendererOptions& options);
    bool start();
    void updateOutputSize();
    PixelRect toPixels(Rect r) const;
    void applyClip();
    PixelRect wholeDesign() const { return toPixels({0, 0, kDesignWidth, kDesignHeight}); }
    PixelRect nestClip(const PixelRect& top, Rect r) const;
    IntRect clipPixels(const PixelRect& c) const;
    void placeClips(std::vector<Recorded>& cmds, size_t count);
    IntRect boundsOf(const Recorded& r);
    IntRect spriteBounds(const SpriteDraw& cmd) const;
    bool placeText(const TextDraw& cmd, CachedTexture*& tex, IntRect& dst);
    // The style a text is drawn in and the box it is fitted to, with its texture's key in
    // keyBuf_; false when it draws nothing.
    bool textStyle(const TextDraw& cmd, TextStyle& st, float& fitW, float& fitH, PixelRect& b);
    void keepText(const std::string& key, const Canvas& c);
    void composeFrameTexts();
    void startPreparing();
    bool changedRegions(std::vector<IntRect>& out);
    void checkCatalogue();
    static bool drawsNothing(const SpriteDraw& cmd);
    // Where a sprite lands in pixels and the size of its texture; false for a plain rectangle,
    // which needs none.
    bool placeSprite(const SpriteDraw& cmd, const SpriteDef& def, PixelRect& r, int& tw, int& th) const;
    // The side of the one square a sprite is drawn from, side by side, or 0.
    int tilePeriod(const SpriteDraw& cmd, const SpriteDef& def) const;
    void drawTiled(const SpriteDraw& cmd, const CachedTexture& tex, PixelRect r);
    const std::string& spriteKey(const SpriteDef& def, int w, int h);
    void composeFrameSprites();
    CachedTexture* spriteTexture(const SpriteDef& def, int w, int h);
    Canvas composeSprite(const SpriteDef& def, int w, int h);
    // The shape, its checker and the emoji (already decoded); no label. Safe on any thread.
    static Canvas composeLook(const SpriteDef& def, int w, int h, float scale, const Canvas& emoji);
    static bool plainShape(const SpriteDef& def);
    static void writeShape(const SpriteDef& def, int w, int h, float scale, uint32_t* px, int pitch);
    CachedTexture makeTexture(const Canvas& c);
    using ArgbWriter = std::function<void(uint32_t* pixels, int pitchInPixels)>;
    CachedTexture makeTexture(int w, int h, const ArgbWriter& write);
    CachedTexture newTexture(int w, int h);
    static bool allOpaque(const uint32_t* px, int w, int h, int pitch);  // blended and smoothly scaled, pixels unset
    void drawMissing(const SpriteDraw& cmd, const PixelRect& r);
    void drawPlainRect(const SpriteDraw& cmd, Color color, PixelRect r);
    void drawTextured(const SpriteDraw& cmd, const CachedTexture& tex, PixelRect r);
    void drawRadial(const SpriteDraw& cmd, SDL_Texture* tex, Color color, PixelRect r);
    void drawBanner();
    bool createWindowRenderer(uint32_t flags);
    void startFrame(Color clear);
    void drawSpriteNow(const SpriteDraw& cmd);
    void drawTextNow(const TextDraw& cmd);
    void pushClipNow(Rect r);
    void popClipNow();
    Recorded& record(Recorded::Kind kind);
    void replay(const std::vector<Recorded>& cmds, size_t count, Color clear);
    void replayRegion(const std::vector<Recorded>& cmds, size_t count, Color clear, IntRect region);
    void drawRecorded(const Recorded& r);
    static bool sameCommand(const Recorded& a, const Recorded& b);
    bool sameAsShown() const;

    RendererOptions options_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    bool softwareWindow_ = false;
    bool softwareTextures_ = false;  // textures are plain memory that can be written in place
    // Window mode: this frame's commands and those of the frame last shown.
    std::vector<Recorded> frame_, shown_;
    size_t frameCount_ = 0, shownCount_ = 0;
    Color frameClear_{}, shownClear_{};
    bool dirty_ = true;
    uint64_t presented_ = 0;
    std::string keyBuf_;  // reused for texture-cache keys
    int outW_ = 0, outH_ = 0;
    int maxTexture_ = 2560;  // larger sprites are composed at this size and scaled up
    Letterbox box_;
    std::vector<PixelRect> clips_;
    bool clipEmpty_ = false;
    IntRect region_;                // where this pass may draw: the output or one changed rectangle
    std::vector<IntRect> changed_;  // this frame's changed rectangles
    std::vector<PixelRect> clipScratch_;
    std::vector<size_t> shownDraws_, frameDraws_;
    std::string banner_;

    VisualCatalogue ownCatalogue_;
    VisualCatalogue* catalogue_ = &ownCatalogue_;
    uint64_t catalogueRevision_ = 0;
    std::unique_ptr<TextRenderer> text_;
    // The other lanes' fonts, for texts drawn side by side. Texts share more of the machine
    // than looks do (memory, the font files), so fewer lanes draw them: more were slower.
    static constexpr int kTextLanes = 4;
    std::vector<std::unique_ptr<TextRenderer>> laneText_;
    std::thread laneOpener_;  // opens fonts in the background: the lanes' Latin faces at start
    std::vector<int> toPrepare_;  // faces asked for, opened once the next frame is shown
    int prepareScripts_ = 0;      // how many scripts beyond Latin they were for
    // Looks kept across scenes: a scene's own take under 15 MB, and a few scenes' worth stay
    // within the memory a busy level may use.
    LruCache<CachedTexture> sprites_{512, size_t(40) << 20};
    LruCache<CachedTexture> texts_{512, size_t(8) << 20};
    std::set<std::string, std::less<>> missingLogged_;
};

}  // namespace eng
