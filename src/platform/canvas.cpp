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

void Canvas::toArgb(uint32_t* out, int pitchInPixels) const {
    // Rounds as lround does for these non-negative values, without a library call a channel.
    auto byte = [](float v) { return uint32_t(double(clamp01(v) * 255.f) + 0.5); };
    auto convert = [&byte](const Px& p) -> uint32_t {
        if (!(p.a > 0.5f / 255.f)) return 0;
        // Dividing by an alpha of exactly 1 changes nothing.
        if (p.a == 1) return byte(p.a) << 24 | byte(p.r) << 16 | byte(p.g) << 8 | byte(p.b);
        return byte(p.a) << 24 | byte(p.r / p.a) << 16 | byte(p.g / p.a) << 8 | byte(p.b / p.a);
    };
    // Composed sprites are mostly long runs of one colour: a run is converted once.
    Px last{-1, -1, -1, -1};
    uint32_t lastV = 0;
    for (int y = 0; y < h_; ++y) {
        const Px* row = &px_[size_t(y) * w_];
        uint32_t* dst = out + size_t(y) * pitchInPixels;
        for (int x = 0; x < w_; ++x) {
            const Px& p = row[x];
            if (!(p.r == last.r && p.g == last.g && p.b == last.b && p.a == last.a)) {
                last = p;
                lastV = convert(p);
            }
            dst[x] = lastV;
        }
    }
}

void Canvas::fillShape(Shape shape, float radius, Color fill, Color border, float borderWidth) {
    if (empty()) return;
    float hw = w_ / 2.f, hh = h_ / 2.f;
    float r = std::clamp(radius, 0.f, std::min(hw, hh));
    bool ring = shape == Shape::Ring;
    float band = borderWidth;
    if (ring && band <= 0) band = std::max(2.f, std::min(w_, h_) * 0.12f);
    bool bordered = !ring && band > 0 && border.a > 0;
    Px pf = premultiplied(fill), pb = premultiplied(border);
    auto distance = [&](float px, float py) {
        switch (shape) {
            case Shape::Rect: return roundRectDistance(px, py, hw, hh, 0);
            case Shape::Round: return roundRectDistance(px, py, hw, hh, r);
            default: return ellipseDistance(px, py, hw, hh);
        }
    };
    // Deep inside, a pixel is the plain fill (a ring leaves it untouched).
    auto deep = [&](float sd) {
        if (ring || bordered) return sd + band + 0.5f <= 0 && (ring || 0.5f - sd >= 1);
        return 0.5f - sd >= 1;
    };
    auto value = [&](float sd, Px& out) {
        float cover = clamp01(0.5f - sd);
        if (cover <= 0) return false;
        Px p = pf;
        if (ring) {
            cover *= clamp01(sd + band + 0.5f);
        } else if (bordered) {
            float t = clamp01(sd + band + 0.5f);
            p = {pf.r + (pb.r - pf.r) * t, pf.g + (pb.g - pf.g) * t, pf.b + (pb.b - pf.b) * t,
                 pf.a + (pb.a - pf.a) * t};
        }
        out = {p.r * cover, p.g * cover, p.b * cover, p.a * cover};
        return true;
    };
    // A pixel's value depends only on its distance to the edge, which is the same for its
    // mirror images across both middle lines and only grows toward the edge: each row is
    // worked out from its ends inward until the plain inside begins, then mirrored.
    const int half = (w_ + 1) / 2;
    std::vector<Px> edge(static_cast<size_t>(half));
    std::vector<char> drawn(static_cast<size_t>(half));
    for (int y = 0; y < (h_ + 1) / 2; ++y) {
        float py = y + 0.5f - hh;
        int inside = 0;
        for (; inside < half; ++inside) {
            float sd = distance(inside + 0.5f - hw, py);
            if (deep(sd)) break;
            drawn[size_t(inside)] = value(sd, edge[size_t(inside)]);
        }
        for (int row : {y, h_ - 1 - y}) {
            Px* d = &at(0, row);
            for (int x = 0; x < inside; ++x) {
                if (!drawn[size_t(x)]) continue;
                over(d[x], edge[size_t(x)]);
                if (w_ - 1 - x != x) over(d[w_ - 1 - x], edge[size_t(x)]);
            }
            if (!ring && inside < w_ - inside) {
                if (pf.a == 1)
                    std::fill(d + inside, d + (w_ - inside), pf);
                else
                    for (int x = inside; x < w_ - inside; ++x) over(d[x], pf);
            }
            if (h_ - 1 - y == y) break;
        }
    }
}

void Canvas::checker(float tile, Color c) {
    if (tile < 1 || empty()) return;
    Px p = premultiplied(c);
    std::vector<char> oddColumn(static_cast<size_t>(w_));
    for (int x = 0; x < w_; ++x) oddColumn[size_t(x)] = int(x / tile) % 2;
    for (int y = 0; y < h_; ++y) {
        const int oddRow = int(y / tile) % 2;
        Px* row = &at(0, y);
        for (int x = 0; x < w_; ++x) {
            if (oddColumn[size_t(x)] == oddRow) continue;
            Px& d = row[x];
            float k = d.a;
            over(d, {p.r * k, p.g * k, p.b * k, p.a * k});
        }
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
