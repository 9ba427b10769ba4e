// The canvas fills shapes row by row from the edges inward and mirrors what it found; these
// cases hold it to the plain pixel-by-pixel definition, bit for bit, so sprites look the same
// however they are composed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/canvas.h"

using eng::Canvas;
using eng::Color;

namespace {

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Source-over for premultiplied pixels: the source is added whole and the destination keeps the
// share 1 - s.a. Half-transparent red {0.5, 0, 0, 0.5} over solid blue {0, 0, 1, 1} gives {0.5, 0,
// 0.5, 1}. Both pixels must already carry colour times alpha, or the sum comes out too bright.
void over(Canvas::Px& d, const Canvas::Px& s) {
    float k = 1 - s.a;
    d = {s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k};
}

// Signed distance from a point, given relative to the centre, to a rectangle with half sizes hw
// and hh and corner radius r: negative inside, zero on the edge. For hw 50, hh 20, r 10 and the
// point (45, 15), both offsets are 5, so the result is 7.07 - 10 = -2.93.
float roundRect(float px, float py, float hw, float hh, float r) {
    // The offsets are taken from the rectangle shrunk by r, whose corners are the centres of the
    // corner arcs.
    float qx = std::fabs(px) - (hw - r), qy = std::fabs(py) - (hh - r);
    float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    // At most one of the first two terms is nonzero: the root counts outside the shrunk rectangle,
    // the larger negative offset inside it.
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

// Here k is 1 on the edge and is scaled by the smaller half size, which is exact for a circle and
// an estimate for a flat ellipse. With a 40, b 20 and the point (30, 0), k is 0.75 and the result
// -5, although the edge lies 10 away along x.
float ellipse(float px, float py, float a, float b) {
    // Avoids dividing by zero; a distance of 1 makes the coverage clamp01(0.5 - 1) = 0, so nothing
    // is painted.
    if (a <= 0 || b <= 0) return 1;
    float k = std::sqrt((px / a) * (px / a) + (py / b) * (py / b));
    return (k - 1) * std::min(a, b);
}

// Every pixel on its own: the signed distance to the edge, its coverage and border band.
void referenceFill(Canvas& c, Canvas::Shape shape, float radius, Color fill, Color border, float borderWidth) {
    int w = c.width(), h = c.height();
    float hw = w / 2.f, hh = h / 2.f;
    // The radius is capped at half the shorter side, so 90 on a 64x40 shape becomes 20 and the
    // short sides turn into half circles.
    float r = std::clamp(radius, 0.f, std::min(hw, hh));
    bool ring = shape == Canvas::Shape::Ring;
    float band = borderWidth;
    // A ring without a width gets 12% of its shorter side, but at least 2: a 61x61 ring is 7.32
    // wide.
    if (ring && band <= 0) band = std::max(2.f, std::min(w, h) * 0.12f);
    // A ring uses borderWidth as its own thickness and is painted in the fill colour. A border
    // with zero alpha is dropped here, otherwise the fill would fade out towards the edge.
    bool bordered = !ring && band > 0 && border.a > 0;
    Canvas::Px pf{fill.r * fill.a, fill.g * fill.a, fill.b * fill.a, fill.a};
    Canvas::Px pb{border.r * border.a, border.g * border.a, border.b * border.a, border.a};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Sampled at the pixel centre, relative to the middle of the shape. A width of 4 gives
            // -1.5, -0.5, 0.5 and 1.5, exact opposites, so a row computed on one side and mirrored
            // can equal this loop bit for bit.
            float px = x + 0.5f - hw, py = y + 0.5f - hh;
            // Circle and Ring share the ellipse distance, so on a canvas that is not square both
            // are stretched to fill it.
            float sd = shape == Canvas::Shape::Rect    ? roundRect(px, py, hw, hh, 0)
                       : shape == Canvas::Shape::Round ? roundRect(px, py, hw, hh, r)
                                                       : ellipse(px, py, hw, hh);
            // Coverage is a ramp one pixel wide around the edge: 1 at a distance of -0.5 or
            // deeper, 0.5 on the edge itself, 0 from 0.5 outwards.
            float cover = clamp01(0.5f - sd);
            if (cover <= 0) continue;
            Canvas::Px p = pf;
            if (ring) {
                // A second ramp cuts the hole. With a band of 9, a distance of -8.5 keeps full
                // coverage, -9 keeps half and -9.5 or deeper none.
                cover *= clamp01(sd + band + 0.5f);
            } else if (bordered) {
                // The share of border colour, fading to fill over one pixel at the inner edge of
                // the band. For a width of 4 it is 1 at -3.5, 0.5 at -4 and 0 at -4.5.
                float t = clamp01(sd + band + 0.5f);
                p = {pf.r + (pb.r - pf.r) * t, pf.g + (pb.g - pf.g) * t, pf.b + (pb.b - pf.b) * t,
                     pf.a + (pb.a - pf.a) * t};
            }
            // Coverage scales alpha together with the colour, so the pixel stays premultiplied as
            // over() needs.
            over(c.at(x, y), {p.r * cover, p.g * cover, p.b * cover, p.a * cover});
        }
}

// A half-transparent diagonal ramp, so a fill over it shows whether "over" was applied once.
void paintRamp(Canvas& c) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // Alpha steps through 0/8 to 6/8 and shifts by two pixels from row to row, so clear
            // and partly covered pixels sit side by side. The colour below is scaled by the same
            // alpha to keep it premultiplied.
            float a = float((x + 2 * y) % 7) / 8;
            c.at(x, y) = {0.3f * a, 0.6f * a, 0.1f * a, a};
        }
}

