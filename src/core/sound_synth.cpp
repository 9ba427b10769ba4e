// Every sound of the game is drawn here from a few oscillators, filtered noise and envelopes.
// Effects are short and soft-edged; music tracks are chiptune loops (lead, bass, arpeggio,
// drums) with one key, tempo and drum kit per restaurant. Each clip is scaled to a fixed peak
// below full scale, so nothing clips however the voices add up.
#include "core/sound_synth.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace {

// Held as a double so that times and pitches divided by it keep their fractions.
constexpr double kRate = eng::AudioClip::kSampleRate;
constexpr double kTwoPi = 6.283185307179586;

// Per-sample helpers are forced inline so that debug builds stay quick too.
// Sine of a phase in cycles, [0, 1): a refined parabola, well within what the ear can tell.
[[gnu::always_inline]] inline double fastSin(double phase) {
    // Moves the second half of the cycle below zero, since the parabola is centred on 0. A phase
    // outside [0, 1) would leave its valid range, so callers wrap first.
    double x = phase < 0.5 ? phase : phase - 1.0;  // [-0.5, 0.5)
    // A parabola through 0, 1, 0 and -1 at the quarter cycles: x = 0.25 gives 2 - 1 = 1.
    double y = 8 * x - 16 * x * std::fabs(x);
    // Blends in the squared curve to bend the parabola towards a true sine. At an eighth of a
    // cycle y is 0.75, and the result is about 0.708, where the sine is 0.707.
    return 0.225 * (y * std::fabs(y) - y) + y;
}

// Note 69 is 440 Hz and twelve notes make an octave, so 81 gives 880 Hz. Fractional notes work
// too.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A xorshift generator: small, fast and fully set by its seed, so a clip comes out the same
// whenever it is rendered. The state must not be 0, because shifts and xors of 0 stay 0 for ever.
struct Rng {
    uint32_t state;
    [[gnu::always_inline]] uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Drops the low 8 bits and divides the remaining 24 by 2^24, so 1 itself is not reached.
    [[gnu::always_inline]] double uniform() { return (next() >> 8) * (1.0 / 16777216.0); }  // [0, 1)
    double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // `n` is a divisor here and must be above 0. The result runs from 0 to n - 1.
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
};

// FNV-1a over the bytes of the name. It seeds the generator of a clip, so clips with different
// names get different noise and random moments. A hash of 0 is replaced by 1, as the generator
// would be stuck at 0.
uint32_t hashName(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h ? h : 1;
}

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One sounding note: an oscillator (or noise), a glide, an envelope and two gentle filters.
struct Voice {
    Wave wave = Wave::Sine;
    double freq = 440;     // Hz at the start
    double freqEnd = 0;    // Hz at the end; 0 keeps the pitch
    // Amplitudes matter relative to the other voices of the same clip, because finish() rescales
    // the whole mix.
    double amp = 0.5;
    double attack = 0.003;  // s, linear rise
    double decay = 0;       // s, time constant of the fall after the attack; 0 holds
    double release = 0.01;  // s, linear fade before the end
    double duty = 0.5;      // square waves
    double vibratoHz = 0, vibratoDepth = 0;  // depth as a fraction of the pitch
    // The end value glides the filter from lowpassHz over the length of the note; it has no effect
    // while lowpassHz is 0.
    double lowpassHz = 0, lowpassEndHz = 0;  // 0: open
    double highpassHz = 0;
};

// Vowel colour of a synthetic voice: the two strongest resonances.
struct Vowel {
    // In Hz. speak() tunes one resonator to each and moves them in a straight line towards the
    // next vowel.
    double f1, f2;
};
constexpr Vowel kVowelA{800, 1200}, kVowelE{450, 1900}, kVowelO{500, 850}, kVowelU{350, 750},
    kVowelI{300, 2300}, kVowelM{260, 1000};

