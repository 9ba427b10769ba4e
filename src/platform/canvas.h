#pragma once
// A small premultiplied RGBA image that sprites and text blocks are composed on before they
// become textures: anti-aliased shapes, glyph images with tint/dark/grey, smooth resizing.
#include <cstdint>
#include <vector>

#include "platform/types.h"

namespace eng {

class Canvas {
public:
    struct Px {
        float r = 0, g = 0, b = 0, a = 0;  // premultiplied
    };
    enum class Shape { Rect, Round, Circle, Ring };

    Canvas() = default;
    Canvas(int w, int h) : w_(w > 0 ? w : 0), h_(h > 0 ? h : 0), px_(size_t(w_) * h_) {}
    int width() const { return w_; }
    int height() const { return h_; }
    bool empty() const { return w_ == 0 || h_ == 0; }
    Px& at(int x, int y) { return px_[size_t(y) * w_ + x]; }
    const Px& at(int x, int y) const { return px_[size_t(y) * w_ + x]; }
    // The straight colour at a pixel (for tests and checks).
    Color colorAt(int x, int y) const;

    // 32-bit words laid out as 0xAARRGGBB with straight alpha (SDL's ARGB8888).
    static Canvas fromArgb(const uint32_t* pixels, int w, int h, int pitchInPixels);
    void toArgb(uint32_t* out, int pitchInPixels) const;
    // What fillShape and then checker (a tile under 1 or a clear tileColor: none) draw on a
    // clear w x h canvas, as toArgb gives it, without the canvas: a full-screen floor costs
    // a few distinct rows instead of a million pixels.
    static void shapeToArgb(int w, int h, Shape shape, float radius, Color fill, Color border, float borderWidth,
                            float tile, Color tileColor, uint32_t* out, int pitchInPixels);

    // Fills the whole canvas with a shape: `radius` rounds a Round's corners; the border is a band
    // of borderWidth inside the edge (a Ring is only that band, in `fill`).
    void fillShape(Shape shape, float radius, Color fill, Color border, float borderWidth);
    // A checker of `tile`-pixel squares in c over what is already drawn (clear pixels stay clear).
    void checker(float tile, Color c);
    // An outlined box, for placeholders.
    void strokeRect(int x, int y, int w, int h, int thickness, Color c);
    // Puts src over this canvas with its top-left corner at x, y.
    void draw(const Canvas& src, int x, int y);
    // The same as draw(fromArgb(pixels, ...), x, y), without the canvas in between: a glyph
    // picture is mostly clear pixels, which change nothing.
    void drawArgb(const uint32_t* pixels, int w, int h, int pitchInPixels, int x, int y);
    // Per-pixel colour changes: take colour away (grey), multiply (tint), darken toward black.
    void adjust(Color tint, float dark, float grey);
    // A resized copy: area averaging when shrinking (smooth edges at any ratio), bilinear when growing.
    Canvas resized(int w, int h) const;

private:
    int w_ = 0, h_ = 0;
    std::vector<Px> px_;
};

}  // namespace eng
