// sixkitchens: the game's program.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <cstring>
#include <iostream>
#include <string>

#include "core/level_job.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/scenario.h"
#include "scenes/gameplay_scene.h"
#include "scenes/kitchen_bot.h"
#include "services/ads_utility.h"
#include "services/custom_analytics.h"
#include "services/local_ad_network.h"
#include "services/local_notifications.h"
#include "scenes/scene_registry.h"

namespace {

// Defaults double as "not given" marks: level 0 opens a scene instead of a level, adSeconds -1
// leaves the ad settings alone, and benchSeconds 0 runs no benchmark. The job defaults to 1, so
// jobGiven is needed to tell a typed --job 1 from none.
struct Args {
    bool headless = false;
    bool verbose = false;
    std::string dataDir;
    uint64_t seed = 0;
    std::string screenshot;
    int frames = 2;
    std::string script;
    std::string scene;
    int level = 0, job = 1;
    double adSeconds = -1;
    double benchSeconds = 0;
    bool bot = false;
    bool jobGiven = false;
};

// --level and --job name a job of the level table, or the program refuses them: a job outside
// it would be won at once and its rewards paid.
bool levelInTable(const Args& a) {
    if (a.jobGiven && a.level == 0) {
        std::fprintf(stderr, "--job needs --level\n");
        return false;
    }
    if (a.level == 0) return true;
    // The table is loaded here just for this check, before an engine exists, so a wrong number is
    // refused without opening a window.
    LevelTable table;
    auto text = eng::files::loadResource("GameData");
    std::string error;
    if (!text || !table.load(*text, &error)) {
        std::fprintf(stderr, "--level: the level table cannot be read%s%s\n", error.empty() ? "" : ": ", error.c_str());
        return false;
    }
    const int levels = table.levelCount();
    if (a.level < 1 || a.level > levels) {
        std::fprintf(stderr, "--level %d: the game has levels 1 to %d\n", a.level, levels);
        return false;
    }
    // The job count depends on the level, so the level has to be proved in range first. If level 3
    // has 2 jobs, --level 3 --job 3 is refused.
    const int jobs = table.jobCount(a.level);
    if (a.job < 1 || a.job > jobs) {
        std::fprintf(stderr, "--job %d: level %d has jobs 1 to %d\n", a.job, a.level, jobs);
        return false;
    }
    return true;
}

void usage() {
    std::puts(
        "usage: sixkitchens [options]\n"
        "  --headless             no window and no sound device\n"
        "  --data-dir DIR         where progress is kept (also SIXKITCHENS_DATA_DIR)\n"
        "  --seed N               fix the random source\n"
        "  --screenshot FILE      draw --frames N frames (default 2), save a PNG, exit\n"
        "  --frames N             frames to play before the screenshot\n"
        "  --script FILE          run a scenario file headless and print its event log\n"
        "  --scene NAME           open this scene first\n"
        "  --level N [--job J]    start job J (default 1) of level N straight away\n"
        "  --ad-seconds S         length of the local rewarded video (and the ad close delay)\n"
        "  --bench-seconds S      play S seconds, then print frame, CPU and memory figures\n"
        "  --bot                  let the kitchen bot play the level (with --level)\n"
        "  --verbose              print debug lines\n");
}

// Fills the arguments from left to right, so a repeated option keeps its last value. False means a
// missing value, a number out of range or an unknown option; main() then prints the usage and
// exits with 2.
bool parse(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        std::string s = argv[i];
        // Takes the following word as the option's value and moves i past it, so the loop doesn't
        // read that word as an option. It fails when the option is the last word.
        auto next = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (s == "--headless") {
            a.headless = true;
        } else if (s == "--verbose") {
            a.verbose = true;
        } else if (s == "--data-dir") {
            if (!next(a.dataDir)) return false;
        } else if (s == "--seed") {
            if (!next(v)) return false;
            auto n = eng::json::parseInt64(v);
            if (!n) return false;
            // The number is read as signed and then stored as unsigned, so -1 becomes the largest
            // 64-bit seed.
            a.seed = static_cast<uint64_t>(*n);
        } else if (s == "--screenshot") {
            if (!next(a.screenshot)) return false;
        } else if (s == "--frames") {
            if (!next(v)) return false;
            auto n = eng::json::parseInt(v);
            if (!n || *n < 1) return false;
            a.frames = *n;
        } else if (s == "--script") {
            if (!next(a.script)) return false;
            // A script implies --headless, wherever the two stand on the command line.
            a.headless = true;
        } else if (s == "--scene") {
            if (!next(a.scene)) return false;
        } else if (s == "--level" || s == "--job") {
            if (!next(v)) return false;
            auto n = eng::json::parseInt(v);
            // Only the lower bound is checked here; the upper bounds need the level table and are
            // checked in levelInTable().
            if (!n || *n < 1) return false;
            (s == "--level" ? a.level : a.job) = *n;
            if (s == "--job") a.jobGiven = true;
        } else if (s == "--ad-seconds") {
            if (!next(v)) return false;
            auto n = eng::json::parseFloat(v);
            // Zero is accepted and differs from the default of -1: it sets the video length to 0
            // seconds.
            if (!n || *n < 0 || *n > 60) return false;
            a.adSeconds = *n;
        } else if (s == "--bench-seconds") {
            if (!next(v)) return false;
            auto n = eng::json::parseFloat(v);
            if (!n || *n <= 0 || *n > 3600) return false;
            a.benchSeconds = *n;
        } else if (s == "--bot") {
            a.bot = true;
        } else if (s == "--help" || s == "-h") {
            usage();
            // Asking for help is a success, so it exits with 0 here instead of returning false,
            // which would end in exit code 2.
            std::exit(0);
        } else {
            std::fprintf(stderr, "unknown option: %s\n", s.c_str());
            return false;
        }
    }
    return true;
}

