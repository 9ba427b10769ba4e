/*
 * Draws frames off screen or in a window, reads them back as pixels and checks what landed where.
 * The RenderTest cases share one renderer and one temporary folder; frame() runs a whole frame,
 * saves it as a PNG and loads it into a Picture, whose pixels are compared with some tolerance.
 * Other window tests reach the same last frame along two routes in two renderers and demand
 * identical pixels, so that redrawing only the changes or preparing looks and texts together
 * cannot alter the result. The remaining tests call the parts beneath directly: letterbox, canvas,
 * font slots, emoji decoding and the LRU cache.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/log.h"
#include "platform/lru_cache.h"
#include "platform/render.h"
#include "platform/parallel.h"
#include "platform/render_sdl.h"
#include "platform/text_sdl.h"
#include "platform/visuals.h"
#include "support/screen_pixels.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// The clear colour of the frames. kBg repeats it as bytes and inkIn() counts against kBg, so the
// two must change together or empty pixels count as ink.
const Color kBackground = Color::rgb(10, 20, 30);

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Compares channel by channel, which absorbs rounding in blending and edges: with the default of
// 6, (249, 6, 6) still passes for pure red and (248, 0, 0) does not.
bool near(Rgb a, Rgb b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::ostream& operator<<(std::ostream& os, Rgb c) { return os << "(" << c.r << "," << c.g << "," << c.b << ")"; }

const Rgb kBg{10, 20, 30};
const Rgb kRed{255, 0, 0};

// A saved frame read back from its PNG.
class Picture {
public:
    // Converting to 32-bit ARGB gives at() one known layout whatever the PNG holds. The conversion
    // makes a new surface, so the loaded one is freed either way. A failed load or conversion
    // leaves s_ null, and ok() must be checked before the size or a pixel is asked for.
    explicit Picture(const std::string& path) {
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (raw) {
            s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Picture() {
        if (s_) SDL_FreeSurface(s_);
    }
    bool ok() const { return s_ != nullptr; }
    int width() const { return s_->w; }
    int height() const { return s_->h; }
    Rgb at(int x, int y) const {
        // The pitch is a row's length in bytes, padding included, so a quarter of it is the step
        // between rows in pixels. A value of 0xFF0A141E splits into 10, 20, 30. Nothing here
        // checks bounds: x and y must lie inside the picture.
        uint32_t v = static_cast<const uint32_t*>(s_->pixels)[y * (s_->pitch / 4) + x];
        return {int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF)};
    }
    // Pixels in the rectangle that differ from the background.
    int inkIn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        // The right and bottom edges are excluded, and the rectangle is cut to the picture so that
        // at() stays in bounds. The tolerance of 3 is tighter than the default, so faint ink
        // counts too.
        for (int y = std::max(0, y0); y < std::min(height(), y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width(), x1); ++x)
                if (!near(at(x, y), kBg, 3)) ++n;
        return n;
    }
    int inkOutside(int x0, int y0, int x1, int y1) const {
        return inkIn(0, 0, width(), height()) - inkIn(x0, y0, x1, y1);
    }

private:
    SDL_Surface* s_ = nullptr;
};

// One renderer serves the whole suite, so catalogue entries and a banner set by one test are still
// there in the next. A test that needs a clean renderer creates its own and passes it to frame().
class RenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The dummy driver needs no display. The last 0 keeps a value already in the environment,
        // so a run can choose another driver.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        dir_ = new fs::path(fs::temp_directory_path() / ("sk_render_" + std::to_string(::getpid())));
        fs::create_directories(*dir_);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the renderer is created. "red_boxed" has a border in its own colour: it should look just
        // like "red" although it is drawn another way.
        std::ofstream(*dir_ / "visuals_test.json") << R"({"sprites": {
            "red": {"shape": "rect", "color": "#ff0000"},
            "red_boxed": {"shape": "rect", "color": "#ff0000", "border": "#ff0000", "borderWidth": 2},
            "red_round": {"shape": "round", "color": "#ff0000", "radius": 30},
            "white": {"shape": "rect", "color": "#ffffff"},
            "burger": {"emoji": "🍔"},
            "burger_burnt": {"emoji": "🍔", "dark": 1},
            "point": {"emoji": "👉"}
        }})";
        RendererOptions opt;
        opt.window = false;
        opt.assetsDir = dir_->string();
        // The suite owns the renderer through a raw pointer until TearDownTestSuite() deletes it.
        // If creation fails the pointer is null, and the ASSERT in SetUp() then stops each test
        // before its body uses r().
        renderer_ = SdlRenderer::create(opt).release();
    }
    static void TearDownTestSuite() {
        delete renderer_;
        renderer_ = nullptr;
        fs::remove_all(*dir_);
        delete dir_;
    }
    void SetUp() override { ASSERT_NE(renderer_, nullptr); }

    SdlRenderer& r() { return *renderer_; }
    std::string path(const std::string& name) const { return (*dir_ / name).string(); }

    // Draws one frame and reads it back.
    std::unique_ptr<Picture> frame(const std::function<void(Renderer&)>& draw, SdlRenderer* with = nullptr) {
        SdlRenderer& target = with ? *with : r();
        target.beginFrame(kBackground);
        draw(target);
        target.endFrame();
        // Each call overwrites the same file. A Picture holds its pixels in memory, so an earlier
        // one stays valid when a test draws a second frame.
        std::string file = path("frame.png");
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
        EXPECT_TRUE(target.saveScreenshot(file));
        auto pic = std::make_unique<Picture>(file);
        EXPECT_TRUE(pic->ok());
        return pic;
    }

    static SpriteDraw sprite(std::string_view name, Rect dst) {
        SpriteDraw d;
        d.sprite = name;
        d.dst = dst;
        return d;
    }

    static SdlRenderer* renderer_;
    static fs::path* dir_;
};

SdlRenderer* RenderTest::renderer_ = nullptr;
fs::path* RenderTest::dir_ = nullptr;

}  // namespace

TEST_F(RenderTest, OffscreenFrameIsDesignSized) {
    auto pic = frame([](Renderer&) {});
    EXPECT_EQ(pic->width(), 1280);
    EXPECT_EQ(pic->height(), 720);
    EXPECT_TRUE(near(pic->at(640, 360), kBg));
}

TEST_F(RenderTest, ShapeSpriteCoversItsRectAndNothingElse) {
    for (const char* name : {"red", "red_boxed"}) {
        auto pic = frame([&](Renderer& rr) { rr.drawSprite(sprite(name, {100, 200, 300, 100})); });
        // The rectangle spans x 100 to 399 and y 200 to 299. The corner probes sit one pixel
        // inside it; the outer ones lie just beyond each side.
        EXPECT_TRUE(near(pic->at(250, 250), kRed)) << name;
        EXPECT_TRUE(near(pic->at(101, 201), kRed)) << name;
        EXPECT_TRUE(near(pic->at(398, 298), kRed)) << name;
        for (auto [x, y] : {std::pair{99, 250}, {401, 250}, {250, 199}, {250, 301}, {50, 50}})
            EXPECT_TRUE(near(pic->at(x, y), kBg)) << name << " at " << x << "," << y << " " << pic->at(x, y);
    }
}

TEST_F(RenderTest, NoSpriteNameDrawsAPlainRectInTheDrawColour) {
    auto pic = frame([](Renderer& rr) {
        SpriteDraw d = sprite("", {100, 100, 50, 50});
        d.color = {0, 1, 0, 1};
        rr.drawSprite(d);
    });
    EXPECT_TRUE(near(pic->at(125, 125), {0, 255, 0}));
    EXPECT_EQ(pic->inkOutside(100, 100, 150, 150), 0);
}

TEST_F(RenderTest, BrokenNumbersDrawNothing) {
    const float nan = std::nanf("");
    auto pic = frame([&](Renderer& rr) {
        // One kind of bad number each: NaN position, NaN width, a size far beyond int and a
        // negative width. Converting NaN or 1e30 to int is undefined in C++, so these must be
        // dropped before any such conversion.
        for (Rect bad : {Rect{nan, 0, 10, 10}, Rect{0, 0, nan, 10}, Rect{0, 0, 1e30f, 1e30f}, Rect{0, 0, -5, 10}})
            rr.drawSprite(sprite("red_round", bad));
        SpriteDraw d = sprite("red_round", {0, 0, 100, 100});
        d.fill = FillMethod::Radial360;
        d.fillAmount = nan;
        rr.drawSprite(d);
        // The fill goes back to None so that the rotation is what is tested; fillAmount is still
        // NaN.
        d.rotation = nan;
        d.fill = FillMethod::None;
        rr.drawSprite(d);
        TextDraw t;
        t.text = "x";
        t.box = {0, 0, nan, 10};
        rr.drawText(t);
        // The box is mended so that only the text size is broken.
        t.box = {0, 0, 100, 100};
        t.size = nan;
        rr.drawText(t);
    });
    EXPECT_EQ(pic->inkIn(0, 0, 1280, 720), 0);
}

TEST_F(RenderTest, RoundedCornersAreLeftOpen) {
    auto pic = frame([](Renderer& rr) { rr.drawSprite(sprite("red_round", {100, 100, 200, 200})); });
    EXPECT_TRUE(near(pic->at(200, 200), kRed));
    // With radius 30 the corner's arc is centred on (130, 130). This point is about 40 pixels from
    // there, so it lies outside the shape, while (200, 101) is on the straight top edge.
    EXPECT_TRUE(near(pic->at(102, 102), kBg));
    EXPECT_TRUE(near(pic->at(200, 101), kRed));
}

TEST_F(RenderTest, FillShowsOnlyTheFilledPart) {
    // Plain rectangles and composed textures take different paths; both must agree.
    struct Case {
        // The amount is the share of the sprite shown, counted from the left, from the bottom, or
        // clockwise from the top; fromEnd counts from the opposite side. Horizontal 0.25 of a
        // sprite 200 wide at x 100 shows x 100 to 150, so 140 is red and 160 clear. Vertical 0.5
        // shows the lower half, y 200 to 300.
        FillMethod fill;
        float amount;
        bool fromEnd;
        std::vector<std::pair<int, int>> red, clear;  // points inside the 200x200 sprite at 100,100
    } cases[] = {
        {FillMethod::Horizontal, 0.5f, false, {{110, 200}, {190, 200}}, {{210, 200}, {290, 200}}},
        {FillMethod::Horizontal, 0.5f, true, {{210, 200}, {290, 200}}, {{110, 200}, {190, 200}}},
        {FillMethod::Horizontal, 0.25f, false, {{140, 150}}, {{160, 150}}},
        {FillMethod::Vertical, 0.5f, false, {{200, 210}, {200, 290}}, {{200, 110}, {200, 190}}},
        {FillMethod::Vertical, 0.5f, true, {{200, 110}, {200, 190}}, {{200, 210}, {200, 290}}},
        // Clockwise from the top: a quarter is the top-right quadrant.
        {FillMethod::Radial360, 0.25f, false, {{250, 150}, {290, 110}}, {{150, 150}, {150, 250}, {250, 250}}},
        {FillMethod::Radial360, 0.25f, true, {{150, 150}}, {{250, 150}, {150, 250}, {250, 250}}},
        {FillMethod::Radial360, 0.75f, false, {{250, 150}, {250, 250}, {150, 250}}, {{150, 150}}},
        {FillMethod::Horizontal, 0, false, {}, {{200, 200}, {110, 110}}},
        {FillMethod::Radial360, 1, false, {{150, 150}, {250, 250}}, {}},
    };
    // The probes keep at least 10 pixels away from the cut, so a soft edge there cannot decide the
    // result.
    for (const char* name : {"red", "red_boxed"})
        for (auto& c : cases) {
            auto pic = frame([&](Renderer& rr) {
                SpriteDraw d = sprite(name, {100, 100, 200, 200});
                d.fill = c.fill;
                d.fillAmount = c.amount;
                d.fillFromEnd = c.fromEnd;
                rr.drawSprite(d);
            });
            std::string what = std::string(name) + " fill " + std::to_string(int(c.fill)) + " amount " +
                               std::to_string(c.amount) + (c.fromEnd ? " from end" : "");
            for (auto [x, y] : c.red) EXPECT_TRUE(near(pic->at(x, y), kRed)) << what << " at " << x << "," << y;
            for (auto [x, y] : c.clear) EXPECT_TRUE(near(pic->at(x, y), kBg)) << what << " at " << x << "," << y;
            EXPECT_EQ(pic->inkOutside(100, 100, 300, 300), 0) << what;
        }
}

TEST_F(RenderTest, ClipsNestAndIntersect) {
    auto pic = frame([](Renderer& rr) {
        rr.pushClip({100, 100, 200, 200});
        // The outer clip spans 100 to 300 both ways and this one 200 to 500, so only 200 to 300 is
        // open to the red sprite that would cover the whole screen.
        rr.pushClip({200, 200, 300, 300});
        rr.drawSprite(sprite("red", {0, 0, 1280, 720}));
        rr.popClip();
        rr.drawSprite(sprite("white", {0, 0, 150, 150}));  // back to the outer clip
        rr.popClip();
        rr.drawSprite(sprite("white", {1000, 600, 50, 50}));  // no clip at all
    });
    EXPECT_TRUE(near(pic->at(250, 250), kRed));
    EXPECT_TRUE(near(pic->at(150, 250), kBg));  // outside the inner clip
    EXPECT_TRUE(near(pic->at(350, 350), kBg));  // outside the outer clip
    EXPECT_TRUE(near(pic->at(120, 120), {255, 255, 255}));
    EXPECT_TRUE(near(pic->at(50, 50), kBg));
    EXPECT_TRUE(near(pic->at(1020, 620), {255, 255, 255}));
    // The outer clip holds the red square and the cut white one, so the ink beyond it is exactly
    // the last 50x50 sprite.
    EXPECT_EQ(pic->inkOutside(100, 100, 300, 300), 50 * 50);
}

TEST_F(RenderTest, ClipsThatDoNotOverlapDrawNothing) {
    auto pic = frame([](Renderer& rr) {
        rr.pushClip({0, 0, 100, 100});
        rr.pushClip({500, 500, 100, 100});
        // An empty intersection must still act as a clip: taken for no clip at all, it would let
        // red fill the screen.
        rr.drawSprite(sprite("red", {0, 0, 1280, 720}));
        rr.popClip();
        rr.popClip();
    });
    EXPECT_EQ(pic->inkIn(0, 0, 1280, 720), 0);
}

TEST_F(RenderTest, RotationTurnsAboutTheCentre) {
    auto pic = frame([](Renderer& rr) {
        // The 200x40 bar is centred on (500, 360). Turned by 90 degrees it spans x 480 to 520 and
        // y 260 to 460, so 280 and 440 lie in its new ends and the old ends at x 420 and 580 are
        // clear.
        SpriteDraw d = sprite("red_boxed", {400, 340, 200, 40});
        d.rotation = 90;
        rr.drawSprite(d);
    });
    EXPECT_TRUE(near(pic->at(500, 360), kRed));
    EXPECT_TRUE(near(pic->at(500, 280), kRed));  // now it stands upright
    EXPECT_TRUE(near(pic->at(500, 440), kRed));
    EXPECT_TRUE(near(pic->at(420, 360), kBg));
    EXPECT_TRUE(near(pic->at(580, 360), kBg));
}

TEST_F(RenderTest, FlipMirrorsTheSpriteInPlace) {
    auto pic = frame([](Renderer& rr) {
        rr.drawSprite(sprite("point", {0, 0, 200, 200}));
        SpriteDraw d = sprite("point", {400, 0, 200, 200});
        d.flipX = true;
        rr.drawSprite(d);
    });
    int differsUnmirrored = 0;
    for (int y = 20; y < 200; y += 15)
        for (int x = 10; x < 200; x += 15) {
            // The second sprite fills columns 400 to 599, so column x has its mirror at 599 - x:
            // 10 pairs with 589. Comparing with 400 + x as well shows whether the picture really
            // was turned over.
            Rgb a = pic->at(x, y), mirrored = pic->at(400 + 199 - x, y), same = pic->at(400 + x, y);
            EXPECT_TRUE(near(a, mirrored, 12)) << x << "," << y << " " << a << " vs " << mirrored;
            differsUnmirrored += !near(a, same, 12);
        }
    EXPECT_GT(differsUnmirrored, 10);  // the glyph is not symmetric, so the check above means something
}

TEST_F(RenderTest, DrawColourMultipliesAndFades) {
    auto pic = frame([](Renderer& rr) {
        SpriteDraw blue = sprite("white", {0, 0, 100, 100});
        blue.color = {0, 0, 1, 1};
        rr.drawSprite(blue);
        SpriteDraw half = sprite("red_boxed", {200, 0, 100, 100});
        half.color = {1, 1, 1, 0.5f};
        rr.drawSprite(half);
    });
    EXPECT_TRUE(near(pic->at(50, 50), {0, 0, 255}));
    // Half-strength red over the background gives (132, 10, 15).
    EXPECT_TRUE(near(pic->at(250, 50), {(255 + 10) / 2, 20 / 2, 30 / 2}, 4)) << pic->at(250, 50);
}

TEST_F(RenderTest, DarkTurnsAnEmojiBlackButKeepsItsShape) {
    auto pic = frame([](Renderer& rr) {
        // White goes down first, so that the black glyph and the clear area around it can be told
        // apart from the dark background.
        rr.drawSprite(sprite("white", {0, 0, 400, 200}));
        rr.drawSprite(sprite("burger", {0, 0, 200, 200}));
        rr.drawSprite(sprite("burger_burnt", {200, 0, 200, 200}));
    });
    Rgb plain = pic->at(100, 100), burnt = pic->at(300, 100);
    EXPECT_GT(plain.r + plain.g + plain.b, 150) << plain;
    EXPECT_LT(burnt.r + burnt.g + burnt.b, 15) << burnt;
    EXPECT_TRUE(near(pic->at(300, 4), {255, 255, 255}));  // around the glyph stays clear
}

TEST_F(RenderTest, UnknownSpriteDrawsAMagentaBoxAndLogsOnce) {
    int lines = 0;
    // Counts the lines that name the missing sprite. The sink refers to the local counter, so it
    // has to be taken out again before this function returns.
    setLogSink([&](LogLevel, std::string_view m) { lines += m.find("no_such_sprite") != std::string_view::npos; });
    auto pic = frame([](Renderer& rr) {
        rr.drawSprite(sprite("no_such_sprite", {100, 100, 100, 100}));
        rr.drawSprite(sprite("no_such_sprite", {300, 100, 100, 100}));
    });
    setLogSink({});
    EXPECT_EQ(lines, 1);
    // The left edge is magenta and the middle is clear: the marker is an outline, not a filled
    // box.
    EXPECT_TRUE(near(pic->at(100, 150), {255, 0, 255}));
    EXPECT_TRUE(near(pic->at(150, 150), kBg));
}

// A checkered floor is drawn from one square of its pattern laid side by side; it must give
// the pixels of the whole floor drawn from one texture (a fill of all of it takes that way),
// at any size and under a draw colour, and a floor whose tiles are not whole pixels still
// draws whole.
TEST_F(RenderTest, TiledFloorsMatchTheWholeFloor) {
    // An opaque floor with whole tiles, a see-through one whose tiles leave a rest (1280 is 182
    // tiles of 7 and 6 pixels over), and one whose tiles end between pixels.
    r().catalogue().loadJson(R"({"sprites": {
        "floor_a": {"shape": "rect", "color": "#f3d9b1", "tile": 40, "tileColor": "#ecccA0"},
        "floor_b": {"shape": "rect", "color": "#30a0f080", "tile": 7, "tileColor": "#ff000060"},
        "floor_c": {"shape": "rect", "color": "#203040", "tile": 12.5, "tileColor": "#405060"}
    }})", "tiles");
    struct Case {
        const char* name;
        Rect dst;
        Color color;
    } cases[] = {{"floor_a", {13, 7, 1000, 600}, {1, 1, 1, 1}},
                 {"floor_a", {100, 650, 1100, 30}, {1, 1, 1, 1}},
                 {"floor_b", {0, 0, 1280, 720}, {0.8f, 1, 0.6f, 0.7f}},
                 {"floor_c", {5, 5, 700, 500}, {1, 1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.dst.w) + "x" + std::to_string(c.dst.h));
        auto shot = [&](bool whole) {
            SpriteDraw d = sprite(c.name, c.dst);
            d.color = c.color;
            if (whole) d.fill = FillMethod::Horizontal;  // all of it, from one texture
            r().beginFrame(kBackground);
            r().drawSprite(d);
            r().endFrame();
            return test::screenPixels(r(), path("tiles.png"));
        };
        const std::vector<uint32_t> tiled = shot(false), whole = shot(true);
        ASSERT_EQ(tiled.size(), whole.size());
        size_t differ = 0;
        // No tolerance here: a single pixel off by one level at a seam between the squares fails
        // the test.
        for (size_t i = 0; i < tiled.size(); ++i) differ += tiled[i] != whole[i];
        EXPECT_EQ(differ, 0u);
    }
}

// An opaque look is copied without blending at full strength; drawn again faded, or cut to
// a pie, from the same texture, it must still blend with what is under it.
TEST_F(RenderTest, OpaqueLooksStillFadeAndCutAfterACopy) {
    auto pic = frame([](Renderer& rr) {
        // The plain draw has to come first, as it is the one that copies without blending; the
        // next two then show whether blending was put back.
        rr.drawSprite(sprite("red_boxed", {0, 0, 100, 100}));
        SpriteDraw faded = sprite("red_boxed", {200, 0, 100, 100});
        faded.color = {1, 1, 1, 0.5f};
        rr.drawSprite(faded);
        SpriteDraw pie = sprite("red_boxed", {400, 0, 100, 100});
        pie.fill = FillMethod::Radial360;
        pie.fillAmount = 0.25f;
        rr.drawSprite(pie);
    });
    EXPECT_TRUE(near(pic->at(50, 50), kRed)) << pic->at(50, 50);
    EXPECT_TRUE(near(pic->at(250, 50), {(255 + 10) / 2, 20 / 2, 30 / 2}, 4)) << pic->at(250, 50);
    // The pie is centred on (450, 50), so (480, 20) is up and to the right of it and (420, 80)
    // down and to the left.
    EXPECT_TRUE(near(pic->at(480, 20), kRed)) << "the filled quarter, top right";
    EXPECT_TRUE(near(pic->at(420, 80), kBg)) << "the rest stays clear: " << pic->at(420, 80);
}

TEST_F(RenderTest, ChangedCatalogueEntriesAreDrawnAnew) {
    r().catalogue().loadJson(R"({"sprites": {"swap": {"shape": "round", "color": "#ff0000"}}})", "a");
    auto before = frame([](Renderer& rr) { rr.drawSprite(sprite("swap", {100, 100, 100, 100})); });
    // The name, shape and size stay the same and only the colour changes. A picture kept under
    // name and size alone would come out red again.
    r().catalogue().loadJson(R"({"sprites": {"swap": {"shape": "round", "color": "#0000ff"}}})", "b");
    auto after = frame([](Renderer& rr) { rr.drawSprite(sprite("swap", {100, 100, 100, 100})); });
    EXPECT_TRUE(near(before->at(150, 150), kRed));
    EXPECT_TRUE(near(after->at(150, 150), {0, 0, 255}));
}

// The engine hands its own catalogue over, so the visuals are parsed once; entries added
// to it later are drawn, and the assets folder is not read a second time.
TEST_F(RenderTest, DrawsFromTheCatalogueItIsGiven) {
    // The renderer keeps a pointer to this catalogue, so the catalogue is declared first and
    // destroyed last.
    VisualCatalogue shared;
    shared.loadJson(R"({"sprites": {"given": {"shape": "rect", "color": "#0000ff"}}})", "shared");
    RendererOptions opt;
    opt.window = false;
    opt.assetsDir = dir_->string();
    opt.catalogue = &shared;
    auto own = SdlRenderer::create(opt);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(rendererCatalogue(*own), &shared);
    // The folder's JSON does define "red", so its absence shows that the folder was not loaded.
    EXPECT_FALSE(own->catalogue().has("red")) << "the folder was not parsed again";
    shared.loadJson(R"({"sprites": {"later": {"shape": "rect", "color": "#ff0000"}}})", "later");
    auto pic = frame(
        [](Renderer& rr) {
            rr.drawSprite(sprite("given", {100, 100, 100, 100}));
            rr.drawSprite(sprite("later", {300, 100, 100, 100}));
        },
        own.get());
    EXPECT_TRUE(near(pic->at(150, 150), {0, 0, 255}));
    EXPECT_TRUE(near(pic->at(350, 150), kRed));
}

TEST_F(RenderTest, BannerSitsOnTopUntilCleared) {
    r().setBanner("Cannot save progress");
    // White fills the whole frame, so a reddish pixel at (4, 4) can only come from the banner.
    // Clearing it afterwards also matters for later tests, which draw with this same renderer.
    auto shown = frame([](Renderer& rr) { rr.drawSprite(sprite("white", {0, 0, 1280, 720})); });
    r().setBanner("");
    auto cleared = frame([](Renderer& rr) { rr.drawSprite(sprite("white", {0, 0, 1280, 720})); });
    Rgb top = shown->at(4, 4);
    EXPECT_GT(top.r, 150);
    EXPECT_LT(top.g, 80);
    EXPECT_TRUE(near(shown->at(640, 400), {255, 255, 255}));
    EXPECT_TRUE(near(cleared->at(4, 4), {255, 255, 255}));
}

TEST_F(RenderTest, TextLandsInsideItsBoxOnTheAlignedSide) {
    struct Case {
        HAlign h;
        VAlign v;
        int x0, y0, x1, y1;  // the quarter of the box that holds the ink
    } cases[] = {
        {HAlign::Left, VAlign::Top, 100, 100, 400, 250},
        {HAlign::Right, VAlign::Bottom, 400, 250, 700, 400},
        {HAlign::Center, VAlign::Middle, 250, 175, 550, 325},
    };
    for (auto& c : cases) {
        auto pic = frame([&](Renderer& rr) {
            TextDraw t;
            t.text = "Coins";
            t.box = {100, 100, 600, 300};
            t.size = 40;
            t.hAlign = c.h;
            t.vAlign = c.v;
            rr.drawText(t);
        });
        int all = pic->inkIn(0, 0, 1280, 720);
        EXPECT_GT(all, 200) << int(c.h);
        // All ink has to lie in the part of the box on the aligned side; Left and Top allow x 100
        // to 400 and y 100 to 250. The check above for more than 200 pixels keeps a text that was
        // not drawn at all from passing.
        EXPECT_EQ(pic->inkIn(c.x0, c.y0, c.x1, c.y1), all) << int(c.h);
    }
}

TEST_F(RenderTest, TextWrapsOrShrinksToStayInItsBox) {
    // Words with spaces, Japanese and Thai without any, and one word too long for a line, so
    // wrapping cannot rely on spaces alone.
    const char* texts[] = {
        "Serve every customer before the timer runs out to win the level",
        "お客様が怒る前に料理を出しましょう。お客様が怒る前に料理を出しましょう。",
        "เสิร์ฟอาหารก่อนที่ลูกค้าจะโกรธเสิร์ฟอาหารก่อนที่ลูกค้าจะโกรธ",
        "Supercalifragilisticexpialidocious",
    };
    for (bool wrap : {true, false})
        for (const char* s : texts) {
            auto pic = frame([&](Renderer& rr) {
                TextDraw t;
                t.text = s;
                t.box = {200, 200, 240, 90};
                t.size = 36;
                t.wrap = wrap;
                t.outlineWidth = 2;
                t.outline = Color{0, 0, 0, 1};
                rr.drawText(t);
            });
            EXPECT_GT(pic->inkIn(200, 200, 440, 290), 100) << s;
            // The outline of 2 pixels counts as ink too, so the fitting has to leave room for it.
            EXPECT_EQ(pic->inkOutside(200, 200, 440, 290), 0) << s << (wrap ? " wrapped" : " one line");
        }
}


// A wrapped caption a little too wide for its one-line box keeps close to its size on one line
// instead of being scaled down by the height of the two lines it would wrap into.
TEST_F(RenderTest, FittingKeepsTheLargestSizeThatFits) {
    auto& tr = r().text();
    TextStyle st;
    st.px = 22;
    st.bold = true;
    const std::string s = "Бесплатные монеты";
    const float oneLine = tr.measure(s, st).x;
    // At size 22 the text is about a tenth too wide for the limit. Shrinking it to one line needs
    // roughly 22 * 0.9 = 19.8, hence the lower bound of 18 below; fitting two lines into a height
    // of 30 would take a much smaller size.
    st.maxWidth = oneLine * 0.9f;
    auto f = tr.fit(s, st, oneLine * 0.9f, 30);
    EXPECT_TRUE(f.fits);
    EXPECT_GE(f.style.px, 18);
    EXPECT_LE(f.size.x, oneLine * 0.9f + 0.5f);
    TextStyle bigger = f.style;
    bigger.px += 1;
    const Vec2 next = tr.measure(s, bigger);
    // This proves the size is the largest: one step up must break a limit. Either one counts,
    // because a style that wraps may stay narrow enough and become too tall instead.
    EXPECT_TRUE(next.x > oneLine * 0.9f + 0.5f || next.y > 30.5f) << "one size up would still have fitted";
    // A box nothing fits in says so.
    EXPECT_FALSE(tr.fit("Supercalifragilisticexpialidocious", st, 20, 4).fits);
}
TEST_F(RenderTest, TextWithoutAnyFontStillDrawsBoxes) {
    RendererOptions opt;
    opt.window = false;
    opt.fontsDir = "/nonexistent/fonts";
    auto bare = SdlRenderer::create(opt);
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->text().hasAnyFont());
    auto pic = frame(
        [](Renderer& rr) {
            TextDraw t;
            // Latin, Japanese and an emoji, so each kind of character has to do without a font.
            t.text = "Hi 日本 🍔";
            t.box = {100, 100, 400, 100};
            t.size = 30;
            t.outlineWidth = 2;
            rr.drawText(t);
            t.text = "";
            rr.drawText(t);
        },
        bare.get());
    EXPECT_GT(pic->inkIn(100, 100, 500, 200), 50);
    EXPECT_EQ(pic->inkOutside(100, 100, 500, 200), 0);
}

TEST_F(RenderTest, ScreenshotToAnUnwritablePlaceFails) {
    // A complete frame comes first, so that only the path can make the save fail.
    r().beginFrame(kBackground);
    r().endFrame();
    EXPECT_FALSE(r().saveScreenshot("/nonexistent/dir/shot.png"));
}

TEST(WindowRenderer, DrawsLetterboxedAndReadsTheFrameBack) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    RendererOptions opt;
    // The scale is the smaller of 1600/1280 and 720/720, which is 1, and the spare 320 pixels
    // become two bars of 160. Window x 200 is therefore design x 40, inside the red sprite, and
    // 300 is design 140, just past it.
    opt.width = 1600;
    opt.height = 720;
    opt.vsync = false;
    auto w = SdlRenderer::create(opt);
    // A null renderer skips the test instead of failing it, so machines that cannot open a window
    // still pass.
    if (!w) GTEST_SKIP() << "no window available here";
    w->catalogue().loadJson(R"({"sprites": {"red": {"shape": "rect", "color": "#ff0000"}}})", "test");
    w->beginFrame(kBackground);
    SpriteDraw d;
    d.sprite = "red";
    d.dst = {0, 0, 100, 100};
    w->drawSprite(d);
    w->endFrame();
    std::string file = (fs::temp_directory_path() / ("sk_window_" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(w->saveScreenshot(file));
    Picture pic(file);
    // Removed before the checks below, since a failing ASSERT leaves the test at once.
    fs::remove(file);
    ASSERT_TRUE(pic.ok());
    ASSERT_EQ(pic.width(), 1600);
    EXPECT_TRUE(near(pic.at(200, 50), kRed));   // design 0,0 sits after a 160-pixel bar
    EXPECT_TRUE(near(pic.at(100, 50), {0, 0, 0}));  // the bar
    EXPECT_TRUE(near(pic.at(300, 50), kBg));
    Vec2 p = w->windowToDesign({160, 0});
    EXPECT_NEAR(p.x, 0, 1e-3);
    EXPECT_NEAR(p.y, 0, 1e-3);
}

// A window drawn by the software renderer keeps its pixels and draws again only where the
// next frame differs; the result must be exactly the next frame drawn whole.
struct RedrawCase {
    const char* name;
    std::function<void(Renderer&)> before, after;
    Color clearBefore = kBackground, clearAfter = kBackground;
    // Shown with the second frame only; the first one never has a banner.
    const char* bannerAfter = "";
};
// Makes failure messages give the case by name; without it the test library prints the bytes of
// the struct.
void PrintTo(const RedrawCase& c, std::ostream* os) { *os << c.name; }

class WindowRedraw : public ::testing::TestWithParam<RedrawCase> {
protected:
    // Returns null where no window can be opened. Both windows of a comparison come from here, so
    // they share the size and the looks and differ only in what was drawn before.
    static std::unique_ptr<SdlRenderer> window(int w, int h) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        RendererOptions opt;
        opt.width = w;
        opt.height = h;
        opt.vsync = false;
        auto r = SdlRenderer::create(opt);
        if (r)
            r->catalogue().loadJson(R"({"sprites": {
                "red": {"shape": "rect", "color": "#ff0000"},
                "panel": {"shape": "round", "color": "#3070c0", "radius": 12, "border": "#ffffff", "borderWidth": 3},
                "ring": {"shape": "ring", "color": "#20d060"},
                "tiles": {"shape": "rect", "color": "#f0e0c0", "tile": 40, "tileColor": "#e0c8a0"},
                "burger": {"emoji": "🍔"}
            }})", "test");
        return r;
    }
    static void draw(SdlRenderer& r, Color clear, const std::function<void(Renderer&)>& f) {
        r.beginFrame(clear);
        f(r);
        r.endFrame();
    }
};

SpriteDraw drawOf(std::string_view name, Rect dst) {
    SpriteDraw d;
    d.sprite = name;
    d.dst = dst;
    return d;
}

// A kitchen-like frame: a tiled room, a counter, stations and a few labels.
void room(Renderer& r) {
    r.drawSprite(drawOf("tiles", {0, 0, 1280, 720}));
    r.drawSprite(drawOf("panel", {0, 360, 1280, 360}));
    for (int i = 0; i < 5; ++i) r.drawSprite(drawOf("burger", {100.f + 220 * i, 420, 120, 120}));
    TextDraw t;
    t.text = "Coins 120";
    t.box = {900, 10, 300, 50};
    t.size = 30;
    t.color = {1, 1, 1, 1};
    t.outlineWidth = 2;
    r.drawText(t);
}

// Half the diagonal of 130x90 is about 79 pixels, so when turned the corners can reach far beyond
// the 45 pixels between the centre and the top. A redrawn area taken from dst alone would be too
// small.
SpriteDraw turned(float degrees) {
    SpriteDraw d = drawOf("burger", {500, 150, 130, 90});
    d.rotation = degrees;
    return d;
}

SpriteDraw pie(float amount) {
    // The fractions put the edges between pixels, so the redrawn area has to be rounded outwards
    // to take in every pixel touched.
    SpriteDraw d = drawOf("ring", {700.5f, 120.25f, 90, 90});
    d.fill = FillMethod::Radial360;
    d.fillAmount = amount;
    return d;
}

const RedrawCase kRedrawCases[] = {
    {"SpriteMoves",
     [](Renderer& r) { room(r), r.drawSprite(drawOf("burger", {300, 100, 100, 100})); },
     [](Renderer& r) { room(r), r.drawSprite(drawOf("burger", {333.3f, 110.6f, 100, 100})); }},
    {"SpriteUnderOthersIsRemoved",
     [](Renderer& r) {
         r.drawSprite(drawOf("tiles", {0, 0, 1280, 720}));
         r.drawSprite(drawOf("panel", {200, 200, 300, 200}));
         r.drawSprite(drawOf("burger", {250, 250, 200, 200}));
     },
     [](Renderer& r) {
         // The burger is unchanged but overlaps the panel that is gone, so it has to be drawn
         // again over the bare tiles.
         r.drawSprite(drawOf("tiles", {0, 0, 1280, 720}));
         r.drawSprite(drawOf("burger", {250, 250, 200, 200}));
     }},
    {"SpriteIsAddedUnderOthers",
     [](Renderer& r) { room(r); },
     [](Renderer& r) {
         // Written out instead of calling room(), because the red sprite has to come between the
         // tiles and the panel. The label is left out as well, so its place must be restored.
         r.drawSprite(drawOf("tiles", {0, 0, 1280, 720}));
         r.drawSprite(drawOf("red", {150, 400, 300, 100}));
         r.drawSprite(drawOf("panel", {0, 360, 1280, 360}));
         for (int i = 0; i < 5; ++i) r.drawSprite(drawOf("burger", {100.f + 220 * i, 420, 120, 120}));
     }},
    {"OverlappingSpritesSwapOrder",
     [](Renderer& r) {
         room(r);
         r.drawSprite(drawOf("panel", {600, 100, 200, 150}));
         r.drawSprite(drawOf("burger", {650, 120, 200, 200}));
     },
     [](Renderer& r) {
         // Both frames hold the same draws and only the order differs. A comparison that ignored
         // order would see no change, yet the overlap, x 650 to 800 and y 120 to 250, must now
         // show the panel.
         room(r);
         r.drawSprite(drawOf("burger", {650, 120, 200, 200}));
         r.drawSprite(drawOf("panel", {600, 100, 200, 150}));
     }},
    {"TextChanges",
     [](Renderer& r) {
         room(r);
         TextDraw t;
         t.text = "0/125";
         t.box = {400, 10, 200, 40};
         t.color = {0, 0, 0, 1};
         r.drawText(t);
     },
     [](Renderer& r) {
         room(r);
         TextDraw t;
         t.text = "35/125 and more";
         t.box = {400, 10, 200, 40};
         t.color = {0, 0, 0, 1};
         r.drawText(t);
     }},
    {"TurnedSpriteTurnsFurther",
     [](Renderer& r) { room(r), r.drawSprite(turned(10)); },
     [](Renderer& r) { room(r), r.drawSprite(turned(37)); }},
    {"RadialFillGrows",
     [](Renderer& r) { room(r), r.drawSprite(pie(0.3f)); },
     [](Renderer& r) { room(r), r.drawSprite(pie(0.65f)); }},
    {"ClipShrinks",
     [](Renderer& r) {
         room(r);
         r.pushClip({100, 50, 400, 200});
         r.drawSprite(drawOf("panel", {0, 0, 1280, 720}));
         r.popClip();
     },
     [](Renderer& r) {
         room(r);
         // The panel is drawn by an identical call and only the clip is smaller. The band between
         // the old clip, x 100 to 500, and the new one, 150 to 400, must show the room again.
         r.pushClip({150, 80, 250, 120});
         r.drawSprite(drawOf("panel", {0, 0, 1280, 720}));
         r.popClip();
     }},
    {"SpriteFadesOut",
     [](Renderer& r) {
         room(r);
         SpriteDraw d = drawOf("burger", {300, 600, 150, 150});
         r.drawSprite(d);
     },
     [](Renderer& r) {
         room(r);
         SpriteDraw d = drawOf("burger", {300, 600, 150, 150});
         // At alpha 0 the sprite is still in the list of draws but leaves no mark, so the pixels
         // it covered must be restored. It also hangs over the lower edge: 600 + 150 is past 720.
         d.color = {1, 1, 1, 0};
         r.drawSprite(d);
     }},
    {"ManySmallChanges",
     [](Renderer& r) {
         room(r);
         for (int i = 0; i < 40; ++i) r.drawSprite(drawOf("red", {20.f + 31 * i, 80.f + 7 * (i % 9), 12, 12}));
     },
     [](Renderer& r) {
         room(r);
         // All 40 squares move a little, which gives many small separate changes in a single
         // frame.
         for (int i = 0; i < 40; ++i) r.drawSprite(drawOf("red", {22.f + 31 * i, 81.f + 7 * (i % 7), 12, 12}));
     }},
    {"ClearColourChanges",
     [](Renderer& r) { r.drawSprite(drawOf("burger", {10, 10, 100, 100})); },
     [](Renderer& r) { r.drawSprite(drawOf("burger", {10, 10, 100, 100})); }, kBackground, Color::rgb(200, 40, 40)},
    {"BannerAppears",
     [](Renderer& r) { room(r); },
     [](Renderer& r) { room(r), r.drawSprite(drawOf("red", {10, 10, 5, 5})); }, kBackground, kBackground,
     "The data folder cannot be written"},
};

TEST_P(WindowRedraw, MatchesTheFrameDrawnWhole) {
    const RedrawCase& c = GetParam();
    // Letterboxed and scaled windows place sprites on fractional pixels.
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1111, 677}, std::pair{1500, 720}}) {
        // 1111x677 scales by 1111/1280, about 0.868, with bars of about 26 pixels above and below;
        // 1500x720 keeps scale 1 with bars of 110 at the sides.
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        auto kept = window(w, h), fresh = window(w, h);
        if (!kept || !fresh) GTEST_SKIP() << "no window available here";
        draw(*kept, c.clearBefore, c.before);
        kept->setBanner(c.bannerAfter);
        draw(*kept, c.clearAfter, c.after);
        // This window has shown nothing before, so it has to draw the second frame whole and
        // serves as the reference. It needs the same banner as the other window.
        fresh->setBanner(c.bannerAfter);
        draw(*fresh, c.clearAfter, c.after);
        std::string base = (fs::temp_directory_path() / ("sk_redraw_" + std::to_string(::getpid()))).string();
        std::vector<uint32_t> a = test::screenPixels(*kept, base + "_kept.png"),
                              b = test::screenPixels(*fresh, base + "_fresh.png");
        ASSERT_EQ(a.size(), size_t(w) * h);
        ASSERT_EQ(b.size(), a.size());
        // The index of the first difference is stored only while the count is still 0; the count
        // goes up for differing pixels alone. Dividing by the width turns the index into a row,
        // and the remainder is the column.
        size_t differ = 0, first = 0;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i] && !differ++) first = i;
        EXPECT_EQ(differ, 0u) << "first at " << first % w << "," << first / w;
    }
}

// The case names become part of the test names, so each must be unique and made of letters, digits
// and underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, WindowRedraw, ::testing::ValuesIn(kRedrawCases),
                         [](const ::testing::TestParamInfo<RedrawCase>& i) { return std::string(i.param.name); });

// Two windows' last frames, read back, must be the same pixels; `shown` gets the first's.
void expectSameScreens(SdlRenderer& a, SdlRenderer& b, const std::string& tag, std::vector<uint32_t>* shown = nullptr) {
    std::string base = (fs::temp_directory_path() / ("sk_" + tag + "_" + std::to_string(::getpid()))).string();
    std::vector<uint32_t> pa = test::screenPixels(a, base + "_a.png"), pb = test::screenPixels(b, base + "_b.png");
    // Works only for windows of 1280x720. A failing ASSERT leaves this function but not the
    // calling test, and `shown` is then not filled.
    ASSERT_EQ(pa.size(), size_t(1280) * 720);
    ASSERT_EQ(pb.size(), pa.size());
    size_t differ = 0, first = 0;
    for (size_t i = 0; i < pa.size(); ++i)
        if (pa[i] != pb[i] && !differ++) first = i;
    EXPECT_EQ(differ, 0u) << "first at " << first % 1280 << "," << first / 1280;
    if (shown) *shown = std::move(pa);
}

// A window composes a frame's new looks side by side before drawing; they must be the looks
// composed one at a time, each under its own name and size: the same frame is built up one
// new look per frame in another window.
TEST(WindowRenderer, LooksComposedSideBySideAreThoseComposedOneByOne) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // "burger" and "burnt" use the same emoji and differ in darkness only, so a result stored
    // under the wrong name would show.
    const char* looks = R"({"sprites": {
        "floor": {"shape": "rect", "color": "#f3d9b1", "tile": 64, "tileColor": "#ecccA0"},
        "counter": {"shape": "rect", "color": "#7a4a2a", "border": "#4e2d18", "borderWidth": 6},
        "plate": {"shape": "circle", "color": "#ffffff", "border": "#cccccc", "borderWidth": 4},
        "burger": {"emoji": "🍔"},
        "burnt": {"emoji": "🍔", "dark": 0.8},
        "stove": {"shape": "round", "color": "#444444", "emoji": "🔥", "emojiScale": 0.6},
        "coin": {"emoji": "🪙", "tint": "#ffe080"},
        "tomato": {"emoji": "🍅", "grey": 1},
        "chef": {"shape": "circle", "color": "#fff3dc", "emoji": "🧑‍🍳", "emojiScale": 0.62},
        "sign": {"shape": "round", "color": "#ffe9c7", "label": "Open"}
    }})";
    std::vector<SpriteDraw> cmds{drawOf("floor", {0, 0, 1280, 720}), drawOf("counter", {0, 360, 1280, 360})};
    const char* names[] = {"burger", "burnt", "stove", "coin", "tomato", "chef", "plate", "sign"};
    for (int i = 0; i < 8; ++i)
        for (int k = 0; k < 3; ++k)  // each look at two sizes, one of them twice
            cmds.push_back(drawOf(names[i], {20.f + 155 * i, 40.f + 150 * k, 60.f + 30 * (k % 2), 60.f + 30 * (k % 2)}));
    auto frameOf = [&](SdlRenderer& r, size_t count) {
        r.beginFrame(kBackground);
        for (size_t i = 0; i < count; ++i) r.drawSprite(cmds[i]);
        r.endFrame();
    };
    RendererOptions opt;
    opt.vsync = false;
    auto together = SdlRenderer::create(opt), oneByOne = SdlRenderer::create(opt);
    if (!together || !oneByOne) GTEST_SKIP() << "no window available here";
    together->catalogue().loadJson(looks, "test");
    oneByOne->catalogue().loadJson(looks, "test");
    frameOf(*together, cmds.size());
    // Frame n repeats the first n - 1 draws and adds one, so at most one look is new each time.
    // The last of these 26 frames has the same draws as the other window's only frame.
    for (size_t n = 1; n <= cmds.size(); ++n) frameOf(*oneByOne, n);
    expectSameScreens(*together, *oneByOne, "side");
}

// A window draws a frame's new texts side by side, on lanes with their own fonts, before
// placing them; they must be the texts drawn one at a time: the same frame is built up one
// new text per frame in another window.
TEST(WindowRenderer, TextsDrawnSideBySideAreThoseDrawnOneByOne) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    auto text = [](std::string_view s, Rect box, float size, float outline, bool bold) {
        TextDraw t;
        t.text = s;
        t.box = box;
        t.size = size;
        t.color = Color::rgb(255, 240, 200);
        t.outline = Color::rgb(90, 50, 10);
        t.outlineWidth = outline;
        t.bold = bold;
        return t;
    };
    std::vector<TextDraw> cmds{
        text("Six Kitchens", {40, 10, 720, 110}, 78, 4, true),
        text("Cook, serve and grow six restaurants", {40, 130, 300, 120}, 30, 0, false),  // wrapped
        text("Daily tasks", {400, 130, 120, 30}, 24, 2, true),                            // shrunk to fit
        text("日本語 한국어 ไทย", {600, 130, 500, 60}, 34, 0, false),
        text("日本語", {900, 300, 200, 60}, 30, 2, true),
        text("+1 💎", {40, 300, 200, 60}, 30, 2, true),
        text("Offer", {300, 300, 140, 30}, 24, 2, true),
        text("Offer", {300, 400, 140, 30}, 24, 2, true),  // the same text twice
        text("Профиль", {500, 300, 160, 40}, 22, 0, false),
        text("Türkçe", {700, 300, 160, 40}, 28, 3, true),
    };
    // These lines pick texts by position: 3 is the line in three scripts, 8 and 9 are the last
    // two. A text inserted before them shifts the numbers.
    cmds[3].hAlign = HAlign::Right;
    cmds[8].color = Color{1, 1, 1, 0.5f};          // faded: the same texture, drawn fainter
    cmds[9].outline = Color{0, 0, 0, 0.4f};        // a see-through outline
    auto frameOf = [&](SdlRenderer& r, size_t count) {
        r.beginFrame(kBackground);
        for (size_t i = 0; i < count; ++i) r.drawText(cmds[i]);
        r.endFrame();
    };
    RendererOptions opt;
    opt.vsync = false;
    auto together = SdlRenderer::create(opt), oneByOne = SdlRenderer::create(opt);
    if (!together || !oneByOne) GTEST_SKIP() << "no window available here";
    // Japanese is opened ahead, on every lane, once a frame is shown; Korean and Thai are not,
    // and are drawn by this thread's fonts.
    together->prepareText("日本語");
    // This empty frame is the one that opening the fonts waits for. All texts are then new
    // together in the next frame.
    frameOf(*together, 0);
    frameOf(*together, cmds.size());
    for (size_t n = 1; n <= cmds.size(); ++n) frameOf(*oneByOne, n);
    std::vector<uint32_t> shown;
    expectSameScreens(*together, *oneByOne, "texts", &shown);
    // The background as an opaque ARGB pixel, 0xFF0A141E. Counting the pixels that differ from it
    // keeps two equally blank windows from passing as equal.
    const uint32_t bg = 0xFF000000u | 10u << 16 | 20u << 8 | 30u;
    EXPECT_GT(std::count_if(shown.begin(), shown.end(), [bg](uint32_t p) { return p != bg; }), 20000)
        << "the texts were drawn";
}

TEST(Letterbox, MapsWindowPixelsBackToDesignSpace) {
    struct Case {
        float w, h;
        float scale, offsetX, offsetY;
        Vec2 window, design;
    } cases[] = {
        {1280, 720, 1, 0, 0, {640, 360}, {640, 360}},
        {2560, 1440, 2, 0, 0, {2560, 1440}, {1280, 720}},
        {2560, 1080, 1.5f, 320, 0, {320, 0}, {0, 0}},      // bars left and right
        {2560, 1080, 1.5f, 320, 0, {2240, 1080}, {1280, 720}},
        {1280, 1024, 1, 0, 152, {0, 152}, {0, 0}},         // bars top and bottom
        {1280, 1024, 1, 0, 152, {100, 100}, {100, -52}},   // inside a bar: outside design space
        {640, 360, 0.5f, 0, 0, {320, 180}, {640, 360}},
        {1080, 2340, 0.84375f, 0, 866.25f, {540, 1170}, {640, 360}},  // a phone held upright
    };
    for (auto& c : cases) {
        // The expected scale is the smaller of w/1280 and h/720, and the space left over is split
        // into two equal bars. For 2560x1080 that is 1.5: the picture is 1920 wide, which leaves
        // 640, or 320 on each side.
        Letterbox b = computeLetterbox(c.w, c.h);
        EXPECT_FLOAT_EQ(b.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(b.offsetX, c.offsetX) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(b.offsetY, c.offsetY) << c.w << "x" << c.h;
        // Subtracts the offset, then divides by the scale. Points in a bar are not clamped: y 100
        // under an offset of 152 gives -52.
        Vec2 d = letterboxToDesign(b, c.window);
        EXPECT_NEAR(d.x, c.design.x, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(d.y, c.design.y, 1e-3) << c.w << "x" << c.h;
        Vec2 back = designToLetterbox(b, d);
        EXPECT_NEAR(back.x, c.window.x, 1e-3);
        EXPECT_NEAR(back.y, c.window.y, 1e-3);
    }
}

TEST(Canvas, ShapesAreFilledInsideWithBorderAtTheEdge) {
    Canvas c(100, 60);
    c.fillShape(Canvas::Shape::Round, 20, {1, 0, 0, 1}, {0, 0, 1, 1}, 4);
    // This point is well inside. (50, 1) is within 4 pixels of the top, so it takes the border
    // colour, and (0, 0) is cut off by the corner of radius 20.
    EXPECT_EQ(c.colorAt(50, 30), Color(1, 0, 0, 1));
    EXPECT_EQ(c.colorAt(50, 1), Color(0, 0, 1, 1));  // border band
    EXPECT_EQ(c.colorAt(0, 0).a, 0);                 // rounded corner

    Canvas ring(60, 60);
    ring.fillShape(Canvas::Shape::Ring, 0, {1, 1, 1, 1}, {}, 6);
    EXPECT_EQ(ring.colorAt(30, 30).a, 0);
    // Two pixels in from the edge lies in the band, while the centre is open. (2, 2) is about 39
    // pixels from the centre, beyond the radius of 30.
    EXPECT_EQ(ring.colorAt(30, 2).a, 1);
    EXPECT_EQ(ring.colorAt(2, 2).a, 0);
}

TEST(Canvas, ShrinkingKeepsEdgeColoursFromGoingDark) {
    // A red disc on clear pixels: averaged edges must stay red, only less opaque.
    Canvas c(136, 128);
    c.fillShape(Canvas::Shape::Circle, 0, {1, 0, 0, 1}, {}, 0);
    // Each small pixel stands for a block of 8x8. If half the block is red and half clear,
    // averaging the channels separately would give red 0.5; weighting by alpha keeps red at 1 and
    // lowers only the alpha to 0.5.
    Canvas small = c.resized(17, 16);
    bool sawEdge = false;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            Color p = small.colorAt(x, y);
            // At almost no alpha the colour carries no meaning, so such pixels are left out.
            if (p.a <= 0.02f) continue;
            if (p.a < 0.98f) sawEdge = true;
            EXPECT_NEAR(p.r, 1, 0.01) << x << "," << y;
            EXPECT_NEAR(p.g, 0, 0.01) << x << "," << y;
        }
    // Without a partly covered pixel the loop would have tested nothing about edges.
    EXPECT_TRUE(sawEdge);
}

TEST(Canvas, AdjustGreysTintsAndDarkens) {
    struct Case {
        Color tint;
        float dark, grey;
        Color expected;
    } cases[] = {
        {{1, 1, 1, 1}, 0, 0, {1, 0.5f, 0, 1}},
        {{1, 1, 1, 1}, 1, 0, {0, 0, 0, 1}},
        {{1, 1, 1, 1}, 0.5f, 0, {0.5f, 0.25f, 0, 1}},
        {{0.5f, 1, 1, 1}, 0, 0, {0.5f, 0.5f, 0, 1}},
        {{1, 1, 1, 0.5f}, 0, 0, {1, 0.5f, 0, 0.5f}},
        {{1, 1, 1, 1}, 0, 1, {0.5925f, 0.5925f, 0.5925f, 1}},  // 0.299 + 0.587 / 2
    };
    for (auto& c : cases) {
        Canvas px(1, 1);
        px.fillShape(Canvas::Shape::Rect, 0, {1, 0.5f, 0, 1}, {}, 0);
        // The start is (1, 0.5, 0, 1). Darkness 0.5 halves the colour and leaves alpha alone; the
        // tint multiplies all four channels, alpha included. Each case changes one setting at
        // most, so nothing here fixes the order in which they are applied.
        px.adjust(c.tint, c.dark, c.grey);
        Color got = px.colorAt(0, 0);
        EXPECT_NEAR(got.r, c.expected.r, 1e-3);
        EXPECT_NEAR(got.g, c.expected.g, 1e-3);
        EXPECT_NEAR(got.b, c.expected.b, 1e-3);
        EXPECT_NEAR(got.a, c.expected.a, 1e-3);
    }
}

// The faces a text will open, in the order drawing looks for a character in them.
TEST(TextRendererSlots, ASampleOpensTheFacesItsCharactersAreLookedUpIn) {
    using TR = TextRenderer;
    struct Case {
        const char* sample;
        std::vector<int> slots;
        int scripts;
    } cases[] = {
        {"English Türkçe Русский", {TR::kLatin}, 0},
        {"ไทย", {TR::kLatin, TR::kThai}, 1},
        {"日本語", {TR::kLatin, TR::kThai, TR::kJapanese}, 1},
        {"한국어", {TR::kLatin, TR::kThai, TR::kJapanese, TR::kKorean}, 1},
        {"ไทย 日本語", {TR::kLatin, TR::kThai, TR::kJapanese}, 2},
        {"English日本語한국어ไทย", {TR::kLatin, TR::kThai, TR::kJapanese, TR::kKorean}, 3},
    };
    for (const auto& c : cases) {
        // The list runs up to the last face needed, not just the matching ones: Korean also lists
        // Thai and Japanese, which are searched before it. scriptsIn() counts only the scripts
        // present beyond those of the Latin face, so Korean alone is 1 and plain English 0.
        EXPECT_EQ(TR::slotsFor(c.sample), c.slots) << c.sample;
        EXPECT_EQ(TR::scriptsIn(c.sample), c.scripts) << c.sample;
    }
}

// Emoji decoded side by side, each lane with its own copy of the font, are the pictures
// decoded one at a time where they are drawn.
TEST(TextRendererEmoji, DecodedSideBySideTheyAreTheSamePictures) {
    TextRenderer alone("/usr/share/fonts"), together("/usr/share/fonts");
    if (alone.emojiImage("🍔").empty()) GTEST_SKIP() << "no colour emoji font here";
    // Some entries are several code points long, such as the cook, a person and a pan held
    // together by a joiner, so a whole sequence has to be decoded as one picture.
    const std::vector<std::string> emoji = {"🍔", "🥩", "⚙️", "🧑‍🍳", "🪙", "🍅", "🫙", "🥬"};
    const int lanes = together.emojiLanes(4);
    EXPECT_EQ(lanes, 4);
    std::vector<Canvas> got(emoji.size());
    // The results are sized beforehand and each job writes only its own element, so the lanes need
    // no lock between them.
    sideBySide(emoji.size(), lanes, [&](size_t i, int lane) { got[i] = together.decodeEmojiOn(lane, emoji[i]); });
    for (size_t i = 0; i < emoji.size(); ++i) {
        SCOPED_TRACE(emoji[i]);
        const Canvas want = alone.emojiImage(emoji[i]);
        // Two empty pictures would otherwise count as equal.
        ASSERT_FALSE(want.empty());
        ASSERT_EQ(got[i].width(), want.width());
        ASSERT_EQ(got[i].height(), want.height());
        int wrong = 0;
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x) {
                const Canvas::Px &a = got[i].at(x, y), &b = want.at(x, y);
                wrong += !(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a);
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(LruCache, DropsTheLeastRecentlyUsedEntry) {
    LruCache<int> cache(2);
    cache.insert("a", 1);
    cache.insert("b", 2);
    // Looking an entry up counts as using it. That leaves "b" as the oldest, so "b" goes when "c"
    // makes three entries for a capacity of two.
    ASSERT_NE(cache.find("a"), nullptr);  // a is now the most recent
    cache.insert("c", 3);
    EXPECT_EQ(cache.find("b"), nullptr);
    ASSERT_NE(cache.find("a"), nullptr);
    EXPECT_EQ(*cache.find("a"), 1);
    EXPECT_EQ(*cache.find("c"), 3);
    cache.insert("c", 4);  // replacing keeps one entry per key
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(*cache.find("c"), 4);
}

TEST(LruCache, KeepsWithinItsCostBudget) {
    // Room for 100 entries but a total cost of 10, so here only the cost can push entries out.
    LruCache<int> cache(100, 10);
    cache.insert("a", 1, 4);
    cache.insert("b", 2, 4);
    cache.insert("c", 3, 4);  // 12 > 10: "a" goes
    EXPECT_EQ(cache.find("a"), nullptr);
    EXPECT_EQ(cache.cost(), 8u);
    cache.insert("huge", 4, 50);  // alone over budget: kept, everything else dropped
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(cache.find("huge"), nullptr);
    // Replacing an entry must take its old cost off first: 2 remains, not 50 + 2.
    cache.insert("huge", 5, 2);
    EXPECT_EQ(cache.cost(), 2u);
}
