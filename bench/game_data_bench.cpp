#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/game_data_design.h"
#include "core/level_job.h"
#include "core/products_game.h"

namespace {

const std::string& gameDataText() {
    static const std::string text = generateGameData();
    return text;
}

// The economy store parses the level table once at start.
void BM_ParseGameData(benchmark::State& state) {
    for (auto _ : state) {
        LevelTable table;
        benchmark::DoNotOptimize(table.load(gameDataText()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * gameDataText().size()));
}
BENCHMARK(BM_ParseGameData)->Unit(benchmark::kMillisecond);

// Picking a level on the map selects its job.
void BM_SelectJob(benchmark::State& state) {
    LevelTable table;
    table.load(gameDataText());
    LevelJobFields job;
    int level = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.initializeData(level, 2, job));
        level = level % kGameDataLevelCount + 1;
    }
}
BENCHMARK(BM_SelectJob)->Unit(benchmark::kMicrosecond);

// A plate recomputes its id after every placement.
void BM_ComboMatch(benchmark::State& state) {
    const ProductCatalogue catalogue;
    const std::vector<std::string> plate{"poori_plate", "poori", "bhaji", "poori_sauce",
                                         "poori_salad"};
    for (auto _ : state) benchmark::DoNotOptimize(catalogue.pooriComboId(plate));
}
BENCHMARK(BM_ComboMatch);

}  // namespace
