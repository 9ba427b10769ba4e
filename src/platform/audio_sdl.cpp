// Sound output: a bookkeeping backend that keeps clips and history, and the SDL_mixer one
// built on it. Effects share a group of mixer channels; music loops on a reserved channel.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include "platform/audio.h"
#include "platform/log.h"

namespace eng {
namespace {

float clampVolume(float v) {
    if (!(v > 0)) return 0;  // also NaN
    return v > 1 ? 1 : v;
}

// Keeps clips, the music state and the history; plays nothing. The SDL backend overrides the
// hooks to make the sound.
class ClipAudio : public Audio {
public:
    void addClip(AudioClip clip) override {
        std::string name = clip.name;
        auto it = clips_.find(name);
        if (it != clips_.end()) {
            clipReplaced(name);
            it->second = std::move(clip);
        } else {
            it = clips_.emplace(name, std::move(clip)).first;
        }
        clipAdded(it->second);
    }

    bool hasClip(std::string_view name) const override { return clips_.find(name) != clips_.end(); }

    void playEffect(std::string_view clip, float volume) override {
        const AudioClip* c = lookup(clip);
        if (!c) return;
        history_.emplace_back(clip);
        startEffect(*c, clampVolume(volume));
    }

    void stopEffects() override { haltEffects(); }

    void playMusic(std::string_view clip, bool loop) override {
        const AudioClip* c = lookup(clip);
        // A missing track still ends the old one: the caller asked for something else.
        stopMusic();
        if (!c) return;
        history_.emplace_back(clip);
        musicName_ = c->name;
        musicPlaying_ = true;
        startMusic(*c, loop);
    }

    void stopMusic() override {
        if (musicPlaying_) haltMusic();
        musicPlaying_ = false;
        musicName_.clear();
    }

    void setMusicVolume(float volume) override {
        musicVolume_ = clampVolume(volume);
        applyMusicVolume(musicVolume_);
    }
    float musicVolume() const override { return musicVolume_; }
    bool musicPlaying() const override { return musicPlaying_ && musicStillSounding(); }
    std::string musicName() const override { return musicPlaying() ? musicName_ : std::string(); }
    const std::vector<std::string>& history() const override { return history_; }
    bool audible() const override { return false; }

protected:
    virtual void clipAdded(const AudioClip&) {}
    virtual void clipReplaced(const std::string&) {}
    virtual void startEffect(const AudioClip&, float) {}
    virtual void haltEffects() {}
    virtual void startMusic(const AudioClip&, bool) {}
    virtual void haltMusic() {}
    virtual void applyMusicVolume(float) {}
    // A track that does not loop ends by itself on a real device.
    virtual bool musicStillSounding() const { return true; }

private:
    const AudioClip* lookup(std::string_view name) {
        auto it = clips_.find(name);
        if (it != clips_.end()) return &it->second;
        if (warned_.emplace(name).second) logWarning("sound: no clip named \"" + std::string(name) + "\"");
        return nullptr;
    }