// Compares with plain float equality and no tolerance, so a different order of arithmetic in
// either canvas can already fail. A NaN counts as wrong too, since it equals nothing.
void expectSamePixels(const Canvas& got, const Canvas& want) {
    // A failed size check leaves this helper before the loops, which would otherwise read past the
    // smaller canvas. The calling test goes on.
    ASSERT_EQ(got.width(), want.width());
    ASSERT_EQ(got.height(), want.height());
    int wrong = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) {
            const Canvas::Px &g = got.at(x, y), &e = want.at(x, y);
            if (g.r == e.r && g.g == e.g && g.b == e.b && g.a == e.a) continue;
            // Only the first three wrong pixels are printed, while the count goes on for the final
            // check; a broken full-screen case would otherwise print up to 921600 failures.
            if (++wrong <= 3)
                ADD_FAILURE() << "pixel " << x << "," << y << ": got " << g.r << " " << g.g << " " << g.b << " " << g.a
                              << ", want " << e.r << " " << e.g << " " << e.b << " " << e.a;
        }
    EXPECT_EQ(wrong, 0);
}

struct FillCase {
    // Becomes the suffix of the test name, so within one list it must be unique and made of
    // letters and digits.
    std::string name;
    Canvas::Shape shape;
    int w, h;
    float radius;
    Color fill, border;
    float borderWidth;
    bool overRamp = false;  // drawn over existing pixels instead of a clear canvas
};

// GoogleTest finds this by argument type and prints the name; without it a failing case would be
// shown as raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

// These are straight colours, not premultiplied; referenceFill multiplies by alpha itself. The
// zero alpha of kNone is what switches a border or a checker off.
const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGlass{0.2f, 0.9f, 0.4f, 0.55f}, kNone{0, 0, 0, 0};

class CanvasFill : public testing::TestWithParam<FillCase> {};

// Two canvases start alike and get the same arguments, one through fillShape and one through
// referenceFill, so a difference can only come from the fill.
TEST_P(CanvasFill, MatchesThePixelByPixelDefinition) {
    const FillCase& c = GetParam();
    Canvas fast(c.w, c.h), slow(c.w, c.h);
    // Both canvases need the ramp, because a translucent or soft-edged pixel depends on what lies
    // below it.
    if (c.overRamp) paintRamp(fast), paintRamp(slow);
    fast.fillShape(c.shape, c.radius, c.fill, c.border, c.borderWidth);
    referenceFill(slow, c.shape, c.radius, c.fill, c.border, c.borderWidth);
    expectSamePixels(fast, slow);
}

