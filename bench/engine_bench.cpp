/*
 * Measures two engine costs without a window: a frame that carries many tweens and waiting
 * routines, and a whole start up to the first frame. The frame benchmark builds its engine and
 * objects once, then times single steps. The start benchmark builds a new engine in each
 * iteration, so construction and teardown are timed as well.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/engine.h"
#include "scenes/scene_registry.h"

using namespace eng;

namespace {
struct Waiter : Component {
    ENG_COMPONENT(Waiter)
public:
    bool wantsUpdate() const override { return false; }
    // The wait ends about every 15 frames at the 1/60 second step used here, so the routines keep
    // being resumed during the run.
    Routine loop() {
        for (;;) co_await wait(0.25);
    }
};

EngineOptions headless() {
    EngineOptions o;
    o.headless = true;
    o.memoryPrefs = true;
    o.dataDir = (std::filesystem::temp_directory_path() / "sk-bench").string();
    std::filesystem::create_directories(o.dataDir);
    o.seed = 1;
    return o;
}
}  // namespace

// One frame advancing 1,000 tweens and 1,000 waiting routines.
static void BM_FrameWithThousandTweensAndRoutines(benchmark::State& state) {
    Engine engine(headless());
    auto& root = engine.world.activeScene().createRoot("Root");
    for (int i = 0; i < 1000; ++i) {
        auto& g = root.addChild(std::string("T").append(std::to_string(i)));
        auto& w = g.addComponent<Waiter>();
        w.startRoutine(w.loop());
    }
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A tween lasts 10 seconds, or 600 steps, so a long run has to replace finished ones. The
        // same refill starts the first 1,000, outside the timed part.
        if (engine.tweens.activeTweens() < 1000) {
            for (size_t i = 0; i < root.childCount(); ++i)
                if (!tween::isTweening(*root.child(i)))
                    tween::moveLocal(*root.child(i), {float(k++ % 100), 0}, 10).setEase(Ease::Linear);
        }
        state.ResumeTiming();
        engine.step(1.0 / 60);
    }
}
BENCHMARK(BM_FrameWithThousandTweensAndRoutines)->Unit(benchmark::kMicrosecond);

// Start of the headless program to its first frame.
static void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine(headless());
        scenes::registerAll(engine.world);
        engine.world.loadSceneNow(scenes::firstScene());
        engine.step(1.0 / 60);
    }
}
BENCHMARK(BM_HeadlessStartToFirstFrame)->Unit(benchmark::kMillisecond);
