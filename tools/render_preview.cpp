// Draws every sprite of the visual catalogue with its name, a line of text per language and a
// few drawing features, offscreen, and saves the picture: render_preview out.png [assetsDir]
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/render.h"
#include "platform/render_sdl.h"
#include "platform/visuals.h"

using namespace eng;

// Lays out one frame from top to bottom: a grid sized to the number of catalogue names, then a
// strip of drawing features, then two columns of text. The draw calls sit between beginFrame and
// endFrame, and the picture is saved after that. Returns 2 for a missing output path, 1 if the
// renderer can't be created or the save fails, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s out.png [assetsDir]\n", argv[0]);
        return 2;
    }
    RendererOptions opt;
    opt.window = false;
    opt.assetsDir = argc > 2 ? argv[2] : SK_ASSETS_DIR;
    auto r = SdlRenderer::create(opt);
    if (!r) return 1;
    auto names = r->catalogue().names();

    r->beginFrame(Color::rgb(58, 46, 40));
    // Sprites in a grid over the top of the screen.
    const float gridH = 540;
    // At least 1, so that an empty catalogue doesn't lead to a division by zero below.
    int n = std::max<int>(1, int(names.size()));
    // Picks the column count that makes cells roughly square. Rows round up: 10 names in 4 columns
    // need (10 + 3) / 4 = 3 rows.
    int cols = int(std::ceil(std::sqrt(n * kDesignWidth / gridH)));
    int rows = (n + cols - 1) / cols;
    float cw = kDesignWidth / cols, ch = gridH / rows;
    for (int i = 0; i < int(names.size()); ++i) {
        float x = (i % cols) * cw, y = (i / cols) * ch;
        float s = std::min(cw, ch) * 0.68f;
        Vec2 native = r->catalogue().nativeSize(names[i]);
        // The smaller ratio keeps the aspect: with s = 68, a 100x50 sprite gets k = 0.68 and is
        // drawn 68x34.
        float k = std::min(s / native.x, s / native.y);
        SpriteDraw d;
        d.sprite = names[i];
        // Centred in the top 76% of the cell; the label takes the remaining 24%.
        d.dst = {x + (cw - native.x * k) / 2, y + 2 + (ch * 0.76f - native.y * k) / 2, native.x * k, native.y * k};
        r->drawSprite(d);
        TextDraw t;
        t.text = names[i];
        t.box = {x + 1, y + ch * 0.76f, cw - 2, ch * 0.24f};
        t.size = std::max(9.f, ch * 0.15f);
        t.color = Color::rgb(240, 230, 215);
        r->drawText(t);
    }

    // Fills, rotation, flip, clipping and outlined text.
    float y0 = gridH + 8;
    auto sprite = [&](const char* name, Rect dst, FillMethod fill = FillMethod::None, float amount = 1,
                      float rot = 0, bool flip = false) {
        SpriteDraw d;
        d.sprite = name;
        d.dst = dst;
        d.fill = fill;
        d.fillAmount = amount;
        d.rotation = rot;
        d.flipX = flip;
        r->drawSprite(d);
    };
    sprite("bar_back", {20, y0, 220, 26});
    // Same rectangle as the bar_back, so it must be drawn after it to show on top.
    sprite("bar_fill", {20, y0, 220, 26}, FillMethod::Horizontal, 0.6f);
    sprite("circle_back", {260, y0 - 6, 40, 40});
    sprite("radial_fill", {260, y0 - 6, 40, 40}, FillMethod::Radial360, 0.7f);
    sprite("customer_1", {310, y0 - 8, 44, 44}, FillMethod::None, 1, 0, true);
    sprite("star", {360, y0 - 6, 40, 40}, FillMethod::None, 1, 30);
    sprite("button", {410, y0 - 8, 150, 44});
    TextDraw b;
    b.text = "PLAY 🍔";
    b.box = {410, y0 - 8, 150, 44};
    b.size = 26;
    b.bold = true;
    b.outlineWidth = 2;
    b.outline = Color::rgb(120, 60, 10);
    r->drawText(b);
    // The clip spans x 580 to 640 and the coin 570 to 650, so 10 units are cut from each side.
    // Popping it keeps later draws unclipped.
    r->pushClip({580, y0 - 8, 60, 44});
    sprite("coin", {570, y0 - 8, 80, 44});
    r->popClip();
    sprite("no_such_sprite", {660, y0 - 8, 44, 44});

    const char* lines[] = {
        "English: Serve the customers before they get angry! 🍔",
        "日本語: お客様が怒る前に料理を出しましょう！",
        "한국어: 손님이 화내기 전에 음식을 내세요!",
        "ไทย: เสิร์ฟอาหารก่อนที่ลูกค้าจะโกรธ!",
        "Türkçe: Müşteriler kızmadan yemekleri servis et! İğşçöü",
        "Русский: Подайте блюда, пока гости не рассердились!",
        "Indonesia: Sajikan makanan sebelum pelanggan marah!",
    };
    // The bound must match the number of entries in lines.
    for (int i = 0; i < 7; ++i) {
        TextDraw t;
        t.text = lines[i];
        // Four lines go left, the rest right: i = 5 lands at x = 650, one row down.
        t.box = {i < 4 ? 20.f : 650.f, y0 + 44 + (i % 4) * 32.f, 620, 30};
        t.size = 20;
        t.hAlign = HAlign::Left;
        t.color = Color::rgb(255, 250, 240);
        r->drawText(t);
    }
    r->endFrame();
    if (!r->saveScreenshot(argv[1])) return 1;
    std::printf("%zu sprites -> %s\n", names.size(), argv[1]);
    return 0;
}