// Odd sizes have a middle row or column that is its own mirror image: with 121 rows, row 60 lies
// at offset 0. Even sizes have none. The border of 30 on a 50x31 shape is wider than its half
// height of 15.5, so no fill shows. In shapes one pixel wide, both edges fall into the same pixel.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CanvasFill,
    testing::Values(FillCase{"FullScreenRect", Canvas::Shape::Rect, 1280, 720, 0, kRed, kNone, 0},
                    FillCase{"RectWithBorder", Canvas::Shape::Rect, 301, 90, 0, kRed, kBlue, 4},
                    FillCase{"RoundEvenSize", Canvas::Shape::Round, 300, 90, 20, kRed, kBlue, 4},
                    FillCase{"RoundOddSize", Canvas::Shape::Round, 257, 121, 28, kRed, kBlue, 6},
                    FillCase{"RoundRadiusBeyondHalf", Canvas::Shape::Round, 64, 40, 90, kRed, kNone, 0},
                    FillCase{"RoundThickBorder", Canvas::Shape::Round, 50, 31, 12, kRed, kBlue, 30},
                    FillCase{"RoundFractionalSizes", Canvas::Shape::Round, 97, 33, 7.3f, kRed, kBlue, 2.6f},
                    FillCase{"CircleEven", Canvas::Shape::Circle, 260, 260, 0, kRed, kBlue, 10},
                    FillCase{"CircleOddFlat", Canvas::Shape::Circle, 151, 37, 0, kRed, kNone, 0},
                    FillCase{"RingDefaultBand", Canvas::Shape::Ring, 61, 61, 0, kRed, kNone, 0},
                    FillCase{"RingWideBand", Canvas::Shape::Ring, 80, 55, 0, kRed, kNone, 9},
                    FillCase{"TranslucentFillOverPixels", Canvas::Shape::Round, 99, 64, 16, kGlass, kBlue, 5, true},
                    FillCase{"OpaqueFillOverPixels", Canvas::Shape::Rect, 40, 17, 0, kRed, kNone, 0, true},
                    FillCase{"RingOverPixels", Canvas::Shape::Ring, 45, 44, 0, kGlass, kNone, 5, true},
                    FillCase{"OnePixel", Canvas::Shape::Circle, 1, 1, 0, kRed, kBlue, 1},
                    FillCase{"OneColumn", Canvas::Shape::Round, 1, 9, 3, kRed, kBlue, 1},
                    FillCase{"OneRow", Canvas::Shape::Rect, 7, 1, 0, kGlass, kBlue, 2}),
    [](const testing::TestParamInfo<FillCase>& i) { return i.param.name; });

// The inputs of a fill plus a checker on top. A tileColor with zero alpha means no checker, and
// those cases leave tile at 0.
struct ArgbCase {
    std::string name;
    Canvas::Shape shape;
    int w, h;
    float radius;
    Color fill, border;
    float borderWidth;
    float tile;
    Color tileColor;
};

void PrintTo(const ArgbCase& c, std::ostream* os) { *os << c.name; }

class CanvasShapeToArgb : public testing::TestWithParam<ArgbCase> {};

// Written without a canvas, a shape still gets the pixels the canvas gives it, row for row,
// and nothing outside its rows is touched.
TEST_P(CanvasShapeToArgb, GivesThePixelsOfTheComposedCanvas) {
    const ArgbCase& c = GetParam();
    // The reference takes the long way: fill, checker, then conversion. shapeToArgb has to reach
    // the same result in one call.
    Canvas ref(c.w, c.h);
    ref.fillShape(c.shape, c.radius, c.fill, c.border, c.borderWidth);
    // Skipping a clear tile colour also keeps a tile size of 0 from reaching checker().
    if (c.tileColor.a > 0) ref.checker(c.tile, c.tileColor);
    // Three extra columns per row make a mix-up of width and pitch visible.
    const int pitch = c.w + 3;
    // Both buffers start with the same marker, and the comparison below runs across the whole
    // pitch, so padding touched by only one of the two writers shows up as a difference.
    std::vector<uint32_t> want(size_t(pitch) * c.h, 0xDEADBEEF), got = want;
    ref.toArgb(want.data(), pitch);
    Canvas::shapeToArgb(c.w, c.h, c.shape, c.radius, c.fill, c.border, c.borderWidth, c.tile, c.tileColor, got.data(),
                        pitch);
    int wrong = 0;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < pitch; ++x) {
            const size_t i = size_t(y) * pitch + x;
            // The counter moves only on a mismatch, because && stops before it when the pixels
            // agree.
            if (got[i] != want[i] && ++wrong <= 3)
                ADD_FAILURE() << "pixel " << x << "," << y << ": got " << std::hex << got[i] << ", want " << want[i];
        }
    EXPECT_EQ(wrong, 0);
}