    std::map<std::string, AudioClip, std::less<>> clips_;
    std::set<std::string, std::less<>> warned_;
    std::vector<std::string> history_;
    std::string musicName_;
    bool musicPlaying_ = false;
    float musicVolume_ = 1;
};

constexpr int kMusicChannel = 0;
constexpr int kEffectChannels = 16;
constexpr int kEffectGroup = 1;

int mixVolume(float v) { return static_cast<int>(std::lround(clampVolume(v) * MIX_MAX_VOLUME)); }

class SdlAudio final : public ClipAudio {
public:
    // Opens the device; false (with SDL's reason in `why`) when there is none.
    bool open(std::string& why) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = SDL_GetError();
            return false;
        }
        subsystem_ = true;
        if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 1, 1024) != 0) {
            why = Mix_GetError();
            return false;
        }
        opened_ = true;
        Uint16 format = 0;
        if (Mix_QuerySpec(&freq_, &format, &channels_) == 0) {
            why = Mix_GetError();
            return false;
        }
        format_ = format;
        // SDL's dummy driver takes the sound and plays it nowhere.
        const char* driver = SDL_GetCurrentAudioDriver();
        audible_ = !(driver && std::strcmp(driver, "dummy") == 0);
        Mix_AllocateChannels(1 + kEffectChannels);
        Mix_ReserveChannels(1);
        Mix_GroupChannels(1, kEffectChannels, kEffectGroup);
        Mix_Volume(kMusicChannel, mixVolume(musicVolume()));
        return true;
    }

    ~SdlAudio() override {
        if (opened_) {
            Mix_HaltChannel(-1);
            for (auto& [name, c] : chunks_) Mix_FreeChunk(c.chunk);
            chunks_.clear();
            Mix_CloseAudio();
        }
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

protected:
    void clipAdded(const AudioClip& clip) override {
        if (clip.samples.empty()) return;
        Chunk c;
        Uint8* data = nullptr;
        size_t bytes = 0;
        if (deviceTakesClipsAsTheyAre()) {
            // The stored clip stays put until it is replaced, and replacing frees this chunk first.
            data = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip.samples.data()));
            bytes = clip.samples.size() * sizeof(int16_t);
        } else {
            if (!convert(clip, c.pcm)) {
                logWarning("sound: cannot convert clip \"" + clip.name + "\": " + SDL_GetError());
                return;
            }
            data = c.pcm.data();
            bytes = c.pcm.size();
        }
        // The mixer reads the buffer in place; the chunk does not own it.
        c.chunk = Mix_QuickLoad_RAW(data, static_cast<Uint32>(bytes));
        if (!c.chunk) {
            logWarning("sound: cannot load clip \"" + clip.name + "\": " + Mix_GetError());
            return;
        }
        chunks_[clip.name] = std::move(c);
    }

    void clipReplaced(const std::string& name) override {
        auto it = chunks_.find(name);
        if (it == chunks_.end()) return;
        for (int ch = 0; ch <= kEffectChannels; ++ch)
            if (Mix_GetChunk(ch) == it->second.chunk) Mix_HaltChannel(ch);
        Mix_FreeChunk(it->second.chunk);
        chunks_.erase(it);
    }

    void startEffect(const AudioClip& clip, float volume) override {
        Mix_Chunk* chunk = find(clip.name);
        if (!chunk) return;
        int ch = Mix_GroupAvailable(kEffectGroup);
        if (ch < 0) {
            // Every channel busy: the oldest effect gives way to the new one.
            ch = Mix_GroupOldest(kEffectGroup);
            if (ch < 0) return;
            Mix_HaltChannel(ch);
        }
        // Set the volume while the channel is idle, so the first samples already have it.
        Mix_Volume(ch, mixVolume(volume));
        Mix_PlayChannel(ch, chunk, 0);
    }

    void haltEffects() override { Mix_HaltGroup(kEffectGroup); }

    void startMusic(const AudioClip& clip, bool loop) override {
        Mix_Chunk* chunk = find(clip.name);
        // An empty track has no chunk: it plays on in silence, as on the silent backend.
        musicOnChannel_ = chunk != nullptr;
        if (!chunk) return;
        Mix_Volume(kMusicChannel, mixVolume(musicVolume()));
        Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0);
    }

    void haltMusic() override {
        Mix_HaltChannel(kMusicChannel);
        musicOnChannel_ = false;
    }
    void applyMusicVolume(float v) override { Mix_Volume(kMusicChannel, mixVolume(v)); }
    bool musicStillSounding() const override { return !musicOnChannel_ || Mix_Playing(kMusicChannel) != 0; }

public:
    bool audible() const override { return audible_; }

private:
    struct Chunk {
        std::vector<Uint8> pcm;  // converted samples; empty when the chunk reads the clip itself
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* find(const std::string& name) const {
        auto it = chunks_.find(name);
        return it == chunks_.end() ? nullptr : it->second.chunk;
    }

    bool deviceTakesClipsAsTheyAre() const {
        return format_ == AUDIO_S16SYS && channels_ == 1 && freq_ == AudioClip::kSampleRate;
    }

    // Mono 16-bit clips into whatever format the device opened with.
    bool convert(const AudioClip& clip, std::vector<Uint8>& out) const {
        const size_t bytes = clip.samples.size() * sizeof(int16_t);
        SDL_AudioCVT cvt;
        int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, AudioClip::kSampleRate, format_,
                                      static_cast<Uint8>(channels_), freq_);
        if (built < 0) return false;
        if (built == 0) {
            out.resize(bytes);
            std::memcpy(out.data(), clip.samples.data(), bytes);
            return true;
        }
        cvt.len = static_cast<int>(bytes);
        out.assign(bytes * static_cast<size_t>(cvt.len_mult), 0);
        std::memcpy(out.data(), clip.samples.data(), bytes);
        cvt.buf = out.data();
        if (SDL_ConvertAudio(&cvt) != 0) return false;
        out.resize(static_cast<size_t>(cvt.len_cvt));
        return true;
    }

    std::map<std::string, Chunk, std::less<>> chunks_;
    int freq_ = AudioClip::kSampleRate;
    Uint16 format_ = AUDIO_S16SYS;
    int channels_ = 1;
    bool subsystem_ = false;
    bool opened_ = false;
    bool audible_ = true;
    bool musicOnChannel_ = false;
};

}  // namespace

std::unique_ptr<Audio> createSilentAudio() { return std::make_unique<ClipAudio>(); }

std::unique_ptr<Audio> createSdlAudio() {
    auto audio = std::make_unique<SdlAudio>();
    std::string why;
    if (audio->open(why)) return audio;
    audio.reset();
    logWarning("sound: no audio device, playing silently (" + why + ")");
    return createSilentAudio();
}

}  // namespace eng