// Oscillators: each call gives the next sample in -1..1.
struct SteadySine {
    // A sine of fixed pitch by its two-term recurrence: one multiply a sample.
    double c2, y1, y2;
    // Sets the two previous samples to sin(-w) and sin(-2w), so that the first call yields exactly
    // sin(0) = 0 and the note starts without a jump.
    explicit SteadySine(double freq) {
        const double w = kTwoPi * freq / kRate;
        c2 = 2 * std::cos(w);
        y1 = -std::sin(w);
        y2 = -std::sin(2 * w);
    }
    [[gnu::always_inline]] double operator()() {
        // Uses sin(a + w) = 2 cos(w) sin(a) - sin(a - w). The pitch sits in c2 alone, which is why
        // this oscillator cannot glide or waver.
        const double y = c2 * y1 - y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The general oscillator: it keeps a running phase, so its pitch may change at every sample. The
// waveform and the vibrato are template arguments, which takes those choices out of the sample
// loop.
template <Wave W, bool kVibrato>
struct PhaseOsc {
    // A reference: the voice has to outlive the oscillator, which it does while render() runs.
    const Voice& v;
    double step, glide, vibStep, phase = 0, vib = 0;
    // The glide is a constant ratio per sample, so it is even in musical pitch: from 1000 to 500
    // Hz the halfway point is about 707 Hz and not 750. It needs a positive start frequency and a
    // length above 0.
    PhaseOsc(const Voice& voice, size_t n)
        : v(voice),
          step(voice.freq / kRate),
          glide(voice.freqEnd > 0 ? std::pow(voice.freqEnd / voice.freq, 1.0 / n) : 1.0),
          vibStep(voice.vibratoHz / kRate) {}
    [[gnu::always_inline]] double operator()() {
        double inc = step;
        if constexpr (kVibrato) {
            // The wobble scales the increment of this sample and leaves `step` alone, so it does
            // not build up in the glide.
            inc *= 1 + v.vibratoDepth * fastSin(vib);
            vib += vibStep;
            if (vib >= 1) vib -= 1;
        }
        phase += inc;
        // One subtraction is enough as long as a sample advances less than a full cycle, that is
        // for pitches below the sample rate.
        if (phase >= 1) phase -= 1;
        step *= glide;
        if constexpr (W == Wave::Sine) return fastSin(phase);
        // Runs from 1 at phase 0 down to -1 at phase 0.5 and back up.
        if constexpr (W == Wave::Triangle) return 4 * std::fabs(phase - 0.5) - 1;
        // The duty is the share of the cycle spent high: 0.25 gives a quarter high and three
        // quarters low, a thinner sound than 0.5.
        if constexpr (W == Wave::Square) return phase < v.duty ? 1.0 : -1.0;
        return 2 * phase - 1;  // saw
    }
};

struct NoiseOsc {
    // Held by reference because shape() takes its oscillator by value: the shared generator still
    // moves on, so two noise voices of a mix do not repeat the same samples.
    Rng& rng;
    [[gnu::always_inline]] double operator()() { return rng.uniform() * 2 - 1; }
};

// Envelope and filters around an oscillator, added into `out`.
template <bool kFiltered, class Osc>
void shape(const Voice& v, size_t n, float* out, Osc osc) {
    // Gain per sample during the rise. At least one sample is assumed, so an attack of 0 does not
    // divide by zero.
    const double invA = 1.0 / std::max(1.0, v.attack * kRate);
    const double invR = 1.0 / std::max(1.0, v.release * kRate);
    // The factor that brings the level to 1/e, about 37 percent, after `decay` seconds. A decay of
    // 0 gives a factor of 1, and the level holds.
    const double decayMul = v.decay > 0 ? std::exp(-1.0 / (v.decay * kRate)) : 1.0;
    // Turns a cutoff in Hz into the share of the gap that a one-pole filter closes per sample; 1
    // means the input passes unchanged.
    auto onePole = [](double hz) { return std::min(1.0, 1.0 - std::exp(-kTwoPi * hz / kRate)); };
    double lpAlpha = v.lowpassHz > 0 ? onePole(v.lowpassHz) : 1.0;
    // The sweep multiplies the coefficient by a fixed ratio each sample, so that it arrives at the
    // end cutoff after n samples.
    const double lpGlide =
        v.lowpassHz > 0 && v.lowpassEndHz > 0 ? std::pow(onePole(v.lowpassEndHz) / lpAlpha, 1.0 / n) : 1.0;
    const double hpAlpha = v.highpassHz > 0 ? onePole(v.highpassHz) : 0.0;
    double fall = v.amp, lp = 0, hpLow = 0;
    // The envelope in three stretches (rise, body, fade), so the loop carries no branches for it.
    const size_t riseEnd = std::min(n, static_cast<size_t>(1.0 / invA));
    // The fade cannot start before the rise has ended. In a note too short for both, the fade gets
    // whatever is left.
    const size_t fadeStart = std::max(riseEnd, n - std::min(n, static_cast<size_t>(1.0 / invR)));
    const struct {
        size_t end;
        double slope;
    } stretches[] = {{riseEnd, invA}, {fadeStart, 0.0}, {n, -invR}};
    double ramp = 0;
    size_t k = 0;
    for (const auto& st : stretches) {
        // Starts the body at exactly full level, without the rounding left over from the summed
        // rise.
        if (st.slope == 0) ramp = 1;
        // Fits the fade into the samples that remain so that it still ends at zero. With 100
        // samples, a rise of 80 and a release of 50, it starts at 20 / 50 = 0.4 and falls by 0.02
        // a sample.
        if (st.slope < 0) ramp = std::min(ramp, static_cast<double>(n - k) * invR);
        for (; k < st.end; ++k) {
            const double e = fall * ramp;
            ramp += st.slope;
            // The exponential fall runs from the first sample, during the rise as well, so a long
            // attack with a short decay peaks below `amp`.
            fall *= decayMul;
            double x = osc();
            if constexpr (kFiltered) {
                // Low-pass first, then high-pass. A filter that is off does no harm here: a
                // coefficient of 1 copies the input to `lp`, and one of 0 keeps `hpLow` at zero.
                lp += lpAlpha * (x - lp);
                // The cap keeps an upward sweep from pushing the coefficient past 1, where the
                // filter would overshoot its input.
                lpAlpha = lpAlpha * lpGlide < 1.0 ? lpAlpha * lpGlide : 1.0;
                x = lp;
                hpLow += hpAlpha * (x - hpLow);
                // What remains after taking away the slow part of the signal is the high-pass
                // output.
                x -= hpLow;
            }
            // Adds to what is there, which is how voices overlap. A caller that wants the note
            // alone must pass zeroed samples.
            out[k] += static_cast<float>(e * x);
        }
    }
}

template <class Osc>
void shapeAny(const Voice& v, size_t n, float* out, Osc osc) {
    // Plain voices take the loop without filter arithmetic. An end cutoff alone does not select
    // the filtered loop.
    if (v.lowpassHz > 0 || v.highpassHz > 0)
        shape<true>(v, n, out, osc);
    else
        shape<false>(v, n, out, osc);
}

template <Wave W>
void renderPhase(const Voice& v, size_t n, float* out) {
    if (v.vibratoDepth > 0)
        shapeAny(v, n, out, PhaseOsc<W, true>(v, n));
    else
        shapeAny(v, n, out, PhaseOsc<W, false>(v, n));
}

// Picks the oscillator for the voice and adds `n` samples into `out`. `n` must be above 0, since
// glides divide by it; the methods of Mix return early for empty notes.
void render(const Voice& v, size_t n, float* out, Rng& rng) {
    switch (v.wave) {
        case Wave::Sine:
            // The recurrence holds one pitch, so a sine that glides or wavers goes through the
            // phase oscillator instead.
            if (v.freqEnd <= 0 && v.vibratoDepth <= 0)
                shapeAny(v, n, out, SteadySine(v.freq));
            else
                renderPhase<Wave::Sine>(v, n, out);
            break;
        case Wave::Triangle: renderPhase<Wave::Triangle>(v, n, out); break;
        case Wave::Square: renderPhase<Wave::Square>(v, n, out); break;
        case Wave::Saw: renderPhase<Wave::Saw>(v, n, out); break;
        // Noise has no pitch: the frequency, glide, duty and vibrato of the voice are ignored.
        case Wave::Noise: shapeAny(v, n, out, NoiseOsc{rng}); break;
    }
}

// A note as the cache of a track knows it: every field that changes the samples.
struct NoteKey {
    Voice v;
    size_t n;
    // A field added to Voice must be compared here too, or two different notes would share one
    // cached rendering.
    bool operator==(const NoteKey& o) const {
        const Voice& a = v;
        const Voice& b = o.v;
        return n == o.n && a.wave == b.wave && a.freq == b.freq && a.freqEnd == b.freqEnd && a.amp == b.amp &&
               a.attack == b.attack && a.decay == b.decay && a.release == b.release && a.duty == b.duty &&
               a.vibratoHz == b.vibratoHz && a.vibratoDepth == b.vibratoDepth && a.lowpassHz == b.lowpassHz &&
               a.lowpassEndHz == b.lowpassEndHz && a.highpassHz == b.highpassHz;
    }
};
struct NoteKeyHash {
    // Attack, release, vibrato and the end cutoff are left out. Notes that differ just in those
    // land in the same bucket, and operator== tells them apart.
    size_t operator()(const NoteKey& k) const {
        size_t h = std::hash<size_t>()(k.n) ^ static_cast<size_t>(k.v.wave);
        for (double d : {k.v.freq, k.v.freqEnd, k.v.amp, k.v.decay, k.v.duty, k.v.lowpassHz, k.v.highpassHz})
            h = h * 1099511628211ull ^ std::hash<double>()(d);
        return h;
    }
};

// A growing sample buffer that voices add into.
class Mix {
public:
    // The seed must not be 0; hashName() sees to that.
    explicit Mix(uint32_t seed) : rng{seed} {}
    std::vector<float> s;
    Rng rng;

    void add(const Voice& v, double start, double dur) {
        const size_t i0 = toIndex(start);
        const size_t n = toIndex(dur);
        if (n == 0) return;
        // Growing the buffer may move it, so the pointer into it is taken afterwards.
        reach(i0 + n);
        render(v, n, s.data() + i0, rng);
    }

    // Music repeats itself: a note met again is mixed from its first rendering. Noise in such
    // notes repeats too, which drums do not mind.
    void addRepeated(const Voice& v, double start, double dur) {
        const size_t i0 = toIndex(start);
        const size_t n = toIndex(dur);
        if (n == 0) return;
        reach(i0 + n);
        // The key holds the voice and the length in samples but not the start, so the same note in
        // another bar is found again.
        auto [it, fresh] = cache_.try_emplace(NoteKey{v, n});
        if (fresh) {
            // Rendering adds to its target, so the new entry has to start as silence.
            it->second.assign(n, 0.f);
            render(v, n, it->second.data(), rng);
        }
        const float* src = it->second.data();
        float* out = s.data() + i0;
        for (size_t k = 0; k < n; ++k) out[k] += src[k];
    }

    // A struck bell or glass: a few sine partials fading at their own rates.
    void bell(double start, double freq, double amp, double decay, bool bright = true) {
        Voice v;
        v.attack = 0.001;
        v.release = 0.02;
        // After four time constants the level is below 2 percent, so the cut at the end is hardly
        // heard.
        const double dur = decay * 4;
        static constexpr std::array<std::array<double, 3>, 4> kPartials{{
            {1.0, 1.0, 1.0},  // ratio, amplitude, decay share
            {2.0, 0.45, 0.6},
            {3.01, 0.22, 0.4},
            {4.2, 0.12, 0.25},
        }};
        for (size_t i = 0; i < kPartials.size(); ++i) {
            // The duller bell keeps the two lowest partials.
            if (!bright && i >= 2) break;
            v.freq = freq * kPartials[i][0];
            // The ratios rise, so once one partial is too high the rest would be as well. A 4400
            // Hz bell loses its last partial at 18480 Hz.
            if (v.freq > 16000) break;
            v.amp = amp * kPartials[i][1];
            v.decay = decay * kPartials[i][2];
            // The length shrinks with the decay. For an 880 Hz bell of amplitude 0.45 and decay
            // 0.12, the second partial is 1760 Hz at 0.2025, with a decay of 0.072 s and a length
            // of 0.288 s.
            add(v, start, dur * kPartials[i][2]);
        }
    }

    // Short dry clicks at random moments: fat spitting in a pan, burning, embers.
    void crackle(double start, double dur, double perSecond, double amp) {
        // The rate sets a fixed number of clicks, 40 for one second at 40 a second; just their
        // moments are random.
        const int count = static_cast<int>(dur * perSecond);
        Voice v;
        v.wave = Wave::Noise;
        v.attack = 0.0003;
        v.release = 0.001;
        v.highpassHz = 1500;
        for (int i = 0; i < count; ++i) {
            v.amp = amp * rng.between(0.3, 1.0);
            v.decay = rng.between(0.001, 0.004);
            v.lowpassHz = rng.between(3000, 9000);
            // A click may begin right at the end of the span, so the sound can run 12 ms past
            // `dur`.
            add(v, start + rng.uniform() * dur, 0.012);
        }
    }

    // A hum or syllable of a cartoon voice: a buzzing source through two resonances that glide
    // from one vowel to another. `rough` adds a growl at that many wobbles a second.
    void speak(double start, double dur, double pitch, double pitchEnd, Vowel from, Vowel to, double amp,
               double rough = 0) {
        const size_t i0 = toIndex(start);
        const size_t n = toIndex(dur);
        if (n == 0) return;
        reach(i0 + n);
        // The same constant ratio per sample as in PhaseOsc, so the pitch slides evenly to the
        // ear. Both pitches must be above 0.
        const double glide = std::pow(pitchEnd / pitch, 1.0 / n);
        // A rise of 25 ms and a fade of 50 ms, counted in samples.
        const double a = 0.025 * kRate, r = 0.05 * kRate;
        double f = pitch, phase = 0, vib = 0, wob = 0;
        double low1 = 0, band1 = 0, low2 = 0, band2 = 0;
        // Low damping makes the resonators ring sharply around their frequency, which gives the
        // buzz its vowel colour. More damping would flatten the vowels.
        constexpr double kDamp = 0.18;
        float* out = s.data() + i0;
        for (size_t k = 0; k < n; ++k) {
            const double t = static_cast<double>(k) / n;
            // The tuning coefficient of a state-variable filter. The resonance moves linearly in
            // Hz: from kVowelI to kVowelA the first one passes 550 Hz halfway.
            const double g1 = kTwoPi * (from.f1 + (to.f1 - from.f1) * t) / kRate;
            const double g2 = kTwoPi * (from.f2 + (to.f2 - from.f2) * t) / kRate;
            // A light vibrato of 1.5 percent at 5.5 Hz keeps the voice from sounding like a plain
            // buzzer.
            phase += f * (1 + 0.015 * fastSin(vib)) / kRate;
            while (phase >= 1) phase -= 1;
            vib += 5.5 / kRate;
            if (vib >= 1) vib -= 1;
            f *= glide;
            const double x = 2 * phase - 1;
            // Each resonator updates its low output first and then its band output from that new
            // value. The order is part of the filter, and swapping it changes the response.
            low1 += g1 * band1;
            band1 += g1 * (x - low1 - kDamp * band1);
            low2 += g2 * band2;
            band2 += g2 * (x - low2 - kDamp * band2);
            // The band outputs carry the two resonances; the upper one is mixed in weaker.
            double y = band1 + 0.6 * band2;
            if (rough > 0) {
                // The growl swings the level between 0.3 and 1.0.
                y *= 0.65 + 0.35 * fastSin(wob);
                wob += rough / kRate;
                if (wob >= 1) wob -= 1;
            }
            double e = 1;
            if (k < a) e = k / a;
            // Multiplied onto the rise, so in a syllable shorter than 75 ms both slopes apply
            // where they overlap.
            if (n - k < r) e *= (n - k) / r;
            // The factor 0.25 offsets the gain of the two lightly damped resonators.
            out[k] += static_cast<float>(amp * e * y * 0.25);
        }
    }

    // A very short sine gives the click its pitch, and a burst of high noise at half the level
    // gives it its edge.
    void clickAt(double start, double freq, double amp) {
        Voice v;
        v.freq = freq;
        v.amp = amp;
        v.attack = 0.0005;
        v.decay = 0.006;
        add(v, start, 0.03);
        Voice n;
        n.wave = Wave::Noise;
        n.amp = amp * 0.5;
        n.attack = 0.0003;
        n.decay = 0.003;
        n.highpassHz = 2500;
        add(n, start, 0.015);
    }

private:
    // Rounds to the nearest sample and treats negative times as 0.
    static size_t toIndex(double seconds) { return seconds <= 0 ? 0 : static_cast<size_t>(seconds * kRate + 0.5); }
    void reach(size_t n) {
        // The buffer grows and does not shrink, and new samples are silent, so voices may be added
        // in any order of time.
        if (s.size() < n) s.resize(n, 0.f);
    }
    // Lives as long as the mix, so notes are shared within one track and not between tracks.
    std::unordered_map<NoteKey, std::vector<float>, NoteKeyHash> cache_;
};

// ------------------------------------------------------------------ effects

Voice tone(Wave w, double freq, double amp, double decay, double freqEnd = 0) {
    // Fields not set here keep their defaults: a 3 ms attack, a 10 ms release and open filters. A
    // decay of 0 gives a held note.
    Voice v;
    v.wave = w;
    v.freq = freq;
    v.freqEnd = freqEnd;
    v.amp = amp;
    v.decay = decay;
    return v;
}

// A cutoff of 0 leaves that filter off. With a decay of 0 the noise holds its level, and callers
// shape it with attack and release.
Voice noise(double amp, double lowpassHz, double highpassHz, double decay = 0) {
    Voice v;
    v.wave = Wave::Noise;
    v.amp = amp;
    v.lowpassHz = lowpassHz;
    v.highpassHz = highpassHz;
    v.decay = decay;
    return v;
}

// A soft knock of something set down.
void thud(Mix& m, double at, double freq, double amp) {
    // The pitch drops to 60 percent during the knock, for example from 230 to 138 Hz.
    m.add(tone(Wave::Sine, freq, amp, 0.035, freq * 0.6), at, 0.14);
    m.add(noise(amp * 0.35, 1500, 0, 0.01), at, 0.04);
}

// Air rushing past; `rising` sweeps the colour up, otherwise down.
void whoosh(Mix& m, double at, double dur, double amp, bool rising) {
    Voice v = noise(amp, rising ? 400 : 3200, 150);
    v.lowpassEndHz = rising ? 3200 : 400;
    // The rise takes 40 percent and the fade 55 percent of the length, leaving a short peak
    // between them.
    v.attack = dur * 0.4;
    v.release = dur * 0.55;
    m.add(v, at, dur);
}

// Fat in a hot pan: hiss plus spitting.
void sizzle(Mix& m, double at, double dur, double amp, double colourHz, double spits) {
    Voice v = noise(amp, 9000, colourHz);
    v.attack = 0.04;
    v.release = dur * 0.4;
    m.add(v, at, dur);
    // The spits are louder than the hiss, or they would be lost in it.
    m.crackle(at, dur, spits, amp * 1.6);
}

void arpeggio(Mix& m, double at, double step, std::initializer_list<int> notes, Wave w, double amp, double duty = 0.5) {
    double t = at;
    for (int n : notes) {
        Voice v = tone(w, midiHz(n), amp, 0.12);
        v.duty = duty;
        v.lowpassHz = 5000;
        // Each note lasts 1.6 steps, so it rings into the next one. With a step of 0.07 s the
        // notes begin at 0, 0.07, 0.14 and so on and last 0.112 s.
        m.add(v, t, step * 1.6);
        t += step;
    }
}

// An effect adds its voices to the mix from time 0. The second argument is the position in a set;
// effects with a single clip leave it unnamed.
void fxItemTap(Mix& m, int) {
    m.add(tone(Wave::Sine, 1800, 0.6, 0.012, 900), 0, 0.05);
    m.add(noise(0.3, 0, 3000, 0.004), 0, 0.02);
}

void fxButton(Mix& m, int v) {
    static constexpr double kPitch[] = {950, 1150, 780};
    // The remainder keeps the index inside the table whatever variant is asked for.
    double f = kPitch[v % 3];
    m.add(tone(Wave::Sine, f, 0.6, 0.025, f * 0.6), 0, 0.08);
    m.add(tone(Wave::Triangle, f * 2, 0.15, 0.01), 0, 0.03);
}

void fxPopUp(Mix& m, int v) {
    // Pitch sweeps up for a pop that opens; variant 0 goes from 420 to 1250 Hz and variant 1 from
    // 480 to 1400 Hz.
    m.add(tone(Wave::Sine, 420 + 60 * v, 0.55, 0.06, 1250 + 150 * v), 0, 0.13);
    m.clickAt(0, 2400, 0.12);
}

void fxPopDown(Mix& m, int v) {
    // The downward counterpart of fxPopUp: 1150 to 360 Hz, or 1070 to 330 Hz for variant 1.
    m.add(tone(Wave::Sine, 1150 - 80 * v, 0.55, 0.07, 360 - 30 * v), 0, 0.14);
}

void fxLevelButtonAppear(Mix& m, int) {
    m.add(tone(Wave::Sine, 600, 0.5, 0.05, 1500), 0, 0.1);
    m.bell(0.05, 1568, 0.2, 0.05);
}

void fxItemPick(Mix& m, int) {
    m.add(tone(Wave::Triangle, 660, 0.5, 0.03), 0, 0.1);
    m.add(tone(Wave::Sine, 1320, 0.25, 0.02), 0, 0.06);
}

// The three variants knock at 230, 205 and 180 Hz.
void fxItemPlaced(Mix& m, int v) { thud(m, 0, 230 - 25 * v, 0.7); }

void fxPlacePlate(Mix& m, int) {
    // Frequency, amplitude and decay of each partial. The frequencies are no whole multiples of
    // one another, which makes the ring sound like crockery and not like a musical note.
    static constexpr double kPartials[][3] = {{2100, 0.5, 0.08}, {3350, 0.3, 0.05}, {5100, 0.18, 0.03}};
    for (auto& p : kPartials) m.add(tone(Wave::Sine, p[0], p[1], p[2]), 0, p[2] * 5);
    thud(m, 0, 180, 0.4);
}

void fxCakeOrPiePlace(Mix& m, int) {
    thud(m, 0, 160, 0.7);
    m.bell(0.03, 1320, 0.2, 0.1);
}

void fxItemRecieve(Mix& m, int) {
    m.bell(0, 880, 0.45, 0.12);
    m.bell(0.08, 1320, 0.45, 0.15);
}

void fxOrderServe(Mix& m, int) {
    m.bell(0, 1046.5, 0.45, 0.14);
    m.bell(0.07, 1318.5, 0.4, 0.14);
    m.bell(0.14, 1568, 0.35, 0.2);
}

void fxOrderGoing(Mix& m, int) { whoosh(m, 0, 0.38, 0.5, true); }

void fxItemThrow(Mix& m, int) {
    whoosh(m, 0, 0.32, 0.5, false);
    m.add(tone(Wave::Sine, 500, 0.12, 0.12, 200), 0, 0.3);
}

void fxTrash(Mix& m, int v) {
    m.add(tone(Wave::Sine, 120, 0.7, 0.08, 70), 0, 0.3);
    m.add(noise(0.4, 2000, 0, 0.04), 0, 0.12);
    // Variant 0 rattles at 420, 610 and 980 Hz, variant 1 at 460, 580 and 1035 Hz.
    const double rattle[] = {420.0 + 40 * v, 610.0 - 30 * v, 980.0 + 55 * v};
    for (int i = 0; i < 3; ++i) m.add(tone(Wave::Sine, rattle[i], 0.18, 0.09), 0.02 + 0.03 * i, 0.35);
}

void fxCoinsAdd(Mix& m, int v) {
    // SoundManager::coinsCollectRewardSound asks for this clip by position, so it has to stay
    // third in the set.
    if (v == 2) {
        // The cash register: key clunk, drawer rattle, then the bell.
        m.add(noise(0.5, 1200, 0, 0.03), 0, 0.08);
        m.add(tone(Wave::Sine, 300, 0.5, 0.04, 150), 0, 0.1);
        m.add(noise(0.22, 0, 2000, 0.09), 0.09, 0.3);
        m.bell(0.13, 2637, 0.45, 0.3);
        m.bell(0.13, 3520, 0.3, 0.25);
        return;
    }
    const double first = v == 0 ? 1975.5 : 1568, second = v == 0 ? 2637 : 2093;
    m.bell(0, first, 0.45, 0.12);
    m.bell(0.07, second, 0.45, 0.2);
}

void fxCoinsSubtract(Mix& m, int v) {
    // A factor of 0.89 is about two semitones lower, so the second variant is the same falling
    // figure in a deeper key.
    const double shift = v == 0 ? 1.0 : 0.89;
    m.bell(0, 2093 * shift, 0.4, 0.08);
    m.bell(0.07, 1568 * shift, 0.4, 0.08);
    m.bell(0.14, 1175 * shift, 0.4, 0.14);
}

void fxCoinsCount(Mix& m, int) {
    for (int i = 0; i < 10; ++i) m.bell(i * 0.06, 1500 + 110 * i, 0.35, 0.03);
}

void fxCoinsMoving(Mix& m, int) {
    // The exponent climbs by an eighth of an octave per coin, so eight coins rise from 1200 to
    // about 2200 Hz while getting quieter.
    for (int i = 0; i < 8; ++i) m.bell(i * 0.05, 1200 * std::pow(2.0, i / 8.0), 0.35 - 0.02 * i, 0.06);
}

void fxCoinsThrough(Mix& m, int) {
    whoosh(m, 0, 0.3, 0.35, true);
    m.bell(0.26, 2637, 0.45, 0.14);
}

void fxComboActive(Mix& m, int) { arpeggio(m, 0, 0.07, {84, 88, 91, 96}, Wave::Square, 0.3, 0.25); }

void fxPowerUpActive(Mix& m, int) {
    // Two octaves up within the length of the note; the decay of 0 keeps the level steady until
    // the release.
    Voice v = tone(Wave::Square, 260, 0.35, 0, 1040);
    v.vibratoHz = 12;
    v.vibratoDepth = 0.03;
    v.lowpassHz = 3000;
    v.release = 0.06;
    m.add(v, 0, 0.5);
    m.bell(0.45, 2093, 0.3, 0.1);
    m.bell(0.52, 2637, 0.3, 0.15);
}

void fxUpgradeItem(Mix& m, int) {
    // The same run twice: a soft triangle carries it and a thin, quiet square adds brightness.
    arpeggio(m, 0, 0.08, {79, 84, 88, 91}, Wave::Triangle, 0.45);
    arpeggio(m, 0, 0.08, {79, 84, 88, 91}, Wave::Square, 0.12, 0.25);
    m.bell(0.34, 2093, 0.35, 0.25);
}

void fxItemUnlock(Mix& m, int v) {
    const int base = 81 + 2 * v;
    // Semitones above the base: a major pentatonic run that ends on the octave.
    const int steps[] = {0, 2, 4, 7, 9, 12};
    for (int i = 0; i < 6; ++i) m.bell(i * 0.06, midiHz(base + steps[i]), 0.3, 0.12);
    Voice pad = tone(Wave::Sine, midiHz(base - 12), 0.2, 0);
    pad.attack = 0.1;
    pad.release = 0.35;
    m.add(pad, 0, 0.8);
    // Seven semitones above the first pad note, so the two held notes form a fifth.
    pad.freq = midiHz(base - 5);
    m.add(pad, 0, 0.8);
}

void fxSparckle(Mix& m, int) {
    // The variant is not needed: each clip of the set is seeded from its own name, so the random
    // moments and pitches already differ.
    for (int i = 0; i < 5; ++i) m.bell(m.rng.between(0, 0.3), m.rng.between(2600, 4400), 0.28, 0.05);
}

void fxItemCook(Mix& m, int v) {
    m.bell(0, v == 0 ? 1318.5 : 1568, 0.5, 0.25);
}

void fxFryingComplete(Mix& m, int) {
    m.bell(0, 1760, 0.45, 0.14);
    m.bell(0.15, 1760, 0.45, 0.22);
}

void fxItemBurnt(Mix& m, int) {
    m.crackle(0, 0.7, 70, 0.6);
    Voice hiss = noise(0.12, 3000, 800, 0.3);
    hiss.attack = 0.02;
    m.add(hiss, 0, 0.75);
    m.add(tone(Wave::Sine, 90, 0.3, 0.1, 60), 0, 0.3);
}

void fxFrying(Mix& m, int) { sizzle(m, 0, 1.0, 0.18, 2500, 40); }
void fxGrilling(Mix& m, int) { sizzle(m, 0, 1.0, 0.2, 1200, 25); }

void fxDosaMaking(Mix& m, int) {
    whoosh(m, 0, 0.45, 0.3, true);
    sizzle(m, 0.2, 0.7, 0.12, 2500, 20);
}

void fxBoiling(Mix& m, int) {
    Voice rumble = noise(0.12, 400, 0);
    rumble.attack = 0.1;
    rumble.release = 0.3;
    m.add(rumble, 0, 1.0);
    for (int i = 0; i < 14; ++i) {
        // The frequency is kept in a variable because the glide is relative to it: each bubble
        // rises to 1.6 times its start.
        const double f = m.rng.between(250, 600);
        m.add(tone(Wave::Sine, f, m.rng.between(0.2, 0.45), 0.02, f * 1.6), m.rng.between(0, 0.9), 0.05);
    }
}

void fxPouring(Mix& m, int) {
    Voice stream = noise(0.3, 1200, 100);
    stream.attack = 0.08;
    stream.release = 0.25;
    m.add(stream, 0, 0.85);
    for (int i = 0; i < 12; ++i) {
        const double f = m.rng.between(500, 1100);
        m.add(tone(Wave::Sine, f, 0.15, 0.015, f * 1.4), m.rng.between(0.05, 0.75), 0.04);
    }
}

void fxSaucePouring(Mix& m, int) {
    Voice squelch = tone(Wave::Sine, 200, 0.5, 0.12, 120);
    squelch.vibratoHz = 18;
    squelch.vibratoDepth = 0.2;
    m.add(squelch, 0, 0.4);
    m.add(noise(0.2, 700, 0, 0.15), 0, 0.45);
}

void fxOvenDoorOpen(Mix& m, int) {
    m.clickAt(0, 900, 0.5);
    Voice creak = tone(Wave::Saw, 180, 0.22, 0, 260);
    creak.lowpassHz = 1200;
    creak.vibratoHz = 25;
    creak.vibratoDepth = 0.05;
    creak.attack = 0.04;
    creak.release = 0.1;
    m.add(creak, 0.04, 0.32);
}

void fxOvenDoorClose(Mix& m, int) {
    m.add(tone(Wave::Sine, 110, 0.6, 0.07, 60), 0, 0.3);
    m.add(noise(0.35, 2500, 0, 0.02), 0, 0.06);
    m.add(tone(Wave::Sine, 700, 0.15, 0.05), 0, 0.25);
}

void fxOven(Mix& m, int) {
    Voice hum = tone(Wave::Saw, 60, 0.25, 0);
    hum.lowpassHz = 300;
    hum.attack = 0.1;
    hum.release = 0.2;
    m.add(hum, 0, 0.9);
    Voice fan = noise(0.05, 800, 0);
    fan.attack = 0.1;
    fan.release = 0.2;
    m.add(fan, 0, 0.9);
    m.bell(0.7, 1760, 0.4, 0.15);
}

void fxGolGappyMaking(Mix& m, int) {
    for (int i = 0; i < 7; ++i) m.add(noise(0.5, 0, 1500, 0.015), m.rng.between(0, 0.35), 0.06);
    m.add(noise(0.25, 800, 0, 0.08), 0.3, 0.25);
}

void fxTyping(Mix& m, int) {
    // The time is carried from key to key with a random gap, which gives the uneven rhythm of a
    // person typing.
    double t = 0;
    for (int i = 0; i < 6; ++i) {
        m.clickAt(t, 1200 + m.rng.between(-150, 150), 0.5);
        t += m.rng.between(0.07, 0.11);
    }
}

void fxIceCream(Mix& m, int) {
    Voice swirl = noise(0.25, 800, 200);
    swirl.lowpassEndHz = 2000;
    swirl.attack = 0.15;
    swirl.release = 0.2;
    m.add(swirl, 0, 0.5);
    Voice sweet = tone(Wave::Sine, 600, 0.2, 0, 900);
    sweet.vibratoHz = 6;
    sweet.vibratoDepth = 0.03;
    sweet.attack = 0.1;
    sweet.release = 0.15;
    m.add(sweet, 0, 0.5);
    m.bell(0.48, 2093, 0.3, 0.12);
}

void fxGrinder(Mix& m, int) {
    // Two motors 0.7 Hz apart drift slowly in and out of step, which makes the drone throb.
    for (double f : {90.0, 90.7}) {
        Voice motor = tone(Wave::Saw, f, 0.2, 0);
        motor.lowpassHz = 1500;
        motor.attack = 0.08;
        motor.release = 0.15;
        m.add(motor, 0, 0.85);
    }
    Voice grit = noise(0.08, 4000, 1500);
    grit.attack = 0.08;
    grit.release = 0.15;
    m.add(grit, 0, 0.85);
}

void fxChopping(Mix& m, int) {
    for (int i = 0; i < 3; ++i) {
        const double t = 0.18 * i;
        m.add(tone(Wave::Sine, 320, 0.6, 0.02, 180), t, 0.1);
        m.add(noise(0.4, 3000, 0, 0.01), t, 0.04);
    }
}

void fxSpining(Mix& m, int) {
    // A prize wheel slowing down: the ticks spread out.
    double t = 0, gap = 0.05;
    // Each gap is 6 percent longer than the last, from 0.05 s to about 0.15 s, which gives 21
    // ticks before the limit.
    while (t < 1.9) {
        m.clickAt(t, 2200, 0.45);
        t += gap;
        gap *= 1.06;
    }
}

void fxSpinStoped(Mix& m, int) {
    m.bell(0, 1318.5, 0.4, 0.12);
    m.bell(0.1, 1568, 0.4, 0.12);
    m.bell(0.2, 2093, 0.45, 0.25);
}

void fxWrongPick(Mix& m, int) {
    for (int i = 0; i < 2; ++i) {
        Voice buzz = tone(Wave::Square, i == 0 ? 311 : 233, 0.3, 0);
        buzz.lowpassHz = 1200;
        buzz.release = 0.03;
        // The lower buzz starts 0.17 s after the higher one, which lasts 0.15 s, so a small gap
        // separates them.
        m.add(buzz, 0.17 * i, 0.15);
    }
}

void fxClock(Mix& m, int v) { m.add(tone(Wave::Sine, v == 0 ? 1500 : 1100, 0.6, 0.015), 0, 0.09); }

void fxCustomerEnter(Mix& m, int v) {
    // Variant 0 is a two-tone door bell; the other is a quick jingle between two pitches.
    if (v == 0) {
        m.bell(0, 1760, 0.45, 0.15);
        m.bell(0.18, 1318.5, 0.45, 0.2);
    } else {
        for (int i = 0; i < 4; ++i) m.bell(0.04 * i, i % 2 ? 1975.5 : 2349, 0.3, 0.12);
    }
}

void fxCustomerLeave(Mix& m, int v) {
    thud(m, 0, 140, 0.5);
    thud(m, 0.22, 130, 0.45);
    if (v == 1) whoosh(m, 0.3, 0.25, 0.2, false);
}

void fxLevelComplete(Mix& m, int v) {
    if (v == 0) {
        // Fanfare: a rising call, then the held chord.
        arpeggio(m, 0, 0.12, {67, 72, 76, 79}, Wave::Square, 0.3, 0.25);
        // Starts at 0.48 s, just when the four steps of 0.12 s above are over.
        for (int n : {72, 76, 79, 84}) {
            Voice chord = tone(Wave::Triangle, midiHz(n), 0.25, 0);
            chord.attack = 0.01;
            chord.release = 0.6;
            chord.vibratoHz = 5;
            chord.vibratoDepth = 0.004;
            m.add(chord, 0.48, 1.2);
        }
        for (int i = 0; i < 4; ++i) m.bell(0.5 + 0.12 * i, midiHz(96 + (i % 2) * 7), 0.15, 0.1);
    } else {
        for (int i = 0; i < 4; ++i) m.bell(0.08 * i, midiHz(84 + std::array{0, 4, 7, 12}[i]), 0.35, 0.18);
        // Adds to the same mix and draws from its generator, so the sparkles lie over the bells.
        fxSparckle(m, 0);
    }
}

void fxLevelFail(Mix& m, int v) {
    if (v == 0) {
        const int notes[] = {67, 66, 65};
        for (int i = 0; i < 3; ++i) {
            Voice horn = tone(Wave::Saw, midiHz(notes[i]), 0.3, 0);
            horn.lowpassHz = 1500;
            horn.release = 0.05;
            m.add(horn, 0.3 * i, 0.28);
        }
        // The fourth falling semitone, held longer and with vibrato, follows the three notes of
        // 0.3 s each.
        Voice last = tone(Wave::Saw, midiHz(64), 0.3, 0);
        last.lowpassHz = 1500;
        last.vibratoHz = 6;
        last.vibratoDepth = 0.02;
        last.release = 0.3;
        m.add(last, 0.9, 0.6);
    } else {
        const int notes[] = {76, 72, 69};
        for (int i = 0; i < 3; ++i) m.add(tone(Wave::Triangle, midiHz(notes[i]), 0.45, 0.15), 0.2 * i, 0.25);
        thud(m, 0.6, 110, 0.5);
    }
}

// Voices: pitch and vowel height tell the two apart.
struct Speaker {
    // The base pitch in Hz; the syllables below are written as multiples of it, so one recipe
    // serves both speakers.
    double pitch;
    // Scales the resonances of every vowel.
    double formants;
};
constexpr Speaker kMale{125, 1.0}, kFemale{235, 1.15};

Vowel scaled(Vowel v, double k) { return {v.f1 * k, v.f2 * k}; }

void happy(Mix& m, Speaker s, int v) {
    const double p = s.pitch, k = s.formants;
    // The variant picks one of three calls.
    switch (v % 3) {
        case 0:  // "ya-ay!"
            m.speak(0, 0.14, p * 1.0, p * 1.15, scaled(kVowelI, k), scaled(kVowelA, k), 0.6);
            m.speak(0.15, 0.22, p * 1.3, p * 1.55, scaled(kVowelA, k), scaled(kVowelE, k), 0.6);
            break;
        case 1:  // "oo-hoo!"
            m.speak(0, 0.13, p * 1.1, p * 1.2, scaled(kVowelU, k), scaled(kVowelO, k), 0.6);
            m.speak(0.15, 0.2, p * 1.45, p * 1.35, scaled(kVowelU, k), scaled(kVowelO, k), 0.6);
            break;
        default:  // "yay!"
            m.speak(0, 0.3, p * 1.1, p * 1.6, scaled(kVowelE, k), scaled(kVowelA, k), 0.65);
            break;
    }
}

void angry(Mix& m, Speaker s, int v) {
    const double p = s.pitch, k = s.formants;
    // Anger is a falling pitch with the growl of speak() switched on, at 32 or 28 wobbles a
    // second.
    if (v % 2 == 0) {  // "hmph!"
        m.speak(0, 0.32, p * 0.9, p * 0.7, scaled(kVowelU, k), scaled(kVowelM, k), 0.7, 32);
        m.add(noise(0.08, 1500, 300, 0.08), 0.25, 0.15);
    } else {  // "hey!"
        m.speak(0, 0.3, p * 1.05, p * 0.75, scaled(kVowelE, k), scaled(kVowelA, k), 0.7, 28);
    }
}

void waiting(Mix& m, Speaker s, int v) {
    const double p = s.pitch, k = s.formants;
    if (v % 2 == 0) {  // "hmm?"
        m.speak(0, 0.25, p, p * 0.92, scaled(kVowelM, k), scaled(kVowelM, k), 0.6);
        // Begins 0.03 s before the first hum ends, so the two join into one sound, and the rising
        // pitch turns it into a question.
        m.speak(0.22, 0.25, p * 0.95, p * 1.15, scaled(kVowelM, k), scaled(kVowelU, k), 0.6);
    } else {  // "a-hem"
        m.speak(0, 0.12, p * 1.05, p, scaled(kVowelA, k), scaled(kVowelA, k), 0.5);
        m.speak(0.16, 0.22, p * 0.95, p * 0.85, scaled(kVowelE, k), scaled(kVowelM, k), 0.55);
    }
}

// These wrappers bind a speaker so that the functions fit the render pointer of EffectRecipe.
void fxMaleHappy(Mix& m, int v) { happy(m, kMale, v); }
void fxFemaleHappy(Mix& m, int v) { happy(m, kFemale, v); }
void fxMaleAngry(Mix& m, int v) { angry(m, kMale, v); }
void fxFemaleAngry(Mix& m, int v) { angry(m, kFemale, v); }
void fxMaleWaiting(Mix& m, int v) { waiting(m, kMale, v); }
void fxFemaleWaiting(Mix& m, int v) { waiting(m, kFemale, v); }

struct EffectRecipe {
    std::string_view field;
    int count;    // 0: one clip named after the field; n: a set "field_0" .. "field_{n-1}"
    // The level the loudest sample is scaled to; finish() may go lower for effects with a high
    // average level.
    double peak;  // of full scale
    void (*render)(Mix&, int variant);
};

// Set sizes: the sound service plays the third coins clip, the second level-complete clip and
// the first pop-up clip by position, so those sets hold at least that many.
constexpr EffectRecipe kEffects[] = {
    {"coinsCount", 0, 0.6, fxCoinsCount},
    {"coinsThrough", 0, 0.6, fxCoinsThrough},
    {"coinsMoving", 0, 0.55, fxCoinsMoving},
    {"orderGoing", 0, 0.5, fxOrderGoing},
    {"orderServe", 0, 0.6, fxOrderServe},
    {"cakeOrPiePlace", 0, 0.6, fxCakeOrPiePlace},
    {"comboActive", 0, 0.6, fxComboActive},
    {"powerUpActive", 0, 0.6, fxPowerUpActive},
    {"levelButtonAppear", 0, 0.5, fxLevelButtonAppear},
    {"upgradeItem", 0, 0.65, fxUpgradeItem},
    {"placePlate", 0, 0.55, fxPlacePlate},
    {"itemRecieve", 0, 0.6, fxItemRecieve},
    {"itemBurnt", 0, 0.6, fxItemBurnt},
    {"itemPick", 0, 0.55, fxItemPick},
    {"boiling", 0, 0.5, fxBoiling},
    {"fryingComplete", 0, 0.6, fxFryingComplete},
    {"frying", 0, 0.45, fxFrying},
    {"itemTap", 0, 0.5, fxItemTap},
    {"wrongPick", 0, 0.5, fxWrongPick},
    {"pouring", 0, 0.5, fxPouring},
    {"ovenDoorOpen", 0, 0.55, fxOvenDoorOpen},
    {"ovenDoorClose", 0, 0.6, fxOvenDoorClose},
    {"oven", 0, 0.5, fxOven},
    {"saucePouring", 0, 0.55, fxSaucePouring},
    {"itemThrow", 0, 0.55, fxItemThrow},
    {"golGappyMaking", 0, 0.5, fxGolGappyMaking},
    {"typing", 0, 0.45, fxTyping},
    {"dosaMaking", 0, 0.5, fxDosaMaking},
    {"iceCream", 0, 0.55, fxIceCream},
    {"grilling", 0, 0.45, fxGrilling},
    {"grinder", 0, 0.45, fxGrinder},
    {"chopping", 0, 0.6, fxChopping},
    {"spining", 0, 0.45, fxSpining},
    {"spinStoped", 0, 0.6, fxSpinStoped},
    {"levelComplete", 2, 0.7, fxLevelComplete},
    {"levelFail", 2, 0.6, fxLevelFail},
    {"popUp", 2, 0.5, fxPopUp},
    {"popDown", 2, 0.5, fxPopDown},
    {"buttons", 3, 0.5, fxButton},
    {"coinsAdd", 3, 0.6, fxCoinsAdd},
    {"coinsSubtract", 2, 0.6, fxCoinsSubtract},
    {"clock", 2, 0.5, fxClock},
    {"customerEnter", 2, 0.55, fxCustomerEnter},
    {"customerLeave", 2, 0.5, fxCustomerLeave},
    {"sparckles", 3, 0.5, fxSparckle},
    {"itemCook", 2, 0.6, fxItemCook},
    {"trash", 2, 0.6, fxTrash},
    {"itemPlaced", 3, 0.55, fxItemPlaced},
    {"itemUnlock", 2, 0.6, fxItemUnlock},
    {"maleWaiting", 2, 0.6, fxMaleWaiting},
    {"maleHappy", 3, 0.65, fxMaleHappy},
    {"maleAngry", 2, 0.65, fxMaleAngry},
    {"femaleWaiting", 2, 0.6, fxFemaleWaiting},
    {"femaleHappy", 3, 0.65, fxFemaleHappy},
    {"femaleAngry", 2, 0.65, fxFemaleAngry},
};

// ------------------------------------------------------------------ music

enum class Kit { Pop, Tabla, Darbuka, Wood, Soft };

// Each string is read at positions 0 to 15, so it needs sixteen characters; 'x' is a hit and
// everything else a rest.
struct DrumKit {
    // One bar of sixteenths per lane: low (kick), mid (snare), high (hat).
    std::string_view low, mid, high;
};

// Indexed by the Kit value, so the rows must stay in the order of that enum.
constexpr DrumKit kKits[] = {
    {"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x."},  // Pop
    {"x..x..x...x..x..", "..x.....x.x...x.", "x.x.x.x.x.x.x.x."},  // Tabla
    {"x.......x.......", "..x...x.....x.x.", "x...x...x...x..."},  // Darbuka
    {"x.......x.......", "..x...x...x...xx", "x.x.x.x.x.x.x.x."},  // Wood
    {"x.......x.......", "................", "..x...x...x...x."},  // Soft
};

// Adds one hit of the given lane: 0 is low, 1 is mid and anything else is high. Accent scales the
// amplitude, which is part of the cache key, so strong and weak hits are rendered once each.
void drum(Mix& m, Kit kit, int lane, double t, double accent) {
    switch (lane) {
        case 0:
            if (kit == Kit::Tabla) {
                m.addRepeated(tone(Wave::Sine, 190, 0.5 * accent, 0.12, 150), t, 0.3);
            } else if (kit == Kit::Darbuka) {
                m.addRepeated(tone(Wave::Sine, 105, 0.6 * accent, 0.12, 70), t, 0.3);
            } else {
                m.addRepeated(tone(Wave::Sine, 150, 0.6 * accent, 0.08, 45), t, 0.22);
            }
            break;
        case 1:
            if (kit == Kit::Tabla) {
                m.addRepeated(tone(Wave::Sine, 520, 0.22 * accent, 0.05), t, 0.15);
                m.addRepeated(tone(Wave::Sine, 1040, 0.08 * accent, 0.03), t, 0.1);
            } else if (kit == Kit::Darbuka) {
                m.addRepeated(noise(0.16 * accent, 0, 2500, 0.025), t, 0.08);
                m.addRepeated(tone(Wave::Sine, 700, 0.15 * accent, 0.02), t, 0.08);
            } else if (kit == Kit::Wood) {
                m.addRepeated(tone(Wave::Sine, 1000, 0.2 * accent, 0.025), t, 0.1);
                m.addRepeated(tone(Wave::Sine, 1510, 0.08 * accent, 0.015), t, 0.06);
            } else {
                m.addRepeated(noise(0.2 * accent, 8000, 1200, 0.05), t, 0.16);
                m.addRepeated(tone(Wave::Sine, 200, 0.15 * accent, 0.03, 170), t, 0.1);
            }
            break;
        default: m.addRepeated(noise(0.06 * accent, 0, 6000, 0.012), t, 0.05); break;
    }
}

struct TrackStyle {
    std::string_view name;
    int root;  // MIDI note of the tonic the melody circles
    int bpm;
    int bars;  // 4 or 8
    std::array<int, 7> scale;
    // How many entries of `scale` are in use. The pentatonic scale has 5, and the zeros behind
    // them are padding that must not be reached.
    int scaleSize;
    // One entry per bar; a track of four bars uses the first four.
    std::array<int, 8> chords;  // scale degree of each bar's chord root
    Wave lead;
    double leadDuty;
    Kit kit;
    bool drone;  // bass holds the tonic and fifth (no walking)
    bool arp;
    // Drives the melody. Noise in the drums is seeded from the track name instead.
    uint32_t seed;
};

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11}, kDorian{0, 2, 3, 5, 7, 9, 10},
    kMixolydian{0, 2, 4, 5, 7, 9, 10}, kBhairav{0, 1, 4, 5, 7, 8, 11}, kHijaz{0, 1, 4, 5, 7, 8, 10},
    kPentatonic{0, 2, 4, 7, 9, 0, 0};

// The gameplay names must follow the pattern of setName(), with numbers from 0 up to kRestaurants
// - 1, because clipNames() builds those names without looking here.
constexpr TrackStyle kTracks[] = {
    {"gamePlayMusic_0", 72, 132, 8, kMajor, 7, {0, 4, 5, 3, 0, 4, 3, 4}, Wave::Square, 0.25, Kit::Pop, false, true, 11},
    {"gamePlayMusic_1", 67, 124, 8, kMixolydian, 7, {0, 3, 0, 6, 0, 3, 6, 0}, Wave::Square, 0.5, Kit::Pop, false, true, 23},
    {"gamePlayMusic_2", 74, 120, 8, kDorian, 7, {0, 3, 0, 4, 0, 3, 5, 4}, Wave::Triangle, 0.5, Kit::Soft, false, true, 37},
    {"gamePlayMusic_3", 74, 126, 8, kBhairav, 7, {0, 0, 3, 0, 0, 4, 3, 0}, Wave::Square, 0.125, Kit::Tabla, true, false, 41},
    {"gamePlayMusic_4", 76, 120, 8, kHijaz, 7, {0, 6, 0, 6, 0, 3, 6, 0}, Wave::Saw, 0.5, Kit::Darbuka, true, false, 53},
    {"gamePlayMusic_5", 69, 138, 8, kPentatonic, 5, {0, 3, 4, 0, 0, 3, 4, 0}, Wave::Triangle, 0.5, Kit::Wood, false, true, 67},
    {"mainMenuMusic", 70, 104, 4, kMajor, 7, {0, 5, 3, 4, 0, 0, 0, 0}, Wave::Triangle, 0.5, Kit::Soft, false, true, 79},
    {"levelSelectionMusic", 65, 128, 8, kMajor, 7, {0, 3, 4, 0, 5, 3, 4, 4}, Wave::Square, 0.25, Kit::Pop, false, true, 83},
};

// Eighth-note rhythms of one bar: x a new note, - the note goes on, . silence.
constexpr std::string_view kRhythms[] = {"x.x.x-x.", "x-x-x.x.", "x.xxx-..", "x-.xx-x.",
                                         "xxx.x-x-", "x---x.x.", "x.x-x.xx", "x-xxx-x."};
// Two short notes and a held one. It closes every fourth bar, so each phrase comes to rest.
constexpr std::string_view kCadence = "x-x-x---";

struct Note {
    double start, dur;
    int midi;
};

// Turns a scale degree into a MIDI note; degrees beyond the scale move by octaves. The division
// rounds down for negatives too: degree -2 of a major scale on 72 gives octave -1 and entry 5, so
// 72 - 12 + 9 = 69.
int pitchOf(const TrackStyle& st, int degree) {
    const int n = st.scaleSize;
    const int octave = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
    return st.root + 12 * octave + st.scale[degree - octave * n];
}

// Tries the first, third and fifth of the chord over five octaves, all in scale degrees.
// Candidates come in rising order and must be strictly closer to win, so a tie goes to the lower
// one: from 5, with the chord on 4, both 4 and 6 are one away and 4 is returned.
int nearestChordTone(int from, int chordRoot, int size) {
    int best = chordRoot, bestDist = 1 << 20;
    for (int oct = -2; oct <= 2; ++oct)
        for (int step : {0, 2, 4}) {
            const int d = chordRoot + step + oct * size;
            if (std::abs(d - from) < bestDist) {
                bestDist = std::abs(d - from);
                best = d;
            }
        }
    return best;
}

std::vector<Note> compose(const TrackStyle& st, double eighth) {
    // A fixed seed makes the tune the same on every run. Adding, removing or reordering draws
    // below gives each track a different melody.
    Rng rng{st.seed * 2654435761u + 1};
    const int size = st.scaleSize;
    // The melody may go two degrees below the tonic and four above its octave.
    const int lo = -2, hi = size + 4;
    std::vector<Note> notes;
    std::vector<std::vector<Note>> barNotes(st.bars);
    // Carried from bar to bar, so a new bar goes on from where the melody stood.
    int deg = 0;
    for (int b = 0; b < st.bars; ++b) {
        const double barStart = b * 8 * eighth;
        // The second half repeats the opening bars, so the tune has a shape to come back to.
        if (st.bars == 8 && (b == 4 || b == 5)) {
            // Copied by value: the shift in time must not touch the opening bar.
            for (Note n : barNotes[b - 4]) {
                n.start += 4 * 8 * eighth;
                barNotes[b].push_back(n);
            }
            // No numbers are drawn and `deg` stays where bar 3 left it, so bar 6 continues from
            // there.
            continue;
        }
        const bool last = b == st.bars - 1;
        const std::string_view rhythm = b % 4 == 3 ? kCadence : kRhythms[rng.below(std::size(kRhythms))];
        const int chord = st.chords[b];
        for (int j = 0; j < 8; ++j) {
            // Rests and held positions start no note.
            if (rhythm[j] != 'x') continue;
            int len = 1;
            while (j + len < 8 && rhythm[j + len] == '-') ++len;
            if (j == 0 || j == 4) {
                // The first and fifth eighths are the strong beats, and landing on the nearest
                // chord tone there keeps the tune in harmony with the bass.
                deg = nearestChordTone(deg, chord, size);
            } else {
                // Out of ten draws, five move one degree, three jump two degrees and two go to a
                // chord tone.
                const int r = rng.below(10);
                if (r < 5)
                    deg += rng.below(2) ? 1 : -1;
                else if (r < 8)
                    deg += rng.below(2) ? 2 : -2;
                else
                    deg = nearestChordTone(deg, chord, size);
            }
            deg = std::clamp(deg, lo, hi);
            const bool finalNote = last && j + len >= 8;
            // The tune ends on the tonic or its octave, whichever lies nearer, so that the loop
            // leads back into its start. In a seven-note scale, degree 4 goes up to 7 and degree 3
            // down to 0.
            if (finalNote) deg = deg > size / 2 ? size : 0;
            // Notes sound for 90 percent of their written length, which leaves a small gap so that
            // repeated pitches are heard apart.
            barNotes[b].push_back({barStart + j * eighth, len * eighth * 0.9, pitchOf(st, deg)});
        }
    }
    // The bars are joined in playing order.
    for (auto& bar : barNotes) notes.insert(notes.end(), bar.begin(), bar.end());
    return notes;
}

std::vector<float> renderTrack(const TrackStyle& st) {
    // A beat lasts 60 / bpm seconds and an eighth note half of that. At 120 bpm this is 0.25 s, a
    // bar is 2 s and eight bars are 16 s.
    const double eighth = 30.0 / st.bpm;
    const double barLen = 8 * eighth;
    const double length = st.bars * barLen;
    Mix m(hashName(st.name));
    m.s.reserve(static_cast<size_t>(length * kRate) + 1);

    for (const Note& n : compose(st, eighth)) {
        // A triangle has much weaker overtones than a square or saw and would sound softer at the
        // same amplitude, so it gets more.
        Voice lead = tone(st.lead, midiHz(n.midi), st.lead == Wave::Triangle ? 0.32 : 0.2, 0.5);
        lead.duty = st.leadDuty;
        lead.release = 0.03;
        lead.lowpassHz = 4500;
        // Durations already carry the factor 0.9, so a note needs three eighths (2.7) to pass; two
        // eighths come to 1.8 and stay without vibrato.
        if (n.dur > 2 * eighth) {
            lead.vibratoHz = 5.5;
            lead.vibratoDepth = 0.004;
        }
        m.addRepeated(lead, n.start, n.dur);
    }

    for (int b = 0; b < st.bars; ++b) {
        const double t0 = b * barLen;
        const int chord = st.chords[b];
        // Two octaves below the chord root, and three for tracks with a high tonic. With a root of
        // 72 and a chord on degree 4 that is 79 - 36 = 43.
        const int bassRoot = pitchOf(st, chord) - 24 - (st.root >= 72 ? 12 : 0);
        if (st.drone) {
            // The tonic and its fifth are held through the whole bar, whatever the chord, while
            // the pulses below follow the chord root.
            for (int interval : {0, 7}) {
                Voice hold = tone(Wave::Triangle, midiHz(pitchOf(st, 0) - 36 + interval), 0.2, 0);
                hold.attack = 0.05;
                hold.release = 0.1;
                m.addRepeated(hold, t0, barLen);
            }
            for (int beat = 0; beat < 4; ++beat)
                m.addRepeated(tone(Wave::Triangle, midiHz(bassRoot), 0.3, 0.12), t0 + beat * 2 * eighth, eighth * 1.5);
        } else {
            for (int j = 0; j < 8; ++j) {
                // Alternates between the root and its octave on every eighth.
                Voice bass = tone(Wave::Triangle, midiHz(bassRoot + (j % 2 ? 12 : 0)), 0.38, 0.25);
                bass.release = 0.02;
                m.addRepeated(bass, t0 + j * eighth, eighth * 0.85);
            }
        }
        if (st.arp) {
            // Scale degrees above the chord root: up the triad and back to its middle, one
            // sixteenth note each, so the figure plays four times a bar.
            const int tones[] = {0, 2, 4, 2};
            for (int k = 0; k < 16; ++k) {
                Voice a = tone(Wave::Square, midiHz(pitchOf(st, chord + tones[k % 4]) - 12), 0.05, 0.04);
                a.duty = 0.125;
                a.lowpassHz = 3500;
                m.addRepeated(a, t0 + k * eighth / 2, eighth / 2);
            }
        }
        const DrumKit& kit = kKits[static_cast<int>(st.kit)];
        const std::string_view lanes[] = {kit.low, kit.mid, kit.high};
        for (int lane = 0; lane < 3; ++lane)
            for (int k = 0; k < 16; ++k)
                if (lanes[lane][k] == 'x') drum(m, st.kit, lane, t0 + k * eighth / 2, k % 4 == 0 ? 1.0 : 0.75);
    }
    // The loop is exactly its bars long; tails past the end are cut and the edges faded.
    m.s.resize(static_cast<size_t>(length * kRate + 0.5), 0.f);
    // `s` is a member and not a local variable, so without the move the whole track would be
    // copied.
    return std::move(m.s);
}

// ------------------------------------------------------------------ finishing

void fadeEdges(std::vector<float>& s, double inSeconds, double outSeconds) {
    // Limited to the clip length, so very short clips do not run past the buffer. An empty clip
    // skips both loops.
    const size_t fin = std::min(s.size(), static_cast<size_t>(inSeconds * kRate));
    const size_t fout = std::min(s.size(), static_cast<size_t>(outSeconds * kRate));
    for (size_t i = 0; i < fin; ++i) s[i] *= static_cast<float>(i) / fin;
    // Counts from the end, so the very last sample becomes 0 and the clip ends without a click.
    for (size_t i = 0; i < fout; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / fout;
}

// The loops below are written with plain operators and pointers: they run over every sample,
// and in a debug build each library call would be a real call.
struct Level {
    float peak;
    double rms;
};

// Finds the largest magnitude and the root mean square in one pass.
Level levelOf(const std::vector<float>& s) {
    // Magnitudes compared as the bits of non-negative floats, which order like integers; eight
    // lanes keep the loop free of one long dependency chain.
    uint32_t top[8] = {};
    double squares[8] = {};
    const float* p = s.data();
    const size_t n = s.size();
    size_t i = 0;
    for (; i + 8 <= n; i += 8)
        for (int j = 0; j < 8; ++j) {
            // Clears the sign bit, which is the magnitude of a float.
            const uint32_t bits = std::bit_cast<uint32_t>(p[i + j]) & 0x7fffffffu;
            top[j] = bits > top[j] ? bits : top[j];
            squares[j] += static_cast<double>(p[i + j]) * p[i + j];
        }
    // The samples left over when the length is no multiple of eight go into lane 0.
    for (; i < n; ++i) {
        const uint32_t bits = std::bit_cast<uint32_t>(p[i]) & 0x7fffffffu;
        top[0] = bits > top[0] ? bits : top[0];
        squares[0] += static_cast<double>(p[i]) * p[i];
    }
    uint32_t peakBits = 0;
    double sum = 0;
    for (int j = 0; j < 8; ++j) {
        peakBits = top[j] > peakBits ? top[j] : peakBits;
        sum += squares[j];
    }
    // An empty clip has an average of 0 instead of dividing by its length.
    return {std::bit_cast<float>(peakBits), n ? std::sqrt(sum / n) : 0.0};
}

std::vector<int16_t> toPcm(const std::vector<float>& s, float scale) {
    std::vector<int16_t> out(s.size());
    const float* in = s.data();
    int16_t* o = out.data();
    // `scale` keeps every sample within the peak, so the conversion stays in range; the clamp
    // only guards the rails. Rounding goes through a positive offset, free of branches.
    for (size_t i = 0, n = s.size(); i < n; ++i) {
        // The offset makes the value positive, so cutting off the fraction rounds to nearest: 1.6
        // becomes 32770.1, then 32770, then 2, and -1.3 becomes 32767.2, then 32767, then -1.
        int32_t v = static_cast<int32_t>(in[i] * scale + 32768.5f) - 32768;
        v = v > 32767 ? 32767 : v;
        // The lower limit is -32767, which keeps the range even on both sides.
        v = v < -32767 ? -32767 : v;
        o[i] = static_cast<int16_t>(v);
    }
    return out;
}

// Scales a clip to `peak` of full scale, and loud ones down to `maxRms` on average.
std::vector<int16_t> finish(const std::vector<float>& s, double peak, double maxRms) {
    const Level level = levelOf(s);
    // Silence stays silence; dividing by its peak would fail. The test is written as a negation so
    // that a peak that is not a number ends here as well.
    if (!(level.peak > 0)) return std::vector<int16_t>(s.size());
    double scale = peak * 32767.0 / level.peak;
    // The average the clip would have after scaling, as a fraction of full scale.
    const double rms = level.rms * scale / 32767.0;
    // Example: a buzz scaled to a peak of 0.6 with an average of 0.6 is turned down by 0.15 / 0.6
    // = 0.25, so its peak ends at 0.15. A `maxRms` of 0 or less switches the limit off.
    if (maxRms > 0 && rms > maxRms) scale *= maxRms / rms;
    return toPcm(s, static_cast<float>(scale));
}

constexpr double kMusicPeak = 0.55;
// Steady buzzes and horns would drown the rest at the same peak.
constexpr double kEffectMaxRms = 0.15;

// The one place that spells the names of set members: ("coinsAdd", 2) gives "coinsAdd_2". Listing,
// lookup and rendering must agree on it.
std::string setName(std::string_view field, int i) { return std::string(field) + "_" + std::to_string(i); }

eng::AudioClip makeEffect(const EffectRecipe& r, int variant, std::string name) {
    // The seed is taken from the name before the name is moved into the clip.
    Mix m(hashName(name));
    r.render(m, variant);
    // Faded before finish() measures the level, so the peak is that of the samples as they will be
    // heard.
    fadeEdges(m.s, 0.0015, 0.005);
    eng::AudioClip clip;
    clip.name = std::move(name);
    clip.samples = finish(m.s, r.peak, kEffectMaxRms);
    return clip;
}

eng::AudioClip makeTrack(const TrackStyle& st) {
    std::vector<float> s = renderTrack(st);
    fadeEdges(s, 0.01, 0.01);
    eng::AudioClip clip;
    clip.name = std::string(st.name);
    // Tracks share one peak and pass 0 to leave out the limit on the average.
    clip.samples = finish(s, kMusicPeak, 0);
    return clip;
}

// Music fields: the gameplay set (one track per restaurant) and the two menu tracks.
constexpr std::string_view kGamePlayMusic = "gamePlayMusic";
// Must match the number of numbered gameplay tracks in kTracks.
constexpr int kRestaurants = 6;

}  // namespace

// Maps a field to the clips it holds: the six gameplay tracks, one clip named like the field, or
// the numbered members of a set. An unknown field gives an empty list.
std::vector<std::string> SoundSynth::clipNames(std::string_view field) {
    std::vector<std::string> names;
    if (field == kGamePlayMusic) {
        for (int i = 0; i < kRestaurants; ++i) names.push_back(setName(field, i));
        return names;
    }
    for (const TrackStyle& t : kTracks)
        if (t.name == field) return {std::string(field)};
    for (const EffectRecipe& r : kEffects) {
        if (r.field != field) continue;
        if (r.count == 0) return {std::string(field)};
        for (int i = 0; i < r.count; ++i) names.push_back(setName(field, i));
    }
    return names;
}

// Lists the names that clipNames() accepts. The numbered gameplay tracks are left out, since one
// field stands for them together.
std::vector<std::string_view> SoundSynth::fields() {
    std::vector<std::string_view> out;
    for (const EffectRecipe& r : kEffects) out.push_back(r.field);
    out.push_back(kGamePlayMusic);
    for (const TrackStyle& t : kTracks)
        if (!t.name.starts_with(kGamePlayMusic)) out.push_back(t.name);
    return out;
}

// Tells whether make() can draw this clip, without rendering anything. Sets are known by their
// members: "buttons_0" is a clip and "buttons" is not.
bool SoundSynth::knows(std::string_view name) {
    for (const TrackStyle& t : kTracks)
        if (t.name == name) return true;
    for (const EffectRecipe& r : kEffects) {
        if (r.count == 0 && r.field == name) return true;
        for (int i = 0; i < r.count; ++i)
            if (setName(r.field, i) == name) return true;
    }
    return false;
}

// Renders the clip anew at every call. An unknown name gives a clip with that name and no samples,
// which provide() takes as the sign to add nothing.
eng::AudioClip SoundSynth::make(std::string_view name) {
    for (const TrackStyle& t : kTracks)
        if (t.name == name) return makeTrack(t);
    for (const EffectRecipe& r : kEffects) {
        if (r.count == 0) {
            if (r.field == name) return makeEffect(r, 0, std::string(name));
            // A single clip has no numbered members to compare.
            continue;
        }
        for (int i = 0; i < r.count; ++i)
            if (setName(r.field, i) == name) return makeEffect(r, i, std::string(name));
    }
    eng::AudioClip none;
    none.name = std::string(name);
    return none;
}

const std::vector<eng::AudioClip>& SoundSynth::allClips() {
    // Rendered at the first call and kept until the program ends, so the reference stays valid.
    // That first call is slow, as it draws each effect and track.
    static const std::vector<eng::AudioClip> clips = [] {
        std::vector<eng::AudioClip> out;
        for (const EffectRecipe& r : kEffects) {
            if (r.count == 0)
                out.push_back(makeEffect(r, 0, std::string(r.field)));
            else
                for (int i = 0; i < r.count; ++i) out.push_back(makeEffect(r, i, setName(r.field, i)));
        }
        for (const TrackStyle& t : kTracks) out.push_back(makeTrack(t));
        return out;
    }();
    return clips;
}

void SoundSynth::provide(eng::Audio& audio, std::string_view name) {
    // A clip the backend already holds is not drawn again, so calling this before every play costs
    // little.
    if (name.empty() || audio.hasClip(name)) return;
    if (!audio.audible()) {
        // Nobody would hear it: the name alone keeps play and its history as they are.
        if (!knows(name)) return;
        eng::AudioClip named;
        named.name = std::string(name);
        audio.addClip(std::move(named));
        return;
    }
    eng::AudioClip clip = make(name);
    if (!clip.samples.empty()) audio.addClip(std::move(clip));
}