const Color kTile{0.9f, 0.8f, 0.6f, 1}, kSoftTile{0.1f, 0.1f, 0.3f, 0.4f};

// Tile sizes such as 98.4 and 33.3 put tile edges between pixels, while 0.5 and 1 go down to a
// pixel and below. Opaque and translucent tiles are both laid over bordered, rounded and plain
// shapes.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CanvasShapeToArgb,
    testing::Values(ArgbCase{"FullScreenFloor", Canvas::Shape::Rect, 1280, 720, 0, kRed, kNone, 0, 64, kTile},
                    ArgbCase{"FloorWithFractionalTiles", Canvas::Shape::Rect, 1400, 788, 0, kRed, kNone, 0, 98.4f, kSoftTile},
                    ArgbCase{"BorderedCounter", Canvas::Shape::Rect, 1280, 360, 0, kRed, kBlue, 6, 0, kNone},
                    ArgbCase{"BorderedFloor", Canvas::Shape::Rect, 301, 91, 0, kRed, kBlue, 4, 7.5f, kTile},
                    ArgbCase{"RoundPanel", Canvas::Shape::Round, 640, 420, 24, kRed, kBlue, 5, 0, kNone},
                    ArgbCase{"RoundOddCheckered", Canvas::Shape::Round, 257, 121, 28, kRed, kBlue, 6, 33.3f, kSoftTile},
                    ArgbCase{"CircleWithBorder", Canvas::Shape::Circle, 260, 260, 0, kRed, kBlue, 10, 0, kNone},
                    ArgbCase{"FlatCircleCheckered", Canvas::Shape::Circle, 151, 37, 0, kRed, kNone, 0, 5, kTile},
                    ArgbCase{"Ring", Canvas::Shape::Ring, 80, 55, 0, kRed, kNone, 9, 0, kNone},
                    ArgbCase{"TranslucentFill", Canvas::Shape::Round, 99, 64, 16, kGlass, kBlue, 5, 4, kSoftTile},
                    ArgbCase{"TileBelowAPixel", Canvas::Shape::Rect, 40, 30, 0, kRed, kNone, 0, 0.5f, kTile},
                    ArgbCase{"TilePixelWide", Canvas::Shape::Rect, 40, 30, 0, kGlass, kNone, 0, 1, kTile},
                    ArgbCase{"OnePixel", Canvas::Shape::Circle, 1, 1, 0, kRed, kBlue, 1, 0, kNone},
                    ArgbCase{"OneColumn", Canvas::Shape::Round, 1, 9, 3, kRed, kBlue, 1, 2, kTile},
                    ArgbCase{"OneRow", Canvas::Shape::Rect, 7, 1, 0, kGlass, kBlue, 2, 0, kNone}),
    [](const testing::TestParamInfo<ArgbCase>& i) { return i.param.name; });

