// Cost of one committed preference write, and of a cached read.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/prefs.h"

namespace {

// Owns a fresh temporary folder for one benchmark. Declare it before the store that lives in it:
// locals are destroyed in reverse order, so the store goes before its folder is deleted.
class BenchDir {
public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sk-bench-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X characters, so it needs the string's own
        // writable buffer.
        if (char* made = ::mkdtemp(pattern.data())) path_ = made;
    }
    ~BenchDir() {
        // The error_code overload reports a failed removal without throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void BM_PrefsSetIntCommitted(benchmark::State& state) {
    BenchDir dir;
    eng::Prefs prefs;
    if (!prefs.open(dir.file("prefs.db"))) {
        state.SkipWithError("could not open the store");
        return;
    }
    int value = 0;
    // Counting up makes each write store a new value, so none repeats the one before.
    for (auto _ : state) prefs.setInt("TOTAL_COINS", ++value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsSetIntCommitted)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_PrefsGetIntCached(benchmark::State& state) {
    BenchDir dir;
    eng::Prefs prefs;
    prefs.open(dir.file("prefs.db"));
    for (int i = 0; i < 450; ++i) prefs.setInt("KEY_" + std::to_string(i), i);
    int sum = 0;
    for (auto _ : state) benchmark::DoNotOptimize(sum += prefs.getInt("KEY_321"));
}
BENCHMARK(BM_PrefsGetIntCached)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
