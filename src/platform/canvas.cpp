#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

Canvas::Px premultiplied(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

void over(Canvas::Px& dst, const Canvas::Px& src) {
    float k = 1 - src.a;
    dst.r = src.r + dst.r * k;
    dst.g = src.g + dst.g * k;
    dst.b = src.b + dst.b * k;
    dst.a = src.a + dst.a * k;
}

// Signed distance from p (relative to the centre) to a rounded rectangle of half size hw, hh.
float roundRectDistance(float px, float py, float hw, float hh, float r) {
    float qx = std::fabs(px) - (hw - r), qy = std::fabs(py) - (hh - r);
    float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

// Close to the true distance for ellipses that are not too flat; exact for circles.
float ellipseDistance(float px, float py, float a, float b) {
    if (a <= 0 || b <= 0) return 1;
    float k = std::sqrt((px / a) * (px / a) + (py / b) * (py / b));
    return (k - 1) * std::min(a, b);
}

// How one axis of a resize takes m samples from n: area weights when shrinking, two
// neighbours and a blend when growing. The same for every row (or column), so it is worked
// out once per resize.
struct AxisPlan {
    bool shrink = false;
    float inv = 1;
    std::vector<int> first, count;  // shrinking: the input samples of each output sample
    std::vector<float> weights;     // shrinking: their weights, one run per output sample
    std::vector<int> i0, i1;        // growing: the two neighbours
    std::vector<float> t;           // growing: how far toward the second
};

AxisPlan planAxis(int n, int m) {
    AxisPlan p;
    p.shrink = m < n;
    if (p.shrink) {
        double ratio = double(n) / m;
        p.inv = float(1 / ratio);
        for (int o = 0; o < m; ++o) {
            double s0 = o * ratio, s1 = s0 + ratio;
            int c = 0;
            for (int i = int(s0); i < n && i < s1; ++i, ++c)
                p.weights.push_back(float(std::min(s1, double(i + 1)) - std::max(s0, double(i))));
            p.first.push_back(int(s0));
            p.count.push_back(c);
        }
    } else {
        for (int o = 0; o < m; ++o) {
            double pos = (o + 0.5) * n / m - 0.5;
            int i0 = std::clamp(int(std::floor(pos)), 0, n - 1);
            p.i0.push_back(i0);
            p.i1.push_back(std::min(i0 + 1, n - 1));
            p.t.push_back(clamp01(float(pos - i0)));
        }
    }
    return p;
}

// One row: n samples into m along the plan.
void resampleRow(const AxisPlan& p, const Canvas::Px* in, Canvas::Px* out, int m) {
    if (p.shrink) {
        const float* w = p.weights.data();
        for (int o = 0; o < m; ++o) {
            Canvas::Px acc;
            const Canvas::Px* src = in + p.first[size_t(o)];
            for (int c = 0; c < p.count[size_t(o)]; ++c, ++w) {
                const Canvas::Px& q = src[c];
                acc.r += q.r * *w, acc.g += q.g * *w, acc.b += q.b * *w, acc.a += q.a * *w;
            }
            out[o] = {acc.r * p.inv, acc.g * p.inv, acc.b * p.inv, acc.a * p.inv};
        }
    } else {
        for (int o = 0; o < m; ++o) {
            const Canvas::Px &a = in[p.i0[size_t(o)]], &b = in[p.i1[size_t(o)]];
            float t = p.t[size_t(o)];
            out[o] = {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
        }
    }
}

}  // namespace

Color Canvas::colorAt(int x, int y) const {
    const Px& p = at(x, y);
    if (p.a <= 0) return {0, 0, 0, 0};
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

Canvas Canvas::fromArgb(const uint32_t* pixels, int w, int h, int pitchInPixels) {
    Canvas c(w, h);
    for (int y = 0; y < c.h_; ++y)
        for (int x = 0; x < c.w_; ++x) {
            uint32_t v = pixels[size_t(y) * pitchInPixels + x];
            float a = ((v >> 24) & 0xFF) / 255.f;
            c.at(x, y) = {((v >> 16) & 0xFF) / 255.f * a, ((v >> 8) & 0xFF) / 255.f * a, (v & 0xFF) / 255.f * a, a};
        }
    return c;
}

namespace {

// One shape as fillShape draws it. A pixel's value depends only on its distance to the edge,
// which is the same for its mirror images across both middle lines and only grows toward the
// edge: each row is worked out from its ends inward until the plain inside begins.
class ShapeRows {
public:
    ShapeRows(int w, int h, Canvas::Shape shape, float radius, Color fill, Color border, float borderWidth)
        : w_(w), h_(h), shape_(shape), hw_(w / 2.f), hh_(h / 2.f), ring_(shape == Canvas::Shape::Ring),
          edge_(static_cast<size_t>((w + 1) / 2)), drawn_(static_cast<size_t>((w + 1) / 2)) {
        r_ = std::clamp(radius, 0.f, std::min(hw_, hh_));
        band_ = borderWidth;
        if (ring_ && band_ <= 0) band_ = std::max(2.f, std::min(w, h) * 0.12f);
        bordered_ = !ring_ && band_ > 0 && border.a > 0;
        pf_ = premultiplied(fill), pb_ = premultiplied(border);
    }

    // Works out row y of the top half (rows y and h - 1 - y look the same).
    void compute(int y) {
        const float py = y + 0.5f - hh_;
        const int half = (w_ + 1) / 2;
        inside_ = 0;
        for (; inside_ < half; ++inside_) {
            float sd = distance(inside_ + 0.5f - hw_, py);
            if (deep(sd)) break;
            drawn_[size_t(inside_)] = value(sd, edge_[size_t(inside_)]);
        }
    }

    // Whether the row last computed looks like the one computed before `other` was copied.
    bool sameAs(const ShapeRows& other) const {
        if (inside_ != other.inside_) return false;
        for (int x = 0; x < inside_; ++x) {
            if (drawn_[size_t(x)] != other.drawn_[size_t(x)]) return false;
            if (!drawn_[size_t(x)]) continue;
            const Canvas::Px &a = edge_[size_t(x)], &b = other.edge_[size_t(x)];
            if (!(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a)) return false;
        }
        return true;
    }

    // Puts the row last computed over a row of pixels.
    void paint(Canvas::Px* d) const {
        for (int x = 0; x < inside_; ++x) {
            if (!drawn_[size_t(x)]) continue;
            over(d[x], edge_[size_t(x)]);
            if (w_ - 1 - x != x) over(d[w_ - 1 - x], edge_[size_t(x)]);
        }
        if (!ring_ && inside_ < w_ - inside_) {
            if (pf_.a == 1)
                std::fill(d + inside_, d + (w_ - inside_), pf_);
            else
                for (int x = inside_; x < w_ - inside_; ++x) over(d[x], pf_);
        }
    }

private:
    float distance(float px, float py) const {
        switch (shape_) {
            case Canvas::Shape::Rect: return roundRectDistance(px, py, hw_, hh_, 0);
            case Canvas::Shape::Round: return roundRectDistance(px, py, hw_, hh_, r_);
            default: return ellipseDistance(px, py, hw_, hh_);
        }
    }
    // Deep inside, a pixel is the plain fill (a ring leaves it untouched).
    bool deep(float sd) const {
        if (ring_ || bordered_) return sd + band_ + 0.5f <= 0 && (ring_ || 0.5f - sd >= 1);
        return 0.5f - sd >= 1;
    }
    bool value(float sd, Canvas::Px& out) const {
        float cover = clamp01(0.5f - sd);
        if (cover <= 0) return false;
        Canvas::Px p = pf_;
        if (ring_) {
            cover *= clamp01(sd + band_ + 0.5f);
        } else if (bordered_) {
            float t = clamp01(sd + band_ + 0.5f);
            p = {pf_.r + (pb_.r - pf_.r) * t, pf_.g + (pb_.g - pf_.g) * t, pf_.b + (pb_.b - pf_.b) * t,
                 pf_.a + (pb_.a - pf_.a) * t};
        }
        out = {p.r * cover, p.g * cover, p.b * cover, p.a * cover};
        return true;
    }

    int w_, h_;
    Canvas::Shape shape_;
    float hw_, hh_, r_ = 0, band_ = 0;
    bool ring_, bordered_ = false;
    Canvas::Px pf_, pb_;
    int inside_ = 0;
    std::vector<Canvas::Px> edge_;
    std::vector<char> drawn_;
};

// The checker's columns: which are odd.
std::vector<char> checkerColumns(int w, float tile) {
    std::vector<char> odd(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) odd[size_t(x)] = int(x / tile) % 2;
    return odd;
}

int checkerRowParity(int y, float tile) { return int(y / tile) % 2; }

void checkerRow(Canvas::Px* row, int w, const std::vector<char>& oddColumn, int oddRow, const Canvas::Px& p) {
    for (int x = 0; x < w; ++x) {
        if (oddColumn[size_t(x)] == oddRow) continue;
        Canvas::Px& d = row[x];
        float k = d.a;
        over(d, {p.r * k, p.g * k, p.b * k, p.a * k});
    }
}

// Rounds as lround does for these non-negative values, without a library call a channel.
uint32_t argbByte(float v) { return uint32_t(double(clamp01(v) * 255.f) + 0.5); }

uint32_t argbOf(const Canvas::Px& p) {
    if (!(p.a > 0.5f / 255.f)) return 0;
    // Dividing by an alpha of exactly 1 changes nothing.
    if (p.a == 1) return argbByte(p.a) << 24 | argbByte(p.r) << 16 | argbByte(p.g) << 8 | argbByte(p.b);
    return argbByte(p.a) << 24 | argbByte(p.r / p.a) << 16 | argbByte(p.g / p.a) << 8 | argbByte(p.b / p.a);
}

// Composed sprites are mostly long runs of one colour: a run is converted once.
void argbRow(const Canvas::Px* row, int w, uint32_t* dst, Canvas::Px& last, uint32_t& lastV) {
    for (int x = 0; x < w; ++x) {
        const Canvas::Px& p = row[x];
        if (!(p.r == last.r && p.g == last.g && p.b == last.b && p.a == last.a)) {
            last = p;
            lastV = argbOf(p);
        }
        dst[x] = lastV;
    }
}

}  // namespace

void Canvas::toArgb(uint32_t* out, int pitchInPixels) const {
    Px last{-1, -1, -1, -1};
    uint32_t lastV = 0;
    for (int y = 0; y < h_; ++y) argbRow(&px_[size_t(y) * w_], w_, out + size_t(y) * pitchInPixels, last, lastV);
}

void Canvas::fillShape(Shape shape, float radius, Color fill, Color border, float borderWidth) {
    if (empty()) return;
    ShapeRows rows(w_, h_, shape, radius, fill, border, borderWidth);
    for (int y = 0; y < (h_ + 1) / 2; ++y) {
        rows.compute(y);
        rows.paint(&at(0, y));
        if (h_ - 1 - y != y) rows.paint(&at(0, h_ - 1 - y));
    }
}

void Canvas::checker(float tile, Color c) {
    if (tile < 1 || empty()) return;
    const std::vector<char> oddColumn = checkerColumns(w_, tile);
    const Px p = premultiplied(c);
    for (int y = 0; y < h_; ++y) checkerRow(&at(0, y), w_, oddColumn, checkerRowParity(y, tile), p);
}

void Canvas::shapeToArgb(int w, int h, Shape shape, float radius, Color fill, Color border, float borderWidth,
                         float tile, Color tileColor, uint32_t* out, int pitchInPixels) {
    if (w <= 0 || h <= 0) return;
    // Rows of a shape repeat (a rectangle's whole inside, a checker's rows within a tile), so a
    // row that is worked out like the one above it is copied from there.
    ShapeRows rows(w, h, shape, radius, fill, border, borderWidth), above = rows;
    const bool checkered = tile >= 1 && tileColor.a > 0;
    const std::vector<char> oddColumn = checkered ? checkerColumns(w, tile) : std::vector<char>{};
    const Px p = premultiplied(tileColor);
    std::vector<Px> row(static_cast<size_t>(w));
    Px last{-1, -1, -1, -1};
    uint32_t lastV = 0;
    int aboveParity = -1;
    for (int y = 0; y < h; ++y) {
        rows.compute(std::min(y, h - 1 - y));
        const int parity = checkered ? checkerRowParity(y, tile) : 0;
        uint32_t* dst = out + size_t(y) * pitchInPixels;
        if (y > 0 && parity == aboveParity && rows.sameAs(above)) {
            std::copy(dst - pitchInPixels, dst - pitchInPixels + w, dst);
            continue;
        }
        std::fill(row.begin(), row.end(), Px{});
        rows.paint(row.data());
        if (checkered) checkerRow(row.data(), w, oddColumn, parity, p);
        argbRow(row.data(), w, dst, last, lastV);
        std::swap(rows, above);
        aboveParity = parity;
    }
}

void Canvas::strokeRect(int x, int y, int w, int h, int thickness, Color c) {
    Px p = premultiplied(c);
    for (int yy = std::max(0, y); yy < std::min(h_, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(w_, x + w); ++xx) {
            bool edge = xx < x + thickness || xx >= x + w - thickness || yy < y + thickness || yy >= y + h - thickness;
            if (edge) over(at(xx, yy), p);
        }
}

void Canvas::draw(const Canvas& src, int x, int y) {
    for (int sy = std::max(0, -y); sy < src.h_ && sy + y < h_; ++sy)
        for (int sx = std::max(0, -x); sx < src.w_ && sx + x < w_; ++sx) over(at(sx + x, sy + y), src.at(sx, sy));
}

void Canvas::drawArgb(const uint32_t* pixels, int w, int h, int pitchInPixels, int x, int y) {
    for (int sy = std::max(0, -y); sy < h && sy + y < h_; ++sy) {
        const uint32_t* row = pixels + size_t(sy) * pitchInPixels;
        for (int sx = std::max(0, -x); sx < w && sx + x < w_; ++sx) {
            const uint32_t v = row[sx];
            if (!(v >> 24)) continue;  // clear: over() would leave the pixel as it is
            float a = ((v >> 24) & 0xFF) / 255.f;
            over(at(sx + x, sy + y), {((v >> 16) & 0xFF) / 255.f * a, ((v >> 8) & 0xFF) / 255.f * a, (v & 0xFF) / 255.f * a, a});
        }
    }
}

void Canvas::adjust(Color tint, float dark, float grey) {
    float keep = 1 - clamp01(dark);
    grey = clamp01(grey);
    for (Px& p : px_) {
        // Premultiplied values: every step is linear in the colour, so no division is needed.
        float l = 0.299f * p.r + 0.587f * p.g + 0.114f * p.b;
        float r = p.r + (l - p.r) * grey, g = p.g + (l - p.g) * grey, b = p.b + (l - p.b) * grey;
        float k = tint.a * keep;
        p = {r * tint.r * k, g * tint.g * k, b * tint.b * k, p.a * tint.a};
    }
}

Canvas Canvas::resized(int w, int h) const {
    Canvas out(w, h);
    if (out.empty() || empty()) return out;
    if (w == w_ && h == h_) return *this;
    Canvas mid(w, h_);
    const AxisPlan across = planAxis(w_, w), down = planAxis(h_, h);
    for (int y = 0; y < h_; ++y) resampleRow(across, &at(0, y), &mid.at(0, y), w);
    // The vertical pass goes a whole row at a time (columns are far apart in memory); each
    // pixel still sums its samples in the same order.
    size_t k = 0;  // the first weight of output row o
    for (int o = 0; o < h; ++o) {
        Px* dst = &out.at(0, o);
        if (down.shrink) {
            for (int c = 0; c < down.count[size_t(o)]; ++c) {
                const Px* src = &mid.at(0, down.first[size_t(o)] + c);
                const float wt = down.weights[k + size_t(c)];
                for (int x = 0; x < w; ++x)
                    dst[x].r += src[x].r * wt, dst[x].g += src[x].g * wt, dst[x].b += src[x].b * wt,
                        dst[x].a += src[x].a * wt;
            }
            for (int x = 0; x < w; ++x)
                dst[x] = {dst[x].r * down.inv, dst[x].g * down.inv, dst[x].b * down.inv, dst[x].a * down.inv};
            k += size_t(down.count[size_t(o)]);
        } else {
            const Px *a = &mid.at(0, down.i0[size_t(o)]), *b = &mid.at(0, down.i1[size_t(o)]);
            const float t = down.t[size_t(o)];
            for (int x = 0; x < w; ++x)
                dst[x] = {a[x].r + (b[x].r - a[x].r) * t, a[x].g + (b[x].g - a[x].g) * t,
                          a[x].b + (b[x].b - a[x].b) * t, a[x].a + (b[x].a - a[x].a) * t};
        }
    }
    return out;
}

}  // namespace eng
