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

// One axis of a resize: n samples (stride apart) into m samples.
void resampleAxis(const Canvas::Px* in, int n, int inStride, Canvas::Px* out, int m, int outStride) {
    if (m < n) {
        double ratio = double(n) / m;
        for (int o = 0; o < m; ++o) {
            double s0 = o * ratio, s1 = s0 + ratio;
            Canvas::Px acc;
            for (int i = int(s0); i < n && i < s1; ++i) {
                float w = float(std::min(s1, double(i + 1)) - std::max(s0, double(i)));
                const Canvas::Px& p = in[size_t(i) * inStride];
                acc.r += p.r * w, acc.g += p.g * w, acc.b += p.b * w, acc.a += p.a * w;
            }
            float inv = float(1 / ratio);
            out[size_t(o) * outStride] = {acc.r * inv, acc.g * inv, acc.b * inv, acc.a * inv};
        }
    } else {
        for (int o = 0; o < m; ++o) {
            double pos = (o + 0.5) * n / m - 0.5;
            int i0 = std::clamp(int(std::floor(pos)), 0, n - 1);
            int i1 = std::min(i0 + 1, n - 1);
            float t = clamp01(float(pos - i0));
            const Canvas::Px& a = in[size_t(i0) * inStride];
            const Canvas::Px& b = in[size_t(i1) * inStride];
            out[size_t(o) * outStride] = {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                                          a.a + (b.a - a.a) * t};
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
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const Px& p = at(x, y);
            uint32_t v = 0;
            if (p.a > 0.5f / 255.f)
                v = byte(p.a) << 24 | byte(p.r / p.a) << 16 | byte(p.g / p.a) << 8 | byte(p.b / p.a);
            out[size_t(y) * pitchInPixels + x] = v;
        }
}

void Canvas::fillShape(Shape shape, float radius, Color fill, Color border, float borderWidth) {
    float hw = w_ / 2.f, hh = h_ / 2.f;
    float r = std::clamp(radius, 0.f, std::min(hw, hh));
    bool ring = shape == Shape::Ring;
    float band = borderWidth;
    if (ring && band <= 0) band = std::max(2.f, std::min(w_, h_) * 0.12f);
    bool bordered = !ring && band > 0 && border.a > 0;
    Px pf = premultiplied(fill), pb = premultiplied(border);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float px = x + 0.5f - hw, py = y + 0.5f - hh;
            float sd;
            switch (shape) {
                case Shape::Rect: sd = roundRectDistance(px, py, hw, hh, 0); break;
                case Shape::Round: sd = roundRectDistance(px, py, hw, hh, r); break;
                default: sd = ellipseDistance(px, py, hw, hh); break;
            }
            float cover = clamp01(0.5f - sd);
            if (cover <= 0) continue;
            Px p = pf;
            if (ring) {
                cover *= clamp01(sd + band + 0.5f);
            } else if (bordered) {
                float t = clamp01(sd + band + 0.5f);
                p = {pf.r + (pb.r - pf.r) * t, pf.g + (pb.g - pf.g) * t, pf.b + (pb.b - pf.b) * t,
                     pf.a + (pb.a - pf.a) * t};
            }
            over(at(x, y), {p.r * cover, p.g * cover, p.b * cover, p.a * cover});
        }
}

void Canvas::checker(float tile, Color c) {
    if (tile < 1) return;
    Px p = premultiplied(c);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if ((int(x / tile) + int(y / tile)) % 2 == 0) continue;
            Px& d = at(x, y);
            float k = d.a;
            over(d, {p.r * k, p.g * k, p.b * k, p.a * k});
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
    for (int y = 0; y < h_; ++y) resampleAxis(&at(0, y), w_, 1, &mid.at(0, y), w, 1);
    for (int x = 0; x < w; ++x) resampleAxis(&mid.at(x, 0), h_, w, &out.at(x, 0), h, w);
    return out;
}

}  // namespace eng
