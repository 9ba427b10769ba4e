// Plays every job of the campaign headless with the kitchen bot and writes a report: one line
// per job (won or lost, score against target, the margin, game seconds used, taps) and a
// summary line, which it also prints.
//   campaign_report [--out FILE.csv] [--levels FIRST-LAST] [--quiet]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game_data_design.h"
#include "core/items_economy.h"
#include "platform/engine.h"
#include "scenes/campaign.h"
#include "scenes/gameplay_scene.h"

namespace {

std::unique_ptr<eng::Engine> freshEngine(const std::string& dataDir) {
    eng::EngineOptions o;
    o.headless = true;
    o.memoryPrefs = true;
    o.seed = 12345;
    o.dataDir = dataDir;
    return std::make_unique<eng::Engine>(o);
}

int usage(const char* self) {
    std::fprintf(stderr, "usage: %s [--out FILE.csv] [--levels FIRST-LAST] [--quiet]\n", self);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    int first = 1, last = kGameDataLevelCount;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
        } else if (std::strcmp(argv[i], "--levels") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%d-%d", &first, &last) != 2 || first < 1 || last < first) return usage(argv[0]);
        } else if (std::strcmp(argv[i], "--quiet") == 0) {
            quiet = true;
        } else {
            return usage(argv[0]);
        }
    }
    const auto dataDir = std::filesystem::temp_directory_path() / ("sk-campaign-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);

    const auto began = std::chrono::steady_clock::now();
    std::vector<JobResult> results;
    std::map<int, std::vector<UpgradeKey>> keys;  // by restaurant
    for (int level = first; level <= last; ++level) {
        int jobs = 0, restaurant = -1;
        {
            // A scratch engine reads the table, and the kitchen's upgrade flags once per
            // restaurant; each job then starts from a new engine, as a test does.
            auto scratch = freshEngine(dataDir.string());
            ensureLevelServices();
            scratch->step(1.0 / 60);
            if (auto* eco = ItemsEconomy::instance()) jobs = eco->levelTable().jobCount(level);
            restaurant = restaurantOfLevel(level);
            if (restaurant >= 0 && !keys.count(restaurant)) keys[restaurant] = kitchenUpgradeKeys(*scratch, restaurant);
        }
        for (int job = 1; job <= jobs; ++job) {
            auto engine = freshEngine(dataDir.string());
            results.push_back(playJob(*engine, level, job, keys[restaurant]));
            const auto& r = results.back();
            if (!quiet) std::printf("%s\n", reportLine(r).c_str());
            if (!r.won() && !r.lastTaps.empty())
                std::fprintf(stderr, "level %d job %d %s; last taps: %s\n", level, job, r.verdict.c_str(),
                             r.lastTaps.c_str());
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::filesystem::remove_all(dataDir);

    const std::string summary = reportSummary(results, wall);
    if (!out.empty()) {
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file << reportHeader() << "\n";
        for (auto& r : results) file << reportLine(r) << "\n";
        file << "# " << summary << "\n";
        if (!file) {
            std::fprintf(stderr, "campaign_report: cannot write %s\n", out.c_str());
            return 1;
        }
    }
    std::printf("%s\n", summary.c_str());
    int lost = 0;
    for (auto& r : results) lost += !r.won() && r.verdict != "no kitchen";
    return lost == 0 ? 0 : 1;
}
