/*
 * Gives each test an engine on a data folder of its own and moves it forward only when the test
 * asks for frames.
 */
#pragma once
// A headless engine for tests, stepped at a fixed 1/60 s.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine.h"

namespace testing_support {

// The process id keeps test programs running side by side apart, and the counter does the same for
// harnesses within one process. Leftovers under the same name are cleared first.
inline std::string freshDataDir(const std::string& tag) {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("sk-test-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

struct Harness {
    std::unique_ptr<eng::Engine> engine;
    explicit Harness(bool memoryPrefs = true, std::string dataDir = "") {
        eng::EngineOptions o;
        o.headless = true;
        o.memoryPrefs = memoryPrefs;
        // Passing a folder lets a test open an engine on data that already exists.
        o.dataDir = dataDir.empty() ? freshDataDir("h") : dataDir;
        o.seed = 12345;
        engine = std::make_unique<eng::Engine>(o);
    }
    ~Harness() { engine.reset(); }
    eng::Scene& scene() { return engine->world.activeScene(); }
    // run() ends up here with its seconds rounded to whole frames: 1.5 becomes 90.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->step(1.0 / 60);
    }
    // Steps until at least `seconds` of unscaled time passed.
    void run(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }
    // False when no object has this path, otherwise the engine's own answer.
    bool tap(const std::string& path) {
        auto* g = engine->world.find(path);
        return g && engine->tap(*g);
    }
};

}  // namespace testing_support