// Plays the window loop for `seconds`, then prints one line of figures the benchmark script
// reads: frames stepped and shown, CPU per stepped frame, the time to the first shown frame,
// the slowest first frame of a scene and the peak resident memory.
int runBench(eng::Engine& engine, double seconds) {
    using Clock = std::chrono::steady_clock;
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    // The counters have been running since the engine started, so their values are noted here and
    // subtracted afterwards. Frames stepped earlier don't count.
    const uint64_t frames0 = engine.stats().frames, shown0 = engine.renderer->framesPresented();
    const auto began = Clock::now();
    engine.runFor(seconds);
    const double wall = std::chrono::duration<double>(Clock::now() - began).count();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // Adds user and system time, each kept as whole seconds plus microseconds. User time of 1 s
    // and 500000 us with system time of 0 s and 250000 us gives 1.75 seconds.
    auto cpu = [](const rusage& r) {
        return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
    };
    const double cpuSeconds = cpu(after) - cpu(before);
    const uint64_t frames = engine.stats().frames - frames0, shown = engine.renderer->framesPresented() - shown0;
    // 600 frames in 10 seconds of wall time with 3 seconds of CPU print fps=60.0,
    // cpu_per_frame_ms=5.000 and cpu_share=30.0%. With no frames stepped the CPU figure is 0
    // instead of a division by zero. The first-frame, load and memory figures are not differences:
    // they cover the process from its start.
    std::printf("bench frames=%llu shown=%llu fps=%.1f cpu_per_frame_ms=%.3f cpu_share=%.1f%% "
                "first_present_ms=%.1f slowest_first_frame_ms=%.1f slowest_load_ms=%.1f peak_rss_mb=%.1f\n",
                static_cast<unsigned long long>(frames), static_cast<unsigned long long>(shown), frames / wall,
                frames ? cpuSeconds * 1000 / frames : 0.0, 100 * cpuSeconds / wall, engine.stats().firstPresentMs,
                engine.stats().slowestFirstFrameMs, engine.stats().slowestLoadMs, after.ru_maxrss / 1024.0);
    return 0;
}

}  // namespace

