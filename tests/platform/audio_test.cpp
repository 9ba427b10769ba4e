/*
 * Runs one set of expectations against two audio backends, the silent one and SDL on its dummy
 * driver, so both must keep the same history, music state and warnings. Each test gets a fresh
 * backend from its parameter's factory, already loaded with two short effects and two longer
 * tracks. Generated tones replace sound files, and a log sink collects warnings where a test
 * counts them. A last test stands alone because it needs SDL to fail at opening a device.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/log.h"

using namespace eng;

namespace {

AudioClip tone(const std::string& name, double seconds = 0.2) {
    AudioClip c;
    c.name = name;
    c.samples.resize(static_cast<size_t>(seconds * AudioClip::kSampleRate));
    // A ramp from -10000 to 9800 that repeats every 100 samples: it is not silence and stays
    // within 16 bits.
    for (size_t i = 0; i < c.samples.size(); ++i) c.samples[i] = static_cast<int16_t>((i % 100) * 200 - 10000);
    return c;
}

// Collects warning lines while it lives.
struct LogCapture {
    std::vector<std::string> lines;
    // The sink holds this object's address, so the capture must stay where it was made until its
    // destructor removes the sink.
    LogCapture() {
        setLogSink([this](LogLevel level, std::string_view m) {
            if (level >= LogLevel::Warning) lines.emplace_back(m);
        });
    }
    // Installs an empty sink and does not bring back an earlier one, so captures must not be
    // nested.
    ~LogCapture() { setLogSink({}); }
    int count(const std::string& part) const {
        int n = 0;
        // The comparison adds one for a line that contains the text, so a line naming it twice
        // still counts once.
        for (auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
};

// Runs SDL on its dummy driver unless the caller picked one.
void useDummyDriver() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

struct Backend {
    const char* name;
    // A factory rather than a finished object, because the parameters are shared while each test
    // needs a backend with an empty history.
    std::function<std::unique_ptr<Audio>()> make;
};
void PrintTo(const Backend& b, std::ostream* os) { *os << b.name; }

std::vector<Backend> backends() {
    return {
        {"Silent", [] { return createSilentAudio(); }},
        {"SdlOnDummyDevice",
         [] {
             // SDL picks its driver when audio is opened, so the variable has to be set before the
             // backend is made.
             useDummyDriver();
             return createSdlAudio();
         }},
    };
}

class AudioBackend : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        audio = GetParam().make();
        audio->addClip(tone("tap"));
        audio->addClip(tone("ding"));
        audio->addClip(tone("theme", 1.0));
        audio->addClip(tone("other", 1.0));
    }
    std::unique_ptr<Audio> audio;
};

}  // namespace

TEST_P(AudioBackend, HistoryRecordsEveryEffectAndMusicStartInOrder) {
    audio->playEffect("tap");
    audio->playEffect("tap", 0.5f);
    audio->playMusic("theme");
    audio->playEffect("ding");
    EXPECT_EQ(audio->history(), (std::vector<std::string>{"tap", "tap", "theme", "ding"}));
}

TEST_P(AudioBackend, UnknownClipsPlayNothingAndLeaveNoHistory) {
    audio->playEffect("missing");
    audio->playMusic("missing too");
    EXPECT_TRUE(audio->history().empty());
    EXPECT_FALSE(audio->musicPlaying());
    EXPECT_FALSE(audio->hasClip("missing"));
    EXPECT_TRUE(audio->hasClip("tap"));
}

TEST_P(AudioBackend, OneMusicTrackAtATime) {
    audio->playMusic("theme");
    EXPECT_TRUE(audio->musicPlaying());
    EXPECT_EQ(audio->musicName(), "theme");

    audio->playMusic("other");
    EXPECT_EQ(audio->musicName(), "other");

    audio->stopMusic();
    EXPECT_FALSE(audio->musicPlaying());
    EXPECT_EQ(audio->musicName(), "");

    // Asking for a track that does not exist still ends the old one.
    audio->playMusic("theme");
    // The failed request must also clear the name, not just stop the sound.
    audio->playMusic("missing");
    EXPECT_FALSE(audio->musicPlaying());
    EXPECT_EQ(audio->musicName(), "");
}

TEST_P(AudioBackend, EffectsAndStoppingThemLeaveTheMusicPlaying) {
    audio->playMusic("theme");
    // More effects than there are channels: the oldest give way, nothing fails.
    for (int i = 0; i < 40; ++i) audio->playEffect(i % 2 ? "tap" : "ding", 0.1f * (i % 11));
    // The forty effects alternate two clips at volumes from 0 to 1. Stopping them must reach the
    // effect channels alone.
    audio->stopEffects();
    EXPECT_TRUE(audio->musicPlaying());
    EXPECT_EQ(audio->musicName(), "theme");
}

TEST_P(AudioBackend, MusicVolumeIsKeptWithinZeroToOne) {
    struct Case {
        float set, expected;
    };
    // Covers both limits and a value beyond each: 1.5 becomes 1 and -0.2 becomes 0.
    for (Case c : {Case{0.7f, 0.7f}, Case{1.5f, 1.f}, Case{-0.2f, 0.f}, Case{0.f, 0.f}, Case{1.f, 1.f}}) {
        audio->setMusicVolume(c.set);
        EXPECT_FLOAT_EQ(audio->musicVolume(), c.expected) << "set " << c.set;
    }
    // The volume is a setting of the player, not of one track.
    audio->setMusicVolume(0.7f);
    audio->playMusic("theme");
    audio->playMusic("other");
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.7f);
}

TEST_P(AudioBackend, ReplacingAClipWhileItSoundsIsSafe) {
    audio->playMusic("theme");
    audio->playEffect("tap");
    // Both clips may still be sounding, and the new ones are shorter, 0.05 s for 0.2 s and 0.5 s
    // for 1 s. Playback must not go on reading the old samples once they are replaced.
    audio->addClip(tone("tap", 0.05));
    audio->addClip(tone("theme", 0.5));
    audio->playEffect("tap");
    audio->playMusic("theme");
    EXPECT_EQ(audio->musicName(), "theme");
}

TEST_P(AudioBackend, AnEmptyClipIsKnownButSilent) {
    AudioClip empty;
    empty.name = "nothing";
    audio->addClip(empty);
    EXPECT_TRUE(audio->hasClip("nothing"));
    audio->playEffect("nothing");
    // Known is what counts for the history, not whether there was anything to hear.
    EXPECT_EQ(audio->history(), std::vector<std::string>{"nothing"});
}

// A backend nobody hears is handed empty tracks: they must play on like real ones.
TEST_P(AudioBackend, AnEmptyMusicTrackPlaysOnInSilence) {
    AudioClip empty;
    empty.name = "menuMusic";
    audio->addClip(empty);
    audio->playMusic("menuMusic");
    EXPECT_TRUE(audio->musicPlaying());
    EXPECT_EQ(audio->musicName(), "menuMusic");
    audio->playMusic("theme");
    EXPECT_EQ(audio->musicName(), "theme");
    audio->stopMusic();
    EXPECT_FALSE(audio->musicPlaying());
}

TEST_P(AudioBackend, SaysNobodyCanHearIt) {
    // Neither plays anything a person could hear: no device, or SDL's dummy one.
    EXPECT_FALSE(audio->audible());
}

TEST_P(AudioBackend, WarnsOncePerUnknownName) {
    LogCapture log;
    // "missing" is asked for six times, as effect and as music, and "gone" three times. One
    // warning for each name shows that the two calls share their memory of it; the known clip then
    // adds no line.
    for (int i = 0; i < 3; ++i) {
        audio->playEffect("missing");
        audio->playMusic("missing");
        audio->playEffect("gone");
    }
    EXPECT_EQ(log.count("\"missing\""), 1);
    EXPECT_EQ(log.count("\"gone\""), 1);
    audio->playEffect("tap");
    EXPECT_EQ(log.lines.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Backends, AudioBackend, ::testing::ValuesIn(backends()),
                         [](const auto& info) { return std::string(info.param.name); });

// No device: the SDL backend falls back to the silent one, which still works.
TEST(SdlAudio, FallsBackToSilenceWithOneLogLineWhenNoDeviceOpens) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied, because setenv() may invalidate the pointer that getenv() returned.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Made before the backend, so that the warning written while opening the device is caught.
    LogCapture log;
    auto audio = createSdlAudio();
    // Restored before the first assertion, so a failure cannot leave the bad driver name to later
    // tests. A variable that was unset is removed again, not set to empty.
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");

    ASSERT_NE(audio, nullptr);
    audio->addClip(tone("tap"));
    audio->playEffect("tap");
    audio->playMusic("tap");
    EXPECT_EQ(audio->history(), (std::vector<std::string>{"tap", "tap"}));
    EXPECT_TRUE(audio->musicPlaying());
    EXPECT_EQ(log.count("no audio device"), 1);
}
