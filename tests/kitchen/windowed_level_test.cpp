// A busy level played in a window whose frames are drawn only where they differ from the
// last one shown: at any moment the window must hold exactly the frame drawn whole.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/render_sdl.h"
#include "scenes/gameplay_scene.h"
#include "scenes/kitchen_bot.h"
#include "scenes/scene_registry.h"
#include "support/harness.h"
#include "support/screen_pixels.h"

namespace fs = std::filesystem;

namespace {

struct WindowedCase {
    const char* name;
    int level;
};
// GoogleTest finds this by argument lookup and prints the case name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const WindowedCase& c, std::ostream* os) { *os << c.name; }

class WindowedLevel : public ::testing::TestWithParam<WindowedCase> {};

TEST_P(WindowedLevel, KeepsShowingTheFrameDrawnWhole) {
    // Must precede the engine, since SDL reads the driver when it starts. The 0 keeps a driver the
    // caller has already chosen.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    eng::EngineOptions o;
    o.memoryPrefs = true;
    o.dataDir = testing_support::freshDataDir("windowed");
    // A fixed seed, so that a failing frame can be reached again.
    o.seed = 7;
    eng::Engine engine(o);
    auto* window = dynamic_cast<eng::SdlRenderer*>(engine.renderer.get());
    if (!window || !window->window() || !window->softwareWindow()) GTEST_SKIP() << "no software window here";
    scenes::registerAll(engine.world);
    startLevelDirect(GetParam().level, 1);
    KitchenBot bot(engine);
    engine.onFrame = [&bot] { bot.act(); };
    // The process id keeps test processes running side by side from writing each other's pictures.
    const std::string base = (fs::temp_directory_path() / ("sk_windowed_" + std::to_string(::getpid()))).string();
    for (int checkpoint = 1; checkpoint <= 4; ++checkpoint) {
        for (int i = 0; i < 150; ++i) engine.step(1.0 / 60);
        // Read before invalidate(), while the window still holds what the partial draws built up
        // over 150 frames. Four checkpoints cover 600 frames, ten seconds of play.
        std::vector<uint32_t> kept = test::screenPixels(*window, base + "_kept.png");
        window->invalidate();  // the next read draws the last frame again from scratch
        std::vector<uint32_t> whole = test::screenPixels(*window, base + "_whole.png");
        ASSERT_FALSE(kept.empty());
        ASSERT_EQ(kept.size(), whole.size());
        // The post-increment is zero only at the first mismatch, so that pixel alone is stored:
        // differences at 7 and 9 give differ = 2 and first = 7.
        size_t differ = 0, first = 0;
        for (size_t p = 0; p < kept.size(); ++p)
            if (kept[p] != whole[p] && !differ++) first = p;
        EXPECT_EQ(differ, 0u) << "after " << checkpoint * 150 << " frames, first at pixel " << first;
    }
}

INSTANTIATE_TEST_SUITE_P(Restaurants, WindowedLevel,
                         ::testing::Values(WindowedCase{"FirstRestaurant", 15}, WindowedCase{"FourthRestaurant", 95},
                                           WindowedCase{"SixthRestaurant", 175}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
