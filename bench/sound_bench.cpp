#include <benchmark/benchmark.h>

#include "core/sound_synth.h"

// Every effect and every music track, made from nothing (what the first menu pays once).
static void BM_SynthesiseEveryClip(benchmark::State& state) {
    size_t samples = 0;
    for (auto _ : state) {
        samples = 0;
        for (std::string_view field : SoundSynth::fields())
            for (const std::string& name : SoundSynth::clipNames(field)) {
                eng::AudioClip clip = SoundSynth::make(name);
                samples += clip.samples.size();
                benchmark::DoNotOptimize(clip.samples.data());
            }
    }
    state.counters["seconds_of_sound"] = static_cast<double>(samples) / eng::AudioClip::kSampleRate;
}
BENCHMARK(BM_SynthesiseEveryClip)->Unit(benchmark::kMillisecond);

// Effects alone and one music track, to see where the time goes.
static void BM_SynthesiseEffects(benchmark::State& state) {
    for (auto _ : state)
        for (std::string_view field : SoundSynth::fields()) {
            if (field.ends_with("Music")) continue;
            for (const std::string& name : SoundSynth::clipNames(field)) benchmark::DoNotOptimize(SoundSynth::make(name));
        }
}
BENCHMARK(BM_SynthesiseEffects)->Unit(benchmark::kMillisecond);

static void BM_SynthesiseOneTrack(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SoundSynth::make("gamePlayMusic_0"));
}
BENCHMARK(BM_SynthesiseOneTrack)->Unit(benchmark::kMillisecond);
