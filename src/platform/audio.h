#pragma once
// Sound: overlapping one-shot effects and one music track. No device or no clip means
// silence and one log line, never a failure.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Mono 16-bit PCM at kSampleRate.
struct AudioClip {
    static constexpr int kSampleRate = 44100;
    std::string name;
    std::vector<int16_t> samples;
    double seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

class Audio {
public:
    virtual ~Audio() = default;
    virtual void addClip(AudioClip clip) = 0;
    virtual bool hasClip(std::string_view name) const = 0;
    virtual void playEffect(std::string_view clip, float volume = 1) = 0;
    // Cuts every effect that is still sounding; the music goes on.
    virtual void stopEffects() {}
    virtual void playMusic(std::string_view clip, bool loop = true) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual float musicVolume() const = 0;
    virtual bool musicPlaying() const = 0;
    virtual std::string musicName() const = 0;
    // Whether anything played here can be heard. When it cannot, a caller may hand over empty
    // clips under the real names instead of making the sound.
    virtual bool audible() const { return true; }
    // What was played, for tests: one entry per effect or music start.
    virtual const std::vector<std::string>& history() const = 0;
};

// Keeps clips and history, plays nothing (no device, or headless).
std::unique_ptr<Audio> createSilentAudio();
// SDL_mixer output; falls back to the silent one (with a log line) when no device opens.
std::unique_ptr<Audio> createSdlAudio();

}  // namespace eng