// Runs one mode per start, tried in this order: script, screenshot, benchmark, normal play. Exit
// code 1 means a failed scenario or an unsaved screenshot, 2 a bad argument, scene or script file,
// and 3 an engine that did not start.
int main(int argc, char** argv) {
    Args args;
    if (!parse(argc, argv, args)) {
        usage();
        return 2;
    }
    if (!levelInTable(args)) return 2;
    eng::setLogVerbose(args.verbose);
    eng::EngineOptions opts;
    opts.headless = args.headless;
    // Headless runs draw off screen only when a picture may be wanted, by --screenshot or by a
    // script.
    opts.offscreenDraw = args.headless && (!args.screenshot.empty() || !args.script.empty());
    opts.audio = !args.headless;
    opts.dataDir = args.dataDir;
    opts.seed = args.seed;
    opts.drawEveryFrame = args.script.empty();  // scripts draw only for their screenshots
    eng::Engine engine(opts);
    if (!engine.startupError().empty()) {
        std::fprintf(stderr, "%s\n", engine.startupError().c_str());
        return 3;
    }
    if (args.adSeconds >= 0) {
        LocalAdNetwork::settings().videoSeconds = args.adSeconds;
        // The close delay is only ever shortened. With --ad-seconds 2 a delay of 5 becomes 2,
        // while with --ad-seconds 30 it stays 5.
        LocalAdNetwork::settings().closeDelaySeconds = std::min(args.adSeconds, LocalAdNetwork::settings().closeDelaySeconds);
    }
    scenes::registerAll(engine.world);
    std::string first = args.scene.empty() ? scenes::firstScene() : args.scene;
    // The name is checked even when --level is given, although the level start below then takes
    // the place of loading this scene.
    if (!engine.world.hasScene(first)) {
        std::fprintf(stderr, "no scene named \"%s\"\n", first.c_str());
        return 2;
    }
    if (args.level > 0) {
        // The menu's service start is skipped, so the ads start here with the stored consent.
        AdsUtility::initializeMediation(CustomAnalytics::getConsentValue() == 2);
        startLevelDirect(args.level, args.job);
    }
    else
        engine.world.loadSceneNow(first);

    // Reminders that fell due while the game was closed show now, the rest as they fall due.
    LocalNotifications::startDelivery();

    // The script branch returns before the bot is made, so --bot, --screenshot and --bench-seconds
    // have no effect together with --script.
    if (!args.script.empty()) {
        // A relative path means the player's folder, not the data folder.
        auto text = eng::files::tryReadText(std::filesystem::absolute(args.script).string());
        if (!text) {
            std::fprintf(stderr, "cannot read scenario file %s\n", args.script.c_str());
            return 2;
        }
        engine.step(1.0 / 60);  // a script starts from the first frame a player sees
        eng::ScenarioRunner runner(engine, std::cout);
        scenes::addProbes(runner);
        bool ok = runner.run(*text, args.script);
        std::cout << (ok ? "scenario passed" : "scenario FAILED") << "\n";
        return ok ? 0 : 1;
    }
    // The bot plays in a window, a benchmark or the frames before a screenshot.
    std::unique_ptr<KitchenBot> bot;
    if (args.bot) {
        bot = std::make_unique<KitchenBot>(engine);
        // The callback refers to the local pointer, so bot has to stay alive and set for as long
        // as frames are stepped. It is declared after the engine and is therefore destroyed before
        // it.
        engine.onFrame = [&bot] { bot->act(); };
    }
    if (!args.screenshot.empty()) {
        // Steps have a fixed length, so the picture shows the same game time on a slow or a fast
        // machine: the default 2 frames are 1/30 second.
        for (int i = 0; i < args.frames; ++i) engine.step(1.0 / 60);
        if (!engine.renderer->saveScreenshot(args.screenshot)) {
            std::fprintf(stderr, "could not save the screenshot %s\n", args.screenshot.c_str());
            return 1;
        }
        return 0;
    }
    if (args.benchSeconds > 0) return runBench(engine, args.benchSeconds);
    engine.run();
    return 0;
}