// One axis, one sample at a time: area averaging when shrinking, bilinear when growing.
void referenceAxis(const Canvas::Px* in, int n, int inStride, Canvas::Px* out, int m, int outStride) {
    // Equal sizes take the other branch, where pos comes out as o itself and t as 0, which copies
    // the pixels unchanged.
    if (m < n) {
        double ratio = double(n) / m;
        for (int o = 0; o < m; ++o) {
            // Output sample o covers the input span from s0 to s1. Shrinking 5 to 2 has a ratio of
            // 2.5: sample 0 weighs inputs 0, 1, 2 by 1, 1, 0.5 and sample 1 weighs inputs 2, 3, 4
            // by 0.5, 1, 1.
            double s0 = o * ratio, s1 = s0 + ratio;
            Canvas::Px acc;
            // The test against n matters for the last sample, where rounding can push s1 slightly
            // past the end.
            for (int i = int(s0); i < n && i < s1; ++i) {
                float w = float(std::min(s1, double(i + 1)) - std::max(s0, double(i)));
                const Canvas::Px& p = in[size_t(i) * inStride];
                acc.r += p.r * w, acc.g += p.g * w, acc.b += p.b * w, acc.a += p.a * w;
            }
            // The weights add up to the ratio, so this turns the sum into an average and an even
            // area keeps its colour.
            float inv = float(1 / ratio);
            out[size_t(o) * outStride] = {acc.r * inv, acc.g * inv, acc.b * inv, acc.a * inv};
        }
    } else {
        for (int o = 0; o < m; ++o) {
            // Lines up pixel centres rather than corners. Growing 2 to 4 gives the positions
            // -0.25, 0.25, 0.75 and 1.25.
            double pos = (o + 0.5) * n / m - 0.5;
            int i0 = std::clamp(int(std::floor(pos)), 0, n - 1);
            int i1 = std::min(i0 + 1, n - 1);
            // At the first position, -0.25, i0 is clamped to 0 and t would be negative; clamping
            // it repeats the edge pixel instead of extrapolating. At the far end i0 and i1 are the
            // same pixel, so t has no effect.
            float t = clamp01(float(pos - i0));
            const Canvas::Px &a = in[size_t(i0) * inStride], &b = in[size_t(i1) * inStride];
            out[size_t(o) * outStride] = {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                                          a.a + (b.a - a.a) * t};
        }
    }
}

// Rows are resized first into mid, which has the new width and the old height, then its columns.
// The order is part of the definition: swapping the passes rounds differently and could break the
// exact comparison.
Canvas referenceResize(const Canvas& src, int w, int h) {
    Canvas mid(w, src.height()), out(w, h);
    for (int y = 0; y < src.height(); ++y) referenceAxis(&src.at(0, y), src.width(), 1, &mid.at(0, y), w, 1);
    // A stride of w steps down one column, which relies on the rows lying back to back in memory.
    for (int x = 0; x < w; ++x) referenceAxis(&mid.at(x, 0), src.height(), w, &out.at(x, 0), h, w);
    return out;
}

TEST(CanvasResize, MatchesTheSampleBySampleDefinition) {
    // An emoji-sized picture with soft edges and a ramp behind it.
    Canvas src(136, 128);
    paintRamp(src);
    src.fillShape(Canvas::Shape::Circle, 0, kGlass, kBlue, 6);
    struct Size {
        int w, h;
    };
    // The sizes shrink both axes, grow both, or do one of each: 137x40 grows across and shrinks
    // down, 29x200 the reverse. 135x127 is one pixel less each way, and 136x64 leaves the width as
    // it is.
    for (Size s : {Size{60, 60}, Size{17, 16}, Size{135, 127}, Size{1, 1}, Size{300, 280}, Size{137, 40},
                   Size{29, 200}, Size{136, 64}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        expectSamePixels(src.resized(s.w, s.h), referenceResize(src, s.w, s.h));
    }
}

TEST(CanvasChecker, PaintsEveryOtherTileOverWhatIsThere) {
    for (float tile : {1.f, 7.f, 90.f, 33.3f}) {
        Canvas c(200, 130);
        c.fillShape(Canvas::Shape::Round, 30, kRed, kNone, 0);
        // Copied before the checker is painted, so both start from the same rounded shape.
        Canvas want = c;
        c.checker(tile, kGlass);
        Canvas::Px p{kGlass.r * kGlass.a, kGlass.g * kGlass.a, kGlass.b * kGlass.a, kGlass.a};
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x) {
                // A tile is painted when its column and row add up to an odd number, so the top
                // left one stays bare. With tile 7, pixel (7, 0) gives 1 and is painted, (7, 7)
                // gives 2 and is not.
                if ((int(x / tile) + int(y / tile)) % 2 == 0) continue;
                Canvas::Px& d = want.at(x, y);
                // The tile is weakened by the alpha already there: clear corners stay clear and a
                // half-covered edge takes half a tile, so the pattern keeps to the shape.
                float k = d.a;
                over(d, {p.r * k, p.g * k, p.b * k, p.a * k});
            }
        SCOPED_TRACE("tile " + std::to_string(tile));
        expectSamePixels(c, want);
    }
}

