#pragma once
// The drawing backend. Game code never draws directly: Image, Text and the particle burst
// hand these commands to the renderer during the frame's drawing step.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace eng {

class VisualCatalogue;

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct SpriteDraw {
    std::string_view sprite;  // a name in the visual catalogue; empty: a plain rectangle in `color`
    Rect dst;                 // design space
    float rotation = 0;       // degrees, clockwise, about the centre
    Color color{};
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    bool fillFromEnd = false;  // horizontal: from the right; vertical: from the top
    bool flipX = false;
};

struct TextDraw {
    std::string_view text;  // UTF-8
    Rect box;               // design space
    float size = 24;        // design units
    Color color{};
    Color outline{0, 0, 0, 1};
    float outlineWidth = 0;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;
    bool bold = false;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame(Color clear) = 0;
    virtual void drawSprite(const SpriteDraw& cmd) = 0;
    virtual void drawText(const TextDraw& cmd) = 0;
    virtual void pushClip(Rect r) = 0;
    virtual void popClip() = 0;
    virtual void endFrame() = 0;
    // Writes the last finished frame as a PNG; false (and a log line) on failure.
    virtual bool saveScreenshot(const std::string& path) = 0;
    // Window pixels to design space (letterboxing undone).
    virtual Vec2 windowToDesign(Vec2 windowPos) const = 0;
    virtual void toggleFullscreen() {}
    // Shows a short message over the game (used for faults a player must see, like an
    // unwritable data folder).
    virtual void setBanner(std::string text) { (void)text; }
    // False for a renderer that draws nothing, so the frame can skip walking the scene.
    virtual bool drawsAnything() const { return true; }
    // The next frame is shown even if it looks like the last one (the window was uncovered).
    virtual void invalidate() {}
    // Frames shown in a window so far (a window skips frames that match the last one).
    virtual uint64_t framesPresented() const { return 0; }
    // A hint that texts like `sample` come soon: the fonts they need may be opened in the
    // background now. Drawing opens whatever is still missing.
    virtual void prepareText(std::string_view sample) { (void)sample; }
};

// Draws nothing: the headless engine without screenshots.
class NullRenderer final : public Renderer {
public:
    void beginFrame(Color) override {}
    void drawSprite(const SpriteDraw&) override {}
    void drawText(const TextDraw&) override {}
    void pushClip(Rect) override {}
    void popClip() override {}
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }
    Vec2 windowToDesign(Vec2 p) const override { return p; }
    bool drawsAnything() const override { return false; }
};

struct RendererOptions {
    bool window = true;  // false: an offscreen software surface (headless screenshots)
    int width = 1280, height = 720;
    std::string title = "Six Kitchens";
    std::string assetsDir;
    // The catalogue to draw from, kept by the caller (the engine's own, parsed once); when
    // unset the renderer loads one from assetsDir.
    VisualCatalogue* catalogue = nullptr;
    std::string fontsDir = "/usr/share/fonts";  // where the text fonts are looked up
    bool vsync = true;                           // window mode only
};

// How design space sits in an output of w x h pixels: uniformly scaled, centred, with bars
// on the two sides that are too long.
struct Letterbox {
    float scale = 1, offsetX = 0, offsetY = 0;
};
Letterbox computeLetterbox(float outputWidth, float outputHeight);
Vec2 letterboxToDesign(const Letterbox& box, Vec2 outputPos);
Vec2 designToLetterbox(const Letterbox& box, Vec2 designPos);

// The catalogue an SDL renderer draws from (options.catalogue, or its own); nullptr for
// any other renderer.
VisualCatalogue* rendererCatalogue(Renderer& renderer);

// SDL-backed renderer: a resizable window, or an offscreen software surface when
// options.window is false. Returns nullptr (with a log line) when SDL cannot start.
std::unique_ptr<Renderer> createSdlRenderer(const RendererOptions& options);

}  // namespace eng