// A glyph picture drawn straight from its 32-bit pixels is the canvas made of them and drawn:
// clear, faint, half and solid pixels over clear, half-covered and solid ones, at offsets
// that put the picture partly off every edge.
TEST(CanvasDrawArgb, IsTheCanvasOfThePixelsDrawn) {
    const int w = 7, h = 5, pitch = 9;
    std::vector<uint32_t> px(size_t(pitch) * h, 0xDEADBEEF);  // the padding must not be read
    // Alpha is the top byte, then red, green and blue. The second value is white with zero alpha,
    // so its colour must not leak into the result. Ten values over rows of seven land in different
    // columns from row to row.
    const uint32_t values[] = {0x00000000, 0x00FFFFFF, 0x01FF0000, 0x40102030, 0x80FF8000,
                               0xC0FFFFFF, 0xFE00FF00, 0xFF000000, 0xFFFFFFFF, 0xFF7F3F1F};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[size_t(y) * pitch + x] = values[size_t(y * w + x) % std::size(values)];
    // The base is 10 wide and the picture 7, so -3 cuts off three columns on the left and 6 cuts
    // off three on the right.
    for (int x0 : {-3, 0, 2, 6})
        for (int y0 : {-2, 0, 3}) {
            Canvas base(10, 8);
            base.fillShape(Canvas::Shape::Rect, 0, Color{0.2f, 0.4f, 0.6f, 0.5f}, kBlue, 2);
            // Punches a clear pixel into the filled area, so the picture also meets an empty
            // destination.
            base.at(4, 4) = {};
            Canvas got = base, want = base;
            got.drawArgb(px.data(), w, h, pitch, x0, y0);
            want.draw(Canvas::fromArgb(px.data(), w, h, pitch), x0, y0);
            SCOPED_TRACE("at " + std::to_string(x0) + "," + std::to_string(y0));
            expectSamePixels(got, want);
        }
}

TEST(CanvasToArgb, GivesEachPixelItsStraightColourInRunsAndAlone) {
    Canvas c(64, 24);
    c.fillShape(Canvas::Shape::Round, 9, kGlass, kBlue, 3);
    c.checker(5, kRed);
    // Stored premultiplied, so the straight colour is 0.5 / 0.5 = full red, and alpha 127.5 rounds
    // up to 128: the 0x80FF0000 checked at the end.
    c.at(10, 10) = {0.5f, 0, 0, 0.5f};   // a lone pixel inside a run of another colour
    c.at(11, 10) = {0, 0, 0, 0.001f};    // below half a step of alpha: clear
    std::vector<uint32_t> out(size_t(66) * 24, 0xDEADBEEF);
    c.toArgb(out.data(), 66);
    auto byte = [](float v) { return uint32_t(std::lround(clamp01(v) * 255.f)); };
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const Canvas::Px& p = c.at(x, y);
            // Dividing by alpha undoes the premultiplication. Alpha that would round to 0 gives a
            // fully zero pixel instead, which also avoids dividing by zero.
            uint32_t want = p.a > 0.5f / 255.f ? byte(p.a) << 24 | byte(p.r / p.a) << 16 | byte(p.g / p.a) << 8 |
                                                     byte(p.b / p.a)
                                               : 0;
            ASSERT_EQ(out[size_t(y) * 66 + x], want) << x << "," << y;
        }
        EXPECT_EQ(out[size_t(y) * 66 + 64], 0xDEADBEEF) << "the pitch padding is left alone";
    }
    EXPECT_EQ(out[10 * 66 + 10], 0x80FF0000u);
    EXPECT_EQ(out[10 * 66 + 11], 0u);
}

}  // namespace
